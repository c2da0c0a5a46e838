// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayConfig.h"
#include "trackplay/TrackPlayTimelineEventActivityStatus.h"

#include <QList>
#include <QString>

namespace quavolin {

// The decisions of the track play screen as plain functions of the audio time, so that they
// can be driven frame by frame without a screen or an audio device.
class TrackPlayCueRules
{
public:
    TrackPlayCueRules() = delete;

    // A one-shot event is active for this long after its time, whatever the event.
    static constexpr float kOneShotWindow = 2.f;
    // The end of the track counts as reached this close to the clip's end.
    static constexpr float kTrackEndMargin = 0.1f;
    // Layout units of one lyric line, and where the current line settles in the lyric list.
    static constexpr float kLyricLineHeight = 30.f;
    static constexpr float kLyricScrollOffset = 15.f;

    enum class EventPosition
    {
        Before,
        Inside,
        After
    };
    // What a step of the event state machine does besides changing the state.
    enum class EventEffect
    {
        None,
        Activate,
        Deactivate
    };
    struct EventStep
    {
        TrackPlayTimelineEventActivityStatus next;
        EventEffect effect;
        bool operator==(const EventStep&) const = default;
    };
    struct Window
    {
        float start;
        float end;
    };

    // Both ends included. A region ending before it starts is never inside.
    [[nodiscard]] static Window eventWindow(const TrackPlayConfig& config, qsizetype event);
    [[nodiscard]] static EventPosition eventPosition(Window window, float t);
    [[nodiscard]] static EventStep stepEvent(TrackPlayTimelineEventActivityStatus now,
                                             EventPosition position);

    // The current line moves on by at most one line per frame, so a jump forward is caught up
    // line by line; times equal to the trigger time count as reached.
    [[nodiscard]] static int advanceLyricIndex(const QList<float>& times, int current, float t);
    // After a scrub: the last line j with times[j] < t < times[j + 1], the last line once t is past
    // the last time, else 0. Strict, so a time exactly on a trigger does not select that line.
    [[nodiscard]] static int lyricIndexAfterScrub(const QList<float>& times, float t);
    // Where the lyric list settles for the current line, in layout units.
    [[nodiscard]] static float lyricScrollTarget(int current);

    // Strictly between start and end. A chord whose times are missing (a configuration with
    // shorter time arrays than chord texts) never sounds.
    [[nodiscard]] static bool isChordSounding(const TrackPlayConfig& config, qsizetype chord, float t);
    // How far through the chord t is, 0..1.
    [[nodiscard]] static float chordFill(float start, float end, float t);

    // Moves `current` towards `target` by `factor` (limited to 0..1) of the way; within a hair's
    // breadth it lands on the target, so a settled value stops changing.
    [[nodiscard]] static float approach(float current, float target, float factor, float snap);

    [[nodiscard]] static bool isTrackEnd(float t, float length, bool playerIsPlaying);

    // The pointer is taken in the timeline's own coordinates and limited to it, so the time
    // always lies in [0, length].
    [[nodiscard]] static float scrubFraction(double pointerX, double timelineWidth);
    // The time a scrub moves the player to. It stops where the end of the track is detected:
    // the player starts over from the top when asked to play at the very end of its clip.
    [[nodiscard]] static float scrubTime(float fraction, float length);
};

} // namespace quavolin
