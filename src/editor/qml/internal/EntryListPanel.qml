// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import Quavolin.Shell
import Quavolin.Editor

// One entry section: its tools (the drag button first), the rows in the order they were added
// with the add row below the last, or a placeholder with an add button while there are none.
Item {
    id: panel

    required property real u
    required property TrackPlayConfEdSysController controller
    required property Transport transport
    required property int dragKind
    property alias model: list.model
    property alias delegate: list.delegate
    property alias tools: toolRow.data
    property string objectNamePrefix
    property string addLabel
    property string emptyTitle
    property string emptyText
    property string countText
    readonly property int rowCount: list.count

    signal addRequested

    Rectangle {
        id: toolBar
        width: parent.width
        height: Math.max(24 * panel.u, toolRow.height + 6 * panel.u)
        color: Theme.surface

        Flow {
            id: toolRow
            anchors.left: parent.left
            anchors.leftMargin: 4 * panel.u
            anchors.right: count.left
            anchors.rightMargin: 3 * panel.u
            y: (parent.height - height) / 2
            spacing: 3 * panel.u

            DragButton {
                objectName: panel.objectNamePrefix + "DragButton"
                u: panel.u
                transport: panel.transport
                kind: panel.dragKind
            }
        }
        Text {
            textFormat: Text.PlainText
            id: count
            anchors.right: parent.right
            anchors.rightMargin: 5 * panel.u
            anchors.verticalCenter: parent.verticalCenter
            text: panel.countText
            color: Theme.textSecondary
            font.pixelSize: 5.2 * panel.u
        }
    }

    ListView {
        id: list
        objectName: panel.objectNamePrefix + "List"
        anchors { left: parent.left; right: parent.right; top: toolBar.bottom; bottom: parent.bottom }
        visible: count > 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // The drag button's pointer must not scroll the list under it.
        interactive: !(panel.transport.drag && panel.transport.isDragging)
        ScrollBar.vertical: ScrollBar {}

        // Not bound: Qt 6.4 cannot create a footer of a bound component.
        footer: Item {
            objectName: panel.objectNamePrefix + "AddRow"
            width: list.width
            height: 22 * panel.u

            EdButton {
                objectName: panel.objectNamePrefix + "AddButton"
                anchors.centerIn: parent
                width: Math.min(parent.width - 8 * panel.u, 180 * panel.u)
                u: panel.u
                glyph: "+"
                label: panel.addLabel
                onClicked: panel.addRequested()
            }
        }
    }

    Column {
        objectName: panel.objectNamePrefix + "Placeholder"
        visible: list.count === 0
        anchors.centerIn: list
        width: Math.min(list.width - 16 * panel.u, 240 * panel.u)
        spacing: 3 * panel.u

        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.emptyTitle
            color: Theme.text
            font.pixelSize: 8 * panel.u
            font.bold: true
            wrapMode: Text.Wrap
        }
        Text {
            textFormat: Text.PlainText
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: panel.emptyText
            color: Theme.textSecondary
            font.pixelSize: 5.6 * panel.u
            wrapMode: Text.Wrap
        }
        EdButton {
            objectName: panel.objectNamePrefix + "EmptyAddButton"
            anchors.horizontalCenter: parent.horizontalCenter
            u: panel.u
            primary: true
            glyph: "+"
            label: panel.addLabel
            onClicked: panel.addRequested()
        }
    }
}
