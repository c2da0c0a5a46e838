// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The stage screen, landscape: top bar, the lyrics with the current line large, the chord
// strip and the full-width timeline; panels and popups above. Everything is sized in layout
// units, 240 of which fill the height at the canvas's unadjusted scale factor.
Item {
    id: root

    required property TrackPlaySysController controller
    readonly property real u: height / 240 * controller.uiScale
    readonly property TrackPlayCueEngine cue: controller.cue

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    TopBar {
        id: topBar
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: parent.top }
    }

    Item {
        id: stage
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: chordStrip.top }

        LyricsView {
            anchors.fill: parent
            u: root.u
            cue: root.cue
            visible: root.cue.shouldShowLyrics && !root.controller.isNoLyrTrackInfoActive
        }
        NoLyricsPanel {
            anchors.fill: parent
            u: root.u
            controller: root.controller
            visible: root.controller.isInitialized && root.controller.isNoLyrTrackInfoActive
        }
    }

    ChordStrip {
        id: chordStrip
        u: root.u
        cue: root.cue
        anchors { left: parent.left; right: parent.right; bottom: timeline.top }
    }

    Timeline {
        id: timeline
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    // Leaves the top bar and the timeline free, so the play head can be dragged meanwhile.
    PausePopup {
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: timeline.top }
        shown: root.controller.isPausePopupActive
    }

    StartPanel {
        anchors.fill: parent
        u: root.u
        controller: root.controller
        shown: root.controller.isInitialized && !root.controller.hasTrigInitPlay
    }
    EndOfTrackPopup {
        anchors.fill: parent
        u: root.u
        controller: root.controller
        shown: root.controller.isEndOfTrackPopupActive
    }
    SetlistPickerPopup {
        objectName: "skipTrackList"
        anchors.fill: parent
        u: root.u
        controller: root.controller
        picker: root.controller.skipTrackList
        title: qsTr("Skip to a track")
        confirmText: qsTr("OK")
        onConfirmed: root.controller.SkipToChosenPlaylistTrack()
        onCancelled: root.controller.CancelSkipTrackSetlistPopup()
    }
    SetlistPickerPopup {
        objectName: "quickSetlistView"
        anchors.fill: parent
        u: root.u
        controller: root.controller
        picker: root.controller.quickSetlistView
        title: root.controller.quickSetlistView.title
        confirmText: qsTr("Skip")
        marksCurrentTrack: true
        onConfirmed: root.controller.SkipToChosenPlaylistTrack()
        onCancelled: root.controller.CancelQuickSetlistViewPopup()
    }
    LoadingPanel {
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        u: root.u
        controller: root.controller
        shown: !root.controller.isInitialized
    }
}
