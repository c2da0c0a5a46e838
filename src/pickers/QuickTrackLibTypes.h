// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// What the quick library picker may offer. Only tracks are ever listed.
enum class QuickTrackLibContTargEntryType
{
    OnlyTrack = 0,
    OnlyPlaylist = 1,
    TrackAndPlaylist = 2
};

// Where the picked track goes.
enum class QuickTrackLibContTargEntryDest
{
    ContWizardSetCreaChoi = 0,
    TrackLibPlayEdTrackListAddChoi = 1
};

// Which screen asks.
enum class QuickTrackLibContTargReqOrigin
{
    ContWizard = 0,
    TrackLibPlayEd = 1
};

} // namespace quavolin
