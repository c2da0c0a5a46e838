// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdQuickViewMarks.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"
#include "storage/TrackPlayTimEvColorSpec.h"

#include <QLocale>

namespace quavolin {

TrackPlayConfEdQuickViewMarks
TrackPlayConfEdQuickViewMarks::Build(const QList<TracPlLyrEdListRep>& lyrics,
                                     const QList<TracPlTimEvEdListRep>& timEvs,
                                     const QList<TracPlChordEvEdListRep>& chords, double trackLength,
                                     const TrackPlayTimEvLandmarkColTintSet& tints)
{
    TrackPlayConfEdQuickViewMarks marks;
    // Without a length there is nowhere to put a time.
    if (!(trackLength > 0))
        return marks;
    marks.trackLength = trackLength;
    const auto fraction = [trackLength](float t) { return float(double(t) / trackLength); };

    // One locale for the whole list: making one per row would cost more than the reading.
    const QLocale numberFormat;
    marks.lyrics.reserve(lyrics.size());
    for (const TracPlLyrEdListRep& row : lyrics)
        // A time that is no time is saved as 0, and shown where it will be.
        marks.lyrics.append(
            fraction(TrackPlayConfEdTimeText::read(row.lyricTrigTime, 0.f, numberFormat).value_or(0.f)));

    marks.timEvs.reserve(timEvs.size());
    for (const TracPlTimEvEdListRep& row : timEvs) {
        const bool isRegion = row.isRegion();
        const Range at =
            isRegion
                ? Range{fraction(row.eventRegDurTypeTrigStartTime), fraction(row.eventRegDurTypeTrigEndTime)}
                : Range{fraction(row.eventOneShotDurTypeTrigTime), fraction(row.eventOneShotDurTypeTrigTime)};
        marks.timEvs.append(
            {at, isRegion, TrackPlayTimEvColorSpec::Read(row.eventLandmarkMainTypeNoteColor, tints)});
    }

    marks.chords.reserve(chords.size());
    for (const TracPlChordEvEdListRep& row : chords)
        marks.chords.append({fraction(row.eventChordTrigStartTime), fraction(row.eventChordTrigEndTime)});
    return marks;
}

} // namespace quavolin
