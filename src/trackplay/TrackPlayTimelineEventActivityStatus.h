// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// Where one timeline event stands. Activation and deactivation each pass through a pending
// state that is seen for exactly one frame.
enum class TrackPlayTimelineEventActivityStatus
{
    Inactive = 0,
    PendingTrigger = 1,
    Active = 2,
    PendingDisable = 3,
    Completed = 4,
    // Set on every event after a scrub; the next frames re-derive the state from the new time.
    PostScrubResInact = 5
};

} // namespace quavolin
