// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

enum class PlaylistNameVerdict { Accepted, HasPathSeparator, HasNulCharacter, TooLong };

// A playlist's name becomes part of its file name, so it must keep that file a single,
// valid name inside the data directory.
class TrackLibraryPlaylistNameRule
{
public:
    TrackLibraryPlaylistNameRule() = delete;

    [[nodiscard]] static PlaylistNameVerdict Check(const QString& name);
    // A sentence the screens show when a name is refused; empty for an accepted name.
    [[nodiscard]] static QString Explanation(PlaylistNameVerdict verdict);
};

} // namespace quavolin
