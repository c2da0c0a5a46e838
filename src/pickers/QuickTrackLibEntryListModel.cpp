// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/QuickTrackLibEntryListModel.h"

namespace quavolin {

// Serves the picker's rows to QML, with the track name doubling as the plain display text. An
// index without a row and an unknown role both give an empty value.
QVariant QuickTrackLibEntryListModel::data(const QModelIndex& index, int role) const
{
    const Row* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case NameRole:
        return row->name;
    case AudioPathRole:
        return row->audioPath;
    case IsChosenRole:
        return row->isChosen;
    default:
        return {};
    }
}

QHash<int, QByteArray> QuickTrackLibEntryListModel::roleNames() const
{
    // Delegates refer to these strings, so renaming one here means renaming it in the QML.
    return {{NameRole, "name"}, {AudioPathRole, "audioPath"}, {IsChosenRole, "isChosen"}};
}

int QuickTrackLibEntryListModel::chosenRow() const
{
    for (int i = 0; i < rows().size(); ++i) {
        if (rows()[i].isChosen)
            return i;
    }
    return -1;
}

} // namespace quavolin
