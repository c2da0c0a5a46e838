// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Library

// Names a new, empty setlist. A name the library cannot store is explained, not dropped.
ModalCard {
    id: root

    required property TrackLibrarySysController controller

    objectName: "newPlaylistPopup"
    shown: controller.isNewPlaylistPopupActive

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("New setlist")
        color: Theme.text
        font.pixelSize: 26
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("What should it be called?")
        color: Theme.textSecondary
        font.pixelSize: 18
        wrapMode: Text.WordWrap
    }
    TextField {
        id: name
        objectName: "newPlaylistName"
        width: parent.width
        implicitHeight: Theme.touchTarget
        leftPadding: 16
        rightPadding: 16
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 19
        color: Theme.text
        placeholderText: qsTr("Friday night set")
        placeholderTextColor: Theme.textSecondary
        selectionColor: Theme.accent
        selectedTextColor: Theme.text
        text: root.controller.newPlaylistName
        onTextEdited: root.controller.newPlaylistName = text
        onAccepted: root.controller.SubmitNewPendingPlaylistPopup()
        background: Rectangle {
            radius: Theme.controlRadius
            color: Theme.surfaceRaised
            border.color: root.controller.newPlaylistRefusalText !== "" ? Theme.attention
                        : name.activeFocus ? Theme.accent : "transparent"
            border.width: 2
        }
    }
    Text {
        textFormat: Text.PlainText
        objectName: "newPlaylistRefusal"
        visible: text !== ""
        width: parent.width
        text: root.controller.newPlaylistRefusalText
        color: Theme.attention
        font.pixelSize: 17
        wrapMode: Text.WordWrap
    }
    Item {
        width: 1
        height: 4
    }
    RowLayout {
        width: parent.width
        spacing: 12

        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            objectName: "newPlaylistCancel"
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemNewPendPlaylistPopup()
        }
        PanelButton {
            objectName: "newPlaylistOk"
            Layout.minimumWidth: 120
            primary: true
            text: qsTr("OK")
            onClicked: root.controller.SubmitNewPendingPlaylistPopup()
        }
    }
}
