// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One track of the setlist: its position, its name and the move and delete buttons. The wide
// variant labels its buttons; the narrow one keeps the glyphs and puts the position over the
// name. Exactly one variant shows.
Item {
    id: row

    required property real u
    required property bool narrow
    required property int index
    required property string name
    required property string positionText
    required property bool isConfUnreadable
    required property bool isFolderAbsent

    signal moveUp
    signal moveDown
    signal remove

    objectName: "trackRow" + index

    Rectangle {
        anchors.fill: parent
        color: row.index % 2 === 0 ? "#15171B" : Theme.surface
    }

    Item {
        objectName: "largeWidVar"
        anchors.fill: parent
        visible: !row.narrow

        Text {
            textFormat: Text.PlainText
            id: widePosition
            objectName: "positionLabelLargeWidVar"
            x: 6 * row.u
            width: 34 * row.u
            anchors.verticalCenter: parent.verticalCenter
            text: row.positionText
            color: Theme.textSecondary
            font.pixelSize: 5.6 * row.u
            font.bold: true
        }
        Column {
            anchors.left: widePosition.right
            anchors.right: wideButtons.left
            anchors.rightMargin: 4 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0.8 * row.u

            Text {
                textFormat: Text.PlainText
                objectName: "nameLabelLargeWidVar"
                width: parent.width
                text: row.name
                color: Theme.text
                font.pixelSize: 7 * row.u
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "markLabelLargeWidVar"
                visible: row.isConfUnreadable || row.isFolderAbsent
                width: parent.width
                text: row.isFolderAbsent ? qsTr("Its folder is missing; it stays in the setlist.")
                                         : qsTr("Its settings could not be read; it stays in the setlist.")
                color: Theme.attention
                font.pixelSize: 4.8 * row.u
                elide: Text.ElideRight
            }
        }
        Row {
            id: wideButtons
            anchors.right: parent.right
            anchors.rightMargin: 4 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2 * row.u

            EdButton {
                objectName: "moveUpButtonLargeWidVar"
                u: row.u
                glyph: "\u25B2"
                label: qsTr("Up")
                Accessible.name: qsTr("Move %1 up").arg(row.name)
                onClicked: row.moveUp()
            }
            EdButton {
                objectName: "moveDownButtonLargeWidVar"
                u: row.u
                glyph: "\u25BC"
                label: qsTr("Down")
                Accessible.name: qsTr("Move %1 down").arg(row.name)
                onClicked: row.moveDown()
            }
            EdButton {
                objectName: "deleteButtonLargeWidVar"
                u: row.u
                quiet: true
                glyph: "\u2715"
                label: qsTr("Remove")
                Accessible.name: qsTr("Remove %1 from the setlist").arg(row.name)
                onClicked: row.remove()
            }
        }
    }

    Item {
        objectName: "smallWidVar"
        anchors.fill: parent
        visible: row.narrow

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 5 * row.u
            anchors.right: narrowButtons.left
            anchors.rightMargin: 3 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0.6 * row.u

            Text {
                textFormat: Text.PlainText
                objectName: "positionLabelSmallWidVar"
                width: parent.width
                text: row.positionText
                color: Theme.textSecondary
                font.pixelSize: 5.2 * row.u
                font.bold: true
            }
            Text {
                textFormat: Text.PlainText
                objectName: "nameLabelSmallWidVar"
                width: parent.width
                text: row.name
                color: Theme.text
                font.pixelSize: 6.6 * row.u
                font.bold: true
                elide: Text.ElideRight
            }
            Text {
                textFormat: Text.PlainText
                objectName: "markLabelSmallWidVar"
                visible: row.isConfUnreadable || row.isFolderAbsent
                width: parent.width
                text: row.isFolderAbsent ? qsTr("Folder missing; kept") : qsTr("Settings unreadable; kept")
                color: Theme.attention
                font.pixelSize: 4.4 * row.u
                elide: Text.ElideRight
            }
        }
        Row {
            id: narrowButtons
            anchors.right: parent.right
            anchors.rightMargin: 3 * row.u
            anchors.verticalCenter: parent.verticalCenter
            spacing: 1.5 * row.u

            EdButton {
                objectName: "moveUpButtonSmallWidVar"
                u: row.u
                glyph: "\u25B2"
                Accessible.name: qsTr("Move %1 up").arg(row.name)
                onClicked: row.moveUp()
            }
            EdButton {
                objectName: "moveDownButtonSmallWidVar"
                u: row.u
                glyph: "\u25BC"
                Accessible.name: qsTr("Move %1 down").arg(row.name)
                onClicked: row.moveDown()
            }
            EdButton {
                objectName: "deleteButtonSmallWidVar"
                u: row.u
                quiet: true
                glyph: "\u2715"
                Accessible.name: qsTr("Remove %1 from the setlist").arg(row.name)
                onClicked: row.remove()
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#0C0D10"
    }
}
