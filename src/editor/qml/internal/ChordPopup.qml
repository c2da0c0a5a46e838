// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The chord popup, for a new chord and for an edit: the chord, its start and its end. The fields
// show what the pending chord holds, so that after a time notification the popup comes back
// with what was typed.
EdPopup {
    id: popup

    required property TrackPlayConfEdSysController controller
    property bool isEdit: false

    function fill() {
        isEdit = controller.pendNewChordIsEditBool;
        chordText.text = controller.currPendChordActText;
        chordStart.text = controller.currPendChordTrigStartTimeText;
        chordEnd.text = controller.currPendChordTrigEndTimeText;
    }
    function set(type: int, typed: string) {
        controller.SetCurrPendChordEntryValue(type, typed, true);
    }

    objectName: "chordPopup"
    shown: controller.popups.addNewChordIsActive
    title: isEdit ? qsTr("Edit Chord") : qsTr("Add New Chord")
    text: qsTr("The chord sounds from its start to its end. It may not meet another chord, not even at one moment.")
    initialFocus: chordText.field
    onShownChanged: {
        if (shown)
            fill();
    }
    onCancelled: controller.CancelNewPendingChordEntry()

    // A refused time puts the kept one back in its field.
    Connections {
        target: popup.controller
        function onPendingChordChanged() {
            if (popup.shown)
                popup.fill();
        }
    }

    LabelledField {
        id: chordText
        u: popup.u
        fieldObjectName: "chordTextInput"
        caption: qsTr("Chord")
        placeholder: qsTr("Am7")
        onFinished: typed => popup.set(TrackPlayConfEdPendChordVal.ChordActText, typed)
    }
    Row {
        width: parent.width
        spacing: 3 * popup.u

        LabelledField {
            id: chordStart
            width: (parent.width - parent.spacing) / 2
            u: popup.u
            fieldObjectName: "chordStartInput"
            caption: qsTr("Start in seconds")
            placeholder: "0"
            onFinished: typed => popup.set(TrackPlayConfEdPendChordVal.ChordStartTime, typed)
        }
        LabelledField {
            id: chordEnd
            width: (parent.width - parent.spacing) / 2
            u: popup.u
            fieldObjectName: "chordEndInput"
            caption: qsTr("End in seconds")
            placeholder: "2"
            hint: qsTr("Left empty, the chord ends at 2 seconds.")
            onFinished: typed => popup.set(TrackPlayConfEdPendChordVal.ChordEndTime, typed)
        }
    }
    buttons: [
        EdButton {
            objectName: "chordOk"
            u: popup.u
            primary: true
            label: qsTr("OK")
            // What the fields hold now, even if the last one was never left; read before the
            // first is set, since setting one refills the others.
            onClicked: {
                const typed = [chordText.text, chordStart.text, chordEnd.text];
                popup.set(TrackPlayConfEdPendChordVal.ChordActText, typed[0]);
                popup.set(TrackPlayConfEdPendChordVal.ChordStartTime, typed[1]);
                popup.set(TrackPlayConfEdPendChordVal.ChordEndTime, typed[2]);
                popup.controller.SubmitPendingChordEntry();
            }
        },
        EdButton {
            objectName: "chordCancel"
            u: popup.u
            quiet: true
            label: qsTr("Cancel")
            onClicked: popup.controller.CancelNewPendingChordEntry()
        }
    ]
}
