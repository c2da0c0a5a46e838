// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdChordListModel.h"
#include "editor/TrackPlayConfEdLyricListModel.h"
#include "editor/TrackPlayConfEdTimEvListModel.h"
#include "storage/ColorRgba.h"
#include "storage/TrackPlayTimEvLandmarkColTintSet.h"

#include <QList>
#include <optional>

namespace quavolin {

// Every entry's place on the transport's timeline, as fractions of the track (0 its start, 1 its
// end), in list order: what the quick view draws across whatever width it has.
struct TrackPlayConfEdQuickViewMarks
{
    struct Range
    {
        float start = 0.f;
        float end = 0.f;

        bool operator==(const Range&) const = default;
    };

    struct TimEv
    {
        // A one-shot's start and end are both its time.
        Range at;
        bool isRegion = false;
        // None: the view's own event colour.
        std::optional<ColorRgba> color;

        bool operator==(const TimEv&) const = default;
    };

    QList<float> lyrics;
    QList<TimEv> timEvs;
    QList<Range> chords;
    // The length the fractions were taken of; 0 leaves every list empty.
    double trackLength = 0;

    bool operator==(const TrackPlayConfEdQuickViewMarks&) const = default;

    // An event's colour is its colour text read against `tints`, as the player reads it.
    [[nodiscard]] static TrackPlayConfEdQuickViewMarks Build(const QList<TracPlLyrEdListRep>& lyrics,
                                                             const QList<TracPlTimEvEdListRep>& timEvs,
                                                             const QList<TracPlChordEvEdListRep>& chords,
                                                             double trackLength,
                                                             const TrackPlayTimEvLandmarkColTintSet& tints);
};

} // namespace quavolin
