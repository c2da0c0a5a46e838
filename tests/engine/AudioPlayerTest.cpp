// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioPlayer.h"
#include "engine/AudioMixer.h"
#include "support/OfflineAudio.h"

#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <vector>

using namespace quavolin;

namespace {

// One frame per millisecond keeps the numbers readable.
constexpr int kRate = 1000;
// Frames between the hand-over to the device and the listener.
constexpr qint64 kLatency = 50;

// A ramp still to be decoded: nothing of it is published yet.
std::shared_ptr<AudioClip> rampClip(double seconds, int rate = kRate)
{
    // Passes false so that the clip stays unfinished; a test then publishes frames itself and
    // decides when decoding ends.
    return test::rampClip(rate, static_cast<qint64>(seconds * rate), false);
}

std::shared_ptr<AudioClip> decodedRamp(double seconds, int rate = kRate)
{
    return test::rampClip(rate, static_cast<qint64>(seconds * rate));
}

// Drives one player through a mixer into an offline output. Nothing is rendered until `pull` is
// called, so each test sets the exact stream frame at which a call takes effect. After n pulled
// frames the listener is at stream frame n - 50.
class AudioPlayerTest : public ::testing::Test
{
protected:
    void pull(qint64 frames) { output.pull(frames); }

    // The clip frames behind output frames [from, from + count).
    [[nodiscard]] std::vector<qint64> sources(qint64 from, qint64 count) const
    {
        std::vector<qint64> frames;
        for (qint64 i = from; i < from + count; ++i)
            frames.push_back(test::rampFrame(left[static_cast<std::size_t>(i)]));
        return frames;
    }

    // Expected clip frames for audio played without a gap, starting at `first`.
    static std::vector<qint64> run(qint64 first, qint64 count)
    {
        std::vector<qint64> frames(static_cast<std::size_t>(count));
        std::iota(frames.begin(), frames.end(), first);
        return frames;
    }

    // The ramp's first frame already has the value 1 / 20000, so clip frame 0 differs from
    // silence, which reads back as -1.
    static std::vector<qint64> silence(qint64 count)
    {
        return std::vector<qint64>(static_cast<std::size_t>(count), -1);
    }

    // The order of these members matters: the player and the output are built on the mixer, and
    // the two references bind to the output's buffers. Destruction runs the other way round, so
    // the mixer outlives both of its users.
    AudioMixer mixer{kRate};
    AudioPlayer player{mixer};
    test::OfflineOutput output{mixer, kLatency};
    std::vector<float>& left = output.left;
    std::vector<float>& right = output.right;
};

TEST_F(AudioPlayerTest, WhilePlayingTheTimeIsWhatTheListenerHears)
{
    player.setClip(decodedRamp(10));
    player.play();
    EXPECT_TRUE(player.isPlaying());
    pull(30);
    EXPECT_FLOAT_EQ(player.time(), 0.f) << "nothing of the clip heard yet";
    // 100 frames are rendered now, and 100 - 50 puts the listener at clip frame 50.
    pull(70);
    EXPECT_FLOAT_EQ(player.time(), 0.05f);
    EXPECT_EQ(sources(0, 100), run(0, 100));
    EXPECT_EQ(left, right) << "a mono clip plays on both sides";
}

TEST_F(AudioPlayerTest, ASeekReadsBackAtOnceAndTheOutputGoesOnFromThere)
{
    player.setClip(decodedRamp(10));
    player.play();
    pull(1000);
    EXPECT_FLOAT_EQ(player.time(), 0.95f);
    player.setTime(5.f);
    EXPECT_FLOAT_EQ(player.time(), 5.f);
    EXPECT_TRUE(player.isPlaying());
    // Renders up to 1030 while the listener is at 980, still before stream frame 1000 where the
    // seek took effect, so the time stays at its target.
    pull(30);
    EXPECT_FLOAT_EQ(player.time(), 5.f) << "the old position is still being heard";
    EXPECT_EQ(sources(1000, 30), run(5000, 30)) << "nothing more of the old position is played";
    pull(100);
    // The listener is at 1130 - 50 = 1080, which is 80 frames past the seek.
    EXPECT_FLOAT_EQ(player.time(), 5.08f);
    player.setTime(1.f);
    pull(30);
    EXPECT_FLOAT_EQ(player.time(), 1.f) << "a seek back holds while the later position is still heard";
}

TEST_F(AudioPlayerTest, APauseKeepsTheTimeHeardAndPlayGoesOnFromThere)
{
    player.setClip(decodedRamp(10));
    player.play();
    pull(1000);
    player.pause();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.95f);
    pull(200);
    EXPECT_FLOAT_EQ(player.time(), 0.95f);
    EXPECT_EQ(sources(1000, 200), silence(200));
    player.play();
    EXPECT_FLOAT_EQ(player.time(), 0.95f);
    pull(100);
    // Clip frames 950 to 999 were rendered before the pause but not yet heard. Play goes back to
    // 950, so they appear in the output a second time.
    EXPECT_EQ(sources(1200, 100), run(950, 100));
    // Output frame 1200 carries clip frame 950. With 1300 rendered the listener is at 1250, so 950
    // + 50 makes 1 s.
    EXPECT_FLOAT_EQ(player.time(), 1.f);
}

TEST_F(AudioPlayerTest, StopGoesBackToTheStartInSilence)
{
    player.setClip(decodedRamp(10));
    player.play();
    pull(500);
    player.stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.f);
    pull(100);
    EXPECT_EQ(sources(500, 100), silence(100));
}

TEST_F(AudioPlayerTest, TheClipEndsOnceItsEndIsHeardAndPlayThenStartsOver)
{
    player.setClip(decodedRamp(1));
    player.play();
    // The clip's 1000 frames are all rendered and 20 silent ones follow, but the listener is only
    // at 970, so the player still counts as playing.
    pull(1020);
    EXPECT_TRUE(player.isPlaying()) << "the end is still on its way to the listener";
    EXPECT_FLOAT_EQ(player.time(), 0.97f);
    EXPECT_EQ(sources(1000, 20), silence(20));
    // Brings the listener to 1060 - 50 = 1010, past the clip's last frame; this is what ends the
    // playing.
    pull(40);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 1.f);
    player.play();
    EXPECT_FLOAT_EQ(player.time(), 0.f);
    pull(100);
    EXPECT_EQ(sources(1060, 100), run(0, 100));
}

TEST_F(AudioPlayerTest, APositionNotYetDecodedHoldsSilentWithTheTimeStandingStill)
{
    auto clip = rampClip(10);
    clip->publishDecoded(2000);
    player.setClip(clip);
    player.play();
    // Frame 5000 lies beyond the 2000 published ones. The player waits there and does not count as
    // ended, since decoding is not finished.
    player.setTime(5.f);
    pull(500);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 5.f);
    EXPECT_EQ(sources(0, 500), silence(500));
    clip->publishDecoded(6000);
    pull(100);
    EXPECT_EQ(sources(500, 100), run(5000, 100));
    // The clip starts at output frame 500, after the wait. With 600 rendered the listener is at
    // 550, so 50 frames count and the 500 silent ones do not.
    EXPECT_FLOAT_EQ(player.time(), 5.05f);
}

class AudioPlayerCutShortTest : public AudioPlayerTest, public ::testing::WithParamInterface<float>
{
};

TEST_P(AudioPlayerCutShortTest, ADecodeThatStopsEarlyEndsTheClipWhereTheAudioEnds)
{
    auto clip = rampClip(10);
    clip->publishDecoded(2000);
    player.setClip(clip);
    player.play();
    player.setTime(GetParam());
    pull(200);
    EXPECT_TRUE(player.isPlaying());
    // Until this call the clip counts as 10 s long; afterwards its length is the 2 s that were
    // published.
    clip->finishDecoding();
    EXPECT_FLOAT_EQ(player.clipLength(), 2.f);
    // From 1.5 s, 500 frames were left to play, and 1200 rendered ones are enough to have the end
    // heard as well. From 5 s the position lies past the new end, so the time must come back to 2
    // s.
    pull(1000);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 2.f);
}

// 1.5 s lies within the decoded part and is playing when decoding stops; 5 s lies past it and is
// still waiting.
INSTANTIATE_TEST_SUITE_P(From, AudioPlayerCutShortTest, ::testing::Values(1.5f, 5.f));

TEST_F(AudioPlayerTest, TwoPlayersMixIntoTheOneStreamAtTheirOwnVolumes)
{
    AudioPlayer other(mixer);
    auto stereo = std::make_shared<AudioClip>(kRate, 2, 10 * kRate);
    for (qint64 i = 0; i < stereo->capacityFrames(); ++i) {
        stereo->writableFrame(i)[0] = 0.25f;
        stereo->writableFrame(i)[1] = -0.25f;
    }
    stereo->publishDecoded(stereo->capacityFrames());
    stereo->finishDecoding();
    other.setClip(stereo);
    other.setVolume(0.5f);
    player.setClip(decodedRamp(10));
    player.play();
    other.play();
    pull(100);
    pull(100);
    for (std::size_t i = 100; i < 200; ++i) {
        // Frame i of the ramp has the value (i + 1) / 20000. The other player adds 0.25 * 0.5 =
        // 0.125 on the left and takes as much off on the right: frame 100 gives 0.13005 and
        // -0.11995.
        const float ramp = static_cast<float>(i + 1) / 20000.f;
        EXPECT_FLOAT_EQ(left[i], ramp + 0.125f);
        EXPECT_FLOAT_EQ(right[i], ramp - 0.125f);
    }
}

TEST_F(AudioPlayerTest, AClipAtAnotherRateIsResampledAndKeepsItsOwnTime)
{
    constexpr int kClipRate = kRate / 2;
    player.setClip(decodedRamp(10, kClipRate));
    player.play();
    pull(1050);
    EXPECT_FLOAT_EQ(player.time(), 1.f);
    for (std::size_t i : {100u, 101u, 777u}) {
        // The clip has half the output's rate, so output frame 101 falls at clip position 50.5,
        // and its expected value lies midway between two neighbouring ramp values.
        const double position = static_cast<double>(i) / 2;
        EXPECT_NEAR(left[i], (position + 1) / 20000, 1e-7);
    }
}

class AudioPlayerClockSetBackTest : public AudioPlayerTest, public ::testing::WithParamInterface<double>
{
};

// A stalled or corrected output clock can report an earlier stream frame than it did, even one
// from before the play started; the time then holds instead of jumping back.
TEST_P(AudioPlayerClockSetBackTest, TheTimeNeverRunsBackwardsWhilePlaying)
{
    player.setClip(decodedRamp(10));
    // Puts 500 silent frames before the play, so that a clock value of 400 can lie ahead of its
    // start.
    pull(500);
    player.play();
    pull(1000);
    const float heard = player.time();
    EXPECT_FLOAT_EQ(heard, 0.95f);
    // Stream frame 1300 would mean clip frame 800, or 0.8 s, while 400 matches no clip frame at
    // all; both must leave the time at 0.95.
    mixer.clock().publish(0, GetParam(), false, mixer.renderedFrames());
    EXPECT_FLOAT_EQ(player.time(), heard);
    EXPECT_TRUE(player.isPlaying());
}

// Stream frames: the play starts being heard at 500, 1450 is heard now.
INSTANTIATE_TEST_SUITE_P(To, AudioPlayerClockSetBackTest, ::testing::Values(1300.0, 400.0));

TEST_F(AudioPlayerTest, AReplacedClipIsFreedOnlyOnceTheAudioSideHasLetGoOfIt)
{
    auto first = decodedRamp(1);
    const std::weak_ptr<AudioClip> watched = first;
    // Moving the pointer gives up the test's own reference, so `watched` follows only what the
    // player and the audio side hold.
    player.setClip(std::move(first));
    player.play();
    pull(10);
    player.setClip(decodedRamp(1));
    EXPECT_FALSE(watched.expired()) << "the audio side may still be reading it";
    // Rendering once more lets the audio side go over to the new clip. The old one may be freed
    // later than that, hence the wait that follows.
    pull(10);
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.expired(); }, 5000));
}

TEST_F(AudioPlayerTest, SetTimeStaysWithinTheClip)
{
    player.setClip(decodedRamp(10));
    // Times outside the clip are moved to its nearest end, and this works before anything has been
    // played or rendered.
    player.setTime(-1.f);
    EXPECT_FLOAT_EQ(player.time(), 0.f);
    player.setTime(100.f);
    EXPECT_FLOAT_EQ(player.time(), 10.f);
    EXPECT_EQ(player.loadState(), AudioClip::LoadState::Loaded);
}

TEST_F(AudioPlayerTest, WithoutAClipNothingPlays)
{
    player.play();
    // With no clip there is no length to seek in, so the time stays at 0 and the earlier `play` is
    // not remembered as playing.
    player.setTime(3.f);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.f);
    EXPECT_FLOAT_EQ(player.clipLength(), 0.f);
    EXPECT_EQ(player.loadState(), AudioClip::LoadState::Unloaded);
    pull(10);
    EXPECT_EQ(sources(0, 10), silence(10));
}

} // namespace
