// SPDX-License-Identifier: GPL-3.0-or-later
// Building the track play screen for a track of 2,000 lyric lines, 1,000 chords and 500
// timeline events (and 4x and 16x as many), as a screen load does: the screen's QML is made
// for a fresh controller in a 1280 x 720 window, the cues are built and the first frame is
// rendered (goal at 1x: at most 100 ms). The render includes reading the frame back, so the
// figure errs on the high side. ShownPlaying: frames 1/60 s apart through such a track with the
// screen's QML attached, every binding that a frame's changes reach included, drawing not; the
// slowest frame is reported beside the average.
#include "BenchGuiApp.h"
#include "TrackPlayBenchTrack.h"
#include "trackplay/TrackPlayScene.h"
#include "trackplay/TrackPlaySysController.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quavolin;

namespace {

// The engine and the 1280 x 720 window the screen is made in.
struct Stage
{
    Stage()
    {
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        component.loadUrl(TrackPlayScene::qmlUrl());
        window.resize(1280, 720);
        window.show();
    }

    // The screen's QML for `controller`, in the window; null, with the benchmark told, if it
    // cannot be made.
    std::unique_ptr<QObject> show(TrackPlaySysController& controller, benchmark::State& state)
    {
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(&controller)}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            state.SkipWithError(component.errorString().toUtf8().constData());
            return nullptr;
        }
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        return made;
    }

    FrameClock clock;
    Tags tags;
    QQmlEngine engine;
    QQuickWindow window;
    QQmlComponent component{&engine};
};

void finish(benchmark::State& state)
{
    state.counters["entries"] = double(bench::kEntries * state.range(0));
    state.SetComplexityN(state.range(0));
}

void ScreenBuild(benchmark::State& state)
{
    Stage stage;
    const TrackPlayConfig config = bench::trackConfig(int(state.range(0)));

    for (auto _ : state) {
        auto controller = std::make_unique<TrackPlaySysController>(
            TrackPlaySysController::Services{&stage.clock, &stage.tags, {}});
        std::unique_ptr<QObject> made = stage.show(*controller, state);
        if (!made)
            return;
        TrackPlayConfig copy = config;
        controller->cue()->build(copy, bench::kTrackLength, bench::tints());
        benchmark::DoNotOptimize(stage.window.grabWindow());

        state.PauseTiming();
        made.reset();
        controller.reset();
        state.ResumeTiming();
    }
    finish(state);
}

void ShownPlaying(benchmark::State& state)
{
    Stage stage;
    TrackPlaySysController controller(TrackPlaySysController::Services{&stage.clock, &stage.tags, {}});
    const std::unique_ptr<QObject> made = stage.show(controller, state);
    if (!made)
        return;
    TrackPlayConfig config = bench::trackConfig(int(state.range(0)));
    TrackPlayCueEngine& cue = *controller.cue();
    cue.build(config, bench::kTrackLength, bench::tints());
    constexpr float kFrame = 1.f / 60.f;
    float t = 0.f;
    QElapsedTimer clock;
    qint64 slowestNs = 0;
    for (auto _ : state) {
        clock.start();
        cue.stepPlaying(t, kFrame);
        cue.showTime(t);
        slowestNs = std::max(slowestNs, clock.nsecsElapsed());
        t += kFrame;
        // Played out, the track starts again, as after a scrub back to its start.
        if (t >= bench::kTrackLength) {
            t = 0.f;
            cue.resetAfterScrub(t);
        }
    }
    // A frame that takes long is a hitch the average hides.
    state.counters["slowest_us"] = double(slowestNs) / 1e3;
    finish(state);
}

} // namespace

BENCHMARK(ShownPlaying)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);
BENCHMARK(ScreenBuild)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    return bench::runInGuiApp(argc, argv);
}
