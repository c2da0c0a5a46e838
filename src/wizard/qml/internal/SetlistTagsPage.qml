// SPDX-License-Identifier: GPL-3.0-or-later
// API: required setlist (ContWizardSetlistCrea), required u; signals nextClicked(), backClicked().
import QtQuick

// New setlist, second page: its tags, which may stay empty.
WizardPage {
    id: root

    required property QtObject setlist

    kicker: qsTr("New setlist \u00B7 2 of 2")
    title: qsTr("Add some tags")
    text: qsTr("Tags help you find the setlist in your library. Separate them with spaces, or leave this empty.")

    WizardTextField {
        width: root.columnWidth
        u: root.u
        fieldObjectName: "setlistTagsField"
        label: qsTr("Tags")
        placeholder: qsTr("gig acoustic")
        text: root.setlist.setlistTags
        onEdited: text => root.setlist.setSetlistTags(text)
    }
}
