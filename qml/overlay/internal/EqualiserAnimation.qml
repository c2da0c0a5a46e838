// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell

// Bars rising and falling like a level meter. Each bar turns a whole number of times per
// `length`, so a looping play head loops the picture without a jump.
Row {
    id: root

    property real time: 0
    property real length: 1
    property real barWidth: 10
    property real maxHeight: 56

    readonly property var bars: [
        { turns: 1, phase: 0.0 }, { turns: 2, phase: 0.9 }, { turns: 1, phase: 1.9 },
        { turns: 3, phase: 0.4 }, { turns: 1, phase: 2.8 }, { turns: 2, phase: 2.1 },
        { turns: 1, phase: 1.2 }
    ]

    height: maxHeight
    spacing: barWidth * 0.7

    Repeater {
        model: root.bars
        Rectangle {
            required property var modelData
            readonly property real level: 0.5 + 0.5 * Math.sin(2 * Math.PI * modelData.turns * root.time
                                                                / Math.max(root.length, 0.001) + modelData.phase)

            y: (root.maxHeight - height) / 2
            width: root.barWidth
            height: root.maxHeight * (0.2 + 0.8 * level)
            radius: width / 2
            color: Theme.accent
            opacity: 0.55 + 0.45 * level
        }
    }
}
