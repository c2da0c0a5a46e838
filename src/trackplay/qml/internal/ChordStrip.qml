// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The chords in order, the sounding one held at the same place with what follows to its
// right; its boxes fill left to right while it sounds.
Item {
    id: root

    required property real u
    required property TrackPlayCueEngine cue

    objectName: "chordStrip"
    visible: cue.shouldShowChords
    height: visible ? 34 * u : 0

    // Glows while a chord sounds.
    Rectangle {
        anchors.fill: parent
        opacity: root.cue.chordGradOvAlpha
        gradient: Gradient {
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Qt.rgba(0.31, 0.55, 1, 0.16) }
        }
    }

    ListView {
        id: strip
        anchors { fill: parent; topMargin: 4 * root.u; bottomMargin: 8 * root.u }
        orientation: ListView.Horizontal
        interactive: false
        spacing: 8 * root.u
        model: root.cue.chordGroups
        currentIndex: root.cue.chordFocusIndex
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: width * 0.22
        preferredHighlightEnd: width * 0.22 + 1
        highlightMoveDuration: 260
        highlightMoveVelocity: -1
        highlightFollowsCurrentItem: true

        delegate: Item {
            id: group

            required property int index
            required property var pieces
            required property bool isActive
            required property real fill

            objectName: "chordGroup" + index
            width: unfilled.width
            height: strip.height

            Row {
                id: unfilled
                anchors.verticalCenter: parent.verticalCenter
                spacing: 1 * root.u
                Repeater {
                    model: group.pieces
                    ChordBox { u: root.u; groupActive: group.isActive }
                }
            }
            Item {
                visible: group.isActive
                clip: true
                width: unfilled.width * group.fill
                height: parent.height
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 1 * root.u
                    Repeater {
                        model: group.pieces
                        ChordBox { u: root.u; filled: true }
                    }
                }
            }
        }
    }

    // The strip fades out at both edges.
    Rectangle {
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom }
        width: 14 * root.u
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.background }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Rectangle {
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
        width: 14 * root.u
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 1; color: Theme.background }
        }
    }
}
