// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.TrackPlay

// The track has ended: alone, in a setlist with more to come, or at the setlist's end.
StageCard {
    id: root

    required property TrackPlaySysController controller
    readonly property bool inSetlist: controller.isIncInPlaylistVarIsActive
    readonly property bool setlistFinished: controller.isIncInPlaylistButFinishedVarIsActive
    readonly property bool moreToCome: inSetlist && !setlistFinished

    objectName: "endOfTrackPopup"
    isDialog: true
    dialogName: root.moreToCome ? qsTr("Up next") : root.setlistFinished ? qsTr("End of setlist") : qsTr("Track finished")
    cardWidth: 210 * u
    dim: 0.86

    CardLabel {
        u: root.u
        text: root.dialogName
    }
    CardTitle {
        objectName: "endOfTrackTitle"
        u: root.u
        text: root.moreToCome ? root.controller.nextTrackText
            : root.setlistFinished ? root.controller.playlistName : root.controller.trackName
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: root.moreToCome ? qsTr("Track %1 of %2 in %3").arg(root.controller.currTrackArrIndIfIsIncInPlaylist + 2)
                                   .arg(root.controller.playlistTrackCount).arg(root.controller.playlistName)
            : root.setlistFinished ? qsTr("That was the last track of the setlist.")
            : qsTr("Pick the next track in the library.")
        font.pixelSize: 6 * root.u
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Item { width: 1; height: 2 * root.u }
    CardButtons {
        u: root.u
        StageButton {
            objectName: "endOfTrackNext"
            u: root.u
            visible: root.moreToCome
            primary: true
            glyph: "▶"
            text: qsTr("Play next")
            onClicked: root.controller.EndOfTrackGoToNextPlaylistTrack()
        }
        StageButton {
            objectName: "endOfTrackChoose"
            u: root.u
            primary: !root.moreToCome
            text: root.moreToCome ? qsTr("Choose a track")
                : root.setlistFinished ? qsTr("Choose a setlist") : qsTr("Choose next track")
            onClicked: root.moreToCome ? root.controller.TrigSkipTrackSetlistPopup()
                                       : root.controller.EndOfTrackGoBackToTrackLib()
        }
        StageButton {
            objectName: "endOfTrackExit"
            u: root.u
            quiet: true
            text: qsTr("Library")
            onClicked: root.controller.EndOfTrackGoBackToTrackLib()
        }
    }
}
