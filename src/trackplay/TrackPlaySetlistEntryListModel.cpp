// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlaySetlistEntryListModel.h"

#include "core/AssignIfChanged.h"

namespace quavolin {

// Holds the entries of a setlist picker and serves them to views by role, with the vector position
// as row number. A reset rebuilds the list with nothing selected and fixes the playing mark, which
// stays until the next reset. select then moves the single selection mark without rebuilding.
void TrackPlaySetlistEntryListModel::reset(const QStringList& names, int currentTrack)
{
    beginResetModel();
    m_entries.clear();
    for (qsizetype i = 0; i < names.size(); ++i)
        m_entries.push_back({names[i], false, i == currentTrack});
    endResetModel();
}

void TrackPlaySetlistEntryListModel::select(int entry)
{
    static const QList<int> roles{IsSelectedRole};
    // Visits every row so the old mark goes as the new one is set. Moving from entry 1 to 3
    // reports those two rows, and an entry matching no row, such as -1, just removes the mark.
    for (int i = 0; i < rowCount(); ++i) {
        if (assignIfChanged(m_entries[size_t(i)].isSelected, i == entry))
            emit dataChanged(index(i), index(i), roles);
    }
}

int TrackPlaySetlistEntryListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

QVariant TrackPlaySetlistEntryListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry& e = m_entries[size_t(index.row())];
    switch (role) {
    case NumberTextRole:
        // Rows count from 0 but the text from 1, so row 0 reads "#1".
        return QStringLiteral("#%1").arg(index.row() + 1);
    case NameRole:
    case Qt::DisplayRole:
        return e.name;
    case IsSelectedRole:
        return e.isSelected;
    case IsCurrentTrackRole:
        return e.isCurrentTrack;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlaySetlistEntryListModel::roleNames() const
{
    return {{NumberTextRole, "numberText"},
            {NameRole, "name"},
            {IsSelectedRole, "isSelected"},
            {IsCurrentTrackRole, "isCurrentTrack"}};
}

} // namespace quavolin
