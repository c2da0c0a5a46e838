// SPDX-License-Identifier: GPL-3.0-or-later
// The track play screen's per-frame cue step without any view attached, for a track of 2,000
// lyric lines, 1,000 chords and 500 timeline events (1x) and 4x and 16x as many:
//  - Unchanged: frames at a time that changes no shown value; counts heap allocations and
//    change notifications per frame (both should be 0).
//  - Playing: frames 1/60 s apart through the track; time per frame and notifications per frame.
//  - Build: building the cues for such a track (goal at 1x: at most 100 ms).
#include "TrackPlayBenchTrack.h"
#include "trackplay/TrackPlayCueEngine.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

// Every allocation of the program passes here, so a benchmark can count those of its frames:
// operator new for C++ objects, and malloc and its kin for Qt's containers and strings, which
// do not go through operator new. (The sanitizers bring their own malloc; there only operator
// new is counted.)
namespace {
std::atomic<long long> g_allocations{0};
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);

void* malloc(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t n, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
}
#endif

void* operator new(std::size_t size)
{
#if defined(__SANITIZE_ADDRESS__)
    g_allocations.fetch_add(1, std::memory_order_relaxed);
#endif
    // Counted by malloc.
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size)
{
    return operator new(size);
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}

using namespace quavolin;

namespace {

constexpr float kFrame = 1.f / 60.f;

// Counts every change notification of the engine and its lists.
class NotificationCount
{
public:
    explicit NotificationCount(TrackPlayCueEngine& e)
    {
        const auto hit = [this] { ++count; };
        for (auto signal :
             {&TrackPlayCueEngine::progressChanged, &TrackPlayCueEngine::visDivFillChanged,
              &TrackPlayCueEngine::lyricScrollPosChanged, &TrackPlayCueEngine::chordGradOvAlphaChanged,
              &TrackPlayCueEngine::lyricTextColorChanged, &TrackPlayCueEngine::currTimeTextChanged,
              &TrackPlayCueEngine::currLyricArrIndChanged, &TrackPlayCueEngine::chordFocusIndexChanged})
            QObject::connect(&e, signal, hit);
        for (QAbstractItemModel* m :
             std::initializer_list<QAbstractItemModel*>{e.lyricLines(), e.chordGroups(), e.markers()})
            QObject::connect(m, &QAbstractItemModel::dataChanged, hit);
    }
    long long count = 0;
};

struct Built
{
    explicit Built(int scale) : config(bench::trackConfig(scale))
    {
        engine.build(config, bench::kTrackLength, bench::tints());
    }
    TrackPlayConfig config;
    TrackPlayCueEngine engine;
};

void frame(TrackPlayCueEngine& engine, float t)
{
    engine.stepPlaying(t, kFrame);
    engine.showTime(t);
}

void reportPerFrame(benchmark::State& state, long long allocations, long long notifications)
{
    const auto frames = double(state.iterations());
    state.counters["allocs/frame"] = double(allocations) / frames;
    state.counters["notifies/frame"] = double(notifications) / frames;
    state.counters["entries"] = double(bench::kEntries * state.range(0));
    state.SetComplexityN(state.range(0));
}

void Unchanged(benchmark::State& state)
{
    Built b(int(state.range(0)));
    // Into the track, with a region tinting and a chord sounding, until everything has settled.
    const float t = bench::kTrackLength * 0.4f + 0.01f;
    b.engine.resetAfterScrub(t);
    for (int i = 0; i < 600; ++i)
        frame(b.engine, t);
    NotificationCount notified(b.engine);
    const long long before = g_allocations.load();
    for (auto _ : state)
        frame(b.engine, t);
    reportPerFrame(state, g_allocations.load() - before, notified.count);
}

void Playing(benchmark::State& state)
{
    Built b(int(state.range(0)));
    NotificationCount notified(b.engine);
    float t = 0.f;
    long long allocations = 0;
    for (auto _ : state) {
        const long long before = g_allocations.load(std::memory_order_relaxed);
        frame(b.engine, t);
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        t += kFrame;
        if (t >= bench::kTrackLength) {
            t = 0.f;
            b.engine.resetAfterScrub(t);
        }
    }
    reportPerFrame(state, allocations, notified.count);
}

void Build(benchmark::State& state)
{
    const TrackPlayConfig config = bench::trackConfig(int(state.range(0)));
    for (auto _ : state) {
        TrackPlayConfig copy = config;
        TrackPlayCueEngine engine;
        engine.build(copy, bench::kTrackLength, bench::tints());
        benchmark::DoNotOptimize(engine.markers()->rowCount());
    }
    state.counters["entries"] = double(bench::kEntries * state.range(0));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(Unchanged)->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN);
BENCHMARK(Playing)->Arg(1)->Arg(4)->Arg(16)->Complexity(benchmark::oN);
BENCHMARK(Build)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

BENCHMARK_MAIN();
