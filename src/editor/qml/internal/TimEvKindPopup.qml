// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The first popup of a new timeline event: a plain landmark, or one with a note.
EdPopup {
    id: popup

    required property TrackPlayConfEdSysController controller
    readonly property TrackPlayConfEdPendTimEv pend: controller.pendTimEv

    objectName: "addNewTimEvPopup"
    shown: controller.popups.addNewTimEvIsActive
    title: qsTr("Add New Event")
    text: qsTr("A landmark marks a moment or a part of the track on the play screen's timeline; one with a note also shows the note while it plays.")
    initialFocus: kindOk
    onCancelled: controller.CancelNewPendingTimelineEventEntry()

    // The values are those of the event kinds: 0 a landmark, 1 a landmark with a note.
    ChoiceRow {
        u: popup.u
        choices: [
            { name: "timEvKindLandmark", value: 0, label: qsTr("Landmark") },
            { name: "timEvKindLandmarkWithNote", value: 1, label: qsTr("Landmark (With Note)") }
        ]
        chosenValue: popup.pend.currPendNewTargEventMainType
        onPicked: value => popup.controller.SetCurrPendTimelineEventValue(
                      TrackPlayConfEdPendTimEvVal.EventMainType, value, 0, 0, "", 0, 0, true)
    }
    buttons: [
        EdButton {
            id: kindOk
            objectName: "addNewTimEvOk"
            u: popup.u
            primary: true
            label: qsTr("Next")
            onClicked: popup.controller.ChangePendTimEvPopToEdit()
        },
        EdButton {
            objectName: "addNewTimEvCancel"
            u: popup.u
            quiet: true
            label: qsTr("Cancel")
            onClicked: popup.controller.CancelNewPendingTimelineEventEntry()
        }
    ]
}
