// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdKeyTiming.h"

#include "editor/TrackPlayConfEdLyricListModel.h"
#include "editor/TrackPlayConfEdTransport.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

TrackPlayConfEdKeyTiming::TrackPlayConfEdKeyTiming(TrackPlayConfEdTransport& transport,
                                                   TrackPlayConfEdLyricListModel& rows, QObject* parent)
    : QObject(parent), m_transport(transport), m_rows(rows)
{
    const auto dropGone = [this] {
        if (!m_rows.find(m_selectedLyricRowId))
            SelectLyricRow(0);
    };
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, dropGone);
    connect(&m_rows, &QAbstractItemModel::modelReset, this, dropGone);
}

void TrackPlayConfEdKeyTiming::SelectLyricRow(int rowId)
{
    const int selected = m_rows.find(rowId) ? rowId : 0;
    if (selected == m_selectedLyricRowId)
        return;
    m_selectedLyricRowId = selected;
    emit selectedLyricRowChanged();
}

TrackPlayConfEdKeyTiming::Result TrackPlayConfEdKeyTiming::Handle(int key, int modifiers)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) || !m_transport.isReady())
        return {};
    if (key == Qt::Key_Space) {
        m_transport.TrigTrackPlayPrevTogg();
        return {Outcome::Used};
    }
    const TracPlLyrEdListRep* row = m_rows.find(m_selectedLyricRowId);
    if (!row)
        return {};
    const int rowId = m_selectedLyricRowId;
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        const Result stamped = setRowTime(rowId, m_transport.currTime());
        SelectLyricRow(rowAfter(rowId));
        return stamped;
    }
    if (key != Qt::Key_Left && key != Qt::Key_Right)
        return {};
    const double step = (modifiers & Qt::ShiftModifier) ? kShiftNudgeSeconds : kNudgeSeconds;
    const double was = TrackPlayConfEdTimeText::read(row->lyricTrigTime, 0.f).value_or(0.f);
    // Whole milliseconds, so that nudged times read as typed ones ("1.05", not "1.0500001").
    const double nudged = std::round((was + (key == Qt::Key_Left ? -step : step)) * 1000.0) / 1000.0;
    return setRowTime(rowId, std::clamp(nudged, 0.0, m_transport.trackLength()));
}

TrackPlayConfEdKeyTiming::Result TrackPlayConfEdKeyTiming::setRowTime(int rowId, double seconds)
{
    const TracPlLyrEdListRep* row = m_rows.find(rowId);
    const QString time = TrackPlayConfEdTimeText::write(float(seconds));
    // A nudge against either end of the track changes nothing.
    if (time == row->lyricTrigTime)
        return {Outcome::Used, rowId};
    m_rows.update(rowId, {row->lyricText, time});
    return {Outcome::TimedRow, rowId};
}

int TrackPlayConfEdKeyTiming::rowAfter(int rowId) const
{
    const int count = m_rows.rowCount();
    for (int i = 0; i + 1 < count; ++i) {
        if (m_rows.idAt(i) == rowId)
            return m_rows.idAt(i + 1);
    }
    return 0;
}

} // namespace quavolin
