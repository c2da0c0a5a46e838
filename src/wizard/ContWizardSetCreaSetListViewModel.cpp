// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardSetCreaSetListViewModel.h"

namespace quavolin {

// Holds the popup's rows and tells the views about each change to them. The selection is a flag
// inside the row, so it travels with the row when moveRow shifts it, and selectedRow finds it by
// scanning. Numbers are stored text, which moves and removals leave as it was until renumber is
// called.
int ContWizardSetCreaSetListViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContWizardSetCreaSetListViewModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const SetCreaSetListViewEntRep& r = m_rows[index.row()];
    switch (role) {
    case NameRole:
        return r.entryDispAlias;
    case NumberTextRole:
        return QString(QLatin1Char('#') + r.entryNumber);
    case IsSelectedRole:
        return r.isSelected;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContWizardSetCreaSetListViewModel::roleNames() const
{
    return {{NameRole, "name"}, {NumberTextRole, "numberText"}, {IsSelectedRole, "isSelected"}};
}

void ContWizardSetCreaSetListViewModel::setRows(QList<SetCreaSetListViewEntRep> rows)
{
    // Asked before the old rows go, since losing a selection has to be reported as well as gaining
    // one.
    const bool hadSelection = selectedRow() >= 0;
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (hadSelection || selectedRow() >= 0)
        emit selectionChanged();
}

int ContWizardSetCreaSetListViewModel::selectedRow() const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].isSelected)
            return i;
    }
    return -1;
}

void ContWizardSetCreaSetListViewModel::select(int row)
{
    bool changed = false;
    for (int i = 0; i < m_rows.size(); ++i) {
        const bool selected = i == row;
        // Selecting the row that is already selected alone therefore emits nothing.
        if (m_rows[i].isSelected == selected)
            continue;
        m_rows[i].isSelected = selected;
        changed = true;
        const QModelIndex at = index(i);
        emit dataChanged(at, at, {IsSelectedRole});
    }
    if (changed)
        emit selectionChanged();
}

void ContWizardSetCreaSetListViewModel::MoveUpOne(int row)
{
    // Also filters out the -1 that selectedRow gives for no selection. With three rows, row 0
    // wraps to 2.
    if (isRow(row))
        moveRow(row, row == 0 ? int(m_rows.size()) - 1 : row - 1);
}

void ContWizardSetCreaSetListViewModel::MoveDownOne(int row)
{
    if (isRow(row))
        moveRow(row, row == m_rows.size() - 1 ? 0 : row + 1);
}

void ContWizardSetCreaSetListViewModel::moveRow(int from, int to)
{
    // A single row wraps onto itself, and beginMoveRows refuses a move that goes nowhere.
    if (from == to)
        return;
    const int selected = selectedRow();
    // The model's destination is the row the moved one goes in front of, counted before the move.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    // QList::move takes the final position: for row 0 going to 2, beginMoveRows gets 3 and this
    // call 2.
    m_rows.move(from, to);
    endMoveRows();
    // The same row stays selected, at another place.
    if (selectedRow() != selected)
        emit selectionChanged();
}

void ContWizardSetCreaSetListViewModel::remove(int row)
{
    if (!isRow(row))
        return;
    // Read now, because the flag disappears with the row.
    const bool wasSelected = m_rows[row].isSelected;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
    if (wasSelected)
        emit selectionChanged();
}

void ContWizardSetCreaSetListViewModel::renumber()
{
    for (int i = 0; i < m_rows.size(); ++i) {
        const QString number = QString::number(i + 1);
        // After the middle one of three rows is deleted, only "3" changes, to "2".
        if (m_rows[i].entryNumber == number)
            continue;
        m_rows[i].entryNumber = number;
        const QModelIndex at = index(i);
        emit dataChanged(at, at, {NumberTextRole});
    }
}

} // namespace quavolin
