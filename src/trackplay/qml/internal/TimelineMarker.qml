// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell

// One event on the timeline: a region as a band framed in its colour, a one-shot as a flag at
// its time; an event with a note carries its label above and pulses while it is active. Kept
// to a few items, the label only where there is a note: a long track has hundreds of these.
Rectangle {
    id: root

    required property real u
    required property real laneHeight
    // 0..1, shared by every marker so that one animation drives them all.
    required property real pulse
    required property bool isRegion
    required property bool hasNote
    required property real startFraction
    required property real endFraction
    required property bool hasColor
    required property color markerColor
    required property color bandColor
    required property string noteText
    required property bool isActive
    // Where the note's label goes on the timeline, and its width; none if 0 wide.
    required property rect labelPlace
    property font labelFont

    readonly property color edge: hasColor ? markerColor : Theme.textSecondary
    readonly property real laneWidth: parent ? parent.width : 0

    x: laneWidth * startFraction
    width: isRegion ? Math.max(0, laneWidth * (endFraction - startFraction)) : Math.max(1, 0.8 * u)
    height: laneHeight
    color: isRegion ? (hasColor ? bandColor : Qt.rgba(0.65, 0.67, 0.71, 0.4)) : edge
    border.color: edge
    border.width: isRegion ? Math.max(1, 0.5 * u) : 0

    // A one-shot's flag.
    Rectangle {
        visible: !root.isRegion
        width: 4 * root.u
        height: 3.2 * root.u
        color: root.edge
    }

    // The note, above the lane; it lights up while the event is active. Where its label has no
    // room it is hidden rather than unmade: an event turning active moves its neighbours'
    // labels, and making them again each time would cost the frame.
    Loader {
        active: root.hasNote && root.noteText !== ""
        sourceComponent: Rectangle {
            objectName: "timelineNote"
            visible: root.labelPlace.width > 0
            x: root.labelPlace.x - root.x
            y: -height - 1.5 * root.u
            width: root.labelPlace.width
            height: 7.5 * root.u
            radius: 2 * root.u
            color: root.isActive ? root.edge : Qt.rgba(root.edge.r, root.edge.g, root.edge.b, 0.2)
            border.color: root.edge
            border.width: Math.max(1, 0.35 * root.u)

            // The pulse lights the label up in place: growing, it would reach its neighbours.
            Rectangle {
                anchors.fill: parent
                radius: parent.radius
                color: Theme.text
                opacity: root.isActive ? 0.3 * root.pulse : 0
            }
            Text {
                textFormat: Text.PlainText
                id: note
                anchors.centerIn: parent
                width: Math.min(implicitWidth, parent.width - 4 * root.u)
                text: root.noteText
                elide: Text.ElideRight
                font: root.labelFont
                color: root.isActive && 0.299 * root.edge.r + 0.587 * root.edge.g + 0.114 * root.edge.b > 0.6
                       ? Theme.background : Theme.text
            }
        }
    }
}
