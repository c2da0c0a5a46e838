// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>

namespace quavolin {

// The rows of a picker's list, replaced as a whole whenever the list is rebuilt. A picker's
// model says what its rows show (data, roleNames).
template <typename Row> class PickerEntryListModel : public QAbstractListModel
{
public:
    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }

    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }
    void setRows(QList<Row> rows)
    {
        // Clearing an empty list is no change: views see no reset.
        if (rows.isEmpty() && m_rows.isEmpty())
            return;
        beginResetModel();
        m_rows = std::move(rows);
        endResetModel();
    }
    void clear() { setRows({}); }

protected:
    // The row behind `index`, or null for an index that is not one of this list's.
    [[nodiscard]] const Row* rowAt(const QModelIndex& index) const
    {
        return checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)
                   ? &m_rows.at(index.row())
                   : nullptr;
    }

private:
    QList<Row> m_rows;
};

} // namespace quavolin
