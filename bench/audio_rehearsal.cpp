// SPDX-License-Identifier: GPL-3.0-or-later
// The rehearsal tools' cost on the audio thread, against the mixer driven offline in the output's
// 5 ms blocks at 48 kHz:
// - the stretcher at 75 %: CPU per second of audio, in its label (goal under 5 % of one core);
// - a loop's added cost per block, seams included, against a block without one (goal within 2 %);
// - a speed change: the block that takes it pays the stretcher's priming in one burst; what the
//   listener waits is that block's tick (at most 5 ms), the burst, half the crossfade and the
//   output's buffer (about 51 ms, see the audio notes): its label adds them up (goal
//   under 100 ms).
#include "BenchAudioFixture.h"
#include "BenchRatioReporter.h"
#include "engine/AudioCrossfade.h"
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"

#include <QCoreApplication>
#include <chrono>
#include <memory>
#include <vector>

using namespace quavolin;

namespace {

constexpr int kRate = 48000;
constexpr qint64 kBlock = 240;
constexpr double kOutputBufferMs = 51;

std::shared_ptr<AudioClip> fixtureClip(double seconds)
{
    const auto frames = static_cast<qint64>(seconds * kRate);
    auto clip = std::make_shared<AudioClip>(kRate, bench::kFixtureChannels, frames);
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < bench::kFixtureChannels; ++c)
            clip->writableFrame(i)[c] = bench::fixtureSampleAt(i, c);
    clip->publishDecoded(frames);
    clip->finishDecoding();
    return clip;
}

const std::shared_ptr<AudioClip>& sharedClip()
{
    static const auto clip = fixtureClip(30);
    return clip;
}

struct Rig
{
    AudioMixer mixer{kRate};
    AudioPlayer player{mixer};
    std::vector<float> block = std::vector<float>(kBlock * AudioMixer::kChannels);

    Rig()
    {
        player.setClip(sharedClip());
        player.play();
    }
    void render() { mixer.render(block.data(), kBlock); }
    // Starts over every two seconds, so the clip's data in use stays alike with and without a loop.
    void keepPlaying()
    {
        if (!player.isPlaying() || mixer.renderedFrames() % (2 * kRate) < kBlock) {
            player.setTime(0.f);
            player.play();
        }
    }
};

void BM_StretcherSecondAt75(benchmark::State& state)
{
    Rig rig;
    rig.player.setSpeed(75);
    double seconds = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (qint64 done = 0; done < kRate; done += kBlock)
            rig.render();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        rig.keepPlaying();
    }
    // One second of audio per iteration.
    state.SetLabel(QStringLiteral("%1 % of a core")
                       .arg(100 * seconds / static_cast<double>(state.iterations()), 0, 'f', 2)
                       .toStdString());
}

void mixerBlock(benchmark::State& state, bool loop)
{
    Rig rig;
    if (loop)
        rig.player.setLoop(0.f, 1.9f);
    for (auto _ : state) {
        rig.render();
        benchmark::DoNotOptimize(rig.block.data());
        rig.keepPlaying();
    }
}

void BM_MixerBlock(benchmark::State& state)
{
    mixerBlock(state, false);
}

void BM_MixerBlockWithLoop(benchmark::State& state)
{
    mixerBlock(state, true);
}

void BM_SpeedChangeBlock(benchmark::State& state)
{
    Rig rig;
    int speed = 100;
    double burstMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 10; ++i)
            rig.render();
        rig.keepPlaying();
        speed = speed == 75 ? 125 : 75;
        rig.player.setSpeed(speed);
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        rig.render();
        burstMs +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const double burst = burstMs / static_cast<double>(state.iterations());
    state.SetLabel(QStringLiteral("%1 ms from the change to hearing it")
                       .arg(5.0 + burst + AudioCrossfade::kSeconds * 1000 / 2 + kOutputBufferMs, 0, 'f', 1)
                       .toStdString());
}

} // namespace

BENCHMARK(BM_StretcherSecondAt75)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MixerBlock)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_MixerBlockWithLoop)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_SpeedChangeBlock)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchRatioReporter::runAll(argc, argv, {{"BM_MixerBlockWithLoop", "BM_MixerBlock", 1.02}});
}
