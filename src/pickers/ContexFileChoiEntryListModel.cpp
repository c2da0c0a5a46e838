// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/ContexFileChoiEntryListModel.h"

namespace quavolin {

QVariant ContexFileChoiEntryListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index);
    // An index that is invalid, has a parent or lies past the last row ends here with an empty
    // QVariant.
    if (!row)
        return {};
    switch (role) {
    case KindRole:
        // Passed as a plain int, which QML can compare with ContexFileChoiEntryListModel.Folder
        // and its siblings.
        return int(row->kind);
    case Qt::DisplayRole:
    case LabelRole:
        return row->label;
    case IconRole:
        return row->icon;
    case IsChosenRole:
        return row->isChosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> ContexFileChoiEntryListModel::roleNames() const
{
    return {{KindRole, "kind"}, {LabelRole, "label"}, {IconRole, "icon"}, {IsChosenRole, "isChosen"}};
}

} // namespace quavolin
