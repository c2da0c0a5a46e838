// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdChordKeyTiming.h"

#include "editor/TrackPlayConfEdPendChord.h"
#include "editor/TrackPlayConfEdTimeNotifPopups.h"
#include "editor/TrackPlayConfEdTransport.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"

#include <vector>

namespace quavolin {

namespace {

using Checks = TrackPlayConfEdTimeChecks;
using Outcome = TrackPlayConfEdKeyTiming::Outcome;

} // namespace

// A key press that times a chord becomes one of three edits, a stamped start, a stamped end or a
// nudged start, and all of them write through takeIfChecked, so no row is changed without the time
// checks. The transport, the rows, the pending state and the notifications are held by reference
// and must outlive this object. Selection changes are passed on as this class's own signal.
TrackPlayConfEdChordKeyTiming::TrackPlayConfEdChordKeyTiming(TrackPlayConfEdTransport& transport,
                                                             TrackPlayConfEdChordListModel& rows,
                                                             const TrackPlayConfEdPendChord& pending,
                                                             TrackPlayConfEdTimeNotifPopups& notifs,
                                                             QObject* parent)
    : QObject(parent), m_transport(transport), m_rows(rows), m_pending(pending), m_notifs(notifs),
      m_selected(rows)
{
    connect(&m_selected, &TrackPlayConfEdRowSelection::changed, this,
            &TrackPlayConfEdChordKeyTiming::selectedChordRowChanged);
}

void TrackPlayConfEdChordKeyTiming::SelectChordRow(int rowId)
{
    m_selected.Select(rowId);
}

TrackPlayConfEdChordKeyTiming::Result TrackPlayConfEdChordKeyTiming::Handle(int key, int modifiers)
{
    // Transport keys come first, so they work with no chord selected and while a popup or a
    // recording holds the rows.
    if (const std::optional<Result> shared =
            TrackPlayConfEdKeyTiming::HandleTransport(m_transport, key, modifiers))
        return *shared;
    // The chord popup, or a record button awaiting its end, holds the rows' times meanwhile.
    if (m_pending.isPendingNewChord() || m_pending.isCurrPendTimingButtonTimingChords())
        return {};
    // The selected id may be 0 or belong to no row. The three handlers below dereference find()
    // without testing it, so this check has to stay ahead of them.
    const int rowId = m_selected.rowId();
    if (!m_rows.find(rowId))
        return {};
    const auto now = float(m_transport.currTime());
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return (modifiers & Qt::ShiftModifier) ? stampEnd(rowId, now) : stampStart(rowId, now);
    if (TrackPlayConfEdKeyTiming::isNudge(key))
        return nudgeStart(rowId, key, modifiers);
    return {};
}

TrackPlayConfEdChordKeyTiming::Result TrackPlayConfEdChordKeyTiming::stampStart(int rowId, float now)
{
    const TracPlChordEvEdListRep& was = *m_rows.find(rowId);
    // The end stays unless the chord would then end before it starts; it keeps its length then
    // (a chord with none gets the span of a new one), so no stamp leaves a reversed range.
    const float length = was.eventChordTrigEndTime > was.eventChordTrigStartTime
                             ? was.eventChordTrigEndTime - was.eventChordTrigStartTime
                             : Checks::kEmptyEndSeconds - Checks::kEmptyStartSeconds;
    // A row at 10 to 14 stamped at 12 becomes 12 to 14. Stamped at 20 it keeps its length of 4 and
    // becomes 20 to 24. An end equal to now is moved as well, since the comparison is strict.
    const float end = was.eventChordTrigEndTime > now ? was.eventChordTrigEndTime : now + length;
    std::vector<Change> changes{{rowId, {was.eventChordActText, now, end}}};
    const int previousId = m_rows.idBefore(rowId);
    if (isLeftOpen(previousId)) {
        TracPlChordEvEdListRep closed = *m_rows.find(previousId);
        // With a new start at 8 the open chord above ends at 7.99.
        closed.eventChordTrigEndTime = now - kOpenEndGapSeconds;
        // The closed row goes in front, so that back() below is still the stamped row and a size
        // above 1 means a chord was closed.
        changes.insert(changes.begin(), {previousId, closed});
    }
    // The key counts as used though nothing was written. m_open is untouched, so the chord above
    // is still open for the next try.
    if (!takeIfChecked(changes))
        return {Outcome::Used, rowId};
    m_open = changes.back();
    return {Outcome::TimedRow, rowId, changes.size() > 1 ? previousId : 0};
}

TrackPlayConfEdChordKeyTiming::Result TrackPlayConfEdChordKeyTiming::stampEnd(int rowId, float now)
{
    TracPlChordEvEdListRep ended = *m_rows.find(rowId);
    ended.eventChordTrigEndTime = now;
    const Change change{rowId, ended};
    if (!takeIfChecked({&change, 1}))
        return {Outcome::Used, rowId};
    // isLeftOpen compares values, so an end stamped at exactly the remembered time would still
    // read as open. Forgetting the row here closes it in that case too.
    if (m_open.rowId == rowId)
        m_open = {};
    // The selection moves on only after an accepted end; a refused one leaves the same row
    // selected for another try.
    SelectChordRow(m_rows.idAfter(rowId));
    return {Outcome::TimedRow, rowId};
}

TrackPlayConfEdChordKeyTiming::Result TrackPlayConfEdChordKeyTiming::nudgeStart(int rowId, int key,
                                                                                int modifiers)
{
    const TracPlChordEvEdListRep& was = *m_rows.find(rowId);
    // This has to be read before the write: afterwards the row differs from m_open and would read
    // as closed.
    const bool wasOpen = isLeftOpen(rowId);
    TracPlChordEvEdListRep moved = was;
    // Only the start moves, so the chord grows or shrinks while its end stays. The result is held
    // to the track's length by nudged().
    moved.eventChordTrigStartTime = float(TrackPlayConfEdKeyTiming::nudged(
        was.eventChordTrigStartTime, key, modifiers, m_transport.trackLength()));
    // A nudge against either end of the track changes nothing.
    if (moved == was)
        return {Outcome::Used, rowId};
    const Change change{rowId, moved};
    if (!takeIfChecked({&change, 1}))
        return {Outcome::Used, rowId};
    // Correcting a start just stamped leaves the chord open.
    if (wasOpen)
        m_open = change;
    return {Outcome::TimedRow, rowId};
}

bool TrackPlayConfEdChordKeyTiming::takeIfChecked(std::span<const Change> changes)
{
    // The checks run on a copy of the ranges with every change already put in. If a chord at 5 to
    // 9 is open and the next is stamped at 8, the new one is compared with 5 to 7.99 and not with
    // the old 5 to 9.
    std::vector<TrackPlayConfEdTimedRow> timed = m_rows.timedRows();
    for (TrackPlayConfEdTimedRow& t : timed) {
        for (const Change& c : changes) {
            if (t.id == c.rowId)
                t = {c.rowId, c.row.eventChordTrigStartTime, c.row.eventChordTrigEndTime};
        }
    }
    // All changes are checked before the first is written, so a closed chord and the new start are
    // taken together or not at all.
    for (const Change& c : changes) {
        const TrackPlayConfEdTimeNotif notif =
            Checks::check(c.row.eventChordTrigStartTime, c.row.eventChordTrigEndTime, c.rowId, timed);
        if (notif != TrackPlayConfEdTimeNotif::None) {
            // Nothing to go back to: a key press has no popup.
            m_notifs.Show(notif, TrackPlayConfEdContexPopupType::Nothing);
            return false;
        }
    }
    for (const Change& c : changes)
        m_rows.update(c.rowId, c.row);
    return true;
}

bool TrackPlayConfEdChordKeyTiming::isLeftOpen(int rowId) const
{
    // The whole row is compared, chord text included, so an edit from elsewhere closes the chord
    // without having to tell this class. Exact float comparison works because m_open holds a copy
    // of the very values written.
    const TracPlChordEvEdListRep* row = m_rows.find(rowId);
    return row && m_open.rowId == rowId && *row == m_open.row;
}

} // namespace quavolin
