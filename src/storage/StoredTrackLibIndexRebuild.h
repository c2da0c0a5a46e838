// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibRuntimeRep.h"

namespace quavolin {

class StoredTrackLibAccess;

// A library index made again from what the data directory still holds, for an index that
// does not parse: every setlist file, and the tracks they name that are still there (or lie
// on a folder that is away for now). Tracks in no setlist cannot be found again.
class StoredTrackLibIndexRebuild
{
public:
    StoredTrackLibIndexRebuild() = delete;

    // Tracks first, each once, in the order the setlists name them; then the setlists, by file
    // name. The same files always give the same index.
    [[nodiscard]] static StoredTrackLibRuntimeRep FromPlaylists(const StoredTrackLibAccess& access);
};

} // namespace quavolin
