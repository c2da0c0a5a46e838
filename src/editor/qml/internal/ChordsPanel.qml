// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The chords section: each chord with the span it sounds over.
EntryListPanel {
    id: panel

    objectNamePrefix: "chords"
    dragKind: 1
    model: controller.chordRows
    canAdd: typeof controller.AddNewPendingChordEntry === "function"
    addLabel: qsTr("Add chord")
    emptyTitle: qsTr("No chords yet")
    emptyText: qsTr("Add a chord with its start and end, or drag its start and end onto the timeline.")
    countText: rowCount === 1 ? qsTr("1 chord") : qsTr("%1 chords").arg(rowCount)
    onAddRequested: controller.AddNewPendingChordEntry()

    delegate: SpanRow {
        required property int rowId
        required property string chordText
        required property string startTimeDispText
        required property string endTimeDispText

        objectName: "chordRow" + index
        width: ListView.view.width
        u: panel.u
        timeText: startTimeDispText + " \u2013 " + endTimeDispText
        mainText: chordText
        placeholderText: qsTr("No chord text")
        deleteName: qsTr("Delete chord %1").arg(index + 1)
        onDeleteRequested: panel.controller.RemoveChordEntry(rowId)
    }
}
