// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayCueRules.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

using S = TrackPlayTimelineEventActivityStatus;
using P = TrackPlayCueRules::EventPosition;
using E = TrackPlayCueRules::EventEffect;

// Turns the audio time into decisions about events, lyrics, chords, the track's end and scrubbing,
// keeping no state between calls. For an event, eventWindow gives the span, eventPosition places
// the time against it, and stepEvent combines that position with the present status into the next
// status and an effect. Statuses and lyric indices come in as arguments and go back as results, so
// progress depends on the result being passed in again. A scrub goes through scrubFraction and
// then scrubTime.
TrackPlayCueRules::Window TrackPlayCueRules::eventWindow(const TrackPlayConfig& c, qsizetype i)
{
    if (c.targEventDurationTypes[i] == TrackPlayTimelineEventDurationType::OneShot) {
        const float at = c.targEventOneShotDurTypeTrigTimes[i];
        return {at, at + kOneShotWindow};
    }
    return {c.targEventRegDurTypeTrigStartTimes[i], c.targEventRegDurTypeTrigEndTimes[i]};
}

TrackPlayCueRules::EventPosition TrackPlayCueRules::eventPosition(Window w, float t)
{
    if (t < w.start)
        return P::Before;
    return t > w.end ? P::After : P::Inside;
}

TrackPlayCueRules::EventStep TrackPlayCueRules::stepEvent(S now, EventPosition position)
{
    // One call makes at most one transition, so a full change takes two: inside its window an
    // event goes from Inactive to PendingTrigger, and only the second call returns Active with the
    // Activate effect. Pairs not listed keep their status.
    switch (position) {
    case P::Inside:
        if (now == S::Inactive || now == S::PostScrubResInact)
            return {S::PendingTrigger, E::None};
        if (now == S::PendingTrigger)
            return {S::Active, E::Activate};
        break;
    case P::After:
        if (now == S::PendingTrigger || now == S::Active || now == S::PostScrubResInact)
            return {S::PendingDisable, E::None};
        if (now == S::PendingDisable)
            return {S::Completed, E::Deactivate};
        break;
    case P::Before:
        // Ends in Inactive rather than Completed, so the event can still trigger when the time
        // reaches its window.
        if (now == S::PostScrubResInact)
            return {S::PendingDisable, E::None};
        if (now == S::PendingDisable)
            return {S::Inactive, E::Deactivate};
        break;
    }
    return {now, E::None};
}

int TrackPlayCueRules::advanceLyricIndex(const QList<float>& times, int current, float t)
{
    // A current of -1 gives next 0, so the first line can be reached from "none". With times 0, 4,
    // 8, current 0 and t 9, successive calls return 1, then 2, then stay at 2.
    const qsizetype next = qsizetype(current) + 1;
    return next < times.size() && times[next] <= t ? current + 1 : current;
}

int TrackPlayCueRules::lyricIndexAfterScrub(const QList<float>& times, float t)
{
    const qsizetype n = times.size();
    // The loop below needs a following line to compare with, so the last line is handled here.
    // With times 0, 4, 8, a t of 9 gives 2, while 5 gives 1 through the loop.
    if (n > 0 && t > times[n - 1])
        return int(n - 1);
    int found = 0;
    for (qsizetype j = 0; j + 1 < n; ++j) {
        if (times[j] < t && t < times[j + 1])
            found = int(j);
    }
    return found;
}

float TrackPlayCueRules::lyricScrollTarget(int current)
{
    return kLyricScrollOffset + kLyricLineHeight * float(current);
}

bool TrackPlayCueRules::isChordSounding(const TrackPlayConfig& c, qsizetype i, float t)
{
    if (i >= c.targChordsTrigStartTimeArr.size() || i >= c.targChordsTrigEndTimeArr.size())
        return false;
    return c.targChordsTrigStartTimeArr[i] < t && t < c.targChordsTrigEndTimeArr[i];
}

float TrackPlayCueRules::chordFill(float start, float end, float t)
{
    // From 2 to 4 at time 3 this gives 0.5. Nothing is clamped, so t must lie between start and
    // end, as it does while isChordSounding is true.
    return (t - start) * 100.f / (end - start) / 100.f;
}

float TrackPlayCueRules::approach(float current, float target, float factor, float snap)
{
    // The clamp keeps a large factor from overshooting. From 9 towards 10 with factor 0.5 and snap
    // 1, moved is 9.5, which is near enough to return 10.
    const float moved = current + (target - current) * std::clamp(factor, 0.f, 1.f);
    return std::abs(target - moved) < snap ? target : moved;
}

bool TrackPlayCueRules::isTrackEnd(float t, float length, bool playerIsPlaying)
{
    return t >= length - kTrackEndMargin || !playerIsPlaying;
}

float TrackPlayCueRules::scrubFraction(double pointerX, double timelineWidth)
{
    // Written as a negation so that a NaN width is turned away along with zero and negative ones,
    // before the division.
    if (!(timelineWidth > 0.0))
        return 0.f;
    return float(std::clamp(pointerX / timelineWidth, 0.0, 1.0));
}

float TrackPlayCueRules::scrubTime(float fraction, float length)
{
    // A length of 60 with fraction 1 gives 59.9. For a clip shorter than the margin the inner max
    // keeps the limit at 0 instead of below it.
    return std::min(length * fraction, std::max(0.f, length - kTrackEndMargin));
}

} // namespace quavolin
