// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayTimelineMarkerListModel.h"

#include "core/AssignIfChanged.h"

namespace quavolin {

// Keeps the timeline's markers in one vector and hands them to QML row by row, one role per
// property. A reset swaps the whole vector between the begin and end calls, so views drop whatever
// they held, while setActive changes one flag in place and reports just that role. Two of the
// roles data answers are worked out from the marker's kind instead of being stored.
void TrackPlayTimelineMarkerListModel::reset(std::vector<Marker> markers)
{
    beginResetModel();
    m_markers = std::move(markers);
    endResetModel();
}

void TrackPlayTimelineMarkerListModel::setActive(int marker, bool isActive)
{
    // Built on the first call and shared by later ones.
    static const QList<int> roles{IsActiveRole};
    // The marker must be an existing row, as it indexes the vector directly.
    if (assignIfChanged(m_markers[size_t(marker)].isActive, isActive))
        emit dataChanged(index(marker), index(marker), roles);
}

int TrackPlayTimelineMarkerListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_markers.size());
}

QVariant TrackPlayTimelineMarkerListModel::data(const QModelIndex& index, int role) const
{
    // Turns away invalid indexes, rows out of range and indexes of another model, so the row can
    // index the vector below.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Marker& m = m_markers[size_t(index.row())];
    switch (role) {
    case KindRole:
        return QVariant::fromValue(m.kind);
    case IsRegionRole:
        return m.kind == Kind::RegionLandmark || m.kind == Kind::RegionLandmarkWithNote;
    case HasNoteRole:
        return m.kind == Kind::OneShotLandmarkWithNote || m.kind == Kind::RegionLandmarkWithNote;
    case StartFractionRole:
        return m.startFraction;
    case EndFractionRole:
        return m.endFraction;
    case HasColorRole:
        return m.hasColor;
    case ColorRole:
        return m.color;
    case BandColorRole:
        return m.bandColor;
    case NoteTextRole:
    case Qt::DisplayRole:
        return m.noteText;
    case IsActiveRole:
        return m.isActive;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayTimelineMarkerListModel::roleNames() const
{
    return {{KindRole, "kind"},
            {IsRegionRole, "isRegion"},
            {HasNoteRole, "hasNote"},
            {StartFractionRole, "startFraction"},
            {EndFractionRole, "endFraction"},
            {HasColorRole, "hasColor"},
            {ColorRole, "markerColor"},
            {BandColorRole, "bandColor"},
            {NoteTextRole, "noteText"},
            {IsActiveRole, "isActive"}};
}

} // namespace quavolin
