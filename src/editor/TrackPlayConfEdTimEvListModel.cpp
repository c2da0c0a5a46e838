// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTimEvListModel.h"

#include "editor/TrackPlayConfEdTimEvColors.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"
#include "storage/TrackPlayTimEvColorSpec.h"

namespace quavolin {

namespace {

using Time = TrackPlayConfEdTimeText;

} // namespace

// Presents timeline event rows to the view and carries them between the editor and the
// configuration's parallel lists. The rows hold the event data; which row is recording and which
// rows are expanded is kept beside them by row id, and data() derives the icon, cover and
// expansion roles from that. The functions that change this state store it first and then emit
// dataChanged, because views read the roles again in response. FromConfig and WriteTo are the two
// directions of the conversion and rely on one index meaning the same event in each list.
QString TrackPlayConfEdTimEvListModel::MainTypeDispText(TrackPlayTimelineEventMainType type)
{
    return type == TrackPlayTimelineEventMainType::LandmarkWithNote ? tr("Landmark (With Note)")
                                                                    : tr("Landmark");
}

QString TrackPlayConfEdTimEvListModel::TrigTimeDispText(const TracPlTimEvEdListRep& row)
{
    // A region shows its start and end, a one-shot row its single time; the times of the other
    // kind may be stored in the row but are not shown.
    return row.isRegion() ? Time::minutesSeconds(row.eventRegDurTypeTrigStartTime) + QStringLiteral(" - ") +
                                Time::minutesSeconds(row.eventRegDurTypeTrigEndTime)
                          : Time::minutesSeconds(row.eventOneShotDurTypeTrigTime);
}

QVariant TrackPlayConfEdTimEvListModel::data(const QModelIndex& index, int role) const
{
    const TracPlTimEvEdListRep* row = rowAt(index);
    if (!row)
        return {};
    const int id = idAt(index.row());
    // Id 0 in m_recordingRowId means that no row is recording. If row 7 is a region and is
    // recording, it shows the end icon and the "yes" cover, while row 8 gets the "not" cover.
    const bool isRecorded = id == m_recordingRowId;
    switch (role) {
    case RowIdRole:
        return idData(index);
    case Qt::DisplayRole:
    case NoteTextRole:
        return row->eventLandmarkWithNoteMainTypeNoteText;
    case IsRegionRole:
        return row->isRegion();
    case MainTypeDispTextRole:
        return MainTypeDispText(row->eventMainType);
    case TimeDispTextRole:
        return TrigTimeDispText(*row);
    case OneShotRecIconIsShownRole:
        return !row->isRegion();
    case RegionStartRecIconIsShownRole:
        return row->isRegion() && !isRecorded;
    case RegionEndRecIconIsShownRole:
        return row->isRegion() && isRecorded;
    case RecTimeButtonBlockerNotRecIsShownRole:
        return m_recordingRowId != 0 && !isRecorded;
    case RecTimeButtonBlockerYesRecIsShownRole:
    case PendEndEffIsTriggeredRole:
        return isRecorded;
    case ExpandBoxIsActiveRole:
        return m_expandedRowIds.contains(id);
    case HasNoteColorRole:
        return noteColor(*row).has_value();
    case NoteColorRole:
        // Without a readable colour this is a default ColorRgba, so HasNoteColorRole has to be
        // checked before the value means anything.
        return TrackPlayConfEdTimEvColors::ToQColor(noteColor(*row).value_or(ColorRgba{}));
    case NoteColorDisplayNameRole:
        return TrackPlayConfEdTimEvColors::DisplayName(row->eventLandmarkMainTypeNoteColor);
    default:
        return {};
    }
}

std::optional<ColorRgba> TrackPlayConfEdTimEvListModel::noteColor(const TracPlTimEvEdListRep& row)
{
    // The spec is resolved at each request against the tint set in force at that moment; no colour
    // is cached in the row.
    return TrackPlayTimEvColorSpec::Read(row.eventLandmarkMainTypeNoteColor,
                                         TrackPlayConfEdTimEvColors::TintSetInForce());
}

QHash<int, QByteArray> TrackPlayConfEdTimEvListModel::roleNames() const
{
    // These strings are the names QML delegates bind to, so renaming one breaks its bindings
    // without a compile error. The map replaces the default one, which leaves Qt::DisplayRole
    // without a name in QML.
    return {{RowIdRole, "rowId"},
            {NoteTextRole, "noteText"},
            {IsRegionRole, "isRegion"},
            {MainTypeDispTextRole, "mainTypeDispText"},
            {TimeDispTextRole, "timeDispText"},
            {OneShotRecIconIsShownRole, "oneShotRecIconIsShown"},
            {RegionStartRecIconIsShownRole, "regionStartRecIconIsShown"},
            {RegionEndRecIconIsShownRole, "regionEndRecIconIsShown"},
            {RecTimeButtonBlockerNotRecIsShownRole, "recTimeButtonBlockerNotRecIsShown"},
            {RecTimeButtonBlockerYesRecIsShownRole, "recTimeButtonBlockerYesRecIsShown"},
            {PendEndEffIsTriggeredRole, "pendEndEffIsTriggered"},
            {ExpandBoxIsActiveRole, "expandBoxIsActive"},
            {HasNoteColorRole, "hasNoteColor"},
            {NoteColorRole, "noteColor"},
            {NoteColorDisplayNameRole, "noteColorDisplayName"}};
}

void TrackPlayConfEdTimEvListModel::setRecordingRowId(int rowId)
{
    if (m_recordingRowId == rowId)
        return;
    m_recordingRowId = rowId;
    // Every row's cover comes or goes with it.
    allRowsChanged();
}

void TrackPlayConfEdTimEvListModel::toggleExpandBox(int rowId)
{
    // Without this check an id that has no row would be put into the set and stay there.
    if (!find(rowId))
        return;
    // remove() returns false when the id was absent, which is the closed case: a first call for
    // row 4 inserts it, a second takes it out.
    if (!m_expandedRowIds.remove(rowId))
        m_expandedRowIds.insert(rowId);
    rowChanged(rowId);
}

void TrackPlayConfEdTimEvListModel::closeExpandBox(int rowId)
{
    // Only a box that was open causes a signal; an unknown id does nothing.
    if (m_expandedRowIds.remove(rowId))
        rowChanged(rowId);
}

void TrackPlayConfEdTimEvListModel::closeAllExpandBoxes()
{
    if (m_expandedRowIds.isEmpty())
        return;
    m_expandedRowIds.clear();
    allRowsChanged();
}

void TrackPlayConfEdTimEvListModel::rowChanged(int rowId)
{
    for (int i = 0; i < rowCount(); ++i) {
        // No role list is passed, so views treat all roles of the row as changed. An id without a
        // row emits nothing.
        if (idAt(i) == rowId)
            emit dataChanged(index(i), index(i));
    }
}

void TrackPlayConfEdTimEvListModel::allRowsChanged()
{
    // An empty model has no valid first or last index to report; with three rows the range is 0 to
    // 2.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

QList<TracPlTimEvEdListRep> TrackPlayConfEdTimEvListModel::FromConfig(const TrackPlayConfig& c)
{
    QList<TracPlTimEvEdListRep> rows;
    // The main types decide the number of rows. The other lists are read with value(), which gives
    // a default past their end: three main types with two note texts make a third row with an
    // empty note. Surplus entries in the other lists are ignored.
    const qsizetype n = c.targEventMainTypes.size();
    rows.reserve(n);
    // The braces fill the row by position, so this order must match the order of the fields in
    // TracPlTimEvEdListRep.
    for (qsizetype i = 0; i < n; ++i)
        rows.append({c.targEventMainTypes[i], c.targEventDurationTypes.value(i),
                     c.targEventOneShotDurTypeTrigTimes.value(i),
                     c.targEventRegDurTypeTrigStartTimes.value(i), c.targEventRegDurTypeTrigEndTimes.value(i),
                     c.targEventLandmarkWithNoteMainTypeNoteText.value(i),
                     c.targEventLandmarkMainTypeNoteColorSpecFormats.value(i),
                     c.targEventRegDurTypeLyricAltRepTypes.value(i)});
    return rows;
}

void TrackPlayConfEdTimEvListModel::WriteTo(TrackPlayConfig& c) const
{
    // All eight event lists are emptied first, since the configuration may already hold events and
    // appending would duplicate them. Its other fields stay untouched.
    c.targEventMainTypes.clear();
    c.targEventDurationTypes.clear();
    c.targEventOneShotDurTypeTrigTimes.clear();
    c.targEventRegDurTypeTrigStartTimes.clear();
    c.targEventRegDurTypeTrigEndTimes.clear();
    c.targEventRegDurTypeLyricAltRepTypes.clear();
    c.targEventLandmarkWithNoteMainTypeNoteText.clear();
    c.targEventLandmarkMainTypeNoteColorSpecFormats.clear();
    // Each row appends one value to each list, even those its kind doesn't use, such as region
    // times for a one-shot row. Skipping one would shift later events out of step when FromConfig
    // reads them back.
    for (const TracPlTimEvEdListRep& row : rows()) {
        c.targEventMainTypes.append(row.eventMainType);
        c.targEventDurationTypes.append(row.eventDurationType);
        c.targEventOneShotDurTypeTrigTimes.append(row.eventOneShotDurTypeTrigTime);
        c.targEventRegDurTypeTrigStartTimes.append(row.eventRegDurTypeTrigStartTime);
        c.targEventRegDurTypeTrigEndTimes.append(row.eventRegDurTypeTrigEndTime);
        c.targEventRegDurTypeLyricAltRepTypes.append(row.eventRegDurTypeLyricAltRepTypes);
        c.targEventLandmarkWithNoteMainTypeNoteText.append(row.eventLandmarkWithNoteMainTypeNoteText);
        c.targEventLandmarkMainTypeNoteColorSpecFormats.append(row.eventLandmarkMainTypeNoteColor);
    }
}

} // namespace quavolin
