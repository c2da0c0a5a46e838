// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/TrackLibraryRow.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The library's rows, top to bottom (the sample row first when it is shown).
class TrackLibraryRowListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the library controller")

public:
    enum Role
    {
        EntryIndexRole = Qt::UserRole + 1,
        IsSampleRole,
        IsPlaylistRole,
        IsShownRole,
        NameRole,
        IsTempoKeyGroupShownRole,
        TempoTextRole,
        IsTempoTextShownRole,
        IsTempoDecorationShownRole,
        KeyTextRole,
        IsKeyTextShownRole,
        IsKindLabelShownRole,
        KindLabelTextRole,
        IsTrackMarkerShownRole,
        IsPlaylistMarkerShownRole,
        IsCountShownRole,
        CountTextRole,
        TagsRole,
        IsTagStripShownRole,
        HiddenTagCountRole,
        IsMoreTagsMarkerShownRole,
        IsEvenBackShownRole,
        IsOddBackShownRole,
        IsBackThumbHolderShownRole,
        BackThumbRole,
        IsMainThumbFrameShownRole,
        MainThumbRole,
        ContentLeftInsetRole,
    };

    using QAbstractListModel::QAbstractListModel;

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QList<TrackLibraryRow>& rows() const { return m_rows; }
    void setRows(QList<TrackLibraryRow> rows);
    void clear() { setRows({}); }

    // The row of entry `entryIndex`, or -1.
    [[nodiscard]] int rowOfEntry(int entryIndex) const;
    void setBackThumb(int entryIndex, const QImage& image);
    // Also opens the row's thumbnail frame and moves its texts to the right of it.
    void setMainThumb(int entryIndex, const QImage& image);

private:
    QList<TrackLibraryRow> m_rows;
};

} // namespace quavolin
