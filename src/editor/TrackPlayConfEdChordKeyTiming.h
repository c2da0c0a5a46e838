// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdChordListModel.h"
#include "editor/TrackPlayConfEdKeyTiming.h"
#include "editor/TrackPlayConfEdRowSelection.h"

#include <QObject>
#include <span>

namespace quavolin {

class TrackPlayConfEdPendChord;
class TrackPlayConfEdTimeNotifPopups;
class TrackPlayConfEdTransport;

// Timing chord rows from the keyboard, against the transport's time: Enter starts the selected
// chord now, Shift+Enter ends it now and selects the next, Left and Right nudge its start.
// Every stamp passes the same time checks as the popup; one that fails shows its notification
// and changes nothing.
//
// A chord is left open when Enter stamped its start and nothing has changed its times since.
// Enter on the row just below an open chord ends that chord just before the new start, so that
// chords played back to back are timed with one key press each.
class TrackPlayConfEdChordKeyTiming : public QObject
{
    Q_OBJECT
public:
    using Result = TrackPlayConfEdKeyTiming::Result;

    // Touching ranges overlap, so an open chord ends this much before the next one starts.
    static constexpr float kOpenEndGapSeconds = 0.01f;

    TrackPlayConfEdChordKeyTiming(TrackPlayConfEdTransport& transport, TrackPlayConfEdChordListModel& rows,
                                  const TrackPlayConfEdPendChord& pending,
                                  TrackPlayConfEdTimeNotifPopups& notifs, QObject* parent = nullptr);

    // 0 is none.
    [[nodiscard]] int selectedChordRowId() const { return m_selected.rowId(); }
    // An id that is no row's selects none.
    void SelectChordRow(int rowId);

    // `key` and `modifiers` as Qt gives them; Space and the keys left to others as for lyrics.
    Result Handle(int key, int modifiers);

signals:
    void selectedChordRowChanged();

private:
    struct Change
    {
        int rowId = 0;
        TracPlChordEvEdListRep row;
    };

    Result stampStart(int rowId, float now);
    Result stampEnd(int rowId, float now);
    Result nudgeStart(int rowId, int key, int modifiers);
    // Writes the changes when each passes the checks against the other rows as they would
    // then be; otherwise shows the first failure's notification and writes nothing.
    bool takeIfChecked(std::span<const Change> changes);
    [[nodiscard]] bool isLeftOpen(int rowId) const;

    TrackPlayConfEdTransport& m_transport;
    TrackPlayConfEdChordListModel& m_rows;
    const TrackPlayConfEdPendChord& m_pending;
    TrackPlayConfEdTimeNotifPopups& m_notifs;
    TrackPlayConfEdRowSelection m_selected;
    // The row Enter started last, as it left it; a row that no longer reads so is closed.
    Change m_open;
};

} // namespace quavolin
