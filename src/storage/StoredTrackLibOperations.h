// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibAccess.h"
#include "storage/TrackLibraryPlaylistNameRule.h"
#include "storage/TrackLibraryScanDirType.h"

#include <functional>

namespace quavolin {

enum class StoredTrackLibChange {
    Changed,   // the index (and maybe playlists) were written
    Unchanged, // nothing needed doing
    Refused,   // the request was not acceptable (see the playlist name rule)
    Failed     // a file could not be read or written; lastError() says which
};

// The changes of the library index and their cascades into playlists. The library screen
// owns one and wires `refreshList` (rebuild the list with an empty search term) and
// `closeNewPlaylistPopup`.
class StoredTrackLibOperations
{
public:
    StoredTrackLibOperations(StoredTrackLibAccess access, TrackLibraryScanDirType scanDirType)
        : m_access(std::move(access)), m_scanDirType(scanDirType)
    {
    }

    std::function<void()> refreshList;
    std::function<void()> closeNewPlaylistPopup;

    [[nodiscard]] const StoredTrackLibAccess& access() const { return m_access; }
    [[nodiscard]] const QString& lastError() const { return m_lastError; }
    [[nodiscard]] PlaylistNameVerdict lastNameVerdict() const { return m_lastNameVerdict; }

    // Appends a track unless its audio path is already listed; `isSubStep`: the caller
    // refreshes by itself.
    StoredTrackLibChange AddNewTrackToStorTrackLib(const QString& audioPath, bool isSubStep);
    // Makes sure the track has a configuration (a blank one named `name`), then adds it.
    StoredTrackLibChange SubmitNewPendingTrackFromPath(const QString& audioPath, const QString& name, bool isSubStep);
    StoredTrackLibChange AddNewPlaylistToStorTrackLibFromOnlyName(const QString& name);
    // Makes sure the playlist file exists (a blank playlist), then adds an entry.
    StoredTrackLibChange SubmitBlankPlaylistFromOnlyName(const QString& name, bool shouldClosePopup);
    // Forgets the track and takes it out of every playlist; a playlist left empty stays.
    StoredTrackLibChange RemoveTrackFromStorTrackLib(const QString& audioPath);
    StoredTrackLibChange RemovePlaylistFromStorTrackLib(const QString& name);

private:
    StoredTrackLibChange fail(const QString& error);
    void refresh();
    // Keeps the entries for which keep(index, i) holds and writes the index.
    template <typename Pred> StoredTrackLibChange rewriteIndex(Pred keep, StoredTrackLibRuntimeRep* kept = nullptr);

    StoredTrackLibAccess m_access;
    TrackLibraryScanDirType m_scanDirType;
    QString m_lastError;
    PlaylistNameVerdict m_lastNameVerdict = PlaylistNameVerdict::Accepted;
};

} // namespace quavolin
