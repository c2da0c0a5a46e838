// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import QtQuick.Layouts
import Quavolin.Shell

// Asks once, warmly, for a rating. Rating and writing to support leave it open.
ModalCard {
    id: root

    signal rateClicked
    signal contactClicked
    signal cancelClicked

    // When the three do not fit side by side they stack, the main choice on top.
    readonly property bool narrow: rateButton.implicitWidth + supportButton.implicitWidth + notNowButton.implicitWidth
                                   + 3 * buttons.columnSpacing > cardWidth - 2 * padding

    Badge {
        px: root.px
        glyph: "\u266A"
        tint: Theme.accent
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("Enjoying Quavolin?")
        color: Theme.text
        font.pixelSize: 28 * root.px
        font.bold: true
        wrapMode: Text.WordWrap
    }
    Text {
        textFormat: Text.PlainText
        width: parent.width
        text: qsTr("If it keeps your rehearsals and gigs on track, a quick rating helps other musicians find it. Something missing? Tell us, we read every message.")
        color: Theme.textSecondary
        font.pixelSize: 18 * root.px
        lineHeight: 1.2
        wrapMode: Text.WordWrap
    }
    Item {
        width: 1
        height: 8 * root.px
    }
    GridLayout {
        id: buttons
        width: parent.width
        columns: root.narrow ? 1 : 4
        rowSpacing: 10 * root.px
        columnSpacing: 12 * root.px

        PanelButton {
            id: rateButton
            objectName: "rateButton"
            Layout.row: 0
            Layout.column: root.narrow ? 0 : 3
            Layout.fillWidth: root.narrow
            px: root.px
            primary: true
            text: qsTr("Rate Quavolin")
            onClicked: root.rateClicked()
        }
        PanelButton {
            id: supportButton
            objectName: "contactSupportButton"
            Layout.row: root.narrow ? 1 : 0
            Layout.column: root.narrow ? 0 : 2
            Layout.fillWidth: root.narrow
            px: root.px
            text: qsTr("Contact support")
            onClicked: root.contactClicked()
        }
        Item {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            visible: !root.narrow
        }
        PanelButton {
            id: notNowButton
            objectName: "notNowButton"
            Layout.row: root.narrow ? 2 : 0
            Layout.column: 0
            Layout.fillWidth: root.narrow
            px: root.px
            quiet: true
            text: qsTr("Not now")
            onClicked: root.cancelClicked()
        }
    }
}
