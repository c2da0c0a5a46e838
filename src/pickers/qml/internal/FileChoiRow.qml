// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Pickers

// One row of the file chooser's list: the way up, a folder or a file with its kind's icon.
FocusScope {
    id: row

    required property int index
    required property int kind
    required property string label
    required property string icon
    required property bool isChosen
    // One pixel of the design at the standard interface scale.
    property real px: 1

    readonly property bool isBack: kind === ContexFileChoiEntryListModel.BackToParent
    readonly property bool isFolder: kind === ContexFileChoiEntryListModel.Folder

    readonly property string spokenText: isBack ? qsTr("Up one folder") : label

    signal clicked

    objectName: "fileChooserRow" + index

    Rectangle {
        anchors.fill: parent
        anchors.margins: 2 * row.px
        radius: (Theme.controlRadius - 4) * row.px
        color: area.pressed ? Theme.surfaceRaisedPressed
             : row.isChosen ? Qt.rgba(0.31, 0.55, 1.0, 0.22)
             : (row.index % 2 === 0 ? Theme.surface : "transparent")
        border.color: Theme.accent
        border.width: row.isChosen ? 2 * row.px : 0
    }

    Rectangle {
        id: badge
        anchors.left: parent.left
        anchors.leftMargin: 14 * row.px
        anchors.verticalCenter: parent.verticalCenter
        width: parent.height * 0.56
        height: width
        radius: 8 * row.px
        color: row.isFolder ? "#2F3A52" : row.isBack ? Theme.surfaceRaised : "#26303F"

        Text {
            textFormat: Text.PlainText
            anchors.centerIn: parent
            text: row.isBack ? "\u2190" : row.isFolder ? "\u25A4"
                : row.icon === "audio" ? "\u266A" : row.icon === "image" ? "\u25A3"
                : row.icon === "text" ? "\u2261" : "\u2022"
            color: row.isFolder ? "#8FB3FF" : Theme.text
            font.pixelSize: parent.height * 0.55
            font.bold: true
        }
    }

    Text {
        textFormat: Text.PlainText
        anchors.left: badge.right
        anchors.leftMargin: 14 * row.px
        anchors.right: mark.left
        anchors.rightMargin: 10 * row.px
        anchors.verticalCenter: parent.verticalCenter
        text: row.spokenText
        color: row.isBack ? Theme.textSecondary : Theme.text
        font.pixelSize: 18 * row.px
        font.bold: row.isFolder
        elide: Text.ElideMiddle
    }

    Text {
        textFormat: Text.PlainText
        id: mark
        objectName: "fileChooserChosenMark"
        anchors.right: parent.right
        anchors.rightMargin: 16 * row.px
        anchors.verticalCenter: parent.verticalCenter
        visible: row.isChosen || row.isFolder
        text: row.isChosen ? "\u2713" : "\u203A"
        color: row.isChosen ? Theme.accent : Theme.textSecondary
        font.pixelSize: 24 * row.px
        font.bold: true
    }

    PressRipple {
        id: ripple
        anchors.fill: parent
    }
    MouseArea {
        id: area
        anchors.fill: parent
        onPressed: mouse => ripple.start(mouse.x, mouse.y)
        onClicked: row.clicked()
    }
    KeyControl {
        focus: true
        role: Accessible.ListItem
        name: row.spokenText
        description: row.isFolder ? qsTr("Folder") : ""
        tabStop: row.ListView.isCurrentItem
        selected: row.isChosen
        radius: (Theme.controlRadius - 4) * row.px
        ringWeight: 3 * row.px
        onActivated: row.clicked()
    }
}
