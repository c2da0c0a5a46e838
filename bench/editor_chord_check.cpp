// SPDX-License-Identifier: GPL-3.0-or-later
// The time checks when a chord joins 1,000 others (goal: under 1 ms, one pass over the rows):
//  - Check: the checks alone over 1,000 timed rows.
//  - SubmitRejected: OK of the chord popup with a range that meets only the last row, so the
//    whole list is read and the notification shown.
//  - SubmitAccepted: OK with a range after every row; the row is appended (and removed again
//    so that every iteration meets 1,000).
#include "editor/TrackPlayConfEdChordListModel.h"
#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdPendChord.h"
#include "editor/TrackPlayConfEdTimeNotifPopups.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace quavolin;

namespace {

constexpr int kRows = 1000;

QList<TracPlChordEvEdListRep> chords()
{
    QList<TracPlChordEvEdListRep> rows;
    for (int i = 0; i < kRows; ++i)
        rows.append({QStringLiteral("Am7"), 3.f * float(i), 3.f * float(i) + 2.f});
    return rows;
}

void BM_Check(benchmark::State& state)
{
    std::vector<TrackPlayConfEdTimedRow> rows;
    for (int i = 0; i < kRows; ++i)
        rows.push_back({i + 1, 3.f * float(i), 3.f * float(i) + 2.f});
    for (auto _ : state)
        benchmark::DoNotOptimize(TrackPlayConfEdTimeChecks::check(3.f * kRows, 3.f * kRows + 2.f, 0, rows));
}
BENCHMARK(BM_Check);

struct Editor
{
    Editor() { rows.setRows(chords()); }

    void submit(const QString& start, const QString& end)
    {
        pending.AddNew(std::nullopt);
        pending.SetValue(TrackPlayConfEdPendNewChordEntValSetType::ChordStartTime, start, true);
        pending.SetValue(TrackPlayConfEdPendNewChordEntValSetType::ChordEndTime, end, true);
        benchmark::DoNotOptimize(pending.Submit());
    }

    TrackPlayConfEdChordListModel rows;
    TrackPlayConfEdContexPopups popups;
    TrackPlayConfEdTimeNotifPopups notifs{popups};
    TrackPlayConfEdPendChord pending{rows, popups, notifs};
};

void BM_SubmitRejected(benchmark::State& state)
{
    Editor ed;
    const QString start = QString::number(3 * (kRows - 1) + 1);
    const QString end = QString::number(3 * kRows);
    for (auto _ : state)
        ed.submit(start, end);
    if (ed.rows.rowCount() != kRows)
        state.SkipWithError("the overlapping chord was added");
}
BENCHMARK(BM_SubmitRejected)->Unit(benchmark::kMicrosecond);

void BM_SubmitAccepted(benchmark::State& state)
{
    Editor ed;
    const QString start = QString::number(3 * kRows);
    const QString end = QString::number(3 * kRows + 2);
    for (auto _ : state) {
        ed.submit(start, end);
        ed.rows.remove(ed.rows.idAt(kRows));
    }
}
BENCHMARK(BM_SubmitAccepted)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
