// SPDX-License-Identifier: GPL-3.0-or-later
// API: required u, index, name, numberText, isSelected; signal clicked().
import QtQuick
import Quavolin.Shell

// One chosen track: its position and name, 12.5 layout units tall, highlighted while selected.
FocusScope {
    id: row

    required property real u
    required property int index
    required property string name
    required property string numberText
    required property bool isSelected

    signal clicked

    objectName: "chosenTrackRow" + index
    height: 12.5 * u

    Rectangle {
        anchors.fill: parent
        color: row.index % 2 === 0 ? "#15171B" : Theme.surface
    }
    Rectangle {
        objectName: "rowHighlight"
        anchors.fill: parent
        visible: row.isSelected
        color: Qt.rgba(Theme.accent.r, Theme.accent.g, Theme.accent.b, 0.22)

        Rectangle {
            width: 1.2 * row.u
            height: parent.height
            color: Theme.accent
        }
    }
    Text {
        textFormat: Text.PlainText
        id: number
        objectName: "rowNumber"
        anchors.left: parent.left
        anchors.leftMargin: 5 * row.u
        anchors.verticalCenter: parent.verticalCenter
        width: 14 * row.u
        text: row.numberText
        color: row.isSelected ? Theme.text : Theme.textSecondary
        font.pixelSize: 5.6 * row.u
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        objectName: "rowName"
        anchors.left: number.right
        anchors.right: parent.right
        anchors.rightMargin: 5 * row.u
        anchors.verticalCenter: parent.verticalCenter
        text: row.name
        color: Theme.text
        font.pixelSize: 6.2 * row.u
        font.bold: row.isSelected
        elide: Text.ElideRight
    }
    PressRipple {
        id: ripple
        objectName: "pressRipple"
        anchors.fill: parent
    }
    MouseArea {
        anchors.fill: parent
        onPressed: mouse => ripple.start(mouse.x, mouse.y)
        onClicked: row.clicked()
    }
    KeyControl {
        focus: true
        role: Accessible.ListItem
        name: row.numberText + " " + row.name
        tabStop: row.ListView.isCurrentItem
        selected: row.isSelected
        ringWeight: 0.6 * row.u
        onActivated: row.clicked()
    }
}
