// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The quick library picker's rows: one per listed track, in library order. Two tracks may
// share a name; only the audio path tells them apart.
class QuickTrackLibEntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the quick library picker")

public:
    struct Row
    {
        QString name;
        QString audioPath;
        bool isChosen = false;

        bool operator==(const Row&) const = default;
    };

    enum Role
    {
        NameRole = Qt::UserRole + 1,
        AudioPathRole,
        IsChosenRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }
    // The row with the chosen mark, or -1; the panel scrolls it into view.
    [[nodiscard]] Q_INVOKABLE int chosenRow() const;
    void setRows(QList<Row> rows);
    void clear() { setRows({}); }

private:
    QList<Row> m_rows;
};

} // namespace quavolin
