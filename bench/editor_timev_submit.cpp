// SPDX-License-Identifier: GPL-3.0-or-later
// Adding the 501st timeline event, a region checked against 500 others, through the details
// popup's operations (goal: well under 1 ms), next to the bare region check over the same rows.
#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdPendTimEv.h"

#include <benchmark/benchmark.h>

using namespace quavolin;

namespace {

constexpr int kEvents = 500;
// Regions start 7.3 s apart and last 3.1 s, which leaves a gap of 4.2 s after each one for a new
// region to fit in.
constexpr float kSpacing = 7.3f;

QList<TracPlTimEvEdListRep> regions()
{
    QList<TracPlTimEvEdListRep> rows;
    for (int i = 0; i < kEvents; ++i) {
        TracPlTimEvEdListRep row;
        row.eventDurationType = TrackPlayTimelineEventDurationType::Region;
        row.eventRegDurTypeTrigStartTime = kSpacing * float(i);
        row.eventRegDurTypeTrigEndTime = kSpacing * float(i) + 3.1f;
        row.eventLandmarkMainTypeNoteColor = QStringLiteral("(HC)HCRed");
        rows.append(row);
    }
    return rows;
}

// Each iteration runs the popup's whole sequence: a new entry, the switch to editing, the duration
// type, both times, the submit and finally the removal. All of it is timed.
void BM_AddThe501stRegion(benchmark::State& state)
{
    using ValSet = TrackPlayConfEdPendNewTimEvValSetType;
    using Main = TrackPlayTimelineEventMainType;
    using Duration = TrackPlayTimelineEventDurationType;
    using LyricAlt = TrackPlayTimelineEventLyricAltRepType;
    TrackPlayConfEdTimEvListModel rows;
    rows.setRows(regions());
    TrackPlayConfEdContexPopups popups;
    // The callbacks are inert: the first returns an empty optional and the other two do nothing.
    TrackPlayConfEdPendTimEv pend(rows, popups,
                                  {[] { return std::optional<float>(); }, [] {}, [](auto, auto) {}});
    // Between the last two regions, so every one of them is compared.
    const QString start = QString::number(kSpacing * (kEvents - 2) + 4.f);
    // With 500 regions the new one runs from 3639.4 to 3640.4. Region 498 ends at 3638.5 and
    // region 499 starts at 3642.7, so it overlaps neither.
    const QString end = QString::number(kSpacing * (kEvents - 2) + 5.f);
    for (auto _ : state) {
        pend.AddNewPendingTimelineEventEntry(std::nullopt);
        pend.ChangePendTimEvPopToEdit();
        pend.SetCurrPendTimelineEventValue(ValSet::EventDurationType, Main::OnlyLandmark, Duration::Region,
                                           {}, LyricAlt::None, true);
        pend.SetCurrPendTimelineEventValue(ValSet::EventRegDurTypeTrigStartTime, Main::OnlyLandmark,
                                           Duration::Region, start, LyricAlt::None, true);
        pend.SetCurrPendTimelineEventValue(ValSet::EventRegDurTypeTrigEndTime, Main::OnlyLandmark,
                                           Duration::Region, end, LyricAlt::None, true);
        pend.SubmitPendingTimelineEventEntry();
        // A refused region would leave 500 rows, and the time would then be that of a rejection
        // rather than of an addition.
        if (rows.rowCount() != kEvents + 1) {
            state.SkipWithError("the region was refused");
            break;
        }
        // Brings the list back to 500 rows, since the check above expects exactly 501 after every
        // submit.
        pend.RemoveTimelineEventEntry(rows.idAt(kEvents));
    }
}
BENCHMARK(BM_AddThe501stRegion)->Unit(benchmark::kMicrosecond);

// The spans repeat the times from regions() and are built once, outside the timing. Their ids run
// from 1 to 500, so the 0 passed to the check matches none of them.
void BM_RegionCheckAlone(benchmark::State& state)
{
    QList<TrackPlayConfEdTimedRow> spans;
    for (int i = 0; i < kEvents; ++i)
        spans.append({i + 1, kSpacing * float(i), kSpacing * float(i) + 3.1f});
    // The same 3639.4 as in the popup benchmark, but passed as a number, with no text to convert.
    const float start = kSpacing * (kEvents - 2) + 4.f;
    for (auto _ : state)
        benchmark::DoNotOptimize(TrackPlayConfEdTimeChecks::check(start, start + 1.f, 0, spans));
}
BENCHMARK(BM_RegionCheckAlone)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
