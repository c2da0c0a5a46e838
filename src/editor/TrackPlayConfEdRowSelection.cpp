// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdRowSelection.h"

#include "editor/TrackPlayConfEdRowListModel.h"

namespace quavolin {

TrackPlayConfEdRowSelection::TrackPlayConfEdRowSelection(const TrackPlayConfEdRowListModel& rows,
                                                         QObject* parent)
    : QObject(parent), m_rows(rows)
{
    // The models emit these signals after their store has changed, so the lookup sees the
    // remaining rows. A reset hands out fresh ids, which always drops the selection.
    const auto dropGone = [this] {
        if (m_rows.indexOfId(m_rowId) < 0)
            Select(0);
    };
    connect(&m_rows, &QAbstractItemModel::rowsRemoved, this, dropGone);
    connect(&m_rows, &QAbstractItemModel::modelReset, this, dropGone);
}

void TrackPlayConfEdRowSelection::Select(int rowId)
{
    const int selected = m_rows.indexOfId(rowId) >= 0 ? rowId : 0;
    if (selected == m_rowId)
        return;
    // Stored before the signal, so a handler reading rowId() gets the new row.
    m_rowId = selected;
    emit changed();
}

} // namespace quavolin
