// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The stage screen: top bar, the lyrics with the current line large, the chord strip and the
// full-width timeline; panels and popups above. Everything is sized in layout units, 240 of
// which fill the height at the canvas's unadjusted scale factor, and 200 of which at least fit
// across, so that a portrait window keeps room for the lyrics. A desktop window can take any
// shape at any time, so every size follows the window as it is resized.
Item {
    id: root

    required property TrackPlaySysController controller
    readonly property real u: Math.min(height / 240, width / 200) * controller.uiScale
    // The bars give way before the lyrics do: however large the scale, they leave the current
    // and the next lyric line (30 units each) their full height, with a little to spare.
    readonly property real barU: Math.max(0, Math.min(u, (height - 70 * u)
                                                         / (topBar.unitsTall + chordStrip.unitsTall + timeline.unitsTall)))
    readonly property TrackPlayCueEngine cue: controller.cue

    Rectangle {
        anchors.fill: parent
        color: Theme.background
    }

    // A pedal's keys, before whatever control has the focus.
    TrackPlayStageKeyFilter {
        keys: root.controller.stageKeys
    }

    TopBar {
        id: topBar
        u: root.barU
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
        u: root.barU
        cue: root.cue
        anchors { left: parent.left; right: parent.right; bottom: timeline.top }
    }

    Timeline {
        id: timeline
        u: root.barU
        controller: root.controller
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    }

    // Leaves the top bar and the timeline free, so the play head can be dragged meanwhile.
    PausePopup {
        id: pausePopup
        u: root.u
        controller: root.controller
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: timeline.top }
        shown: root.controller.isPausePopupActive
    }

    // The pause button and the pause card's Resume take each other's place, and the keyboard's
    // focus goes with them: a hidden button keeps it, where nobody sees it.
    Connections {
        target: root.controller
        function onIsPausePopupActiveChanged() {
            const paused = root.controller.isPausePopupActive
            const from = paused ? topBar.pauseButton : pausePopup.resumeButton
            if (from.activeFocus)
                (paused ? pausePopup.resumeButton : topBar.pauseButton).forceActiveFocus(Qt.TabFocusReason)
        }
    }

    // Above the pause card, whose setlist allowance it carries, and reachable while playing.
    RehearsalBar {
        u: root.barU
        controller: root.controller
        anchors { right: parent.right; bottom: chordStrip.top; margins: 3 * root.barU }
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
    // Above the popups: a guarded key is pressed over any of them.
    StageKeyBanner {
        u: root.u
        keys: root.controller.stageKeys
        anchors { horizontalCenter: parent.horizontalCenter; top: topBar.bottom; topMargin: 4 * root.u }
        z: 1
    }
    LoadingPanel {
        anchors { left: parent.left; right: parent.right; top: topBar.bottom; bottom: parent.bottom }
        u: root.u
        controller: root.controller
        shown: !root.controller.isInitialized
    }
}
