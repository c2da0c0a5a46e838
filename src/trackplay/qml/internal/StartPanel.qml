// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// Waits for the performer: the track's name and Play; in a setlist also where it stands and
// a way to start from another track.
StageCard {
    id: root

    required property TrackPlaySysController controller

    objectName: "startPanel"
    cardWidth: 210 * u
    dim: 0.86

    CardLabel {
        u: root.u
        text: root.controller.isIncInPlaylist
              ? qsTr("Setlist %1  ·  Track %2 of %3").arg(root.controller.playlistName)
                    .arg(root.controller.currTrackArrIndIfIsIncInPlaylist + 1).arg(root.controller.playlistTrackCount)
              : root.controller.isPlayingSampleTrack ? qsTr("Sample track")
              : root.controller.isPlayingEdPrevTrack ? qsTr("Preview") : qsTr("Ready to play")
    }
    CardTitle {
        objectName: "startPanelTrackName"
        u: root.u
        text: root.controller.trackName
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        visible: text !== ""
        text: root.controller.trackDescText
        font.pixelSize: 6 * root.u
        color: Theme.textSecondary
        elide: Text.ElideRight
    }
    Item { width: 1; height: 2 * root.u }
    CardButtons {
        u: root.u
        StageButton {
            objectName: "startPanelPlay"
            u: root.u
            primary: true
            glyph: "▶"
            text: qsTr("Play")
            implicitWidth: 52 * root.u
            onClicked: root.controller.TrigInitTrackPlay()
        }
        StageButton {
            objectName: "startPanelSkip"
            u: root.u
            visible: root.controller.isIncInPlaylist
            text: qsTr("Other track")
            onClicked: root.controller.TrigSkipTrackSetlistPopup()
        }
        StageButton {
            objectName: "startPanelExit"
            u: root.u
            quiet: true
            text: qsTr("Exit")
            onClicked: root.controller.GenGoBackToTrackLib()
        }
    }
}
