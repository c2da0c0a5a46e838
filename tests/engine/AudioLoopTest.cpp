// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"
#include "support/AudioTestFiles.h"
#include "support/CasePrinter.h"
#include "support/OfflineAudio.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Plays looped clips through an offline rig and checks both the samples written and the position
// reported. Pulling makes the player write output frames, while hearing sets how far the listener
// has got, so a jump can be written well before it shows in the time or the jump count. Ramp clips
// encode their position in each sample, which lets a test read back where an output frame came
// from. A sine clip is used instead to look for clicks at the seam.
constexpr qint64 kLatency = 50;

// The clip position a ramp clip's output sample comes from, fractions included.
double rampPosition(float sample)
{
    // Inverts a ramp in which frame p holds (p + 1) / 20000: a sample of 0.05005 comes from frame
    // 1000. Silence gives -1, so it cannot pass for frame 0.
    return static_cast<double>(sample) * 20000 - 1;
}

class AudioLoopTest : public ::testing::Test, protected test::OfflineRig
{
protected:
    AudioLoopTest() : OfflineRig(kRate, kLatency) {}

    static constexpr int kRate = 1000;

    // Clip positions of output frames [from, from + count) against where a straight run from
    // `position` at `rate` puts them.
    void expectRun(qint64 from, qint64 count, double position, double rate, const char* what) const
    {
        // The assertion leaves only this helper, at the first frame that is off, and the calling
        // test goes on with its other checks.
        for (qint64 f = from; f < from + count; ++f)
            ASSERT_NEAR(rampPosition(output.left[static_cast<std::size_t>(f)]),
                        position + static_cast<double>(f - from) * rate, 1e-3)
                << what << ", output frame " << f;
    }

    // The crossfade's length in output frames. Samples inside it mix two clip positions and match
    // neither run, so checks after a jump start this many frames later.
    const qint64 fade = std::llround(AudioCrossfade::kSeconds * kRate);
};

struct JumpCase
{
    const char* what;
    int clipRate;
    float from;
};

using test::PrintTo;

class AudioLoopJumpTest : public AudioLoopTest, public ::testing::WithParamInterface<JumpCase>
{
};

TEST_P(AudioLoopJumpTest, EachJumpLandsOnTheSampleAtTheEndAndGoesOnFromTheStart)
{
    const JumpCase& c = GetParam();
    // Clip frames consumed per output frame: 0.5 for the 500 Hz clip, 1.373 for the 1373 Hz one.
    const double rate = static_cast<double>(c.clipRate) / kRate;
    // In whole clip frames, as the player takes them.
    const double a = std::round(1.0 * c.clipRate), b = std::round(1.5 * c.clipRate);
    const double from = std::round(static_cast<double>(c.from) * c.clipRate);
    player.setClip(test::rampClip(c.clipRate, 3 * c.clipRate));
    ASSERT_TRUE(player.setLoop(1.f, 1.5f));
    player.setTime(c.from);
    player.play();
    output.pullInBlocks(2500, 64);

    // How many output frames from `position` on until one reaches the loop's end.
    const auto reaching = [&](double position) {
        qint64 frames = 0;
        // The comparison is strict, so a frame landing exactly on the end already belongs to the
        // next lap. From 800 to an end of 1500 at rate 1 this gives 700 frames.
        while (position + static_cast<double>(frames) * rate < b)
            ++frames;
        return frames;
    };
    const qint64 seam = reaching(from);
    // The overshoot past the end carries over to the start. At 1373 Hz playback goes from 1236
    // towards 2060 and takes 601 frames, reaching 2061.173, so it resumes at 1373 + 1.173 =
    // 1374.173. Dropping the fraction would make the loop drift a little on each lap.
    const double resumed = a + (from + static_cast<double>(seam) * rate - b);
    const qint64 lap = reaching(resumed);
    expectRun(seam - 20, 20, from + static_cast<double>(seam - 20) * rate, rate, "before the first seam");
    expectRun(seam + fade, 100, resumed + static_cast<double>(fade) * rate, rate, "after the first seam");
    expectRun(seam + lap - 20, 20, resumed + static_cast<double>(lap - 20) * rate, rate, "before the second");
    const double again = a + (resumed + static_cast<double>(lap) * rate - b);
    expectRun(seam + lap + fade, 50, again + static_cast<double>(fade) * rate, rate, "after the second");

    // All 2500 frames are written by now, both jumps included, yet one frame before the seam the
    // listener has heard neither.
    output.hear(static_cast<double>(seam - 1));
    EXPECT_NEAR(player.time(), (from + static_cast<double>(seam - 1) * rate) / c.clipRate, 1e-6);
    EXPECT_EQ(player.loopJumpCount(), 0u) << "written, not heard yet";
    output.hear(static_cast<double>(seam));
    EXPECT_NEAR(player.time(), resumed / c.clipRate, 1e-6) << "the time follows the jump back";
    EXPECT_EQ(player.loopJumpCount(), 1u);
    output.hear(static_cast<double>(seam + lap + 10));
    EXPECT_NEAR(player.time(), (again + 10 * rate) / c.clipRate, 1e-6);
    EXPECT_EQ(player.loopJumpCount(), 2u);
    EXPECT_TRUE(player.isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Clips, AudioLoopJumpTest,
                         ::testing::Values(JumpCase{"clip at the output's rate", 1000, 0.8f},
                                           JumpCase{"clip at half the rate", 500, 0.8f},
                                           JumpCase{"clip at an odd rate", 1373, 0.9f}));

struct SeamCase
{
    const char* what;
    qint64 loopFrames;
};

class AudioLoopSeamTest : public ::testing::TestWithParam<SeamCase>
{
};

// The crossfade must not click, whatever phase the tone has at either end of the loop.
TEST_P(AudioLoopSeamTest, NoStepAcrossTheSeamOutgrowsTheSignalsOwnSteps)
{
    constexpr int kRate = 48000;
    test::OfflineRig rig(kRate, kLatency);
    AudioPlayer& player = rig.player;
    test::OfflineOutput& output = rig.output;
    const qint64 start = kRate;
    const qint64 end = start + GetParam().loopFrames;
    player.setClip(
        test::decodedClip(kRate, 1, 2 * end, [](qint64 i, int) { return test::sineAt(i, kRate); }));
    ASSERT_TRUE(player.setLoop(1.f, static_cast<float>(end) / kRate));
    player.setTime(static_cast<float>(start - 2000) / kRate);
    player.play();
    // Playback starts 2000 frames before the loop, so the seams fall at 2000 plus one, two and
    // three loop lengths. Pulling 4000 plus two lengths takes in the first two and stops before
    // the third, as each loop is longer than 2000 frames.
    output.pullInBlocks(2 * GetParam().loopFrames + 4000, 480);
    output.hear(static_cast<double>(output.left.size()));
    ASSERT_EQ(player.loopJumpCount(), 2u);

    double signalStep = 0;
    // These 2000 frames span about 18 periods of the tone, enough to find its steepest step
    // between neighbouring samples.
    for (qint64 i = 0; i + 1 < 2000; ++i)
        signalStep = std::max(
            signalStep, std::abs(static_cast<double>(test::sineAt(i + 1, kRate)) - test::sineAt(i, kRate)));
    double largest = 0;
    for (std::size_t i = 0; i + 1 < output.left.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<double>(output.left[i + 1]) - output.left[i]));
    // The crossfade may exceed the tone's own steepest step by a tenth; a hard cut between unlike
    // phases would go well beyond that.
    EXPECT_LE(largest, 1.1 * signalStep);
}

// 440 Hz at 48 kHz is 109.09 frames a period: the loops end a whole number of periods, a
// quarter, a half and three quarters past their start, and at an arbitrary length.
INSTANTIATE_TEST_SUITE_P(Phases, AudioLoopSeamTest,
                         ::testing::Values(SeamCase{"in phase", 10909}, SeamCase{"a quarter period", 10936},
                                           SeamCase{"opposite phase", 10964},
                                           SeamCase{"three quarters", 10991}, SeamCase{"arbitrary", 12345}));

struct LateCase
{
    const char* what;
    float playFrom;
    // Where the first frame after the loop is set comes from.
    double resumed;
};

class AudioLoopSetLateTest : public AudioLoopTest, public ::testing::WithParamInterface<LateCase>
{
};

// The 100 frames pulled first count towards the position. Starting at 1430 the player stands at
// 1530, 30 past the end, and resumes at 1030. Starting at 3000 it stands at 3100, which is 1600
// past the end of a 500-frame loop, and resumes at the start itself.
TEST_P(AudioLoopSetLateTest, ALoopSetBehindThePositionJumpsBackAtOnce)
{
    player.setClip(test::rampClip(kRate, 5 * kRate));
    player.setTime(GetParam().playFrom);
    player.play();
    output.pull(100);
    ASSERT_TRUE(player.setLoop(1.f, 1.5f));
    output.pull(200);
    expectRun(100 + fade, 100, GetParam().resumed + static_cast<double>(fade), 1, GetParam().what);
    output.hear(100);
    EXPECT_EQ(player.loopJumpCount(), 1u);
    EXPECT_NEAR(player.time(), GetParam().resumed / kRate, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, AudioLoopSetLateTest,
    ::testing::Values(LateCase{"just past the end, as when the end is set as it is heard", 1.43f, 1030},
                      LateCase{"far past the end", 3.f, 1000}));

TEST_F(AudioLoopTest, AJumpReadsLikeASeekToTheLoopsStart)
{
    test::OfflineRig other(kRate, kLatency);
    AudioPlayer& seeking = other.player;
    test::OfflineOutput& otherOutput = other.output;
    // Both players run the same clip in step; only the first gets a loop, and the other is moved
    // by hand at the same output frame.
    for (AudioPlayer* p : {&player, &seeking}) {
        p->setClip(test::rampClip(kRate, 3 * kRate));
        p->play();
    }
    ASSERT_TRUE(player.setLoop(1.f, 1.5f));
    output.pull(1500);
    otherOutput.pull(1500);
    // The seek reads back at once; from when both are heard on, the two read alike.
    seeking.setTime(1.f);
    output.pull(kLatency);
    otherOutput.pull(kLatency);
    for (int block = 0; block < 20; ++block) {
        output.pull(16);
        otherOutput.pull(16);
        EXPECT_FLOAT_EQ(player.time(), seeking.time()) << "block " << block;
    }
    EXPECT_EQ(player.loopJumpCount(), 1u);
    // A seek to the same place must not count as a loop jump.
    EXPECT_EQ(seeking.loopJumpCount(), 0u);
}

TEST_F(AudioLoopTest, ALoopNeedsAClipAndALengthAndEndsWithItsClip)
{
    EXPECT_FALSE(player.setLoop(1.f, 2.f)) << "no clip";
    player.setClip(test::rampClip(kRate, 3 * kRate));
    EXPECT_FALSE(player.setLoop(1.f, 1.04f)) << "shorter than the shortest loop";
    EXPECT_FALSE(player.setLoop(2.f, 1.f));
    // Neither refused range, the one of 0.04 s nor the reversed one, may leave a loop behind.
    EXPECT_FALSE(player.hasLoop());
    EXPECT_TRUE(player.setLoop(2.5f, 9.f));
    EXPECT_FLOAT_EQ(player.loopStart(), 2.5f);
    EXPECT_FLOAT_EQ(player.loopEnd(), 3.f) << "clamped to the clip";
    player.setClip(test::rampClip(kRate, 3 * kRate));
    EXPECT_FALSE(player.hasLoop()) << "a new clip has no loop";
}

TEST_F(AudioLoopTest, AClearedLoopPlaysOnThroughItsEnd)
{
    player.setClip(test::rampClip(kRate, 3 * kRate));
    ASSERT_TRUE(player.setLoop(0.5f, 1.f));
    player.setTime(0.8f);
    player.play();
    output.pull(100);
    // Starting at 800, the old end at 1000 would be reached at output frame 200, and only 100 are
    // written when the loop is cleared.
    player.clearLoop();
    output.pull(300);
    // The run is checked without a gap for the crossfade, so a fade left over at the old end would
    // fail as well as a jump.
    expectRun(0, 400, 800, 1, "through the old end");
    output.hear(400);
    EXPECT_EQ(player.loopJumpCount(), 0u);
}

} // namespace
