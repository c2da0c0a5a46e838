// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayLyricLineListModel.h"

namespace quavolin {

// Stores the lyric lines in a vector whose positions are the row numbers, and serves them to views
// by role. A reset replaces all lines and starts them with both flags off, so flags have to be set
// again afterwards through setFlags. That call changes one row in place and tells views only about
// the roles that differ.
void TrackPlayLyricLineListModel::reset(const QStringList& texts)
{
    beginResetModel();
    m_lines.clear();
    m_lines.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        m_lines.push_back({text});
    endResetModel();
}

void TrackPlayLyricLineListModel::setFlags(int line, bool isActive, bool lessOpaque)
{
    // The line must be within 0 to rowCount() - 1, as the vector access does not check it.
    Line& l = m_lines[size_t(line)];
    if (l.isActive == isActive && l.shouldBeLessOpaqueInactAnim == lessOpaque)
        return;
    // Shared role lists: a change costs no allocation of its own.
    static const QList<int> both{IsActiveRole, ShouldBeLessOpaqueInactAnimRole};
    static const QList<int> active{IsActiveRole};
    static const QList<int> opaque{ShouldBeLessOpaqueInactAnimRole};
    // Both comparisons need the old values, so they come before the assignments.
    const bool activeChanged = l.isActive != isActive;
    const bool opaqueChanged = l.shouldBeLessOpaqueInactAnim != lessOpaque;
    l.isActive = isActive;
    l.shouldBeLessOpaqueInactAnim = lessOpaque;
    const QModelIndex i = index(line);
    // The early return leaves at least one change, so the last choice can only mean the opacity
    // flag. Turning just isActive on reports IsActiveRole alone.
    emit dataChanged(i, i, activeChanged && opaqueChanged ? both : activeChanged ? active : opaque);
}

int TrackPlayLyricLineListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: rows exist only under the invalid root index.
    return parent.isValid() ? 0 : int(m_lines.size());
}

QVariant TrackPlayLyricLineListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Line& l = m_lines[size_t(index.row())];
    switch (role) {
    case TextRole:
    case Qt::DisplayRole:
        return l.text;
    case IsActiveRole:
        return l.isActive;
    case ShouldBeLessOpaqueInactAnimRole:
        return l.shouldBeLessOpaqueInactAnim;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayLyricLineListModel::roleNames() const
{
    return {{TextRole, "text"},
            {IsActiveRole, "isActive"},
            {ShouldBeLessOpaqueInactAnimRole, "shouldBeLessOpaqueInactAnim"}};
}

} // namespace quavolin
