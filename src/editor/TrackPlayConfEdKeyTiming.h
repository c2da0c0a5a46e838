// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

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
    [[nodiscard]] int selectedLyricRowId() const { return m_selectedLyricRowId; }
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
    };
    // `key` and `modifiers` as Qt gives them. Keys with Ctrl, Alt or Meta are left to others.
    Result Handle(int key, int modifiers);

signals:
    void selectedLyricRowChanged();

private:
    [[nodiscard]] int rowAfter(int rowId) const;
    Result setRowTime(int rowId, double seconds);

    TrackPlayConfEdTransport& m_transport;
    TrackPlayConfEdLyricListModel& m_rows;
    int m_selectedLyricRowId = 0;
};

} // namespace quavolin
