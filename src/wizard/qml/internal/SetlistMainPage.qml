// SPDX-License-Identifier: GPL-3.0-or-later
// API: required setlist (ContWizardSetlistCrea), required u; signals nextClicked(), backClicked().
import QtQuick
import Quavolin.Shell

// New setlist, first page: the name, the tracks chosen so far and the way to add more. Next
// waits for a name and at least one track.
WizardPage {
    id: root

    required property QtObject setlist

    kicker: qsTr("New setlist \u00B7 1 of 2")
    title: qsTr("Name your setlist")
    text: qsTr("Then add the tracks it plays from your library, in order. You can review and reorder them before you go on.")
    nextEnabled: setlist.isNextAvailable

    WizardTextField {
        width: root.columnWidth
        u: root.u
        fieldObjectName: "setlistNameField"
        label: qsTr("Setlist name")
        placeholder: qsTr("Friday night set")
        onTyping: shownText => root.setlist.noteSetlistNameInputText(shownText)
        text: root.setlist.setlistName
        onEdited: text => root.setlist.setSetlistName(text)
    }
    Rectangle {
        objectName: "chosenTracksSummary"
        width: root.columnWidth
        height: 26 * root.u
        radius: 5 * root.u
        color: Theme.surface
        border.color: Theme.surfaceRaised
        border.width: Math.max(1, 0.4 * root.u)

        Text {
            textFormat: Text.PlainText
            id: note
            anchors.left: parent.left
            anchors.leftMargin: 6 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: "\u266B"
            color: Theme.accent
            font.pixelSize: 9 * root.u
            font.bold: true
        }
        Text {
            textFormat: Text.PlainText
            objectName: "trackCountText"
            anchors.left: note.right
            anchors.leftMargin: 4 * root.u
            anchors.right: review.left
            anchors.rightMargin: 4 * root.u
            anchors.verticalCenter: parent.verticalCenter
            text: root.setlist.trackCountText
            color: Theme.text
            font.pixelSize: 6.4 * root.u
            font.bold: true
            elide: Text.ElideRight
        }
        WizardButton {
            id: review
            objectName: "viewChosenTracksButton"
            anchors.right: parent.right
            anchors.rightMargin: 3 * root.u
            anchors.verticalCenter: parent.verticalCenter
            u: root.u
            label: qsTr("Review")
            onClicked: root.setlist.TrigAddSetlistViewSetlistPopup()
        }
    }
    WizardButton {
        objectName: "addTracksButton"
        width: root.columnWidth
        u: root.u
        glyph: "+"
        label: qsTr("Add tracks from the library")
        onClicked: root.setlist.OpenQuickTrackLibForSetlist()
    }
}
