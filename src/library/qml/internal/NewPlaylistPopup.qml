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
    dialogName: qsTr("New setlist")
    onCloseRequested: controller.RemNewPendPlaylistPopup()

    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("New setlist")
        color: Theme.text
        font.pixelSize: 26 * root.px
        font.bold: true
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("What should it be called?")
        color: Theme.textSecondary
        font.pixelSize: 18 * root.px
        wrapMode: Text.WordWrap
    }
    TextField {
        id: name
        objectName: "newPlaylistName"
        width: parent.width
        implicitHeight: Theme.touchTarget * root.px
        leftPadding: 16 * root.px
        rightPadding: 16 * root.px
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 19 * root.px
        color: Theme.text
        placeholderText: qsTr("Friday night set")
        placeholderTextColor: Theme.textSecondary
        selectionColor: Theme.accent
        selectedTextColor: Theme.text
        text: root.controller.newPlaylistName
        onTextEdited: root.controller.newPlaylistName = text
        onAccepted: root.controller.SubmitNewPendingPlaylistPopup()
        Accessible.name: qsTr("Setlist name")
        background: Rectangle {
            radius: Theme.controlRadius * root.px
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
        font.pixelSize: 17 * root.px
        wrapMode: Text.WordWrap
    }
    Item {
        width: 1
        height: 4 * root.px
    }
    RowLayout {
        width: parent.width
        spacing: 12 * root.px

        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            objectName: "newPlaylistCancel"
            px: root.px
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemNewPendPlaylistPopup()
        }
        PanelButton {
            objectName: "newPlaylistOk"
            px: root.px
            Layout.minimumWidth: 120 * root.px
            primary: true
            text: qsTr("OK")
            onClicked: root.controller.SubmitNewPendingPlaylistPopup()
        }
    }
}
