// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform under the editor's transport: the peak envelope of a 10-minute stereo track against
// a bare min/max pass over the same decoded samples.
#include "BenchAudioFixture.h"
#include "BenchRatioReporter.h"
#include "engine/AudioClip.h"
#include "engine/AudioPeakEnvelopeBuilder.h"

#include <QCoreApplication>
#include <algorithm>
#include <memory>

using namespace quavolin;

namespace {

constexpr qint64 kFrames = qint64(600) * bench::kFixtureRate;
// A wide strip: one bucket per pixel of a 1280-pixel window at twice the device scale.
constexpr int kBuckets = 2560;

const AudioClip& tenMinuteClip()
{
    static const std::shared_ptr<AudioClip> clip = [] {
        auto made = std::make_shared<AudioClip>(bench::kFixtureRate, bench::kFixtureChannels, kFrames);
        for (qint64 frame = 0; frame < kFrames; ++frame)
            for (int ch = 0; ch < bench::kFixtureChannels; ++ch)
                made->writableFrame(frame)[ch] = bench::fixtureSampleAt(frame, ch);
        made->publishDecoded(kFrames);
        made->finishDecoding();
        return made;
    }();
    return *clip;
}

std::shared_ptr<const AudioClip> sharedClip()
{
    // The builder holds the clip it works on; the fixture lives for the whole program.
    return {std::shared_ptr<const AudioClip>{}, &tenMinuteClip()};
}

void BM_BareMinMaxPass(benchmark::State& state)
{
    const AudioClip& clip = tenMinuteClip();
    const float* const begin = clip.data();
    const float* const end = begin + clip.frames() * clip.channels();
    for (auto _ : state) {
        float low = *begin, high = *begin;
        for (const float* at = begin; at != end; ++at) {
            low = std::min(low, *at);
            high = std::max(high, *at);
        }
        benchmark::DoNotOptimize(low);
        benchmark::DoNotOptimize(high);
    }
}
BENCHMARK(BM_BareMinMaxPass)->Unit(benchmark::kMillisecond);

// From the request until the whole envelope has reached the GUI thread.
void BM_PeakEnvelopeTenMinuteStereo(benchmark::State& state)
{
    const auto clip = sharedClip();
    AudioPeakEnvelopeBuilder builder;
    builder.setBucketCount(kBuckets);
    for (auto _ : state) {
        builder.setClip(clip);
        while (builder.isBuilding())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(builder.envelope().maxAt(kBuckets - 1));
    }
}
BENCHMARK(BM_PeakEnvelopeTenMinuteStereo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchRatioReporter::runAll(argc, argv,
                                      {{"BM_PeakEnvelopeTenMinuteStereo", "BM_BareMinMaxPass", 2.0}});
}
