// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// The choice between a new track and a new setlist.
WizardPage {
    id: root

    required property ContWizardSysController controller

    objectName: "trackOrSetlistPage"
    kicker: qsTr("Create")
    title: qsTr("What are you adding?")
    text: qsTr("A track is one song: its audio file with a name, tempo, key and tags. A setlist puts tracks from your library in the order you play them.")
    showNext: false
    backLabel: controller.backLeadsToLibrary ? qsTr("Library") : qsTr("Back")
    onBackClicked: controller.BackFromCreaTrackOrSetSect()

    ChoicePair {
        u: root.u
        width: root.columnWidth
        firstName: "newTrackButton"
        firstGlyph: "\u266A"
        firstLabel: qsTr("A track")
        firstDetail: qsTr("From a WAV, MP3 or Ogg file on this device.")
        secondName: "newSetlistButton"
        secondGlyph: "\u2261"
        secondLabel: qsTr("A setlist")
        secondDetail: qsTr("From tracks already in your library.")
        onFirstClicked: root.controller.TrigCreaTrackSect()
        onSecondClicked: root.controller.TrigCreaSetSect()
    }
}
