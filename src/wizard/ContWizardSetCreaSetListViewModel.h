// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PickerReceivers.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The rows of the chosen-tracks popup, in setlist order. Reordering and deleting happen here
// first; the wizard takes the rows over as its tracks only when the popup closes.
class ContWizardSetCreaSetListViewModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the setlist path of the wizard")

public:
    struct SetCreaSetListViewEntRep
    {
        QString entryDispAlias;
        // 1-based position as decimal text; shown as "#" + entryNumber.
        QString entryNumber;
        QString entryActInf;
        ContWizardSetCreaTrackTypes entryTrackType = ContWizardSetCreaTrackTypes::FilePath;
        bool isSelected = false;

        bool operator==(const SetCreaSetListViewEntRep&) const = default;
    };

    enum Role
    {
        NameRole = Qt::UserRole + 1,
        NumberTextRole,
        IsSelectedRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<SetCreaSetListViewEntRep>& rows() const { return m_rows; }
    void setRows(QList<SetCreaSetListViewEntRep> rows);
    void clear() { setRows({}); }

    // -1 when no row is selected.
    [[nodiscard]] int selectedRow() const;
    // Selects `row` alone; -1 (or a row that does not exist) clears the selection.
    void select(int row);

    // The first row goes to the end, and the last (for MoveDownOne) to the front. The moved row
    // keeps its number until renumber().
    void MoveUpOne(int row);
    void MoveDownOne(int row);
    void remove(int row);
    // Every row's number becomes its position 1..n.
    void renumber();

signals:
    // The selected row changed, or moved to another place.
    void selectionChanged();

private:
    void moveRow(int from, int to);
    [[nodiscard]] bool isRow(int row) const { return row >= 0 && row < m_rows.size(); }

    QList<SetCreaSetListViewEntRep> m_rows;
};

} // namespace quavolin
