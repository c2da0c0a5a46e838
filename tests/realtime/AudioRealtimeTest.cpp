// SPDX-License-Identifier: GPL-3.0-or-later
// The players against the real output in real time (the PulseAudio null sink in CI). Tolerances
// are generous: these check behaviour, the figures come from bench/audio_clock.cpp.
#include "engine/AudioEngine.h"
#include "engine/AudioPlayer.h"

#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quavolin;

namespace {

// Plays a synthetic clip through a running engine and compares the time the player reports with
// the wall clock and with the output's own counters. One engine serves the whole suite, while
// SetUp gives each test a fresh player with a ten-second clip. Waiting goes through QTest, which
// keeps the Qt event loop turning, except where a test blocks the thread on purpose.
constexpr int kFrameMs = 16;

class AudioRealtimeTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        engine = std::make_unique<AudioEngine>();
        // A device that has been idle takes a while to start; that is paid once at launch.
        static_cast<void>(QTest::qWaitFor([] { return engine->isRunning(); }, 10000));
    }

    static void TearDownTestSuite() { engine.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(engine->isRunning()) << "the audio output never started";
        if (!engine->usesDevice())
            std::cout << "no sound device: running against the silent output\n";
        const int rate = engine->mixer().sampleRate();
        auto clip = std::make_shared<AudioClip>(rate, 1, 10 * rate);
        // The phase advances 0.06 rad per frame, so at 48000 frames per second the tone is 48000 x
        // 0.06 / 2 pi, about 458 Hz.
        for (qint64 i = 0; i < clip->capacityFrames(); ++i)
            *clip->writableFrame(i) = 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.06));
        // The whole clip is published and closed before the player gets it, so no test ever waits
        // on decoding.
        clip->publishDecoded(clip->capacityFrames());
        clip->finishDecoding();
        player = std::make_unique<AudioPlayer>(engine->mixer());
        player->setClip(std::move(clip));
    }

    // The player was built on the shared engine's mixer, so it has to go before TearDownTestSuite
    // releases the engine.
    void TearDown() override { player.reset(); }

    // An unknown latency counts as 0, which leaves only the fixed margins in the checks below.
    [[nodiscard]] static double latencySeconds() { return engine->mixer().clock().latency().value_or(0); }

    static inline std::unique_ptr<AudioEngine> engine;
    std::unique_ptr<AudioPlayer> player;
};

TEST_F(AudioRealtimeTest, TheTimeStartsSoonRisesFrameByFrameAndFollowsTheOutput)
{
    const double latency = latencySeconds();
    QElapsedTimer sincePlay;
    player->play();
    sincePlay.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player->time() > 0.f; }, 2000));
    EXPECT_LE(static_cast<double>(sincePlay.elapsed()), latency * 1000 + 100);

    QElapsedTimer wall;
    wall.start();
    const float start = player->time();
    float last = start;
    int frames = 0;
    int rising = 0;
    while (wall.elapsed() < 2000) {
        QTest::qWait(kFrameMs);
        const float now = player->time();
        EXPECT_GE(now, last) << "at frame " << frames;
        // Standing still for a frame is allowed here, going backwards is not; only a strict rise
        // is counted.
        rising += now > last;
        last = now;
        ++frames;
    }
    // Integer arithmetic: of 120 frames, at least 108 must have risen.
    EXPECT_GE(rising, frames * 9 / 10);
    EXPECT_NEAR(last - start, static_cast<double>(wall.elapsed()) / 1000, 0.05);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioRealtimeTest, ASeekReadsBackAtOnceAndPlaysOnFromThere)
{
    player->play();
    QTest::qWait(300);
    player->setTime(5.f);
    EXPECT_FLOAT_EQ(player->time(), 5.f);
    QElapsedTimer wall;
    wall.start();
    float last = 5.f;
    while (wall.elapsed() < 500) {
        QTest::qWait(kFrameMs);
        EXPECT_GE(player->time(), last);
        last = player->time();
    }
    // What is heard trails the seek by the output latency: 0.5 s after it, with 0.04 s of latency,
    // about 5.46 is expected.
    const double expected = 5 + static_cast<double>(wall.elapsed()) / 1000 - latencySeconds();
    EXPECT_NEAR(player->time(), expected, 0.06);
}

TEST_F(AudioRealtimeTest, ABlockedGuiThreadCausesNoDropOut)
{
    if (!engine->usesDevice())
        GTEST_SKIP() << "needs a sound device";
    const AudioStreamClock& clock = engine->mixer().clock();
    const int rate = engine->mixer().sampleRate();
    player->play();
    QTest::qWait(300);
    // Counted after the first 300 ms, so an underrun while playback starts does not fail the test.
    const int underruns = clock.underrunCount();
    for (int block = 0; block < 3; ++block) {
        const qint64 writtenBefore = clock.writtenFrames();
        // Unlike qWait, msleep runs no events, so frames written meanwhile cannot come from this
        // thread. At 48000 Hz, 12000 of the 14400 frames due must appear.
        QThread::msleep(300);
        EXPECT_GE(clock.writtenFrames() - writtenBefore, rate / 4) << "the audio thread kept writing";
        QTest::qWait(200);
    }
    EXPECT_EQ(clock.underrunCount(), underruns);
    EXPECT_TRUE(player->isPlaying());
}

} // namespace
