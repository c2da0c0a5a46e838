// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin {

class TrackPlayConfEdRowListModel;

// The one row of a list that the keyboard times, held by id: rows coming and going around it
// do not move it, and it is let go when its own row goes.
class TrackPlayConfEdRowSelection : public QObject
{
    Q_OBJECT
public:
    explicit TrackPlayConfEdRowSelection(const TrackPlayConfEdRowListModel& rows, QObject* parent = nullptr);

    // 0 is none.
    [[nodiscard]] int rowId() const { return m_rowId; }
    // An id that is no row's selects none.
    void Select(int rowId);

signals:
    void changed();

private:
    const TrackPlayConfEdRowListModel& m_rows;
    int m_rowId = 0;
};

} // namespace quavolin
