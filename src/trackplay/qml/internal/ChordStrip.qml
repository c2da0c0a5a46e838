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
    // Between the boxes of one chord entry, and between entries.
    readonly property real boxSpacing: 3 * u
    readonly property real groupSpacing: 10 * u
    readonly property real edgeFade: 14 * u
    visible: cue.shouldShowChords
    readonly property real unitsTall: visible ? 34 : 0
    height: unitsTall * u

    // The chord sounding now, as live text for a screen reader.
    Item {
        objectName: "soundingChordLive"
        anchors.fill: parent
        Accessible.role: Accessible.StaticText
        Accessible.name: root.cue.soundingChordText !== "" ? qsTr("Chord %1").arg(root.cue.soundingChordText) : ""
    }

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
        spacing: root.groupSpacing
        model: root.cue.chordGroups
        currentIndex: root.cue.chordFocusIndex
        highlightRangeMode: ListView.StrictlyEnforceRange
        // A little of what has sounded, but on a narrow strip room for what follows first.
        preferredHighlightBegin: Math.min(width * 0.22, Math.max(root.edgeFade, width - 150 * root.u))
        preferredHighlightEnd: preferredHighlightBegin + 1
        highlightMoveDuration: 260
        highlightMoveVelocity: -1
        highlightFollowsCurrentItem: true

        delegate: Item {
            id: group

            required property int index
            required property var pieces
            required property bool isActive
            required property real fill
            // Where the group stands in the strip: a group is shown only whole, and fades out
            // as it nears an edge.
            readonly property real viewLeft: x - strip.contentX
            readonly property real viewRight: viewLeft + width

            objectName: "chordGroup" + index
            width: unfilled.width
            height: strip.height
            opacity: Math.max(0, Math.min(1, viewLeft / root.edgeFade, (strip.width - viewRight) / root.edgeFade))

            Row {
                id: unfilled
                anchors.verticalCenter: parent.verticalCenter
                spacing: root.boxSpacing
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
                    spacing: root.boxSpacing
                    Repeater {
                        model: group.pieces
                        ChordBox { u: root.u; filled: true }
                    }
                }
            }
        }
    }

}
