// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell

// Five staff lines drawing in, a play head sweeping across and two beamed pairs of quavers
// that land, with a pulse, as the play head reaches them.
Item {
    id: root

    property real time: 0
    // The distance between two staff lines, in pixels.
    property real space: 14

    readonly property real staffWidth: 40 * space
    readonly property real sweepStart: 0.45
    readonly property real sweepEnd: 1.35
    // Above the staff's top line, where the beams of high notes reach.
    readonly property real headroom: 4 * space
    readonly property real lineThickness: Math.max(1, 0.11 * space)

    // Where a note lands: x as a share of the staff, its step (0 = bottom line, 8 = top line).
    readonly property var notes: [
        { x: 0.18, step: 2 }, { x: 0.36, step: 4 },
        { x: 0.62, step: 6 }, { x: 0.80, step: 5 }
    ]

    function ease(from: real, to: real): real {
        const x = Math.max(0, Math.min(1, (root.time - from) / (to - from)));
        return x * x * (3 - 2 * x);
    }
    function landsAt(share: real): real {
        return sweepStart + (sweepEnd - sweepStart) * share;
    }
    function headX(i: int): real {
        return notes[i].x * staffWidth;
    }
    function headY(i: int): real {
        return headroom + (8 - notes[i].step) * space / 2;
    }
    function stemX(i: int): real {
        return headX(i) + 0.6 * space;
    }
    function stemTop(i: int): real {
        return headY(i) - 3.5 * space;
    }

    width: staffWidth
    height: headroom + 4 * space + space

    Repeater {
        model: 5
        Rectangle {
            required property int index
            y: root.headroom + index * root.space - height / 2
            height: root.lineThickness
            width: root.staffWidth * root.ease(0.05 + 0.05 * index, 0.5 + 0.05 * index)
            radius: height / 2
            color: Theme.textSecondary
            opacity: 0.45
        }
    }

    Rectangle {
        objectName: "introPlayHead"
        x: root.staffWidth * Math.max(0, Math.min(1, (root.time - root.sweepStart) / (root.sweepEnd - root.sweepStart)))
        y: root.headroom - 1.5 * root.space
        width: Math.max(2, 0.18 * root.space)
        height: 7 * root.space
        radius: width / 2
        color: Theme.accent
        opacity: root.ease(root.sweepStart - 0.1, root.sweepStart) * (1 - root.ease(root.sweepEnd, root.sweepEnd + 0.25))
    }

    Repeater {
        model: root.notes.length
        Item {
            id: note
            required property int index
            readonly property real at: root.landsAt(root.notes[index].x)
            readonly property real age: root.time - at
            // 1 on the beat, fading within a quarter of a second.
            readonly property real pulse: age >= 0 ? Math.max(0, 1 - age / 0.25) : 0

            opacity: root.ease(at - 0.03, at + 0.05)

            Rectangle {
                // The beat ring around the head.
                x: root.headX(note.index) - width / 2
                y: root.headY(note.index) - height / 2
                width: root.space * (1.2 + 3.2 * Math.min(1, Math.max(0, note.age) / 0.45))
                height: width
                radius: width / 2
                color: "transparent"
                border.color: Theme.accent
                border.width: Math.max(1, 0.14 * root.space)
                opacity: note.age >= 0 ? 0.6 * Math.max(0, 1 - note.age / 0.45) : 0
            }
            Rectangle {
                x: root.stemX(note.index) - width
                y: root.stemTop(note.index)
                width: root.lineThickness * 1.3
                height: root.headY(note.index) - root.stemTop(note.index)
                color: Theme.accent
            }
            Rectangle {
                x: root.headX(note.index) - width / 2
                y: root.headY(note.index) - height / 2
                width: 1.4 * root.space
                height: 1.0 * root.space
                radius: height / 2
                rotation: -22
                scale: 1 + 0.35 * note.pulse
                color: Theme.accent
            }
        }
    }

    Repeater {
        // One beam per pair, drawn from the first stem to the second as the play head travels.
        model: 2
        Rectangle {
            required property int index
            readonly property int first: 2 * index
            readonly property real dx: root.stemX(first + 1) - root.stemX(first)
            readonly property real dy: root.stemTop(first + 1) - root.stemTop(first)
            readonly property real progress: root.ease(root.landsAt(root.notes[first].x),
                                                       root.landsAt(root.notes[first + 1].x))

            x: root.stemX(first) - root.lineThickness * 1.3
            y: root.stemTop(first)
            width: (Math.sqrt(dx * dx + dy * dy) + root.lineThickness * 1.3) * progress
            height: 0.5 * root.space
            transformOrigin: Item.TopLeft
            rotation: Math.atan2(dy, dx) * 180 / Math.PI
            color: Theme.accent
            visible: progress > 0
        }
    }
}
