// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/PickerEntryListModel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One listed track. Two tracks may share a name; only the audio path tells them apart.
struct QuickTrackLibEntry
{
    QString name;
    QString audioPath;
    bool isChosen = false;

    bool operator==(const QuickTrackLibEntry&) const = default;
};

// The quick library picker's rows: one per listed track, in library order.
class QuickTrackLibEntryListModel : public PickerEntryListModel<QuickTrackLibEntry>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the quick library picker")

public:
    using Row = QuickTrackLibEntry;

    enum Role
    {
        NameRole = Qt::UserRole + 1,
        AudioPathRole,
        IsChosenRole
    };

    using PickerEntryListModel::PickerEntryListModel;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // The row with the chosen mark, or -1; the panel scrolls it into view.
    [[nodiscard]] Q_INVOKABLE int chosenRow() const;
};

} // namespace quavolin
