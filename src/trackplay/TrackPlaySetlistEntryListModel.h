// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// The tracks of a setlist as a picker lists them: "#n" and the name, a selection mark on the
// chosen entry only, and, in the quick view, a mark on the track playing now.
class TrackPlaySetlistEntryListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")

public:
    enum Role
    {
        NumberTextRole = Qt::UserRole + 1,
        NameRole,
        IsSelectedRole,
        IsCurrentTrackRole
    };

    using QAbstractListModel::QAbstractListModel;

    // `currentTrack` < 0: no entry is marked as playing.
    void reset(const QStringList& names, int currentTrack);
    void select(int entry);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    struct Entry
    {
        QString name;
        bool isSelected = false;
        bool isCurrentTrack = false;
    };
    std::vector<Entry> m_entries;
};

} // namespace quavolin
