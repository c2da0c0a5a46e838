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
    addLabel: qsTr("Add chord")
    emptyTitle: qsTr("No chords yet")
    emptyText: qsTr("Add a chord with its start and end, or drag its start and end onto the timeline.")
    countText: rowCount === 1 ? qsTr("1 chord") : qsTr("%1 chords").arg(rowCount)
    onAddRequested: controller.AddNewPendingChordEntry()

    delegate: ChordRow {
        width: ListView.view.width
        u: panel.u
        controller: panel.controller
        narrow: panel.controller.shouldUseChordEntrySmallWidVarAlt
        canRecord: panel.transport.isReady
    }
}
