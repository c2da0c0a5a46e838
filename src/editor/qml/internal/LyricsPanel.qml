// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.Editor

// The lyrics section: the lines in the order they were added, timed from the transport.
EntryListPanel {
    id: panel

    objectNamePrefix: "lyrics"
    dragKind: 0
    model: controller.lyricRows
    addLabel: qsTr("Add lyric")
    emptyTitle: qsTr("No lyrics yet")
    emptyText: qsTr("Add lines one by one or from a text document, then time them from the transport.")
    countText: rowCount === 1 ? qsTr("1 line") : qsTr("%1 lines").arg(rowCount)
    onAddRequested: controller.AddNewPendingLyricEntry()

    tools: EdButton {
        objectName: "exportLrcButton"
        u: panel.u
        quiet: true
        glyph: "\u21E5"
        label: qsTr("Export LRC")
        Accessible.name: qsTr("Export the timed lyrics as an LRC file")
        onClicked: panel.controller.ExportLyricsAsLrc()
    }

    delegate: LyricRow {
        width: ListView.view.width
        u: panel.u
        controller: panel.controller
        narrow: panel.controller.shouldUseLyricEntrySmallWidVarAlt
        canRecord: panel.transport.isReady
    }
}
