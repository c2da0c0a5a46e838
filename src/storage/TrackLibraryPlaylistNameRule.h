// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibRuntimeRep.h"

#include <QString>

namespace quavolin {

enum class PlaylistNameVerdict
{
    Accepted,
    AlreadyTaken,
    HasPathSeparator,
    HasNulCharacter,
    TooLong
};

// A playlist's name becomes part of its file name, so it must keep that file a single,
// valid name inside the data directory.
class TrackLibraryPlaylistNameRule
{
public:
    TrackLibraryPlaylistNameRule() = delete;

    [[nodiscard]] static PlaylistNameVerdict Check(const QString& name);
    // The name of a setlist about to join `index`: two entries of one name would share one
    // file, so removing either would remove both.
    [[nodiscard]] static PlaylistNameVerdict CheckNew(const QString& name,
                                                      const StoredTrackLibRuntimeRep& index);
    // A sentence the screens show when `name` is refused; empty for an accepted name.
    [[nodiscard]] static QString Explanation(PlaylistNameVerdict verdict, const QString& name);
};

} // namespace quavolin
