// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playlisteditor/TrackLibraryPlaylistEdTrackListModel.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/StoredTrackLibPresence.h"

namespace quavolin {

// What the editor's rows show for the tracks of the setlist file, from the disk as it is at one
// moment: make a fresh reader for each look, since folders come and go between looks. Every
// track of the file gets a row, also one whose folder this run hides from the other screens,
// so that saving the rows never drops a track from the setlist.
class TrackLibraryPlaylistEdTrackRowReader
{
public:
    using Row = TrackLibraryPlaylistEdTrackListModel::TracLibPlayEdEntEdListRep;

    explicit TrackLibraryPlaylistEdTrackRowReader(StoredTrackLibAccess access) : m_access(std::move(access))
    {
    }

    [[nodiscard]] Row Read(const QString& audioPath);
    // A file of the track is gone from a folder that is there; a folder that is away is no loss.
    [[nodiscard]] bool IsGone(const QString& audioPath);

private:
    StoredTrackLibAccess m_access;
    StoredTrackLibPresence m_presence;
};

} // namespace quavolin
