// SPDX-License-Identifier: GPL-3.0-or-later
// The rehearsal tools on the screen: setting and clearing the A-B loop, the cues after each jump
// back, the setlist's guard, and the tempo's steps.
#include "QStringPrinter.h"
#include "TrackPlayServices.h"
#include "TrackPlayTestConfig.h"
#include "support/OfflineAudio.h"

#include <gtest/gtest.h>

using namespace quavolin;
using test::TrackPlayServices;
using test::TrackPlayTestConfig;

namespace {

// Seconds in each track written here. Loop fractions and scrub positions are worked out from it: a
// point at 5 s lies at 5 / 20 = 0.25 of the track.
constexpr float kLength = 20.f;

TrackPlayConfig songConfig()
{
    return TrackPlayTestConfig().lyric("one", 2.f).lyric("two", 6.f).chord("Am G", 1.f, 5.f).region(3.f, 8.f);
}

// Fixture for the loop and speed tests. A test first opens a track or a setlist, which leaves the
// controller started at 0.5 s. It then moves the player's clock by hand and calls the loop
// controller, and checks what reached the player.
class TrackPlayLoop : public ::testing::Test
{
protected:
    // Waits for the decoded clip as well as for the controller, because one test pulls real output
    // from the mixer and needs sound to be there.
    void openTrack()
    {
        c->InitTrackPlay(s.trackEntry(s.writeTrack("Song", songConfig(), kLength)));
        // The output below plays what is decoded.
        ASSERT_TRUE(s.stepUntil(
            [this] { return c->isInitialized() && s.player().loadState() == AudioClip::LoadState::Loaded; }));
        c->TrigInitTrackPlay();
        s.playFrame(0.5f);
    }
    void openSetlist()
    {
        const QStringList paths{s.writeTrack("Song 1", songConfig(), kLength),
                                s.writeTrack("Song 2", songConfig(), kLength)};
        c->InitTrackPlayFromTrackLibPlaylist(s.writePlaylist("Gig", paths), 0);
        ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
        c->TrigInitTrackPlay();
        s.playFrame(0.5f);
    }
    // A at `a`, B at `b`, each taken from the time heard then.
    bool loopBetween(float a, float b)
    {
        // SetLoopA and SetLoopB take no time of their own, so the clock has to be moved before
        // each call. The player is left standing at `b`, and only the answer to B is returned.
        s.player().setTime(a);
        loop().SetLoopA();
        s.player().setTime(b);
        return loop().SetLoopB();
    }
    TrackPlayLoopCont& loop() { return *c->loop(); }

    TrackPlayServices s;
    // Built from `s` and declared after it, so it is destroyed first, while the services it was
    // made from still exist.
    std::unique_ptr<TrackPlaySysController> c = s.makeController();
};

TEST_F(TrackPlayLoop, AAndBMakeTheLoopAndClearTakesItAway)
{
    openTrack();
    EXPECT_TRUE(loop().isOffered()) << "a track played alone";
    EXPECT_FALSE(loop().SetLoopB()) << "no B before A";
    ASSERT_TRUE(loopBetween(5.f, 10.f));
    EXPECT_TRUE(s.player().hasLoop());
    EXPECT_FLOAT_EQ(s.player().loopStart(), 5.f);
    EXPECT_FLOAT_EQ(s.player().loopEnd(), 10.f);
    EXPECT_FLOAT_EQ(loop().startFraction(), 0.25f);
    EXPECT_FLOAT_EQ(loop().endFraction(), 0.5f);

    // 7 s is still before B at 10 s, so the loop stays valid and only its start moves.
    s.player().setTime(7.f);
    loop().SetLoopA();
    EXPECT_FLOAT_EQ(s.player().loopStart(), 7.f) << "a new A moves the loop's start";
    EXPECT_FLOAT_EQ(s.player().loopEnd(), 10.f);

    loop().ClearLoop();
    EXPECT_FALSE(s.player().hasLoop());
    EXPECT_FALSE(loop().hasPointA());
    EXPECT_FALSE(loop().SetLoopB()) << "clearing forgets A too";
}

// Two times in seconds that must not make a loop. The name is only for the test's output.
struct RefusedCase
{
    const char* name;
    float a;
    float b;
};

// GoogleTest finds this by the type's namespace, so it has to stay beside the struct. Without it a
// failure would show the parameter as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}

class RefusedLoop : public TrackPlayLoop, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(RefusedLoop, LeavesNoLoop)
{
    openTrack();
    EXPECT_FALSE(loopBetween(GetParam().a, GetParam().b));
    EXPECT_FALSE(s.player().hasLoop());
    EXPECT_FALSE(loop().hasLoop());
    EXPECT_TRUE(loop().hasPointA()) << "A stays for a later B";
}

// B lies -4 s, 0 s and 0.02 s after A. The last pair is in the right order and is refused for its
// length alone.
INSTANTIATE_TEST_SUITE_P(Points, RefusedLoop,
                         ::testing::Values(RefusedCase{"B before A", 8.f, 4.f},
                                           RefusedCase{"B at A", 6.f, 6.f},
                                           RefusedCase{"shorter than the shortest loop", 6.f, 6.02f}));

TEST_F(TrackPlayLoop, EveryJumpBackSetsTheCuesAsAScrubToTheSameTime)
{
    openTrack();
    ASSERT_TRUE(loopBetween(7.f, 9.5f));
    // Setting B left the clock at 9.5 s, the loop's end, so it goes back inside the loop. At 9 s
    // the second lyric, due at 6 s, is the current one.
    s.player().setTime(9.f);
    s.step();
    s.step();
    ASSERT_EQ(c->cue()->currLyricArrInd(), 1);

    // Half a second of output reaches B; the listener hears a little past the seam.
    test::OfflineOutput output(s.mixer, 0);
    // At 48000 frames a second, 30000 frames are 0.625 s. From 9 s that runs to 9.625 s, 0.125 s
    // past B, so the player is heard at 7 + 0.125 = 7.125 s after one jump.
    output.pullInBlocks(30000, 512);
    ASSERT_EQ(s.player().loopJumpCount(), 1u);
    const float jumpedTo = s.player().time();
    ASSERT_NEAR(jumpedTo, 7.125f, 0.01f);
    s.step();
    // The cue state is copied now, because the scrub below drives the same cue object and the two
    // results are compared at the end.
    const auto afterJump = c->cue()->eventStatus(0);
    const int lineAfterJump = c->cue()->currLyricArrInd();
    const bool chordAfterJump = c->cue()->chordGroups()->isActive(0);

    // The same time reached by pausing and scrubbing there.
    loop().ClearLoop();
    c->TrigTrackPlayPauseTogg();
    // The position is given on a bar 500 wide: 7.125 s of 20 s is at about 178.
    c->playHead()->press(500.0 * jumpedTo / kLength, 500.0);
    s.step(2);
    c->playHead()->release();
    s.step();
    // The second toggle resumes play, so both states are read while the track is playing.
    c->TrigTrackPlayPauseTogg();
    s.step();
    EXPECT_EQ(afterJump, c->cue()->eventStatus(0));
    EXPECT_EQ(lineAfterJump, c->cue()->currLyricArrInd());
    EXPECT_EQ(chordAfterJump, c->cue()->chordGroups()->isActive(0));
}

TEST_F(TrackPlayLoop, ASetlistOffersTheLoopOnlyOnceAllowedForThisTrack)
{
    openSetlist();
    EXPECT_TRUE(loop().isInSetlist());
    EXPECT_FALSE(loop().isOffered());
    EXPECT_FALSE(loopBetween(4.f, 8.f));
    EXPECT_FALSE(s.player().hasLoop()) << "a loop in a live set is a mistake";

    loop().setAllowedInSetlist(true);
    EXPECT_TRUE(loop().isOffered());
    ASSERT_TRUE(loopBetween(4.f, 8.f));

    // Taking the permission back has to remove a loop that is already running, not just refuse the
    // next one.
    loop().setAllowedInSetlist(false);
    EXPECT_FALSE(s.player().hasLoop()) << "turned off, the set plays on through";
}

TEST_F(TrackPlayLoop, ANewTrackStartsWithoutLoopAtFullSpeed)
{
    openTrack();
    ASSERT_TRUE(loopBetween(4.f, 8.f));
    // Two steps down give 90 %, so finding 100 afterwards shows that the reset put the speed back.
    loop().StepSpeed(-2);
    loop().reset(true);
    EXPECT_FALSE(s.player().hasLoop());
    EXPECT_EQ(s.player().speed(), 100);
    EXPECT_FALSE(loop().isAllowedInSetlist());
}

// Steps taken from full speed, the percentage they must end at, and the exact text shown for it.
struct SpeedCase
{
    int steps;
    int speed;
    const char* text;
};

void PrintTo(const SpeedCase& c, std::ostream* os)
{
    *os << c.steps << " steps";
}

class SpeedSteps : public TrackPlayLoop, public ::testing::WithParamInterface<SpeedCase>
{
};

TEST_P(SpeedSteps, MoveByFivePercentWithinTheRange)
{
    openTrack();
    loop().StepSpeed(GetParam().steps);
    // The player's speed and the one the loop controller reports are checked apart, since the
    // screen's figure must match what is heard.
    EXPECT_EQ(s.player().speed(), GetParam().speed);
    EXPECT_EQ(loop().speed(), GetParam().speed);
    EXPECT_EQ(loop().speedText(), GetParam().text);
}

// The speed is 100 + 5 * steps, held between 50 and 125. Ten steps down land exactly on 50, eleven
// would give 45 and stay at 50, and nine up would give 145 and stop at 125.
INSTANTIATE_TEST_SUITE_P(Steps, SpeedSteps,
                         ::testing::Values(SpeedCase{-1, 95, "95 %"}, SpeedCase{-10, 50, "50 %"},
                                           SpeedCase{-11, 50, "50 %"}, SpeedCase{5, 125, "125 %"},
                                           SpeedCase{9, 125, "125 %"}, SpeedCase{0, 100, "100 %"}));

} // namespace
