// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibAccess.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "storage/TrackLibraryPlaylistNameRule.h"

namespace quavolin {

// What the playlist editor writes: the playlist's file, and on a rename the index entries of
// the playlist. Nothing the user had is lost when a step fails: a rename writes the new file
// before it touches the index, and drops the old file only once the index names the new one.
class TrackLibraryPlaylistEdStore
{
public:
    enum class NameVerdict
    {
        Accepted,
        Empty,
        Taken,
        // Not a name the library can store; see the name rule's verdict.
        Refused,
        IndexUnreadable
    };
    struct NameCheck
    {
        NameVerdict verdict = NameVerdict::Accepted;
        PlaylistNameVerdict rule = PlaylistNameVerdict::Accepted;
    };

    enum class SaveOutcome
    {
        Saved,
        NameTaken,
        IndexUnreadable,
        PlaylistNotWritten,
        IndexNotWritten
    };
    struct SaveResult
    {
        SaveOutcome outcome = SaveOutcome::Saved;
        QString error;
        [[nodiscard]] bool ok() const { return outcome == SaveOutcome::Saved; }
    };

    explicit TrackLibraryPlaylistEdStore(StoredTrackLibAccess access) : m_access(std::move(access)) {}

    // Whether the playlist first called `initialName` may be called `name`: its own name
    // always; another only when no playlist of the index has it and the name rule allows it.
    [[nodiscard]] NameCheck CheckName(const QString& name, const QString& initialName) const;

    // `overDamaged` (both saves): the setlist's file was read damaged, so a copy of it is kept
    // aside before it is replaced or deleted.

    // Replaces the file of `playlist.targName`.
    [[nodiscard]] SaveResult SaveUnderSameName(const TrackLibraryPlaylistConfig& playlist,
                                               bool overDamaged) const;
    // Writes the file of the new `playlist.targName`, renames every index entry of
    // `initialName`, then deletes the old file, unless the two names are one file (a case-only
    // rename on a case-insensitive file system). A failed step undoes the ones before it.
    [[nodiscard]] SaveResult SaveRenamed(const QString& initialName,
                                         const TrackLibraryPlaylistConfig& playlist, bool overDamaged) const;

private:
    StoredTrackLibAccess m_access;
};

} // namespace quavolin
