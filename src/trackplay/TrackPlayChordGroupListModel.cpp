// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayChordGroupListModel.h"

#include "core/AssignIfChanged.h"

namespace quavolin {

// Keeps the chord boxes as a flat list that reset() rebuilds whole, after which setActive() and
// setFill() change single rows in place. Those two announce just the role they touch, and only on
// a real change, so they can be called every frame. They don't check the group number, which must
// be an existing row.
void TrackPlayChordGroupListModel::reset(const QStringList& chordTexts)
{
    beginResetModel();
    m_groups.clear();
    m_groups.reserve(size_t(chordTexts.size()));
    for (const QString& text : chordTexts)
        m_groups.push_back({text.split(QLatin1Char(' '), Qt::KeepEmptyParts)});
    endResetModel();
}

void TrackPlayChordGroupListModel::setActive(int group, bool isActive)
{
    static const QList<int> roles{IsActiveRole};
    if (assignIfChanged(m_groups[size_t(group)].isActive, isActive))
        emit dataChanged(index(group), index(group), roles);
}

void TrackPlayChordGroupListModel::setFill(int group, float fill)
{
    static const QList<int> roles{FillRole};
    if (assignIfChanged(m_groups[size_t(group)].fill, fill))
        emit dataChanged(index(group), index(group), roles);
}

int TrackPlayChordGroupListModel::rowCount(const QModelIndex& parent) const
{
    // Rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : int(m_groups.size());
}

QVariant TrackPlayChordGroupListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Group& g = m_groups[size_t(index.row())];
    switch (role) {
    case PiecesRole:
        return g.pieces;
    case Qt::DisplayRole:
        // Since empty pieces were kept, joining gives back the original text, double spaces
        // included.
        return g.pieces.join(QLatin1Char(' '));
    case IsActiveRole:
        return g.isActive;
    case FillRole:
        return g.fill;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayChordGroupListModel::roleNames() const
{
    // This replaces the base class's names, so a delegate reaches these three roles by name and
    // not the display role.
    return {{PiecesRole, "pieces"}, {IsActiveRole, "isActive"}, {FillRole, "fill"}};
}

} // namespace quavolin
