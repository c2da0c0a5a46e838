// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rules/TrackPlayConfEdTimeChecks.h"

namespace quavolin {

namespace {

// Compares a time range, or a single time, with the rows of a list, using closed intervals
// throughout. check folds two independent findings, overlap and wrong order, into one
// notification, while isInsideOther looks at one instant only. Both pass over the row being
// edited, so that it does not collide with its own stored range.
bool within(float time, const TrackPlayConfEdTimedRow& row)
{
    return row.start <= time && time <= row.end;
}

} // namespace

TrackPlayConfEdTimeNotif TrackPlayConfEdTimeChecks::check(float start, float end, int editedId,
                                                          std::span<const TrackPlayConfEdTimedRow> rows)
{
    bool overlaps = false;
    for (const TrackPlayConfEdTimedRow& row : rows) {
        if (row.id == editedId)
            continue;
        // The last test catches a range that encloses the row, where neither of its ends lies
        // inside: 1 to 9 around 3 to 5.
        if (within(start, row) || within(end, row) || (start < row.start && row.end < end)) {
            overlaps = true;
            break;
        }
    }
    const bool endsBefore = start >= end;
    if (overlaps && endsBefore)
        return TrackPlayConfEdTimeNotif::TimeOverlapAndEndsBeforeNotif;
    if (overlaps)
        return TrackPlayConfEdTimeNotif::TimeOverlapNotif;
    if (endsBefore)
        return TrackPlayConfEdTimeNotif::TimeEndsBeforeNotif;
    return TrackPlayConfEdTimeNotif::None;
}

bool TrackPlayConfEdTimeChecks::isInsideOther(float time, int editedId,
                                              std::span<const TrackPlayConfEdTimedRow> rows)
{
    for (const TrackPlayConfEdTimedRow& row : rows) {
        if (row.id != editedId && within(time, row))
            return true;
    }
    return false;
}

} // namespace quavolin
