// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Library

// What to do with the tapped entry: play it, or open its settings.
ModalCard {
    id: root

    required property TrackLibrarySysController controller

    objectName: "entryPopup"
    shown: controller.isEntryPopupActive
    dialogName: controller.entryPopupTitle
    onCloseRequested: controller.RemoveContexTrackSelPopup()

    Text {
        textFormat: Text.PlainText
        objectName: "entryPopupTitle"
        width: parent.width
        text: root.controller.entryPopupTitle
        color: Theme.text
        font.pixelSize: 26 * root.px
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Item {
        width: 1
        height: 4 * root.px
    }
    PanelButton {
        objectName: "entryPopupPlay"
        px: root.px
        width: parent.width
        primary: true
        text: "\u25B6  " + root.controller.entryPopupPlayLabel
        onClicked: root.controller.EntryPopupPlay()
    }
    PanelButton {
        objectName: "entryPopupEdit"
        px: root.px
        width: parent.width
        text: root.controller.entryPopupEditLabel
        onClicked: root.controller.EntryPopupEdit()
    }
    RowLayout {
        width: parent.width

        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            objectName: "entryPopupCancel"
            px: root.px
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemoveContexTrackSelPopup()
        }
    }
}
