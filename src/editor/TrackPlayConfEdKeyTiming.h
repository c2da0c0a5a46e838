// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowSelection.h"

#include <QObject>
#include <optional>

namespace quavolin {

class TrackPlayConfEdLyricListModel;
class TrackPlayConfEdTransport;

// Timing lyric rows from the keyboard while the track plays: Space plays or pauses, Enter
// stamps the selected row with the transport's time and selects the next row, Left and Right
// nudge the selected row earlier or later. Rows are held by id, so a row deleted meanwhile is
// never the one timed.
class TrackPlayConfEdKeyTiming : public QObject
{
    Q_OBJECT
public:
    static constexpr double kNudgeSeconds = 0.05;
    static constexpr double kShiftNudgeSeconds = 0.5;

    TrackPlayConfEdKeyTiming(TrackPlayConfEdTransport& transport, TrackPlayConfEdLyricListModel& rows,
                             QObject* parent = nullptr);

    // 0 is none.
    [[nodiscard]] int selectedLyricRowId() const { return m_selected.rowId(); }
    // An id that is no row's selects none.
    void SelectLyricRow(int rowId);

    enum class Outcome
    {
        Unused,
        Used,
        // A row's time changed; rowId says which.
        TimedRow
    };
    struct Result
    {
        Outcome outcome = Outcome::Unused;
        int rowId = 0;
        // Another row that the same key press timed, 0 for none.
        int alsoTimedRowId = 0;
    };
    // `key` and `modifiers` as Qt gives them. Keys with Ctrl, Alt or Meta are left to others.
    Result Handle(int key, int modifiers);

    // What every section's keys share: nothing until the transport is ready, keys with Ctrl,
    // Alt or Meta left to others, Space playing or pausing. None when the key is for the rows.
    [[nodiscard]] static std::optional<Result> HandleTransport(TrackPlayConfEdTransport& transport, int key,
                                                               int modifiers);
    // Left and Right nudge; `nudged` is `was` moved by one, kept within the track.
    [[nodiscard]] static bool isNudge(int key);
    [[nodiscard]] static double nudged(double was, int key, int modifiers, double trackLength);

signals:
    void selectedLyricRowChanged();

private:
    Result setRowTime(int rowId, double seconds);

    TrackPlayConfEdTransport& m_transport;
    TrackPlayConfEdLyricListModel& m_rows;
    TrackPlayConfEdRowSelection m_selected;
};

} // namespace quavolin
