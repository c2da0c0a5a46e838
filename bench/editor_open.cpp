// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the track editor until every row model is filled, on a track of 2,000 lyric lines and
// on one that also holds 1,000 chords and 500 events, each against the floor of the same run:
// parsing the configuration text and building the rows' plain data alone (goal: within 3x).
#include "BenchRatioReporter.h"
#include "TrackPlayBenchTrack.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QCoreApplication>
#include <memory>

using namespace quavolin;

namespace {

// Builds the library entry that both benchmarks read. The configuration is stored as text, so
// parsing it is part of what each of them times.
TrackLibraryEntryInfo makeEntry(bool withChordsAndEvents)
{
    // The track play benchmarks' track, or its lyric lines alone.
    const TrackPlayConfig full = bench::trackConfig(1);
    TrackPlayConfig c = full;
    // Starting again from a default configuration leaves chords and events out. Only the name, the
    // lyric lines and their trigger times come over, and EditorOpen later expects 0 chord rows and
    // 0 event rows for this entry.
    if (!withChordsAndEvents) {
        c = TrackPlayConfig{};
        c.targName = full.targName;
        c.shouldShowLyrics = true;
        c.targLyricsActStrArr = full.targLyricsActStrArr;
        c.targLyricsTrigTimeArr = full.targLyricsTrigTimeArr;
    }
    TrackLibraryEntryInfo made;
    made.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    made.trackTypeName = c.targName;
    made.trackTypeTrackAudFileLoc = QStringLiteral("/music/long set.wav");
    made.trackTypeTrackQVTCContent =
        TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true);
    return made;
}

// The first call builds both entries, whichever one is asked for. They live until the program
// ends, so the returned reference stays valid across iterations.
const TrackLibraryEntryInfo& entry(bool withChordsAndEvents)
{
    static const TrackLibraryEntryInfo lyricsOnly = makeEntry(false);
    static const TrackLibraryEntryInfo all = makeEntry(true);
    return withChordsAndEvents ? all : lyricsOnly;
}

// The counters come from the fixture's constants, not from the rows themselves. EditorOpen
// compares its models with the same constants before it gets here.
void count(benchmark::State& state, bool withChordsAndEvents)
{
    state.counters["lyrics"] = double(bench::kLyricLines);
    state.counters["chords"] = withChordsAndEvents ? double(bench::kChords) : 0.0;
    state.counters["events"] = withChordsAndEvents ? double(bench::kEvents) : 0.0;
}

// Like the editor's rows, what this builds is let go of outside the timing.
void ParseAndRowData(benchmark::State& state, bool withChordsAndEvents)
{
    // Declared outside the loop so that each iteration's results outlive the timed part and can be
    // released while the clock is paused.
    std::optional<TrackPlayConfig> config;
    QList<TracPlLyrEdListRep> lyrics;
    QList<TracPlChordEvEdListRep> chords;
    QList<TracPlTimEvEdListRep> events;
    for (auto _ : state) {
        config = TrackPlayJSONConfConverter::ReadTrackPlayConfig(
            entry(withChordsAndEvents).trackTypeTrackQVTCContent);
        lyrics = TrackPlayConfEdLyricListModel::FromConfig(*config);
        chords = TrackPlayConfEdChordListModel::FromConfig(*config);
        events = TrackPlayConfEdTimEvListModel::FromConfig(*config);
        benchmark::DoNotOptimize(lyrics.data());
        // Emptying everything here also means the next iteration's assignments have no old rows to
        // free inside the timing.
        state.PauseTiming();
        config.reset();
        lyrics = {};
        chords = {};
        events = {};
        state.ResumeTiming();
    }
    count(state, withChordsAndEvents);
}

// Times the controller's construction together with the opening of the entry. The clock and tags
// are shared by all iterations and are declared first, so they outlive every editor that points to
// them.
void EditorOpen(benchmark::State& state, bool withChordsAndEvents)
{
    FrameClock clock;
    Tags tags;
    for (auto _ : state) {
        auto editor = std::make_unique<TrackPlayConfEdSysController>(
            TrackPlayConfEdSysController::Services{&clock, &tags, {}});
        editor->InitTrackPlayConfEd(entry(withChordsAndEvents));
        const int chords = withChordsAndEvents ? bench::kChords : 0;
        const int events = withChordsAndEvents ? bench::kEvents : 0;
        // An editor that filled too few rows would look fast and meet the ratio goal, so a wrong
        // count ends the benchmark with an error instead of a time.
        if (editor->lyricRows()->rowCount() != bench::kLyricLines ||
            editor->chordRows()->rowCount() != chords || editor->timEvRows()->rowCount() != events) {
            state.SkipWithError("the rows were not filled");
            return;
        }
        state.PauseTiming();
        // Without this explicit reset the editor would be destroyed at the end of the loop body,
        // inside the timing.
        editor.reset();
        state.ResumeTiming();
    }
    count(state, withChordsAndEvents);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Registers four benchmarks: the pass with false gives the plain names, the pass with true
    // adds the suffix. The names must match the strings in the ratio table below, and registration
    // has to come before the run.
    for (const bool all : {false, true}) {
        const std::string suffix = all ? "WithChordsAndEvents" : "";
        benchmark::RegisterBenchmark(("ParseAndRowData" + suffix).c_str(), ParseAndRowData, all)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("EditorOpen" + suffix).c_str(), EditorOpen, all)
            ->Unit(benchmark::kMillisecond);
    }
    // Each row names the measured benchmark, its floor and the largest ratio allowed: a floor of 4
    // ms allows 12 ms for opening.
    return BenchRatioReporter::runAll(
        argc, argv,
        {{"EditorOpen", "ParseAndRowData", 3.0},
         {"EditorOpenWithChordsAndEvents", "ParseAndRowDataWithChordsAndEvents", 3.0}});
}
