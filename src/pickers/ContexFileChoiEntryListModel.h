// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The rows of the file chooser's list: the way back to the parent folder, then folders, then
// files, each as the panel shows it.
class ContexFileChoiEntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the file chooser")

public:
    enum class RowKind
    {
        BackToParent,
        Folder,
        File
    };
    Q_ENUM(RowKind)

    struct Row
    {
        RowKind kind = RowKind::File;
        QString label;
        QString icon; // files only: "audio", "text", "image" or ""
        bool isChosen = false;

        bool operator==(const Row&) const = default;
    };

    enum Role
    {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        IsChosenRole
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<Row>& rows() const { return m_rows; }
    void setRows(QList<Row> rows);
    void clear() { setRows({}); }

private:
    QList<Row> m_rows;
};

} // namespace quavolin
