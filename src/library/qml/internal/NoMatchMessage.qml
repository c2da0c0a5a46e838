// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// Says that a search has hidden every entry, in the list where the rows would be.
Item {
    id: root

    required property real u
    required property bool shown

    objectName: "noMatchMessage"
    visible: shown
    height: shown ? column.implicitHeight + 16 * u : 0

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top }
        anchors.topMargin: 10 * root.u
        anchors.leftMargin: 8 * root.u
        anchors.rightMargin: 8 * root.u
        spacing: 2.5 * root.u

        Text {
            textFormat: Text.PlainText
            objectName: "noMatchTitle"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No tracks or setlists match")
            color: Theme.text
            font.pixelSize: 8 * root.u
            font.bold: true
            wrapMode: Text.WordWrap
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Try another name, key, tempo or tag.")
            color: Theme.textSecondary
            font.pixelSize: 6 * root.u
            wrapMode: Text.WordWrap
        }
    }
}
