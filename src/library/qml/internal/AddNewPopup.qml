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
    dialogName: qsTr("Add to your library")
    onCloseRequested: controller.RemAddNewTrackOrPlaylistPopup()

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("Add to your library")
        color: Theme.text
        font.pixelSize: 26 * root.px
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("Pick an audio file (WAV, MP3 or Ogg) to add it as a track, or start an empty setlist and fill it later.")
        color: Theme.textSecondary
        font.pixelSize: 18 * root.px
        lineHeight: 1.2
        wrapMode: Text.WordWrap
    }
    Item {
        width: 1
        height: 4 * root.px
    }
    PanelButton {
        objectName: "addNewTrack"
        px: root.px
        width: parent.width
        primary: true
        text: "\u266A  " + qsTr("New track from an audio file")
        onClicked: root.controller.AddNewPendingTrack()
    }
    PanelButton {
        objectName: "addNewPlaylist"
        px: root.px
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
            px: root.px
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemAddNewTrackOrPlaylistPopup()
        }
    }
}
