// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/PickerEntryListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

struct ContexFileChoiEntry;

// The rows of the file chooser's list: the way back to the parent folder, then folders, then
// files, each as the panel shows it.
class ContexFileChoiEntryListModel : public PickerEntryListModel<ContexFileChoiEntry>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the file chooser")

public:
    // Here rather than beside the row, so that QML reads ContexFileChoiEntryListModel.Folder.
    enum class RowKind
    {
        BackToParent,
        Folder,
        File
    };
    Q_ENUM(RowKind)

    using Row = ContexFileChoiEntry;

    enum Role
    {
        KindRole = Qt::UserRole + 1,
        LabelRole,
        IconRole,
        IsChosenRole
    };

    using PickerEntryListModel::PickerEntryListModel;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;
};

struct ContexFileChoiEntry
{
    ContexFileChoiEntryListModel::RowKind kind = ContexFileChoiEntryListModel::RowKind::File;
    QString label;
    QString icon; // files only: "audio", "text", "image" or ""
    bool isChosen = false;

    bool operator==(const ContexFileChoiEntry&) const = default;
};

} // namespace quavolin
