// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the track editor on a track of 2,000 lyric lines until every row model is filled,
// against the floor of the same run: parsing the configuration text and building the rows'
// plain data alone (goal: within 3x).
#include "BenchRatioReporter.h"
#include "TrackPlayBenchTrack.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QCoreApplication>
#include <memory>

using namespace quavolin;

namespace {

const TrackLibraryEntryInfo& entry()
{
    static const TrackLibraryEntryInfo e = [] {
        // The track play benchmarks' lyric lines, alone.
        const TrackPlayConfig full = bench::trackConfig(1);
        TrackPlayConfig c;
        c.targName = full.targName;
        c.shouldShowLyrics = true;
        c.targLyricsActStrArr = full.targLyricsActStrArr;
        c.targLyricsTrigTimeArr = full.targLyricsTrigTimeArr;
        TrackLibraryEntryInfo made;
        made.mainTrackLibEntInfType = TrackLibEntInfType::Track;
        made.trackTypeName = c.targName;
        made.trackTypeTrackAudFileLoc = QStringLiteral("/music/long set.wav");
        made.trackTypeTrackQVTCContent =
            TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true);
        return made;
    }();
    return e;
}

// Like the editor's rows, what this builds is let go of outside the timing.
void ParseAndRowData(benchmark::State& state)
{
    std::optional<TrackPlayConfig> config;
    QList<TracPlLyrEdListRep> lyrics;
    QList<TracPlChordEvEdListRep> chords;
    QList<TracPlTimEvEdListRep> events;
    for (auto _ : state) {
        config = TrackPlayJSONConfConverter::ReadTrackPlayConfig(entry().trackTypeTrackQVTCContent);
        lyrics = TrackPlayConfEdLyricListModel::FromConfig(*config);
        chords = TrackPlayConfEdChordListModel::FromConfig(*config);
        events = TrackPlayConfEdTimEvListModel::FromConfig(*config);
        benchmark::DoNotOptimize(lyrics.data());
        state.PauseTiming();
        config.reset();
        lyrics = {};
        chords = {};
        events = {};
        state.ResumeTiming();
    }
    state.counters["lyrics"] = double(bench::kLyricLines);
}

void EditorOpen(benchmark::State& state)
{
    FrameClock clock;
    Tags tags;
    for (auto _ : state) {
        auto editor = std::make_unique<TrackPlayConfEdSysController>(
            TrackPlayConfEdSysController::Services{&clock, &tags, {}});
        editor->InitTrackPlayConfEd(entry());
        if (editor->lyricRows()->rowCount() != bench::kLyricLines) {
            state.SkipWithError("the lyric rows were not filled");
            return;
        }
        state.PauseTiming();
        editor.reset();
        state.ResumeTiming();
    }
    state.counters["lyrics"] = double(bench::kLyricLines);
}

} // namespace

BENCHMARK(ParseAndRowData)->Unit(benchmark::kMillisecond);
BENCHMARK(EditorOpen)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return BenchRatioReporter::runAll(argc, argv, {{"EditorOpen", "ParseAndRowData", 3.0}});
}
