// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Wizard

// New track, first page: the audio file and the track's name. Next waits for both.
WizardPage {
    id: root

    required property ContWizardSysController controller

    objectName: "trackFilePage"
    kicker: qsTr("New track \u00B7 1 of 2")
    title: qsTr("Pick the audio")
    text: qsTr("Choose the backing track on this device, then give it the name you know it by.")
    nextEnabled: controller.isTrackNextAvailable
    onBackClicked: controller.BackFromFirstCreaPage()
    onNextClicked: controller.CheckInpDatThenContForTrack()

    Rectangle {
        width: root.columnWidth
        height: 26 * root.u
        radius: 5 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: Math.max(1, 0.4 * root.u)

        Text {
            textFormat: Text.PlainText
            id: fileGlyph
            anchors.left: parent.left
            anchors.leftMargin: 6 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: "\u266A"
            color: root.controller.isChosenFileTextShown ? Theme.accent : Theme.textSecondary
            font.pixelSize: 9 * root.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            objectName: "chosenFilePlaceholder"
            visible: !root.controller.isChosenFileTextShown
            anchors.left: fileGlyph.right
            anchors.leftMargin: 4 * root.u
            anchors.right: browse.left
            anchors.rightMargin: 4 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("No audio file chosen yet")
            color: Theme.textSecondary
            font.pixelSize: 6.4 * root.u
            elide: Text.ElideRight
        }
        Text {
            textFormat: Text.PlainText
            objectName: "chosenFileText"
            visible: root.controller.isChosenFileTextShown
            anchors.left: fileGlyph.right
            anchors.leftMargin: 4 * root.u
            anchors.right: browse.left
            anchors.rightMargin: 4 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: root.controller.currFileNameChoiForTrackCrea
            color: Theme.text
            font.pixelSize: 6.4 * root.u
            font.bold: true
            elide: Text.ElideMiddle
        }
        WizardButton {
            id: browse
            objectName: "browseButton"
            anchors.right: parent.right
            anchors.rightMargin: 3 * root.u
            anchors.verticalCenter: parent.verticalCenter
            u: root.u
            label: root.controller.isChosenFileTextShown ? qsTr("Change") : qsTr("Browse")
            onClicked: root.controller.OpenFileChoiForTrackCrea()
        }
    }
    WizardTextField {
        width: root.columnWidth
        u: root.u
        fieldObjectName: "trackNameField"
        label: qsTr("Track name")
        placeholder: qsTr("e.g. Midnight Drive")
        onTyping: shownText => root.controller.NoteTrackNameInputText(shownText)
        text: root.controller.currTrackNameChoiForTrackCrea
        onEdited: text => root.controller.SetCurrTrackNameChoiForTrackCrea(text)
    }
}
