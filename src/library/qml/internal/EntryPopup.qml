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

    Text {
        textFormat: Text.PlainText
        objectName: "entryPopupTitle"
        width: parent.width
        text: root.controller.entryPopupTitle
        color: Theme.text
        font.pixelSize: 26
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
    Item {
        width: 1
        height: 4
    }
    PanelButton {
        objectName: "entryPopupPlay"
        width: parent.width
        primary: true
        text: "\u25B6  " + root.controller.entryPopupPlayLabel
        onClicked: root.controller.EntryPopupPlay()
    }
    PanelButton {
        objectName: "entryPopupEdit"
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
            quiet: true
            text: qsTr("Cancel")
            onClicked: root.controller.RemoveContexTrackSelPopup()
        }
    }
}
