// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowListModel.h"
#include "storage/TrackPlayConfig.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One timeline event row: element i of each of the configuration's eight event arrays.
struct TracPlTimEvEdListRep
{
    TrackPlayTimelineEventMainType eventMainType = TrackPlayTimelineEventMainType::OnlyLandmark;
    TrackPlayTimelineEventDurationType eventDurationType = TrackPlayTimelineEventDurationType::OneShot;
    float oneShotTrigTime = 0.f;
    float regTrigStartTime = 0.f;
    float regTrigEndTime = 0.f;
    TrackPlayTimelineEventLyricAltRepType regLyricAltRepType = TrackPlayTimelineEventLyricAltRepType::None;
    QString noteText;
    QString noteColorSpecFormat;

    bool operator==(const TracPlTimEvEdListRep&) const = default;
};

// The timeline event rows, the working copy of the configuration's event arrays.
class TrackPlayConfEdTimEvListModel : public TrackPlayConfEdRowListOf<TracPlTimEvEdListRep>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")

public:
    enum TimEvRoles
    {
        NoteTextRole = FirstRowRole,
        IsRegionRole,
        TimeDispTextRole
    };

    using TrackPlayConfEdRowListOf::TrackPlayConfEdRowListOf;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One row per event; the reader has made sure every event array is long enough.
    [[nodiscard]] static QList<TracPlTimEvEdListRep> FromConfig(const TrackPlayConfig& config);
    void WriteTo(TrackPlayConfig& config) const;
};

} // namespace quavolin
