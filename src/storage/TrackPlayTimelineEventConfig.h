// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayTimelineEventEnums.h"

#include <QString>

namespace quavolin {

// One timeline event: the values at one index of the event arrays. Never stored by itself.
struct TrackPlayTimelineEventConfig
{
    TrackPlayTimelineEventMainType eventMainType = TrackPlayTimelineEventMainType::OnlyLandmark;
    TrackPlayTimelineEventDurationType eventDurationType = TrackPlayTimelineEventDurationType::OneShot;
    float eventOneShotDurTypeTrigTime = 0.0f;
    float eventRegDurTypeTrigStartTime = 0.0f;
    float eventRegDurTypeTrigEndTime = 0.0f;
    QString eventLandmarkWithNoteMainTypeNoteText;
    TrackPlayTimelineEventLandmarkMainTypeColor eventLandmarkMainTypeNoteColor =
        TrackPlayTimelineEventLandmarkMainTypeColor::HCCSRed;
    TrackPlayTimelineEventLyricAltRepType eventLyricAltRepType = TrackPlayTimelineEventLyricAltRepType::None;

    bool operator==(const TrackPlayTimelineEventConfig&) const = default;
};

} // namespace quavolin
