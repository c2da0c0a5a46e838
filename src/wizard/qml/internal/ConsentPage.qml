// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// The first page of a first run: what the app keeps and where, and the consent to the
// required reading.
WizardPage {
    id: root

    required property ContWizardSysController controller

    objectName: "consentPage"
    kicker: qsTr("Before we start")
    title: qsTr("Your music stays yours")
    text: qsTr("Quavolin keeps your tracks, setlists, lyrics and cues on this device, right beside your audio files. Nothing is uploaded. Please take a moment to read the terms and the privacy notes; agreeing lets you carry on.")
    showBack: false
    nextLabel: qsTr("I agree")
    onNextClicked: controller.AgreeWithReqRead()

    WizardButton {
        objectName: "readDocumentsButton"
        u: root.u
        quiet: true
        glyph: "\u2197"
        label: qsTr("Read the terms and privacy notes")
        onClicked: root.controller.ViewReqReadDocs()
    }
}
