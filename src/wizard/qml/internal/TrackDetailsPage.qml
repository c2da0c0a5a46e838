// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Wizard

// New track, second page: tempo, key and tags, all optional.
WizardPage {
    id: root

    required property ContWizardSysController controller
    readonly property bool twoColumns: columnWidth >= 200 * u

    objectName: "trackDetailsPage"
    kicker: qsTr("New track \u00B7 2 of 2")
    title: qsTr("A few details")
    text: qsTr("All optional. They help you find the track and show on stage; you can change them later.")
    onBackClicked: controller.BackToCreaTrackBasInf1Sect()
    onNextClicked: controller.TrigCreaTrackTransToPropEdSect()

    Grid {
        width: root.columnWidth
        columns: root.twoColumns ? 2 : 1
        columnSpacing: 5 * root.u
        rowSpacing: 5 * root.u

        WizardTextField {
            width: root.twoColumns ? (root.columnWidth - 5 * root.u) / 2 : root.columnWidth
            u: root.u
            fieldObjectName: "trackBpmField"
            label: qsTr("Tempo (BPM)")
            placeholder: qsTr("e.g. 120")
            validator: root.controller.bpmValidator
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            text: root.controller.currTrackBPMChoiForTrackCrea
            onEdited: text => root.controller.SetCurrTrackBPMChoiForTrackCrea(text)
        }
        WizardTextField {
            width: root.twoColumns ? (root.columnWidth - 5 * root.u) / 2 : root.columnWidth
            u: root.u
            fieldObjectName: "trackKeyField"
            label: qsTr("Key")
            placeholder: qsTr("e.g. C# Minor")
            text: root.controller.currTrackKeyChoiForTrackCrea
            onEdited: text => root.controller.SetCurrTrackKeyChoiForTrackCrea(text)
        }
    }
    WizardTextField {
        width: root.columnWidth
        u: root.u
        fieldObjectName: "trackTagsField"
        label: qsTr("Tags")
        placeholder: qsTr("e.g. rock live encore")
        hint: qsTr("Separate tags with spaces.")
        text: root.controller.currTrackTagsChoiForTrackCrea
        onEdited: text => root.controller.SetCurrTrackTagsChoiForTrackCrea(text)
    }
}
