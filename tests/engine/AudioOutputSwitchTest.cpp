// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioEngine.h"
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"
#include "support/CasePrinter.h"
#include "support/OfflineAudio.h"

#include <functional>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Checks what happens to a player's time and audio when the output under it changes. The rig
// renders stream frames with `pull` and counts as heard what lies 50 frames behind the last one. A
// switch holds the clock first and then hands the mixer the heard frame, so that rendering goes on
// from there. The other tests change the delay of the clock and the offsets the engine keeps per
// device.
constexpr int kRate = 1000;
constexpr qint64 kLatency = 50;

class AudioOutputSwitchTest : public ::testing::Test, protected test::OfflineRig
{
protected:
    AudioOutputSwitchTest() : OfflineRig(kRate, kLatency) {}
};

struct SwitchCase
{
    const char* what;
    std::function<void(AudioPlayer&)> beforeSwitch;
    // The clip frame the new output starts with, and the time heard just before the switch.
    qint64 resumedFrom;
    float heardBefore;
};

using test::PrintTo;

class AudioOutputResumeTest : public AudioOutputSwitchTest, public ::testing::WithParamInterface<SwitchCase>
{
};

// An output that takes over plays again what the old one was given but nobody heard.
TEST_P(AudioOutputResumeTest, TheNextOutputGoesOnFromWhatWasHeard)
{
    player.setClip(test::rampClip(kRate, 5 * kRate));
    player.play();
    // Stream frames 0 to 999 are rendered, so the listener is at 950; the 20 frames pulled after
    // the case's action move that to 970.
    output.pull(1000);
    GetParam().beforeSwitch(player);
    output.pull(20);
    EXPECT_FLOAT_EQ(player.time(), GetParam().heardBefore);
    mixer.clock().hold(0);
    mixer.resumeHeard(*mixer.clock().heardFrame());
    EXPECT_FLOAT_EQ(player.time(), GetParam().heardBefore) << "the time stands while the next output starts";
    output.pull(100);
    for (qint64 i = 0; i < 100; ++i)
        ASSERT_EQ(test::rampFrame(output.left[static_cast<std::size_t>(1020 + i)]),
                  GetParam().resumedFrom + i)
            << "output frame " << 1020 + i;
    output.hear(1000);
    EXPECT_FLOAT_EQ(player.time(), GetParam().heardBefore) << "what the old output was given stays unheard";
    // Frame 1070 lies 50 past frame 1020, the first one rendered for the new output: 970 + 50
    // gives 1.02 s and 3000 + 50 gives 3.05 s.
    output.hear(1070);
    EXPECT_FLOAT_EQ(player.time(), static_cast<float>(GetParam().resumedFrom + 50) / kRate);
}

INSTANTIATE_TEST_SUITE_P(States, AudioOutputResumeTest,
                         ::testing::Values(SwitchCase{"playing", [](AudioPlayer&) {}, 970, 0.97f},
                                           SwitchCase{"after a seek not yet heard",
                                                      [](AudioPlayer& p) { p.setTime(3.f); }, 3000, 3.f}));

TEST_F(AudioOutputSwitchTest, APausedPlayerKeepsItsPlaceAcrossTheSwitch)
{
    player.setClip(test::rampClip(kRate, 5 * kRate));
    player.play();
    output.pull(1000);
    player.pause();
    output.pull(200);
    mixer.clock().hold(0);
    mixer.resumeHeard(*mixer.clock().heardFrame());
    output.pull(100);
    EXPECT_FLOAT_EQ(player.time(), 0.95f);
    EXPECT_FALSE(player.isPlaying());
    player.play();
    output.pull(100);
    // The second play begins at output frame 1300, after 1000 + 200 + 100 pulled ones, and repeats
    // the clip from 950, the frame heard at the pause.
    EXPECT_EQ(test::rampFrame(output.left[1300]), 950);
}

struct OffsetCase
{
    const char* what;
    qint64 delayMs;
    float timeAfter;
};

class AudioLatencyOffsetTest : public AudioOutputSwitchTest, public ::testing::WithParamInterface<OffsetCase>
{
};

TEST_P(AudioLatencyOffsetTest, TheDevicesOwnDelayIsTakenOffTheTimeWhichNeverRunsBack)
{
    player.setClip(test::rampClip(kRate, 5 * kRate));
    player.play();
    output.pull(1000);
    ASSERT_FLOAT_EQ(player.time(), 0.95f);
    // The clock takes nanoseconds. With 80 ms the heard position would fall from 950 to 870, so
    // the time has to hold at 0.95.
    mixer.clock().setExtraDelay(GetParam().delayMs * 1'000'000);
    EXPECT_GE(player.time(), 0.95f);
    output.pull(100);
    // After 1100 frames the listener is at 1050 less the extra delay: 80 gives 970 and -30 gives
    // 1080.
    EXPECT_FLOAT_EQ(player.time(), GetParam().timeAfter);
}

INSTANTIATE_TEST_SUITE_P(Offsets, AudioLatencyOffsetTest,
                         ::testing::Values(OffsetCase{"none", 0, 1.05f}, OffsetCase{"later", 80, 0.97f},
                                           OffsetCase{"earlier", -30, 1.08f}));

TEST(AudioEngineLatencyOffsetTest, OffsetsAreKeptPerDeviceWithinTheirRange)
{
    AudioEngine engine(AudioEngine::OutputKind::Silent);
    EXPECT_TRUE(engine.outputDeviceId().isEmpty());
    EXPECT_TRUE(engine.outputDeviceName().isEmpty());
    engine.setOutputLatencyOffset("a", 120);
    engine.setOutputLatencyOffset("b", 900);
    engine.setOutputLatencyOffset("c", -900);
    EXPECT_EQ(engine.outputLatencyOffset("a"), 120);
    // Values outside the range are kept as the nearest limit, while a device that was never given
    // an offset reads as 0.
    EXPECT_EQ(engine.outputLatencyOffset("b"), AudioEngine::kMaxLatencyOffsetMs);
    EXPECT_EQ(engine.outputLatencyOffset("c"), AudioEngine::kMinLatencyOffsetMs);
    EXPECT_EQ(engine.outputLatencyOffset("unknown"), 0);
}

} // namespace
