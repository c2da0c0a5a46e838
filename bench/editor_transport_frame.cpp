// SPDX-License-Identifier: GPL-3.0-or-later
// The editor transport's work in one frame once its clip is in the player, while playing, while
// scrubbing and while paused: its time per frame and the allocations it makes per frame, counted
// by this program's own operator new (the goal is none). The output's rendering, which runs on
// the audio thread in the app, is done between the frames and neither timed nor counted.
#include "BenchRatioReporter.h"
#include "core/AudioPlaySysController.h"
#include "core/GlobalStatics.h"
#include "editor/TrackPlayConfEdTransport.h"
#include "engine/AudioMixer.h"
#include "engine/SilentAudioOutput.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <utility>

namespace {

bool g_counting = false;
long long g_allocations = 0;

} // namespace

void* operator new(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void operator delete(void* p) noexcept
{
    std::free(p);
}

void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace quavolin;

namespace {

constexpr int kRate = 48000;
constexpr qint64 kFrameNs = 16'666'667;
constexpr double kStripWidth = 1280.0;

// A ten-minute clip in the editor's player, the transport ready over it.
struct Stage
{
    Stage()
    {
        GlobalStatics::targAudioPlaySysController = &players;
        auto clip = std::make_shared<AudioClip>(kRate, 2, qint64(600) * kRate);
        std::fill_n(clip->writableFrame(0), clip->capacityFrames() * 2, 0.f);
        clip->publishDecoded(clip->capacityFrames());
        clip->finishDecoding();
        transport.StartLoad({});
        players.SetTrackPlayConfEdAudSrc(std::move(clip));
        transport.Step();
    }
    ~Stage() { GlobalStatics::targAudioPlaySysController = nullptr; }

    // Frames before the measured ones.
    void settle(int frames)
    {
        for (int i = 0; i < frames; ++i) {
            nowNs += kFrameNs;
            output.advanceTo(nowNs);
            transport.Step();
        }
    }

    // One frame of the transport, timed and its allocations counted; the output renders before it.
    void frame(benchmark::State& state)
    {
        nowNs += kFrameNs;
        output.advanceTo(nowNs);
        const auto start = std::chrono::steady_clock::now();
        g_counting = true;
        transport.Step();
        g_counting = false;
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }

    qint64 nowNs = 0;
    AudioMixer mixer{kRate, [this] { return nowNs; }};
    SilentAudioOutput output{mixer, 0.05};
    AudioPlaySysController players{mixer};
    TrackPlayConfEdTransport transport;
};

void report(benchmark::State& state, long long frames)
{
    state.counters["allocs_per_frame"] = frames ? double(g_allocations) / double(frames) : 0.0;
    g_allocations = 0;
}

void Playing(benchmark::State& state)
{
    Stage stage;
    stage.transport.TrigTrackPlayPrevTogg();
    // The first frames after play settle the player's start.
    stage.settle(10);
    long long frames = 0;
    for (auto _ : state) {
        stage.frame(state);
        ++frames;
        if (!stage.transport.isPlayingTrackPlayPreview()) {
            state.PauseTiming();
            stage.transport.TrigTrackPlayPrevTogg();
            state.ResumeTiming();
        }
    }
    report(state, frames);
}

void Scrubbing(benchmark::State& state)
{
    Stage stage;
    stage.transport.TrigTrackPlayPrevTogg();
    stage.transport.SetScrubPlayHeadActivated(true);
    stage.settle(1);
    long long frames = 0;
    for (auto _ : state) {
        stage.transport.ScrubTo(double(frames % 1280), kStripWidth);
        stage.frame(state);
        ++frames;
    }
    report(state, frames);
}

void Paused(benchmark::State& state)
{
    Stage stage;
    stage.settle(1);
    long long frames = 0;
    for (auto _ : state) {
        stage.frame(state);
        ++frames;
    }
    report(state, frames);
}

} // namespace

BENCHMARK(Playing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Scrubbing)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(Paused)->UseManualTime()->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    // A counter that misses allocations would report a clean zero.
    g_counting = true;
    int* volatile probe = new int(0);
    delete probe;
    g_counting = false;
    if (std::exchange(g_allocations, 0) != 1) {
        std::fprintf(stderr, "the allocation counter does not see this program's allocations\n");
        return 1;
    }
    QCoreApplication app(argc, argv);
    return BenchRatioReporter::runAll(argc, argv, {});
}
