// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// The start section: make something new, or go to the library.
WizardPage {
    id: root

    required property ContWizardSysController controller
    // What the explanation route points at.
    readonly property Item createTile: choices.firstTile
    readonly property Item libraryTile: choices.secondTile

    objectName: "startPage"
    title: qsTr("What would you like to do?")
    text: qsTr("Make a new track or setlist step by step, or go straight to your library.")
    showBack: false
    showNext: false

    ChoicePair {
        id: choices
        u: root.u
        width: root.columnWidth
        firstName: "createButton"
        firstGlyph: "+"
        firstLabel: qsTr("Create something new")
        firstDetail: qsTr("A track from an audio file, or a setlist of your tracks.")
        secondName: "viewLibraryButton"
        secondGlyph: "\u2630"
        secondLabel: qsTr("Open my library")
        secondDetail: qsTr("Play, edit and search everything you have made.")
        onFirstClicked: root.controller.TrigCreaTrackOrSetSect()
        onSecondClicked: root.controller.GoToTrackLibraryForNormal()
    }
}
