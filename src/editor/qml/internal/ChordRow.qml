// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One chord row, wide or narrow: the span it sounds over and the chord. Its record button takes
// the play time twice, first as the start and then as the end.
EntryRow {
    id: row

    required property TrackPlayConfEdSysController controller
    required property int rowId
    required property string chordText
    required property string trigTimeDispText
    required property bool isRecTimeButtonRecording
    required property bool isRecTimeButtonBlocked
    required property bool expandBoxIsActive

    objectName: "chordRow" + index
    objectNamePrefix: "chord"
    rowName: qsTr("chord %1").arg(index + 1)
    timeText: trigTimeDispText
    timeWidth: 44 * u
    mainText: chordText
    placeholderText: qsTr("No chord text")
    isRecording: isRecTimeButtonRecording
    isRecordBlocked: isRecTimeButtonBlocked
    isExpanded: narrow && expandBoxIsActive
    // The row the keyboard's chord stamps time.
    isSelected: controller.selectedChordRowId === rowId
    recordGlyph: isRecording ? "\u25A0" : "\u25CF"
    recordName: isRecording ? qsTr("End chord %1 at the play time").arg(index + 1)
                            : qsTr("Start chord %1 at the play time").arg(index + 1)

    onChosen: controller.SelectChordRow(rowId)
    onRecordRequested: controller.ChanChordTrigTimeFromRecTimeButTogg(rowId)
    onEditRequested: controller.EditExistingChordEntry(rowId)
    onDeleteRequested: controller.RemoveChordEntry(rowId)
    onExpandRequested: controller.ToggleExpandSmallWidVarChordEvEntryMenu(rowId)

    Connections {
        target: row.controller
        function onChordTrigTimeRecorded(recorded: int) {
            if (recorded === row.rowId)
                row.flashTime();
        }
    }
}
