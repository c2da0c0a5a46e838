// SPDX-License-Identifier: GPL-3.0-or-later
// Building the track play screen for a track of 2,000 lyric lines, 1,000 chords and 500
// timeline events (and 4x and 16x as many), as a screen load does: the screen's QML is made
// for a fresh controller in a 1280 x 720 window, the cues are built and the first frame is
// rendered (goal at 1x: at most 100 ms). The render includes reading the frame back, so the
// figure errs on the high side.
#include "TrackPlayBenchTrack.h"
#include "trackplay/TrackPlayScene.h"
#include "trackplay/TrackPlaySysController.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <benchmark/benchmark.h>
#include <memory>

using namespace quavolin;

namespace {

void ScreenBuild(benchmark::State& state)
{
    FrameClock clock;
    Tags tags;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    QQmlComponent component(&engine, TrackPlayScene::qmlUrl());
    const TrackPlayConfig config = bench::trackConfig(int(state.range(0)));

    for (auto _ : state) {
        auto controller =
            std::make_unique<TrackPlaySysController>(TrackPlaySysController::Services{&clock, &tags, {}});
        std::unique_ptr<QObject> made(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(controller.get())}}));
        auto* root = qobject_cast<QQuickItem*>(made.get());
        if (!root) {
            state.SkipWithError(component.errorString().toUtf8().constData());
            return;
        }
        root->setParentItem(window.contentItem());
        root->setSize(window.size());
        TrackPlayConfig copy = config;
        controller->cue()->build(copy, bench::kTrackLength, bench::tints());
        benchmark::DoNotOptimize(window.grabWindow());

        state.PauseTiming();
        made.reset();
        controller.reset();
        state.ResumeTiming();
    }
    state.counters["entries"] = double(bench::kEntries * state.range(0));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(ScreenBuild)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
