// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One chord or timeline event row: its time or span, its text, a kind, and delete.
FocusScope {
    id: row

    required property real u
    required property int index
    property string timeText
    property string mainText
    property string placeholderText
    property string kindText
    property string deleteName

    signal deleteRequested

    height: 22 * u
    activeFocusOnTab: true
    onActiveFocusChanged: {
        if (activeFocus)
            ListView.view.positionViewAtIndex(index, ListView.Contain);
    }
    Accessible.role: Accessible.ListItem
    Accessible.name: [timeText, mainText !== "" ? mainText : placeholderText, kindText].filter(s => s !== "").join(", ")

    Rectangle {
        anchors.fill: parent
        anchors.margins: 0.6 * row.u
        radius: 3 * row.u
        color: row.index % 2 ? Theme.surface : Theme.background
        border.color: Theme.accent
        border.width: row.activeFocus && !remove.activeFocus ? Math.max(1, 0.6 * row.u) : 0
    }
    Text {
        textFormat: Text.PlainText
        id: time
        objectName: "spanTime"
        x: 5 * row.u
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(implicitWidth, 22 * row.u)
        text: row.timeText
        color: Theme.textSecondary
        font.pixelSize: 6.4 * row.u
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        objectName: "spanText"
        anchors.left: time.right
        anchors.leftMargin: 3 * row.u
        anchors.right: kind.left
        anchors.rightMargin: 2 * row.u
        anchors.verticalCenter: parent.verticalCenter
        text: row.mainText !== "" ? row.mainText : row.placeholderText
        color: row.mainText !== "" ? Theme.text : Theme.textSecondary
        font.pixelSize: 7 * row.u
        font.italic: row.mainText === ""
        elide: Text.ElideRight
    }
    Rectangle {
        id: kind
        visible: row.kindText !== ""
        anchors.right: remove.left
        anchors.rightMargin: 2 * row.u
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? kindLabel.implicitWidth + 5 * row.u : 0
        height: 9 * row.u
        radius: height / 2
        color: Theme.surfaceRaised

        Text {
            textFormat: Text.PlainText
            id: kindLabel
            anchors.centerIn: parent
            text: row.kindText
            color: Theme.textSecondary
            font.pixelSize: 4.8 * row.u
            font.bold: true
        }
    }
    EdButton {
        id: remove
        objectName: "deleteButton"
        anchors.right: parent.right
        anchors.rightMargin: 2 * row.u
        anchors.verticalCenter: parent.verticalCenter
        u: row.u
        quiet: true
        danger: true
        glyph: "\u2715"
        Accessible.name: row.deleteName
        onClicked: row.deleteRequested()
    }
}
