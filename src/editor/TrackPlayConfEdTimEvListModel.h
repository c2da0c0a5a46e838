// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdRowListModel.h"
#include "storage/ColorRgba.h"
#include "storage/TrackPlayConfig.h"

#include <QSet>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace quavolin {

// One timeline event row: element i of each of the configuration's eight event arrays. Every
// event keeps all eight values, whatever its kinds use.
struct TracPlTimEvEdListRep
{
    TrackPlayTimelineEventMainType eventMainType = TrackPlayTimelineEventMainType::OnlyLandmark;
    TrackPlayTimelineEventDurationType eventDurationType = TrackPlayTimelineEventDurationType::OneShot;
    float eventOneShotDurTypeTrigTime = 0.f;
    float eventRegDurTypeTrigStartTime = 0.f;
    float eventRegDurTypeTrigEndTime = 0.f;
    QString eventLandmarkWithNoteMainTypeNoteText;
    // Colour spec text: "(HC)" + a tint-set name, or an explicit "(RGBA)" colour read from a file.
    QString eventLandmarkMainTypeNoteColor;
    TrackPlayTimelineEventLyricAltRepType eventRegDurTypeLyricAltRepTypes =
        TrackPlayTimelineEventLyricAltRepType::None;

    [[nodiscard]] bool isRegion() const
    {
        return eventDurationType == TrackPlayTimelineEventDurationType::Region;
    }

    bool operator==(const TracPlTimEvEdListRep&) const = default;
};

// The timeline event rows, the working copy of the configuration's event arrays, with what each
// row's record button and narrow menu show.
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
        MainTypeDispTextRole,
        TimeDispTextRole,
        OneShotRecIconIsShownRole,
        RegionStartRecIconIsShownRole,
        RegionEndRecIconIsShownRole,
        RecTimeButtonBlockerNotRecIsShownRole,
        RecTimeButtonBlockerYesRecIsShownRole,
        PendEndEffIsTriggeredRole,
        ExpandBoxIsActiveRole,
        // The row's swatch: the colour its spec names in the scheme's tints, if it names one.
        HasNoteColorRole,
        NoteColorRole,
        // The colour's name as plain text, for assistive technology.
        NoteColorDisplayNameRole
    };

    using TrackPlayConfEdRowListOf::TrackPlayConfEdRowListOf;

    [[nodiscard]] QVariant data(const QModelIndex& index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    // One row per event; the reader has made sure every event array is long enough.
    [[nodiscard]] static QList<TracPlTimEvEdListRep> FromConfig(const TrackPlayConfig& config);
    void WriteTo(TrackPlayConfig& config) const;

    // "Landmark (With Note)" or "Landmark".
    [[nodiscard]] static QString MainTypeDispText(TrackPlayTimelineEventMainType type);
    // The one-shot time, or start - end for a region, each as m:ss.
    [[nodiscard]] static QString TrigTimeDispText(const TracPlTimEvEdListRep& row);

    // The region row whose end is awaited (0 for none): it shows its end icon and marker, every
    // other row the cover over its record button.
    [[nodiscard]] int recordingRowId() const { return m_recordingRowId; }
    void setRecordingRowId(int rowId);
    void toggleExpandBox(int rowId);
    void closeExpandBox(int rowId);
    void closeAllExpandBoxes();

private:
    [[nodiscard]] static std::optional<ColorRgba> noteColor(const TracPlTimEvEdListRep& row);
    void rowChanged(int rowId);
    void allRowsChanged();

    int m_recordingRowId = 0;
    QSet<int> m_expandedRowIds;
};

} // namespace quavolin
