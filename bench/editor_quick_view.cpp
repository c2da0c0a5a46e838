// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's timeline quick view rebuilt for an hour's track of 2,000 lyric lines, 1,000
// chords and 500 timeline events (and 4x as many), as the frame after a change does it: the
// marks built from the editor's rows and the view painted into a 1280 x 40 image. Goal at 1x:
// within one 60 fps frame, 16 ms; the share of that frame is printed after the run.
#include "BenchGuiApp.h"
#include "TrackPlayBenchTrack.h"
#include "core/AudioPlaySysController.h"
#include "core/GlobalStatics.h"
#include "editor/TrackPlayConfEdQuickView.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "engine/AudioMixer.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>

using namespace quavolin;

namespace {

constexpr double kFrameMs = 16;
// The mean rebuild of each scale, for the report against the frame.
std::map<int, double> meanMs;

void QuickViewRebuild(benchmark::State& state)
{
    const int scale = int(state.range(0));
    GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
    GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
    AudioMixer mixer(48000);
    AudioPlaySysController players(mixer);
    GlobalStatics::targAudioPlaySysController = &players;
    FrameClock clock;
    Tags tags;
    TrackPlayConfEdSysController editor({&clock, &tags, QString()});
    TrackLibraryEntryInfo entry;
    entry.trackTypeName = QStringLiteral("Long set");
    entry.trackTypeTrackAudFileLoc = QStringLiteral("/bench/long.wav");
    entry.trackTypeTrackQVTCContent =
        TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(bench::trackConfig(scale), false);
    editor.InitTrackPlayConfEd(entry);
    // Opening empties the editor's player for the track's own audio; with no loader here, a
    // silent clip of the track's length stands in for it: only its length matters.
    constexpr int rate = 100;
    const auto frames = qint64(bench::kTrackLength) * rate;
    auto clip = std::make_shared<AudioClip>(rate, 1, frames);
    std::fill_n(clip->writableFrame(0), frames, 0.f);
    clip->publishDecoded(frames);
    clip->finishDecoding();
    players.SetTrackPlayConfEdAudSrc(std::move(clip));
    clock.step(1.f / 60);
    if (editor.quickViewMarks().lyrics.size() != bench::kLyricLines * scale) {
        state.SkipWithError("the editor did not open the track");
        return;
    }

    TrackPlayConfEdQuickView view;
    view.setController(&editor);
    view.setSize({1280, 40});
    QImage image(1280, 40, QImage::Format_ARGB32_Premultiplied);
    QElapsedTimer timer;
    qint64 totalNs = 0;
    for (auto _ : state) {
        timer.start();
        editor.RefreshTimTransQuickVisRep();
        clock.step(1.f / 60);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        view.paint(&painter);
        painter.end();
        totalNs += timer.nsecsElapsed();
        benchmark::DoNotOptimize(image.constBits());
    }
    meanMs[scale] = double(totalNs) / 1e6 / double(state.iterations());
    state.counters["entries"] = double(bench::kEntries * scale);
    GlobalStatics::targAudioPlaySysController = nullptr;
}

} // namespace

BENCHMARK(QuickViewRebuild)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (const int failed = bench::runInGuiApp(argc, argv))
        return failed;
    for (const auto& [scale, ms] : meanMs) {
        std::printf("quick-view rebuild at %dx: %.3f ms, %.1f %% of a 16 ms frame", scale, ms,
                    100 * ms / kFrameMs);
        if (scale == 1)
            std::printf(" (goal: within it): %s", ms <= kFrameMs ? "met" : "MISSED");
        std::printf("\n");
    }
    return 0;
}
