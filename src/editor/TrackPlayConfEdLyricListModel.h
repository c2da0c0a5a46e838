// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowListModel.h"
#include "storage/TrackPlayConfig.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One lyric row: the line and its time, held as the time's text.
struct TracPlLyrEdListRep
{
    QString lyricText;
    QString lyricTrigTime;

    bool operator==(const TracPlLyrEdListRep&) const = default;
};

// The lyric rows, the working copy of the configuration's lyric arrays.
class TrackPlayConfEdLyricListModel : public TrackPlayConfEdRowListOf<TracPlLyrEdListRep>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")

public:
    enum LyricRoles
    {
        LyricTextRole = FirstRowRole,
        LyricTrigTimeRole,
        TimeDispTextRole,
        ExpandBoxIsActiveRole
    };

    using TrackPlayConfEdRowListOf::TrackPlayConfEdRowListOf;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One row per lyric line; the reader has made sure each line has its time.
    [[nodiscard]] static QList<TracPlLyrEdListRep> FromConfig(const TrackPlayConfig& config);
    // The lyric arrays in row order; a time that is not one is saved as 0.
    void WriteTo(TrackPlayConfig& config) const;
};

} // namespace quavolin
