// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"
#include "support/CasePrinter.h"
#include "support/OfflineAudio.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>
#include <vector>

using namespace quavolin;

namespace {

// Checks playing at other speeds than 100 percent: the plain path stays bit for bit the same, a
// stretched clip lasts its length over the speed, and the player's time matches the audio being
// heard. Synthetic clips are rendered offline in blocks. For the last check, clicks are found
// again in the output, the listener is placed on each one, and the player's time is compared with
// the click's place in the clip.
constexpr int kRate = 48000;
constexpr qint64 kLatency = 2400;
// The output's ticks are 5 ms.
constexpr qint64 kBlock = 240;

// Something like music: a chord with a beat, a little noise, wider in stereo.
std::shared_ptr<AudioClip> musicClip(double seconds)
{
    return test::decodedClip(kRate, 2, static_cast<qint64>(seconds * kRate), [](qint64 i, int channel) {
        const double t = static_cast<double>(i) / kRate;
        const double beat = 0.6 + 0.4 * std::exp(-8 * std::fmod(t, 0.5));
        double value = 0;
        // The two channels differ in one tone, 440 Hz on the left and 660 on the right, so swapped
        // or merged channels would show.
        for (const double hz : {110.0, 277.2, 330.0, channel ? 660.0 : 440.0})
            value += std::sin(2 * std::numbers::pi * hz * t);
        // The noise is computed from the frame number, so the clip is the same on each run. It
        // lies between -0.5 and 0.5 before it is scaled down.
        const auto noise = static_cast<double>((i * 1103515245 + 12345) % 2000) / 2000.0 - 0.5;
        return static_cast<float>(0.15 * beat * value + 0.02 * noise);
    });
}

constexpr double kFirstClick = 0.25;
constexpr double kClickSpacing = 0.5;
constexpr qint64 kClickFrames = 48;

// A short burst every half second; its centre of energy is the click's time.
std::shared_ptr<AudioClip> clickClip(double seconds)
{
    return test::decodedClip(kRate, 1, static_cast<qint64>(seconds * kRate), [](qint64 i, int) {
        // Clicks begin at frame 12000 and repeat every 24000 frames. Before the first one the
        // remainder is negative and would pass the length test, so the condition below also checks
        // `i` itself.
        const qint64 into = (i - std::llround(kFirstClick * kRate)) % std::llround(kClickSpacing * kRate);
        return i >= std::llround(kFirstClick * kRate) && into < kClickFrames
                   ? 0.8f * static_cast<float>(std::sin(static_cast<double>(into) * 0.5))
                   : 0.f;
    });
}

// Centres of energy of the clicks in `samples`, as fractional output frames.
std::vector<double> clicksIn(const std::vector<float>& samples, double speed)
{
    // The window is given in clip time, 20 ms before and 80 ms after, and grows as the speed
    // falls: at 50 percent it is 1920 and 7680 output frames.
    const auto before = static_cast<qint64>(0.02 * kRate / speed);
    const auto after = static_cast<qint64>(0.08 * kRate / speed);
    std::vector<double> clicks;
    for (qint64 i = 0; i < static_cast<qint64>(samples.size()); ++i) {
        // A click peaks near 0.8, so 0.2 finds its start while fainter samples are passed over. It
        // also means the energy summed below is not zero.
        if (std::abs(samples[static_cast<std::size_t>(i)]) < 0.2f)
            continue;
        double weighted = 0, energy = 0;
        for (qint64 j = std::max<qint64>(0, i - before); j < std::min<qint64>(i + after, samples.size());
             ++j) {
            const double e = static_cast<double>(samples[static_cast<std::size_t>(j)]) *
                             samples[static_cast<std::size_t>(j)];
            weighted += e * static_cast<double>(j);
            energy += e;
        }
        clicks.push_back(weighted / energy);
        // Skips a quarter second of clip time, half the distance between clicks, so that a click
        // counts once and the next is not missed.
        i += static_cast<qint64>(0.25 * kRate / speed);
    }
    return clicks;
}

class AudioSpeedTest : public ::testing::Test, protected test::OfflineRig
{
protected:
    AudioSpeedTest() : OfflineRig(kRate, kLatency) {}
};

struct PlainCase
{
    const char* what;
    std::vector<int> speedsBefore;
    // Played at this speed until the seek, or at 100 throughout.
    std::optional<int> speedUntilSeek;
};

using test::PrintTo;

class AudioSpeedPlainTest : public AudioSpeedTest, public ::testing::WithParamInterface<PlainCase>
{
};

TEST_P(AudioSpeedPlainTest, AtOneHundredPercentTheOutputIsBitForBitThePlainPaths)
{
    const PlainCase& c = GetParam();
    // A second rig with its own mixer and output plays the same clip and never has its speed set;
    // it supplies the expected samples.
    test::OfflineRig plainRig(kRate, kLatency);
    AudioPlayer& plain = plainRig.player;
    test::OfflineOutput& plainOutput = plainRig.output;
    const auto clip = musicClip(4);
    for (AudioPlayer* p : {&plain, &player}) {
        p->setClip(clip);
        p->setTime(0.3f);
        p->play();
    }
    for (const int speed : c.speedsBefore)
        player.setSpeed(speed);
    if (c.speedUntilSeek)
        player.setSpeed(*c.speedUntilSeek);
    output.pullInBlocks(12000, kBlock);
    plainOutput.pullInBlocks(12000, kBlock);
    // The speed returns to 100 before the seek. The seek then puts both players on the same clip
    // position, so what was played at 75 leaves no shift behind.
    player.setSpeed(100);
    for (AudioPlayer* p : {&plain, &player})
        p->setTime(2.f);
    output.pullInBlocks(24000, kBlock);
    plainOutput.pullInBlocks(24000, kBlock);

    // When the first part was played at 75 percent its 12000 frames differ by design, so the
    // comparison begins at the seek. Otherwise it covers the whole output.
    const auto from = static_cast<std::ptrdiff_t>(c.speedUntilSeek ? 12000 : 0);
    EXPECT_TRUE(std::equal(output.left.begin() + from, output.left.end(), plainOutput.left.begin() + from));
    EXPECT_TRUE(
        std::equal(output.right.begin() + from, output.right.end(), plainOutput.right.begin() + from));
    EXPECT_FLOAT_EQ(player.time(), plain.time());
}

INSTANTIATE_TEST_SUITE_P(Speeds, AudioSpeedPlainTest,
                         ::testing::Values(PlainCase{"speed never set", {}, std::nullopt},
                                           PlainCase{"set to 100", {100}, std::nullopt},
                                           PlainCase{
                                               "75 and back to 100 before playing", {75, 100}, std::nullopt},
                                           PlainCase{"played at 75, then back to 100 with a seek", {}, 75}));

class AudioSpeedLengthTest : public AudioSpeedTest, public ::testing::WithParamInterface<int>
{
};

TEST_P(AudioSpeedLengthTest, TheStretchedClipLastsItsLengthOverTheSpeed)
{
    constexpr double kSeconds = 3;
    // The expected length in output frames: 3 s at 50 percent is 144000 * 100 / 50 = 288000, and
    // at 125 percent it is 115200.
    const double ideal = kSeconds * kRate * 100 / GetParam();
    player.setClip(musicClip(kSeconds));
    player.setSpeed(GetParam());
    player.play();
    qint64 pulled = 0;
    // The limit of three times the expected length makes a player that never ends fail the test
    // instead of hanging it.
    while (player.isPlaying() && pulled < 3 * static_cast<qint64>(ideal)) {
        output.pull(kBlock);
        pulled += kBlock;
    }
    EXPECT_FALSE(player.isPlaying());
    // The player ends when the listener hears the end, 2400 frames after it was rendered, so the
    // latency is taken off. Half a percent is 1440 frames at 50 percent speed, more than the 240
    // of one block.
    EXPECT_NEAR(static_cast<double>(pulled - kLatency), ideal, 0.005 * ideal) << "the player's end";
    EXPECT_FLOAT_EQ(player.time(), static_cast<float>(kSeconds));
    // Searches backwards for the last sample that is not silent; its distance from the front is
    // the length of the audio itself, whatever the player reports.
    const auto audible =
        std::find_if(output.left.rbegin(), output.left.rend(), [](float s) { return s != 0.f; });
    EXPECT_NEAR(static_cast<double>(output.left.rend() - audible), ideal, 0.005 * ideal) << "the audio's end";
}

INSTANTIATE_TEST_SUITE_P(Percent, AudioSpeedLengthTest, ::testing::Values(50, 75, 125));

struct ClickCase
{
    const char* what;
    int speed;
    // Output seconds after which the speed changes to `speed`, from 100.
    std::optional<double> changeAfter;
    bool loop = false;
};

class AudioSpeedClickTest : public AudioSpeedTest, public ::testing::WithParamInterface<ClickCase>
{
};

// What the player says is heard is where the audio being heard comes from in the clip.
TEST_P(AudioSpeedClickTest, ThePlayersTimeIsTheSourceOfTheAudioHeard)
{
    const ClickCase& c = GetParam();
    player.setClip(clickClip(6));
    if (c.loop) {
        // The loop lasts 1.6 s, which is no multiple of the 0.5 s between clicks. A time that
        // ignored the jump would be 0.1 s off the clicks and fail the check below.
        ASSERT_TRUE(player.setLoop(1.f, 2.6f));
    }
    player.setSpeed(c.changeAfter ? 100 : c.speed);
    player.play();
    qint64 before = 0;
    if (c.changeAfter) {
        before = static_cast<qint64>(*c.changeAfter * kRate);
        output.pullInBlocks(before, kBlock);
        player.setSpeed(c.speed);
    }
    // Renders 4.5 s of clip time at any speed, for example 432000 frames at 50 percent. With the
    // 1.1 s played before a change this makes 5.6 s, still short of the clip's 6 s.
    output.pullInBlocks(static_cast<qint64>(4.5 * kRate * 100 / c.speed), kBlock);

    const std::vector<double> clicks = clicksIn(output.left, c.speed / 100.0);
    ASSERT_GE(clicks.size(), 6u);
    for (const double click : clicks) {
        output.hear(click);
        const double time = player.time();
        // Rounds the reported time to the nearest click of the clip and adds half a click, as the
        // centre of energy lies there: 1.752 s gives step 3, so 1.75 + 0.0005 s.
        const double nearest = kFirstClick +
                               kClickSpacing * std::round((time - kFirstClick) / kClickSpacing) +
                               static_cast<double>(kClickFrames) / 2 / kRate;
        EXPECT_NEAR(time, nearest, 0.005) << "click heard at output frame " << click;
    }
    if (c.loop) {
        // Playing straight on would also put each click in its place, so the loop must be seen to
        // have jumped.
        EXPECT_GE(player.loopJumpCount(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, AudioSpeedClickTest,
                         ::testing::Values(ClickCase{"50", 50, std::nullopt},
                                           ClickCase{"75", 75, std::nullopt},
                                           ClickCase{"100", 100, std::nullopt},
                                           ClickCase{"125", 125, std::nullopt},
                                           ClickCase{"75 from 100 while playing", 75, 1.1},
                                           ClickCase{"125 from 100 while playing", 125, 1.1},
                                           ClickCase{"75 in a loop", 75, std::nullopt, true}));

} // namespace
