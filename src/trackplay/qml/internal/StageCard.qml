// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// A card in the middle of a dimmed layer; what is declared inside goes into its column.
FadingLayer {
    id: root

    required property real u
    default property alias content: body.data
    property real cardWidth: 190 * u
    property real dim: 0.8
    readonly property real padding: 11 * u
    readonly property real margin: 8 * u
    // The most the card's column can take before the card would leave the screen.
    readonly property real maxBodyHeight: height - 2 * margin - 2 * padding
    readonly property real bodySpacing: 4.5 * u

    fadeInMs: 160
    fadeOutMs: 200

    Rectangle {
        anchors.fill: parent
        color: Theme.background
        opacity: root.dim
    }
    Rectangle {
        objectName: "cardFrame"
        anchors.centerIn: parent
        width: Math.min(root.cardWidth, root.width - 2 * root.margin)
        height: body.implicitHeight + 2 * root.padding
        radius: 7 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: Math.max(1, 0.35 * root.u)
        // A card taller than the screen is drawn smaller rather than cut off.
        scale: Math.min(1, (root.height - 2 * root.margin) / Math.max(1, height)) * (0.96 + 0.04 * root.opacity)

        Column {
            id: body
            x: root.padding
            y: root.padding
            width: parent.width - 2 * root.padding
            spacing: root.bodySpacing
        }
    }
}
