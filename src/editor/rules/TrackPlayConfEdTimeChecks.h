// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

namespace quavolin {

// Which time notification a range earns, if any.
enum class TrackPlayConfEdTimeNotif
{
    None,
    TimeOverlapNotif,
    TimeEndsBeforeNotif,
    TimeOverlapAndEndsBeforeNotif
};

// A timed row as the checks see it: its list id and its range in seconds.
struct TrackPlayConfEdTimedRow
{
    int id = 0;
    float start = 0.f;
    float end = 0.f;
};

// The checks that keep chords (and timeline regions) apart and in order. Each is one pass
// over the rows, so adding to a long list stays cheap.
class TrackPlayConfEdTimeChecks
{
public:
    TrackPlayConfEdTimeChecks() = delete;

    // What an empty start or end field stands for.
    static constexpr float kEmptyStartSeconds = 0.f;
    static constexpr float kEmptyEndSeconds = 2.f;

    // The notification for the range [start, end] among `rows`, leaving out the row with id
    // `editedId` (pass 0 for a new row). Ends are included, so a range that merely touches
    // another overlaps it: the player lights at most one chord at a time, and at the shared
    // instant two would claim it. A range that starts at or after its end "ends before".
    [[nodiscard]] static TrackPlayConfEdTimeNotif check(float start, float end, int editedId,
                                                        std::span<const TrackPlayConfEdTimedRow> rows);

    // Whether `time` lies within (ends included) a row other than `editedId`.
    [[nodiscard]] static bool isInsideOther(float time, int editedId,
                                            std::span<const TrackPlayConfEdTimedRow> rows);
};

} // namespace quavolin
