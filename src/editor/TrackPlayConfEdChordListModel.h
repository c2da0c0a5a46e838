// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowListModel.h"
#include "storage/TrackPlayConfig.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One chord row: the chord and the span it sounds over.
struct TracPlChordEdListRep
{
    QString chordText;
    float chordTrigStartTime = 0.f;
    float chordTrigEndTime = 0.f;

    bool operator==(const TracPlChordEdListRep&) const = default;
};

// The chord rows, the working copy of the configuration's chord arrays.
class TrackPlayConfEdChordListModel : public TrackPlayConfEdRowListOf<TracPlChordEdListRep>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")

public:
    enum ChordRoles
    {
        ChordTextRole = FirstRowRole,
        StartTimeDispTextRole,
        EndTimeDispTextRole
    };

    using TrackPlayConfEdRowListOf::TrackPlayConfEdRowListOf;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One row per chord text; a time missing from a shorter time array reads as 0, as the
    // player reads it.
    [[nodiscard]] static QList<TracPlChordEdListRep> FromConfig(const TrackPlayConfig& config);
    void WriteTo(TrackPlayConfig& config) const;
};

} // namespace quavolin
