// SPDX-License-Identifier: GPL-3.0-or-later
#include "QStringPrinter.h"

#include "engine/MinutesSeconds.h"
#include "trackplay/TrackPlayCueRules.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using R = TrackPlayCueRules;
using S = TrackPlayTimelineEventActivityStatus;
using P = R::EventPosition;
using E = R::EventEffect;

// ---- The event state machine: every state at every position -------------------------------

struct EventRow
{
    // `position` and `now` are the input of one transition: where the time stands against the
    // event's window, and the state before the step.
    P position;
    S now;
    S next;
    // Reported together with the new state; in the table it accompanies the second step of a
    // change, while entering a pending state gives None.
    E effect;
};

void PrintTo(const EventRow& r, std::ostream* os)
{
    *os << "position " << int(r.position) << ", state " << int(r.now);
}

class EventStateMachine : public ::testing::TestWithParam<EventRow>
{
};

TEST_P(EventStateMachine, TakesExactlyTheRowOfItsStateAndPosition)
{
    const EventRow& row = GetParam();
    // The extra parentheses keep the comma inside the braces from splitting the macro's argument.
    EXPECT_EQ(R::stepEvent(row.now, row.position), (R::EventStep{row.next, row.effect}));
}

// Six states at three positions make 18 rows, each pair once. An event played straight through
// goes Inactive, PendingTrigger, Active while inside, then PendingDisable, Completed once after. A
// new state or position needs its rows added here, as nothing checks that the table is complete.
INSTANTIATE_TEST_SUITE_P(EveryRow, EventStateMachine,
                         ::testing::Values(
                             // Inside: two frames to activate, then it stays put.
                             EventRow{P::Inside, S::Inactive, S::PendingTrigger, E::None},
                             EventRow{P::Inside, S::PostScrubResInact, S::PendingTrigger, E::None},
                             EventRow{P::Inside, S::PendingTrigger, S::Active, E::Activate},
                             EventRow{P::Inside, S::Active, S::Active, E::None},
                             EventRow{P::Inside, S::PendingDisable, S::PendingDisable, E::None},
                             EventRow{P::Inside, S::Completed, S::Completed, E::None},
                             // After: two frames to deactivate.
                             EventRow{P::After, S::PendingTrigger, S::PendingDisable, E::None},
                             EventRow{P::After, S::Active, S::PendingDisable, E::None},
                             EventRow{P::After, S::PostScrubResInact, S::PendingDisable, E::None},
                             EventRow{P::After, S::PendingDisable, S::Completed, E::Deactivate},
                             EventRow{P::After, S::Inactive, S::Inactive, E::None},
                             EventRow{P::After, S::Completed, S::Completed, E::None},
                             // Before: only a scrub or a pending deactivation moves anything.
                             EventRow{P::Before, S::PostScrubResInact, S::PendingDisable, E::None},
                             EventRow{P::Before, S::PendingDisable, S::Inactive, E::Deactivate},
                             EventRow{P::Before, S::Inactive, S::Inactive, E::None},
                             EventRow{P::Before, S::PendingTrigger, S::PendingTrigger, E::None},
                             EventRow{P::Before, S::Active, S::Active, E::None},
                             EventRow{P::Before, S::Completed, S::Completed, E::None}));

// ---- Where the time stands against an event ------------------------------------------------

TrackPlayConfig oneEvent(TrackPlayTimelineEventDurationType kind, float a, float b)
{
    // `a` fills both the one-shot time and the region start, so `kind` alone decides which one
    // counts. Each of these arrays gets a single entry, which makes 0 the only valid event index.
    TrackPlayConfig c;
    c.targEventMainTypes = {TrackPlayTimelineEventMainType::OnlyLandmark};
    c.targEventDurationTypes = {kind};
    c.targEventOneShotDurTypeTrigTimes = {a};
    c.targEventRegDurTypeTrigStartTimes = {a};
    c.targEventRegDurTypeTrigEndTimes = {b};
    return c;
}

struct PositionCase
{
    // Also used as the name of the generated test, so it must be unique and consist of letters,
    // digits and underscores only.
    const char* name;
    TrackPlayTimelineEventDurationType kind;
    float a; // one-shot time, or region start
    float b; // region end (one-shots ignore it)
    float t;
    P expected;
};

void PrintTo(const PositionCase& c, std::ostream* os)
{
    *os << c.name;
}

class EventWindow : public ::testing::TestWithParam<PositionCase>
{
};

TEST_P(EventWindow, IncludesBothEndsOfTheWindow)
{
    const PositionCase& c = GetParam();
    const TrackPlayConfig config = oneEvent(c.kind, c.a, c.b);
    // Each case covers two steps: deriving the window from the configuration, then comparing the
    // time with it.
    EXPECT_EQ(R::eventPosition(R::eventWindow(config, 0), c.t), c.expected);
}

constexpr auto OneShot = TrackPlayTimelineEventDurationType::OneShot;
constexpr auto Region = TrackPlayTimelineEventDurationType::Region;

// A one-shot at 10 s has the window 10 to 12 s. For the backwards region from 40 to 20 s the start
// decides first: 30 s is past the end but still Before, while 40 s has reached the start, is past
// the end and so is After.
INSTANTIATE_TEST_SUITE_P(
    Windows, EventWindow,
    ::testing::Values(PositionCase{"OneShotJustBefore", OneShot, 10.f, 99.f, 9.999f, P::Before},
                      PositionCase{"OneShotAtItsTime", OneShot, 10.f, 99.f, 10.f, P::Inside},
                      PositionCase{"OneShotAtTwoSeconds", OneShot, 10.f, 99.f, 12.f, P::Inside},
                      PositionCase{"OneShotPastTwoSeconds", OneShot, 10.f, 99.f, 12.01f, P::After},
                      PositionCase{"OneShotIgnoresTheRegionEnd", OneShot, 10.f, 0.f, 11.f, P::Inside},
                      PositionCase{"RegionAtStart", Region, 30.f, 60.f, 30.f, P::Inside},
                      PositionCase{"RegionAtEnd", Region, 30.f, 60.f, 60.f, P::Inside},
                      PositionCase{"RegionPastEnd", Region, 30.f, 60.f, 60.01f, P::After},
                      PositionCase{"BackwardsRegionBeforeStart", Region, 40.f, 20.f, 30.f, P::Before},
                      PositionCase{"BackwardsRegionAtStartIsAlreadyAfter", Region, 40.f, 20.f, 40.f,
                                   P::After}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Lyrics ---------------------------------------------------------------------------------

TEST(LyricIndex, MovesOnOneLinePerCallOnceTheNextTimeIsReached)
{
    // At 100 s every line is due, yet one call moves from 0 to 1 only, so a caller has to call
    // again to catch up. An empty list also gives 0, so the result does not prove that such a line
    // exists.
    const QList<float> times{5.f, 10.f, 15.f, 20.f};
    EXPECT_EQ(R::advanceLyricIndex(times, 0, 9.99f), 0);
    EXPECT_EQ(R::advanceLyricIndex(times, 0, 10.f), 1) << "a time equal to the trigger counts";
    EXPECT_EQ(R::advanceLyricIndex(times, 0, 100.f), 1) << "never more than one line at a time";
    EXPECT_EQ(R::advanceLyricIndex(times, 3, 100.f), 3) << "the last line stays";
    EXPECT_EQ(R::advanceLyricIndex(times, 2, 1.f), 2) << "never backwards";
    EXPECT_EQ(R::advanceLyricIndex({}, 0, 1.f), 0);
}

struct ScrubLyricCase
{
    float t;
    int expected;
};

void PrintTo(const ScrubLyricCase& c, std::ostream* os)
{
    *os << "t=" << c.t;
}

class LyricIndexAfterScrub : public ::testing::TestWithParam<ScrubLyricCase>
{
};

TEST_P(LyricIndexAfterScrub, ComparesStrictly)
{
    const QList<float> times{5.f, 10.f, 15.f, 20.f};
    EXPECT_EQ(R::lyricIndexAfterScrub(times, GetParam().t), GetParam().expected) << GetParam().t;
}

// 0 s is before the first trigger and gives the first line, 10.5 s lies between 10 and 15 and
// gives 1, and everything past 20 s gives the last line, 3.
INSTANTIATE_TEST_SUITE_P(Times, LyricIndexAfterScrub,
                         ::testing::Values(ScrubLyricCase{0.f, 0}, ScrubLyricCase{7.f, 0},
                                           ScrubLyricCase{10.5f, 1}, ScrubLyricCase{19.9f, 2},
                                           ScrubLyricCase{20.1f, 3}, ScrubLyricCase{500.f, 3},
                                           // Exactly on a trigger no interval holds t, nor is it
                                           // past the last time: the first line.
                                           ScrubLyricCase{5.f, 0}, ScrubLyricCase{10.f, 0},
                                           ScrubLyricCase{15.f, 0}, ScrubLyricCase{20.f, 0}));

TEST(LyricIndexAfterScrub, EmptyAndSingleLineLists)
{
    // With no lines, or with one, there is no interval to search, and the result is 0 on either
    // side of the only trigger.
    EXPECT_EQ(R::lyricIndexAfterScrub({}, 3.f), 0);
    EXPECT_EQ(R::lyricIndexAfterScrub({4.f}, 3.f), 0);
    EXPECT_EQ(R::lyricIndexAfterScrub({4.f}, 5.f), 0);
}

// ---- Chords -------------------------------------------------------------------------------

TEST(ChordSounding, OnlyStrictlyInsideItsTimes)
{
    // The chords meet at 4 s. Both ends are excluded, so for that one instant neither sounds.
    TrackPlayConfig c;
    c.targChordsActStrArr = {"Am", "G"};
    c.targChordsTrigStartTimeArr = {2.f, 4.f};
    c.targChordsTrigEndTimeArr = {4.f, 6.f};
    EXPECT_FALSE(R::isChordSounding(c, 0, 2.f)) << "exactly at its start";
    EXPECT_TRUE(R::isChordSounding(c, 0, 2.001f));
    EXPECT_FALSE(R::isChordSounding(c, 0, 4.f)) << "exactly at its end";
    EXPECT_FALSE(R::isChordSounding(c, 1, 4.f)) << "touching chords: neither at the seam";
    // (3 - 2) / (4 - 2) = 0.5, the share of the chord that has passed.
    EXPECT_FLOAT_EQ(R::chordFill(2.f, 4.f, 3.f), 0.5f);
}

TEST(ChordSounding, AChordWithoutTimesNeverSounds)
{
    // Three names share two start times and one end time, so an index valid for the names can lie
    // outside either time array. Each array's own length has to be respected, or chords 1 and 2
    // would read past the end.
    TrackPlayConfig c;
    c.targChordsActStrArr = {"Am", "G", "C"};
    c.targChordsTrigStartTimeArr = {0.f, 1.f};
    c.targChordsTrigEndTimeArr = {1.f};
    EXPECT_TRUE(R::isChordSounding(c, 0, 0.5f));
    for (float t : {0.f, 1.5f, 1000.f}) {
        EXPECT_FALSE(R::isChordSounding(c, 1, t)) << "no end time";
        EXPECT_FALSE(R::isChordSounding(c, 2, t)) << "no times at all";
    }
}

// ---- Scrubbing, end of track, interpolation -----------------------------------------------

struct ScrubCase
{
    // May be negative or larger than the width, as when a drag leaves the timeline.
    double pointerX;
    double width;
    float fraction;
};

void PrintTo(const ScrubCase& c, std::ostream* os)
{
    *os << "x=" << c.pointerX << " of " << c.width;
}

class ScrubLimits : public ::testing::TestWithParam<ScrubCase>
{
};

TEST_P(ScrubLimits, KeepThePointerOnTheTimeline)
{
    EXPECT_FLOAT_EQ(R::scrubFraction(GetParam().pointerX, GetParam().width), GetParam().fraction);
}

// 200 / 800 gives 0.25, and positions beyond either edge are held at 0 or 1. A width of 0 gives 0
// instead of a division by zero.
INSTANTIATE_TEST_SUITE_P(Pointers, ScrubLimits,
                         ::testing::Values(ScrubCase{-80.0, 800.0, 0.f}, ScrubCase{0.0, 800.0, 0.f},
                                           ScrubCase{200.0, 800.0, 0.25f}, ScrubCase{800.0, 800.0, 1.f},
                                           ScrubCase{1500.0, 800.0, 1.f}, ScrubCase{50.0, 0.0, 0.f}));

TEST(TrackEnd, ATenthOfASecondBeforeTheEndOrWhenThePlayerStops)
{
    // With a length of 120 s the limit is 119.9 s, which itself counts as the end. The last
    // argument says whether the player is still running; when it is false the time no longer
    // matters, so even 30 s is an end.
    EXPECT_FALSE(R::isTrackEnd(119.89f, 120.f, true));
    EXPECT_TRUE(R::isTrackEnd(119.9f, 120.f, true));
    EXPECT_TRUE(R::isTrackEnd(125.f, 120.f, true));
    EXPECT_TRUE(R::isTrackEnd(30.f, 120.f, false)) << "the player stopped on its own";
}

TEST(Approach, MovesByTheFrameFactorAndLandsWhenClose)
{
    // The arguments are current value, target, factor and the distance at which it lands. 15 + (45
    // - 15) x 0.25 = 22.5; a factor of 3 would reach 105 and is held at the target; 44.995 is only
    // 0.005 away, less than 0.01, and lands.
    EXPECT_FLOAT_EQ(R::approach(15.f, 45.f, 0.25f, 0.01f), 22.5f);
    EXPECT_FLOAT_EQ(R::approach(15.f, 45.f, 3.f, 0.01f), 45.f) << "a long frame does not overshoot";
    EXPECT_FLOAT_EQ(R::approach(44.995f, 45.f, 0.1f, 0.01f), 45.f);
    float v = 15.f;
    for (int i = 0; i < 200; ++i)
        v = R::approach(v, 615.f, 1.f / 3.f, 0.01f);
    // The gap starts at 600 and shrinks to two thirds per call, so it falls below 0.01 after about
    // 28 of the 200 calls. The comparison is exact because a value that is merely close could keep
    // changing.
    EXPECT_EQ(v, 615.f) << "settles exactly, so it stops changing";
}

// ---- The time display ----------------------------------------------------------------------

struct TimeCase
{
    float t;
    const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os)
{
    *os << c.t << " s";
}

class TimeDisplay : public ::testing::TestWithParam<TimeCase>
{
};

TEST_P(TimeDisplay, ShowsWholeMinutesAndTwoDigitSeconds)
{
    EXPECT_EQ(MinutesSeconds::of(GetParam().t).text(), QString::fromLatin1(GetParam().text));
}

// Seconds are cut off, not rounded: 59.99 s stays at 0:59 and 75.9 s shows 1:15. 187 s is 3 x 60 +
// 7, so its seconds are padded to 3:07, while minutes are not padded.
INSTANTIATE_TEST_SUITE_P(Times, TimeDisplay,
                         ::testing::Values(TimeCase{0.f, "0:00"}, TimeCase{65.4f, "1:05"},
                                           TimeCase{600.f, "10:00"}, TimeCase{75.9f, "1:15"},
                                           TimeCase{59.99f, "0:59"}, TimeCase{187.f, "3:07"}));

} // namespace
