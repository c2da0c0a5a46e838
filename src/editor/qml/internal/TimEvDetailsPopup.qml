// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The details of a timeline event, for a new event and for an edit: one moment or a region, its
// times, its note, its colour and, for a region, whether the lyrics take its colour while it
// plays. The fields show what the pending event holds, so that after a time notification the
// popup comes back with what was typed.
EdPopup {
    id: popup

    required property TrackPlayConfEdSysController controller
    readonly property TrackPlayConfEdPendTimEv pend: controller.pendTimEv
    property bool isEdit: false

    function fill() {
        isEdit = pend.pendNewTimEvIsEditBool;
        oneShot.text = pend.oneShotTimeText;
        regStart.text = pend.regStartTimeText;
        regEnd.text = pend.regEndTimeText;
        note.text = pend.noteText;
    }
    function set(type: int, typed: string) {
        controller.SetCurrPendTimelineEventValue(type, 0, 0, 0, typed, 0, 0, true);
    }
    // Back from the colour choice.
    function focusColorButton() {
        if (shown)
            colorButton.forceActiveFocus(Qt.OtherFocusReason);
    }

    objectName: "editTimEvPopup"
    shown: controller.popups.editTimEvIsActive
    title: isEdit ? qsTr("Edit Event") : qsTr("Event Details")
    initialFocus: pend.pendIsRegion ? regStart.field : oneShot.field
    onShownChanged: {
        if (shown)
            fill();
    }
    onCancelled: controller.CancelNewPendingTimelineEventEntry()

    // A refused time puts the kept one back in its field.
    Connections {
        target: popup.pend
        function onPendingChanged() {
            if (popup.shown)
                popup.fill();
        }
    }

    // The values are those of the duration kinds: 0 one moment, 1 a region.
    ChoiceRow {
        u: popup.u
        choices: [
            { name: "timEvDurOneShot", value: 0, label: qsTr("One moment") },
            { name: "timEvDurRegion", value: 1, label: qsTr("Region") }
        ]
        chosenValue: popup.pend.currPendNewTargEventDurationType
        onPicked: value => popup.controller.SetCurrPendTimelineEventValue(
                      TrackPlayConfEdPendTimEvVal.EventDurationType, 0, value, 0, "", 0, 0, true)
    }
    LabelledField {
        id: oneShot
        visible: !popup.pend.pendIsRegion
        u: popup.u
        fieldObjectName: "timEvOneShotInput"
        caption: qsTr("Time in seconds")
        placeholder: "0"
        onFinished: typed => popup.set(TrackPlayConfEdPendTimEvVal.EventOneShotDurTypeTrigTime, typed)
    }
    Row {
        visible: popup.pend.pendIsRegion
        width: parent.width
        spacing: 3 * popup.u

        LabelledField {
            id: regStart
            width: (parent.width - parent.spacing) / 2
            u: popup.u
            fieldObjectName: "timEvRegStartInput"
            caption: qsTr("Start in seconds")
            placeholder: "0"
            onFinished: typed => popup.set(TrackPlayConfEdPendTimEvVal.EventRegDurTypeTrigStartTime, typed)
        }
        LabelledField {
            id: regEnd
            width: (parent.width - parent.spacing) / 2
            u: popup.u
            fieldObjectName: "timEvRegEndInput"
            caption: qsTr("End in seconds")
            placeholder: "2"
            onFinished: typed => popup.set(TrackPlayConfEdPendTimEvVal.EventRegDurTypeTrigEndTime, typed)
        }
    }
    LabelledField {
        id: note
        visible: popup.pend.pendIsWithNote
        u: popup.u
        fieldObjectName: "timEvNoteInput"
        caption: qsTr("Note")
        placeholder: qsTr("Guitar solo")
        onFinished: typed => popup.set(TrackPlayConfEdPendTimEvVal.EventLandmarkWithNoteMainTypeNoteText, typed)
    }
    Row {
        width: parent.width
        spacing: 3 * popup.u

        Rectangle {
            anchors.verticalCenter: parent.verticalCenter
            width: 7 * popup.u
            height: width
            radius: width / 2
            color: popup.pend.currColor
            border.color: Theme.surfaceRaised
            border.width: Math.max(1, 0.4 * popup.u)
        }
        // The one styled text of the editor: the colour's name in it is escaped.
        Text {
            textFormat: Text.StyledText
            objectName: "timEvColorLabel"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 7 * popup.u - colorButton.width - 2 * parent.spacing
            // Only while shown, so that no markup stands in the screen's texts otherwise.
            text: popup.shown ? popup.pend.currColorLabel : ""
            color: Theme.text
            font.pixelSize: 6.4 * popup.u
            elide: Text.ElideRight
            Accessible.name: qsTr("Current Color: %1").arg(popup.pend.currColorDisplayName)
        }
        EdButton {
            id: colorButton
            objectName: "timEvColorButton"
            u: popup.u
            glyph: "\u25D0"
            label: qsTr("Color")
            Accessible.name: qsTr("Choose the color, now %1").arg(popup.pend.currColorDisplayName)
            onClicked: popup.controller.TrigQuickColorChoiPopup()
        }
    }
    EdButton {
        objectName: "timEvLyricTintToggle"
        visible: popup.pend.pendIsRegion
        width: Math.min(implicitWidth, parent.width)
        u: popup.u
        quiet: !checked
        checkable: true
        checked: popup.pend.lyricAltRepToggleIsOn
        glyph: checked ? "\u2611" : "\u2610"
        label: qsTr("Tint the lyrics")
        Accessible.description: qsTr("While the region plays, the lyrics take its color.")
        Accessible.role: Accessible.CheckBox
        // The value 1 tints the lyrics' text in the event's colour.
        onClicked: {
            checked = Qt.binding(() => popup.pend.lyricAltRepToggleIsOn);
            popup.controller.SetCurrPendTimelineEventValue(
                TrackPlayConfEdPendTimEvVal.EventLyricAltRepTypeBoolToggle, 0, 0, 0, "", 0, 1, true);
        }
    }
    buttons: [
        EdButton {
            objectName: "editTimEvOk"
            u: popup.u
            primary: true
            label: qsTr("OK")
            // What the fields hold now, even if the last one was never left; read before the
            // first is set, since setting one refills the others.
            onClicked: {
                const typed = [oneShot.text, regStart.text, regEnd.text, note.text];
                popup.set(TrackPlayConfEdPendTimEvVal.EventOneShotDurTypeTrigTime, typed[0]);
                popup.set(TrackPlayConfEdPendTimEvVal.EventRegDurTypeTrigStartTime, typed[1]);
                popup.set(TrackPlayConfEdPendTimEvVal.EventRegDurTypeTrigEndTime, typed[2]);
                popup.set(TrackPlayConfEdPendTimEvVal.EventLandmarkWithNoteMainTypeNoteText, typed[3]);
                popup.controller.SubmitPendingTimelineEventEntry();
            }
        },
        EdButton {
            objectName: "editTimEvCancel"
            u: popup.u
            quiet: true
            label: qsTr("Cancel")
            onClicked: popup.controller.CancelNewPendingTimelineEventEntry()
        }
    ]
}
