// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor

// The tracks tab: the setlist's tracks in playing order, and the add row below the last.
EdFlickable {
    id: list

    required property real u
    required property TrackLibraryPlaylistEdSysController controller
    readonly property real rowHeight: controller.rowHeight * u

    contentHeight: controller.trackListContentHeight * u

    Column {
        width: list.width

        Repeater {
            model: list.controller.rows
            delegate: TrackRow {
                width: list.width
                height: list.rowHeight
                u: list.u
                narrow: list.controller.shouldUseTrackListEntSmallWidVarAlt
                onMoveUp: list.controller.MoveTrackListEntUpOne(index)
                onMoveDown: list.controller.MoveTrackListEntDownOne(index)
                onRemove: list.controller.RemoveTrackListEntry(index)
            }
        }
        Item {
            objectName: "addTrackRow"
            width: list.width
            height: list.rowHeight

            EdButton {
                objectName: "addTrackButton"
                anchors.centerIn: parent
                width: Math.min(parent.width - 8 * list.u, 180 * list.u)
                u: list.u
                glyph: "+"
                label: qsTr("Add a track from your library")
                onClicked: list.controller.OpenQuickTrackLibForTrackList()
            }
        }
    }
}
