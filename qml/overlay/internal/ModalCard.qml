// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A card in the middle of a dimmed screen; what is declared inside goes into its column.
FadingLayer {
    id: root

    default property alias content: body.data
    // One pixel of the design at the standard interface scale.
    property real px: 1
    readonly property real cardWidth: Math.min(640 * px, width - 48 * px)
    readonly property real padding: (cardWidth < 440 * px ? 24 : 36) * px

    fadeInMs: 180
    fadeOutMs: 220

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: 0.72
    }
    Rectangle {
        anchors.centerIn: parent
        width: root.cardWidth
        height: body.implicitHeight + 2 * root.padding
        radius: Theme.cardRadius * root.px
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: 1
        scale: 0.96 + 0.04 * root.opacity

        Column {
            id: body
            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            spacing: 14 * root.px
        }
    }
}
