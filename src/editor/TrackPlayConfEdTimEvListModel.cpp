// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTimEvListModel.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

namespace quavolin {

namespace {

using Duration = TrackPlayTimelineEventDurationType;
using Time = TrackPlayConfEdTimeText;

} // namespace

QVariant TrackPlayConfEdTimEvListModel::data(const QModelIndex& index, int role) const
{
    const TracPlTimEvEdListRep* row = rowAt(index);
    if (!row)
        return {};
    const bool isRegion = row->eventDurationType == Duration::Region;
    switch (role) {
    case RowIdRole:
        return idData(index);
    case Qt::DisplayRole:
    case NoteTextRole:
        return row->noteText;
    case IsRegionRole:
        return isRegion;
    case TimeDispTextRole:
        return isRegion ? Time::minutesSeconds(row->regTrigStartTime) + QStringLiteral(" - ") +
                              Time::minutesSeconds(row->regTrigEndTime)
                        : Time::minutesSeconds(row->oneShotTrigTime);
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayConfEdTimEvListModel::roleNames() const
{
    return {{RowIdRole, "rowId"},
            {NoteTextRole, "noteText"},
            {IsRegionRole, "isRegion"},
            {TimeDispTextRole, "timeDispText"}};
}

QList<TracPlTimEvEdListRep> TrackPlayConfEdTimEvListModel::FromConfig(const TrackPlayConfig& c)
{
    QList<TracPlTimEvEdListRep> rows;
    const qsizetype n = c.targEventMainTypes.size();
    rows.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        rows.append({c.targEventMainTypes[i], c.targEventDurationTypes.value(i),
                     c.targEventOneShotDurTypeTrigTimes.value(i),
                     c.targEventRegDurTypeTrigStartTimes.value(i), c.targEventRegDurTypeTrigEndTimes.value(i),
                     c.targEventRegDurTypeLyricAltRepTypes.value(i),
                     c.targEventLandmarkWithNoteMainTypeNoteText.value(i),
                     c.targEventLandmarkMainTypeNoteColorSpecFormats.value(i)});
    return rows;
}

void TrackPlayConfEdTimEvListModel::WriteTo(TrackPlayConfig& c) const
{
    c.targEventMainTypes.clear();
    c.targEventDurationTypes.clear();
    c.targEventOneShotDurTypeTrigTimes.clear();
    c.targEventRegDurTypeTrigStartTimes.clear();
    c.targEventRegDurTypeTrigEndTimes.clear();
    c.targEventRegDurTypeLyricAltRepTypes.clear();
    c.targEventLandmarkWithNoteMainTypeNoteText.clear();
    c.targEventLandmarkMainTypeNoteColorSpecFormats.clear();
    for (const TracPlTimEvEdListRep& row : rows()) {
        c.targEventMainTypes.append(row.eventMainType);
        c.targEventDurationTypes.append(row.eventDurationType);
        c.targEventOneShotDurTypeTrigTimes.append(row.oneShotTrigTime);
        c.targEventRegDurTypeTrigStartTimes.append(row.regTrigStartTime);
        c.targEventRegDurTypeTrigEndTimes.append(row.regTrigEndTime);
        c.targEventRegDurTypeLyricAltRepTypes.append(row.regLyricAltRepType);
        c.targEventLandmarkWithNoteMainTypeNoteText.append(row.noteText);
        c.targEventLandmarkMainTypeNoteColorSpecFormats.append(row.noteColorSpecFormat);
    }
}

} // namespace quavolin
