// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell
import Quavolin.Library

// What version 1.1 brought, shown once.
ModalCard {
    id: root

    required property TrackLibraryGuidance guidance

    objectName: "newFeaturesPopup"
    shown: guidance.isNewFeaturesPopupActive
    dialogName: qsTr("New in version 1.1")
    onCloseRequested: guidance.CloseVer1Point1NewFeatPopup()

    Badge {
        px: root.px
        glyph: "\u2605"
        tint: Theme.accent
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("New in version 1.1")
        color: Theme.text
        font.pixelSize: 26 * root.px
        font.bold: true
    }
    Repeater {
        model: [
            qsTr("Setlists: put tracks in the order you play them and run the whole set."),
            qsTr("Colour tags: write a tag as <red>Rock or <rgb-255-128-0>Live to colour it."),
            qsTr("Thumbnails: give tracks and setlists a picture so you find them at a glance.")
        ]
        delegate: Text {
            required property string modelData
            width: parent.width
            text: "\u2022  " + modelData
            color: Theme.textSecondary
            font.pixelSize: 18 * root.px
            lineHeight: 1.15
            wrapMode: Text.WordWrap
            textFormat: Text.PlainText
        }
    }
    Item {
        width: 1
        height: 4 * root.px
    }
    RowLayout {
        width: parent.width
        spacing: 12 * root.px

        PanelButton {
            objectName: "newFeaturesMoreInfo"
            px: root.px
            quiet: true
            text: qsTr("More info")
            onClicked: root.guidance.OpenVer1Point1NewFeatMoreInfo()
        }
        Item {
            Layout.fillWidth: true
        }
        PanelButton {
            objectName: "newFeaturesOk"
            px: root.px
            Layout.minimumWidth: 120 * root.px
            primary: true
            text: qsTr("OK")
            onClicked: root.guidance.CloseVer1Point1NewFeatPopup()
        }
    }
}
