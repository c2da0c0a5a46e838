// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The timeline section: the markers and regions the play screen draws on its timeline.
EntryListPanel {
    id: panel

    objectNamePrefix: "timeline"
    dragKind: 2
    model: controller.timEvRows
    addLabel: qsTr("Add event")
    emptyTitle: qsTr("No timeline events yet")
    emptyText: qsTr("Mark the parts of the track, such as a solo or the last chorus, as points or regions.")
    countText: rowCount === 1 ? qsTr("1 event") : qsTr("%1 events").arg(rowCount)
    onAddRequested: controller.AddNewPendingTimelineEventEntry()

    delegate: TimEvRow {
        width: ListView.view.width
        u: panel.u
        controller: panel.controller
        narrow: panel.controller.shouldUseTimEvEntrySmallWidVarAlt
        canRecord: panel.transport.isReady
    }
}
