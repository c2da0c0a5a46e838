// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// The chosen audio file was set up before: add it as it is, or start afresh and let the
// library replace the old settings.
WizardPopup {
    id: root

    required property ContWizardSysController controller

    objectName: "existingConfigPopup"
    u: controller.unit
    shown: controller.isExistConfPopupActive
    title: qsTr("This file was set up before")
    text: qsTr("\u201C%1\u201D already has its name, lyrics, chords and cues saved beside it. Add it to your library as it is, or start fresh and replace them.").arg(controller.existConfFileName)

    WizardButton {
        objectName: "existingConfigContNew"
        u: root.u
        quiet: true
        label: qsTr("Start fresh")
        onClicked: root.controller.NewFilePathChoiForTrackCreaExistsContNew()
    }
    WizardButton {
        objectName: "existingConfigAddOld"
        u: root.u
        primary: true
        label: qsTr("Add as it is")
        onClicked: root.controller.NewFilePathChoiForTrackCreaExistsAddOld()
    }
}
