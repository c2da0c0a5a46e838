// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"
#include "engine/SilentAudioOutput.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Runs the silent output on a clock set by hand and checks that it takes frames from the mixer at
// that clock's pace. Each `advanceTo` renders up to 50 frames ahead of the time passed, and the
// player's time follows the clock in between.
constexpr int kRate = 1000;
constexpr qint64 kMs = 1'000'000;

TEST(AudioSilentOutputTest, TakesFromTheMixerAtTheClocksPaceSoPlayersRunInRealTime)
{
    qint64 nowNs = 0;
    AudioMixer mixer(kRate, [&] { return nowNs; });
    SilentAudioOutput output(mixer, 0.05);
    AudioPlayer player(mixer);
    auto clip = std::make_shared<AudioClip>(kRate, 1, 10 * kRate);
    clip->publishDecoded(clip->capacityFrames());
    clip->finishDecoding();
    player.setClip(clip);
    player.play();
    EXPECT_FALSE(mixer.clock().heardFrame()) << "nothing is heard before the output starts";

    output.advanceTo(nowNs);
    EXPECT_EQ(mixer.renderedFrames(), 50) << "it renders a buffer's worth ahead";
    for (nowNs = 10 * kMs; nowNs <= 1000 * kMs; nowNs += 10 * kMs)
        output.advanceTo(nowNs);
    // The loop leaves the clock one step past its last tick; this puts it back to 1000 ms, where
    // 1000 + 50 frames are rendered.
    nowNs -= 10 * kMs;
    EXPECT_EQ(mixer.renderedFrames(), 1050);
    EXPECT_FLOAT_EQ(player.time(), 1.f);

    // Between ticks the listener moves on with the clock, but never past what was rendered.
    nowNs += 20 * kMs;
    EXPECT_FLOAT_EQ(player.time(), 1.02f);
    nowNs += 1000 * kMs;
    EXPECT_FLOAT_EQ(player.time(), 1.05f);
}

} // namespace
