// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Library

// Adding straight from the library: a track from an audio file, or an empty setlist.
ModalCard {
    id: root

    required property TrackLibrarySysController controller

    objectName: "addNewPopup"
    shown: controller.isAddNewPopupActive

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("Add to your library")
        color: Theme.text
        font.pixelSize: 26
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("Pick an audio file (WAV or MP3) to add it as a track, or start an empty setlist and fill it later.")
        color: Theme.textSecondary
        font.pixelSize: 18
        lineHeight: 1.2
        wrapMode: Text.WordWrap
    }
    Item {
        width: 1
        height: 4
    }
    PanelButton {
        objectName: "addNewTrack"
        width: parent.width
        primary: true
        text: "\u266A  " + qsTr("New track from an audio file")
        onClicked: root.controller.AddNewPendingTrack()
    }
    PanelButton {
        objectName: "addNewPlaylist"
        width: parent.width
        text: "\u2261  " + qsTr("New setlist")
        onClicked: root.controller.AddNewPendingPlaylist()
    }
    RowLayout {
        width: parent.width

        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            objectName: "addNewCancel"
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemAddNewTrackOrPlaylistPopup()
        }
    }
}
