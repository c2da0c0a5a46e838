// SPDX-License-Identifier: GPL-3.0-or-later
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// One lyric row, wide or narrow. The row taking the keyboard focus is the one the transport's
// keys time; its record button sets the line to the play time.
EntryRow {
    id: row

    required property TrackPlayConfEdSysController controller
    required property int rowId
    required property string lyricText
    required property string timeDispText
    // For the narrow menu's role.
    required property var model

    objectName: "lyricRow" + index
    objectNamePrefix: "lyric"
    rowName: qsTr("line %1").arg(index + 1)
    timeText: timeDispText
    mainText: lyricText
    isSelected: controller.selectedLyricRowId === rowId
    isExpanded: narrow && model.expandBoxIsActive === true
    recordName: qsTr("Set line %1 to the play time").arg(index + 1)
    Accessible.name: qsTr("Line %1 at %2: %3").arg(index + 1).arg(timeDispText).arg(lyricText)

    onChosen: controller.SelectLyricRow(rowId)
    onRecordRequested: controller.ChanLyrTrigTimeFromRecTimeBut(rowId)
    onEditRequested: controller.EditExistingLyricEntry(rowId)
    onDeleteRequested: controller.RemoveLyricEntry(rowId)
    onExpandRequested: controller.ToggleExpandSmallWidVarLyrEntryMenu(rowId)

    Connections {
        target: row.controller
        function onLyricTrigTimeRecorded(recorded: int) {
            if (recorded === row.rowId)
                row.flashTime();
        }
    }
}
