// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// One group per chord entry, in entry order, with one box per space-separated piece of its
// text. While the chord sounds the group is active and its filled layer sweeps across all its
// boxes from 0 to 1.
class TrackPlayChordGroupListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")

public:
    enum Role
    {
        PiecesRole = Qt::UserRole + 1,
        IsActiveRole,
        FillRole
    };

    using QAbstractListModel::QAbstractListModel;

    // Every text is split at each single space, empty pieces kept: "Am  G" gives three boxes.
    void reset(const QStringList& chordTexts);
    void setActive(int group, bool isActive);
    void setFill(int group, float fill);

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] const QStringList& pieces(int group) const { return m_groups[size_t(group)].pieces; }
    [[nodiscard]] bool isActive(int group) const { return m_groups[size_t(group)].isActive; }
    [[nodiscard]] float fill(int group) const { return m_groups[size_t(group)].fill; }

private:
    struct Group
    {
        QStringList pieces;
        bool isActive = false;
        float fill = 0.f;
    };
    std::vector<Group> m_groups;
};

} // namespace quavolin
