// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// The last page of either path: into the library, or on to the editor.
WizardPage {
    id: root

    property alias libraryName: choices.secondName
    property alias editorName: choices.firstName
    property alias editorDetail: choices.firstDetail
    property alias libraryDetail: choices.secondDetail

    signal libraryChosen
    signal editorChosen

    showBack: false
    showNext: false

    ChoicePair {
        id: choices
        u: root.u
        width: root.columnWidth
        firstGlyph: "\u270E"
        firstLabel: qsTr("Add and edit")
        secondGlyph: "\u2713"
        secondLabel: qsTr("Add to my library")
        onFirstClicked: root.editorChosen()
        onSecondClicked: root.libraryChosen()
    }
}
