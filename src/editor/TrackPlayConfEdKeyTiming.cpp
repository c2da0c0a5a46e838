// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdKeyTiming.h"

#include "editor/TrackPlayConfEdLyricListModel.h"
#include "editor/TrackPlayConfEdTransport.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

// Turns key presses into times for lyric rows. Handle first offers the key to HandleTransport and,
// if that leaves it, applies it to the selected row, with setRowTime writing the new time to the
// model. The selection is kept as a row id and looked up again at each key. The transport and the
// rows are held by reference, so both must outlive this object.
TrackPlayConfEdKeyTiming::TrackPlayConfEdKeyTiming(TrackPlayConfEdTransport& transport,
                                                   TrackPlayConfEdLyricListModel& rows, QObject* parent)
    : QObject(parent), m_transport(transport), m_rows(rows), m_selected(rows)
{
    connect(&m_selected, &TrackPlayConfEdRowSelection::changed, this,
            &TrackPlayConfEdKeyTiming::selectedLyricRowChanged);
}

void TrackPlayConfEdKeyTiming::SelectLyricRow(int rowId)
{
    m_selected.Select(rowId);
}

std::optional<TrackPlayConfEdKeyTiming::Result>
TrackPlayConfEdKeyTiming::HandleTransport(TrackPlayConfEdTransport& transport, int key, int modifiers)
{
    // An empty Result is an answer, Unused, and ends Handle; nullopt at the end instead lets the
    // key go on to the rows.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !transport.isReady())
        return Result{};
    if (key == Qt::Key_Space) {
        transport.TrigTrackPlayPrevTogg();
        return Result{Outcome::Used};
    }
    return std::nullopt;
}

bool TrackPlayConfEdKeyTiming::isNudge(int key)
{
    return key == Qt::Key_Left || key == Qt::Key_Right;
}

// From 0.02, Left gives -0.03 and is held at 0; from 10, Shift with Right gives 10.5. The track
// length must not be negative, as std::clamp needs ordered bounds.
double TrackPlayConfEdKeyTiming::nudged(double was, int key, int modifiers, double trackLength)
{
    const double step = (modifiers & Qt::ShiftModifier) ? kShiftNudgeSeconds : kNudgeSeconds;
    // Whole milliseconds, so that nudged times read as typed ones ("1.05", not "1.0500001").
    const double moved = std::round((was + (key == Qt::Key_Left ? -step : step)) * 1000.0) / 1000.0;
    return std::clamp(moved, 0.0, trackLength);
}

TrackPlayConfEdKeyTiming::Result TrackPlayConfEdKeyTiming::Handle(int key, int modifiers)
{
    if (const std::optional<Result> shared = HandleTransport(m_transport, key, modifiers))
        return *shared;
    const int rowId = m_selected.rowId();
    const TracPlLyrEdListRep* row = m_rows.find(rowId);
    if (!row)
        return {};
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // The stamp uses the row id read before the selection moves, so the result names the
        // stamped row and not the next one.
        const Result stamped = setRowTime(rowId, m_transport.currTime());
        SelectLyricRow(m_rows.idAfter(rowId));
        return stamped;
    }
    if (!isNudge(key))
        return {};
    // A time text that cannot be read counts as 0, so Right then gives 0.05.
    const double was = TrackPlayConfEdTimeText::read(row->lyricTrigTime, 0.f).value_or(0.f);
    return setRowTime(rowId, nudged(was, key, modifiers, m_transport.trackLength()));
}

TrackPlayConfEdKeyTiming::Result TrackPlayConfEdKeyTiming::setRowTime(int rowId, double seconds)
{
    // The pointer is used unchecked because Handle has just found this row; another caller must
    // make sure of that too.
    const TracPlLyrEdListRep* row = m_rows.find(rowId);
    const QString time = TrackPlayConfEdTimeText::write(float(seconds));
    // A nudge against either end of the track changes nothing.
    if (time == row->lyricTrigTime)
        return {Outcome::Used, rowId};
    m_rows.update(rowId, {row->lyricText, time});
    return {Outcome::TimedRow, rowId};
}

} // namespace quavolin
