// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/QuickTrackLibEntryListModel.h"

namespace quavolin {

int QuickTrackLibEntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant QuickTrackLibEntryListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row.name;
    case AudioPathRole:
        return row.audioPath;
    case IsChosenRole:
        return row.isChosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickTrackLibEntryListModel::roleNames() const
{
    return {{NameRole, "name"}, {AudioPathRole, "audioPath"}, {IsChosenRole, "isChosen"}};
}

int QuickTrackLibEntryListModel::chosenRow() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].isChosen)
            return i;
    }
    return -1;
}

void QuickTrackLibEntryListModel::setRows(QList<Row> rows)
{
    if (rows.isEmpty() && m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

} // namespace quavolin
