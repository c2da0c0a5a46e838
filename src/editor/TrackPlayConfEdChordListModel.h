// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowListModel.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"
#include "storage/TrackPlayConfig.h"

#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <vector>

namespace quavolin {

// One chord row: the chord and the span it sounds over.
struct TracPlChordEvEdListRep
{
    QString eventChordActText;
    float eventChordTrigStartTime = 0.f;
    float eventChordTrigEndTime = 0.f;

    bool operator==(const TracPlChordEvEdListRep&) const = default;
};

// The chord rows, the working copy of the configuration's chord arrays, with what each row's
// wide and narrow variants show: the texts, the record button's state and the narrow menu.
class TrackPlayConfEdChordListModel : public TrackPlayConfEdRowListOf<TracPlChordEvEdListRep>
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")

public:
    enum ChordRoles
    {
        ChordTextRole = FirstRowRole,
        StartTimeDispTextRole,
        EndTimeDispTextRole,
        // "m:ss - m:ss", the label both variants show in each of their time places.
        TrigTimeDispTextRole,
        // This row's end is awaited: the recording marker, the end icon and the highlight.
        IsRecTimeButtonRecordingRole,
        // Another row's end is awaited: the cover over this row's record button.
        IsRecTimeButtonBlockedRole,
        ExpandBoxIsActiveRole
    };

    using TrackPlayConfEdRowListOf::TrackPlayConfEdRowListOf;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One row per chord text; a time missing from a shorter time array reads as 0, as the
    // player reads it.
    [[nodiscard]] static QList<TracPlChordEvEdListRep> FromConfig(const TrackPlayConfig& config);
    void WriteTo(TrackPlayConfig& config) const;
    // The rows' ranges as the time checks take them.
    [[nodiscard]] std::vector<TrackPlayConfEdTimedRow> timedRows() const;

    // The row shows `start` while its end is awaited. The row itself keeps its times until the
    // end is taken, so whatever ends the recording early leaves it as it was.
    void setRecording(int rowId, float start);
    void clearRecording();
    [[nodiscard]] int recordingRowId() const { return m_recordingRowId; }
    [[nodiscard]] float recordingStart() const { return m_recordingStart; }

    void toggleExpanded(int rowId);
    void closeExpanded(int rowId);

private:
    void allRowsChanged();

    // 0 while no row is being recorded.
    int m_recordingRowId = 0;
    float m_recordingStart = 0.f;
    QSet<int> m_expandedRowIds;
};

} // namespace quavolin
