// SPDX-License-Identifier: GPL-3.0-or-later
pragma ComponentBehavior: Bound
import QtQuick
import Quavolin.Shell
import Quavolin.PlaylistEditor

// The setlist editor's explanation routes. Cards about the track list sit low, beside the rows
// they talk about; the others in the middle.
ExplRouteOverlay {
    id: root

    required property TrackLibraryPlaylistEdExplRoutes playlistRoutes

    routes: playlistRoutes
    low: playlistRoutes.route !== TrackLibraryPlaylistEdExplRoutes.EdGen
    routeParts: ({
        [TrackLibraryPlaylistEdExplRoutes.EdGen]: [
            { title: qsTr("Edit your setlist"),
              body: qsTr("Here you change a setlist: its name, tags and pictures, and its tracks.") },
            { title: qsTr("Two tabs"),
              body: qsTr("Details holds the name, tags and pictures. Tracks holds the songs in playing order.") },
            { title: qsTr("Save when you are done"),
              body: qsTr("Nothing changes until you tap Save. Back asks before it drops your changes.") }
        ],
        [TrackLibraryPlaylistEdExplRoutes.EdTrackList]: [
            { title: qsTr("The playing order"),
              body: qsTr("The setlist plays these tracks from top to bottom, one after another.") }
        ],
        [TrackLibraryPlaylistEdExplRoutes.EdTrackListIfNoTrack]: [
            { title: qsTr("Add your first track"),
              body: qsTr("Tap \u201CAdd a track from your library\u201D to pick a song. A setlist needs one to be saved.") }
        ],
        [TrackLibraryPlaylistEdExplRoutes.EdTrackListIfExTrackIfPortAsp]: [
            { title: qsTr("Reorder with the arrows"),
              body: qsTr("\u25B2 and \u25BC at the right of a track move it. The top track moves up to the end.") },
            { title: qsTr("Take a track out"),
              body: qsTr("\u2715 removes a track from this setlist. The song stays in your library.") }
        ],
        [TrackLibraryPlaylistEdExplRoutes.EdTrackListIfExTrackIfLandAsp]: [
            { title: qsTr("Reorder with Up and Down"),
              body: qsTr("Up and Down beside a track move it. The top track moves up to the end.") },
            { title: qsTr("Take a track out"),
              body: qsTr("Remove takes a track out of this setlist. The song stays in your library.") }
        ]
    })
}
