// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibIndexRebuild.h"

#include "storage/StorageLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/StoredTrackLibPresence.h"

#include <QSet>

namespace quavolin {

// Makes an index out of the setlist files alone: it reads each one found on disk, gathers the
// tracks they name that are not gone, and appends the setlists after them. One presence object
// serves the whole loop, so a track named by several setlists is looked up on disk once.
StoredTrackLibRuntimeRep StoredTrackLibIndexRebuild::FromPlaylists(const StoredTrackLibAccess& access)
{
    StoredTrackLibRuntimeRep rebuilt;
    QStringList playlists;
    QSet<QString> seen;
    StoredTrackLibPresence presence;
    for (const QString& name : StoredDataPaths::playlistNamesOnDisk(access.dataDir())) {
        if (name.isEmpty())
            continue;
        // A setlist that cannot be read keeps its entry: the clean-up pass then says so.
        playlists.append(name);
        StoredFileReadReport report;
        const auto playlist = access.ReadPlaylist(name, &report);
        if (!playlist) {
            qCWarning(lcStorage) << "the setlist" << name
                                 << "names no tracks for the new index:" << report.error;
            continue;
        }
        for (const QString& path : playlist->targTrackFileLocPaths) {
            // Only Gone is dropped, so a track on an unmounted drive keeps its entry. Setlists
            // naming A, B and then B, C give A, B, C.
            if (seen.contains(path) || presence.of(path) == StoredTrackLibPresence::State::Gone)
                continue;
            seen.insert(path);
            rebuilt.appendTrack(path);
        }
    }
    for (const QString& name : std::as_const(playlists))
        rebuilt.appendPlaylist(name);
    return rebuilt;
}

} // namespace quavolin
