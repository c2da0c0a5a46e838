// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayLyricWindowModel.h"

namespace quavolin {

void TrackPlayLyricWindowModel::setLines(QAbstractItemModel* lines)
{
    if (lines == sourceModel())
        return;
    setSourceModel(lines);
    emit linesChanged();
}

void TrackPlayLyricWindowModel::setRange(int first, int last)
{
    if (first == m_first && last == m_last)
        return;
    m_first = first;
    m_last = last;
    // Rows are taken out and put in, so the items of the lines that stay in view are kept.
    invalidateRowsFilter();
    emit rangeChanged();
}

bool TrackPlayLyricWindowModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const
{
    return sourceRow >= m_first && sourceRow <= m_last;
}

QVariant TrackPlayLyricWindowModel::data(const QModelIndex& index, int role) const
{
    if (role == LineIndexRole)
        return index.isValid() ? mapToSource(index).row() : -1;
    return QSortFilterProxyModel::data(index, role);
}

QHash<int, QByteArray> TrackPlayLyricWindowModel::roleNames() const
{
    QHash<int, QByteArray> roles = QSortFilterProxyModel::roleNames();
    roles.insert(LineIndexRole, "lineIndex");
    return roles;
}

} // namespace quavolin
