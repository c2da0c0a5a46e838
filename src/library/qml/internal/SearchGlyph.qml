// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick

// A magnifying glass drawn from shapes, so it needs no icon font.
Item {
    id: root

    property color color: "white"

    implicitWidth: 16
    implicitHeight: 16

    Rectangle {
        x: 0
        y: 0
        width: root.width * 0.72
        height: width
        radius: width / 2
        color: "transparent"
        border.color: root.color
        border.width: Math.max(2, root.width * 0.13)
    }
    Rectangle {
        x: root.width * 0.58
        y: root.height * 0.66
        width: root.width * 0.46
        height: Math.max(2, root.width * 0.14)
        radius: height / 2
        color: root.color
        rotation: 45
        transformOrigin: Item.Left
    }
}
