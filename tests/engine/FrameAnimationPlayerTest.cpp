// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameAnimationPlayer.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Drives players by stepping the fixture's FrameClock by hand, with no real time involved. A
// player spends one step on getting prepared, and later steps move its play head while it plays; a
// play() that comes too early is remembered until then. The parameterized cases cover the end of
// the animation, with and without looping.
class FrameAnimationPlayerTest : public ::testing::Test
{
protected:
    FrameClock clock;
};

TEST_F(FrameAnimationPlayerTest, IsPreparedOnTheNextFrameAndThenAdvancedByTheFrames)
{
    FrameAnimationPlayer player(clock, 2.f, false);
    QSignalSpy timeChanged(&player, &FrameAnimationPlayer::timeChanged);
    player.prepare();
    EXPECT_FALSE(player.isPrepared());
    clock.step(0.1f);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_FLOAT_EQ(player.time(), 0.f);

    player.play();
    EXPECT_TRUE(player.isPlaying());
    clock.step(0.25f);
    clock.step(0.5f);
    EXPECT_FLOAT_EQ(player.time(), 0.75f);
    // Three steps but two signals: the preparing one leaves the time at 0.
    EXPECT_EQ(timeChanged.count(), 2) << "once per frame, for the bindings";
}

TEST_F(FrameAnimationPlayerTest, PlayBeforePreparedStartsAsSoonAsItIs)
{
    FrameAnimationPlayer player(clock, 2.f, true);
    player.play();
    EXPECT_FALSE(player.isPlaying());
    clock.step(0.1f);
    EXPECT_TRUE(player.isPrepared());
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.f) << "the preparing frame does not count";
    clock.step(0.25f);
    EXPECT_FLOAT_EQ(player.time(), 0.25f);
}

// The player is built from looping and length and fed the frames; time and playing are what must
// hold after the last of them.
struct EndCase
{
    const char* name;
    bool looping;
    float length;
    std::vector<float> frames;
    float time;
    bool playing;
};

class FrameAnimationPlayerEndTest : public FrameAnimationPlayerTest,
                                    public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(FrameAnimationPlayerEndTest, AtTheEnd)
{
    const EndCase& c = GetParam();
    FrameAnimationPlayer player(clock, c.length, c.looping);
    player.play();
    // A step of zero length gets the player prepared, so that all of c.frames count.
    clock.step(0.f);
    for (float dt : c.frames)
        clock.step(dt);
    EXPECT_NEAR(player.time(), c.time, 1e-5f);
    EXPECT_EQ(player.isPlaying(), c.playing);
}

// Without looping, 1.5 + 1 passes the length and is held at 2. With it, 1 + 0.5 less one length of
// 1.2 leaves 0.3, and 3.25 in one frame drops three lengths of 1 and leaves 0.25. A length of 0
// gives nothing to wrap by, so the player stops.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameAnimationPlayerEndTest,
    ::testing::Values(EndCase{"OnceStopsOnItsLastFrame", false, 2.f, {1.5f, 1.f}, 2.f, false},
                      EndCase{"OnceReachingTheEndExactly", false, 2.f, {1.f, 1.f}, 2.f, false},
                      EndCase{"LoopingWrapsAround", true, 1.2f, {1.f, 0.5f}, 0.3f, true},
                      EndCase{"LoopingOverSeveralLengthsInOneFrame", true, 1.f, {3.25f}, 0.25f, true},
                      EndCase{"LoopingWithoutLengthStops", true, 0.f, {0.1f}, 0.f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameAnimationPlayerTest, StopPutsThePlayHeadBackAndPlayAfterTheEndStartsOver)
{
    FrameAnimationPlayer player(clock, 1.f, false);
    player.play();
    clock.step(0.f);
    clock.step(0.4f);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.f);
    clock.step(0.3f);
    EXPECT_FLOAT_EQ(player.time(), 0.f);

    player.play();
    clock.step(2.f);
    ASSERT_FALSE(player.isPlaying());
    // Were the play head left at the end, the next frame would stop the player at 1 again instead
    // of reaching 0.25.
    player.play();
    clock.step(0.25f);
    EXPECT_FLOAT_EQ(player.time(), 0.25f);
}

} // namespace
