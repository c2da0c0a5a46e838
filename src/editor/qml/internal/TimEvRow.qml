// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One timeline event row, wide or narrow: its time or span, its colour, its note and its kind.
// The record button sets a one-shot event's time at once; a region takes its start and then its
// end.
EntryRow {
    id: row

    required property TrackPlayConfEdSysController controller
    required property int rowId
    required property string noteText
    required property bool isRegion
    required property string mainTypeDispText
    required property string timeDispText
    required property bool regionEndRecIconIsShown
    required property bool recTimeButtonBlockerNotRecIsShown
    required property bool recTimeButtonBlockerYesRecIsShown
    required property bool expandBoxIsActive
    required property bool hasNoteColor
    required property color noteColor
    required property string noteColorDisplayName

    objectName: "timEvRow" + index
    objectNamePrefix: "timEv"
    rowName: qsTr("event %1").arg(index + 1)
    timeText: timeDispText
    timeWidth: 44 * u
    mainText: noteText
    placeholderText: noteColorDisplayName
    kindText: mainTypeDispText
    showSwatch: true
    hasSwatchColor: hasNoteColor
    swatchColor: noteColor
    swatchName: noteColorDisplayName
    isRecording: recTimeButtonBlockerYesRecIsShown
    isRecordBlocked: recTimeButtonBlockerNotRecIsShown
    isExpanded: narrow && expandBoxIsActive
    recordGlyph: !isRegion ? "\u25C6" : regionEndRecIconIsShown ? "\u25A0" : "\u25CF"
    recordName: !isRegion ? qsTr("Set event %1 to the play time").arg(index + 1)
              : regionEndRecIconIsShown ? qsTr("End region %1 at the play time").arg(index + 1)
                                        : qsTr("Start region %1 at the play time").arg(index + 1)

    onRecordRequested: controller.ChanTimEvTrigTimeFromRecTimeButPotTogg(rowId)
    onEditRequested: controller.EditExistingTimelineEventEntry(rowId)
    onDeleteRequested: controller.RemoveTimelineEventEntry(rowId)
    onExpandRequested: controller.ToggleExpandSmallWidVarTimEvEntryMenu(rowId)

    Connections {
        target: row.controller.pendTimEv
        function onTimEvTrigTimeRecorded(recorded: int) {
            if (recorded === row.rowId)
                row.flashTime();
        }
    }
}
