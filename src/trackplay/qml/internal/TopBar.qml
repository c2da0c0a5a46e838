// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// Back, the track's name (and in a setlist what comes next), the setlist view and pause.
Rectangle {
    id: root

    required property real u
    required property TrackPlaySysController controller
    readonly property bool isLastTrack: controller.currTrackArrIndIfIsIncInPlaylist + 1 >= controller.playlistTrackCount

    readonly property real unitsTall: 26
    readonly property Item pauseButton: pause
    // Where the buttons with their texts would leave the track's name too little room, they
    // show only their glyphs.
    readonly property real margins: (4 + 6 + 6 + 4) * u
    readonly property bool compact: back.fullWidth + (quickSetlist.visible ? quickSetlist.fullWidth + buttons.spacing : 0)
                                    + Math.max(pause.fullWidth, 56 * u) + margins
                                    + Math.min(name.implicitWidth, 110 * u) > width

    objectName: "topBar"
    height: unitsTall * u
    color: Theme.surface

    StageButton {
        id: back
        objectName: "topBarBack"
        u: root.u
        quiet: true
        compact: root.compact
        glyph: "‹"
        text: root.controller.isPlayingEdPrevTrack ? qsTr("Editor") : qsTr("Library")
        anchors { left: parent.left; leftMargin: 4 * root.u; verticalCenter: parent.verticalCenter }
        // While a song plays, a second tap or a hold: one tap by mistake must not end it.
        onClicked: root.controller.stageKeys.leaveTapped()
        onPressAndHold: root.controller.stageKeys.leaveHeld()
    }

    Column {
        anchors {
            left: back.right
            leftMargin: 6 * root.u
            right: buttons.left
            rightMargin: 6 * root.u
            verticalCenter: parent.verticalCenter
        }
        spacing: 0.6 * root.u

        Text {
            textFormat: Text.PlainText
            id: name
            objectName: "topBarTrackName"
            width: parent.width
            text: root.controller.trackName
            font.pixelSize: 8.5 * root.u
            font.bold: true
            color: Theme.text
            // Smaller rather than cut short, as long as it reads.
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 6.5 * root.u
            elide: Text.ElideRight
            opacity: root.controller.isTopBarTrackNameShown ? 1 : 0
            Behavior on opacity { NumberAnimation { duration: 250 } }
        }
        // In a setlist: where it stands and what follows; else the tempo and key.
        Text {
            textFormat: Text.PlainText
            objectName: "topBarNextTrack"
            visible: text !== ""
            width: parent.width
            text: !root.controller.isIncInPlaylist ? root.controller.trackDescText
                  : qsTr("Track %1 of %2").arg(root.controller.currTrackArrIndIfIsIncInPlaylist + 1)
                                          .arg(root.controller.playlistTrackCount)
                    + "   ·   "
                    + (root.isLastTrack ? root.controller.nextTrackText
                                        : qsTr("Next: %1").arg(root.controller.nextTrackText))
            font.pixelSize: 5.6 * root.u
            color: Theme.textSecondary
            elide: Text.ElideRight
        }
    }

    Row {
        id: buttons
        anchors { right: parent.right; rightMargin: 4 * root.u; verticalCenter: parent.verticalCenter }
        spacing: 3 * root.u

        StageButton {
            id: quickSetlist
            objectName: "quickSetlistButton"
            u: root.u
            compact: root.compact
            glyph: "☰"
            visible: root.controller.isIncInPlaylist
            enabled: root.controller.isInitialized && !root.controller.isInSkipTrackPlaylistMode
            text: qsTr("Setlist")
            onClicked: root.controller.TrigQuickSetlistViewPopup()
        }
        StageButton {
            id: pause
            objectName: "pauseButton"
            u: root.u
            // Paused, the pause card's Resume stands in for it.
            visible: !root.controller.isPausePopupActive
            compact: root.compact
            primary: !root.controller.isPlaying
            enabled: root.controller.hasTrigInitPlay && !root.controller.isInTrackEndState
            glyph: root.controller.isPlaying ? "❚❚" : "▶"
            text: root.controller.isPlaying ? qsTr("Pause") : qsTr("Resume")
            onClicked: root.controller.TrigTrackPlayPauseTogg()
        }
    }
}
