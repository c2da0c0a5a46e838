// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// One marker per timeline event, in event order. Positions are fractions of the timeline's
// width (time / clip length), so they hold whatever size the timeline is drawn at.
class TrackPlayTimelineMarkerListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the track play screen")

public:
    enum class Kind
    {
        OneShotLandmark,
        OneShotLandmarkWithNote,
        RegionLandmark,
        RegionLandmarkWithNote
    };
    Q_ENUM(Kind)

    enum Role
    {
        KindRole = Qt::UserRole + 1,
        IsRegionRole,
        HasNoteRole,
        StartFractionRole,
        EndFractionRole,
        HasColorRole,
        ColorRole,
        BandColorRole,
        NoteTextRole,
        IsActiveRole
    };

    struct Marker
    {
        Kind kind = Kind::OneShotLandmark;
        float startFraction = 0.f;
        // Regions only.
        float endFraction = 0.f;
        // Without a colour the view keeps its own.
        bool hasColor = false;
        QColor color;
        // The colour at about two thirds opacity, for a region's band.
        QColor bandColor;
        QString noteText;
        // The marker's animation; only events with a note run it.
        bool isActive = false;
    };

    using QAbstractListModel::QAbstractListModel;

    void reset(std::vector<Marker> markers);
    void setActive(int marker, bool isActive);
    [[nodiscard]] const Marker& marker(int i) const { return m_markers[size_t(i)]; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Marker> m_markers;
};

} // namespace quavolin
