// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdTrackListModel.h"

namespace quavolin {

// Feeds the editor's setlist rows to views and announces each change. Edits that add, move or
// remove rows stand between the model's matching begin and end calls, since a view that is told
// too early or too late shows wrong rows. Position texts are not stored but made from the row
// number, so moves and removals also announce the rows whose number shifted.
int TrackLibraryPlaylistEdTrackListModel::rowCount(const QModelIndex& parent) const
{
    // The list is flat: a row has no children, so a valid parent counts 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TrackLibraryPlaylistEdTrackListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TracLibPlayEdEntEdListRep& r = m_rows[index.row()];
    switch (role) {
    case NameRole:
        return r.entName;
    case PositionTextRole:
        return PositionText(index.row());
    case IsConfUnreadableRole:
        return r.entMark == EntMark::ConfUnreadable;
    case IsFolderAbsentRole:
        return r.entMark == EntMark::FolderAbsent;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackLibraryPlaylistEdTrackListModel::roleNames() const
{
    return {{NameRole, "name"},
            {PositionTextRole, "positionText"},
            {IsConfUnreadableRole, "isConfUnreadable"},
            {IsFolderAbsentRole, "isFolderAbsent"}};
}

QString TrackLibraryPlaylistEdTrackListModel::PositionText(int row)
{
    return QStringLiteral("Track #") + QString::number(row + 1);
}

QStringList TrackLibraryPlaylistEdTrackListModel::paths() const
{
    QStringList out;
    out.reserve(m_rows.size());
    for (const TracLibPlayEdEntEdListRep& r : m_rows)
        out.append(r.entFilePath);
    return out;
}

void TrackLibraryPlaylistEdTrackListModel::setRows(QList<TracLibPlayEdEntEdListRep> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

void TrackLibraryPlaylistEdTrackListModel::append(const TracLibPlayEdEntEdListRep& row)
{
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(row);
    endInsertRows();
}

void TrackLibraryPlaylistEdTrackListModel::replace(int row, const TracLibPlayEdEntEdListRep& rep)
{
    // An equal row ends here, so reading unchanged tracks again does not make the views refresh.
    if (!isRow(row) || m_rows[row] == rep)
        return;
    m_rows[row] = rep;
    // The position text is left out because the row keeps its number.
    emit dataChanged(index(row), index(row), {NameRole, IsConfUnreadableRole, IsFolderAbsentRole});
}

void TrackLibraryPlaylistEdTrackListModel::MoveUpOne(int row)
{
    // Going up wraps round: of 4 rows, row 2 goes to 1 and row 0 to 3.
    if (isRow(row))
        moveRow(row, row == 0 ? int(m_rows.size()) - 1 : row - 1);
}

void TrackLibraryPlaylistEdTrackListModel::MoveDownOne(int row)
{
    if (isRow(row))
        moveRow(row, row == m_rows.size() - 1 ? 0 : row + 1);
}

void TrackLibraryPlaylistEdTrackListModel::moveRow(int from, int to)
{
    // A lone row wraps onto itself, a move that beginMoveRows refuses.
    if (from == to)
        return;
    // The model's destination is the row the moved one goes in front of, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // Here the destination is the final index: moving 1 to 3 passes 4 to beginMoveRows but 3 here.
    m_rows.move(from, to);
    endMoveRows();
    UpdateDispRep(std::min(from, to));
}

void TrackLibraryPlaylistEdTrackListModel::remove(int row)
{
    if (!isRow(row))
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    // The next row now has this index; after the last row is removed, nothing is left to announce.
    UpdateDispRep(row);
}

void TrackLibraryPlaylistEdTrackListModel::UpdateDispRep(int first)
{
    if (first < m_rows.size())
        emit dataChanged(index(first), index(int(m_rows.size()) - 1), {PositionTextRole});
}

} // namespace quavolin
