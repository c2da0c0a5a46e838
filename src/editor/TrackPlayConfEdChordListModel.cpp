// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdChordListModel.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

namespace quavolin {

// Answers from the stored row, except that the row being recorded shows its awaited start. A row
// stored as 10 to 14 and recorded from 12 reads "0:12 - 0:14": the end shown is still the stored
// one. An index without a row gives an empty value.
QVariant TrackPlayConfEdChordListModel::data(const QModelIndex& index, int role) const
{
    const TracPlChordEvEdListRep* row = rowAt(index);
    if (!row)
        return {};
    const int id = idAt(index.row());
    const bool isRecording = m_recordingRowId != 0 && id == m_recordingRowId;
    const float start = isRecording ? m_recordingStart : row->eventChordTrigStartTime;
    switch (role) {
    case RowIdRole:
        return idData(index);
    case Qt::DisplayRole:
    case ChordTextRole:
        return row->eventChordActText;
    case StartTimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(start);
    case EndTimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(row->eventChordTrigEndTime);
    case TrigTimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(start) + QStringLiteral(" - ") +
               TrackPlayConfEdTimeText::minutesSeconds(row->eventChordTrigEndTime);
    case IsRecTimeButtonRecordingRole:
        return isRecording;
    case IsRecTimeButtonBlockedRole:
        // No row is blocked while nothing is recorded; during a recording every row but the
        // recorded one is.
        return m_recordingRowId != 0 && !isRecording;
    case ExpandBoxIsActiveRole:
        return m_expandedRowIds.contains(id);
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayConfEdChordListModel::roleNames() const
{
    // QML delegates reach the roles by these names, so a renamed entry breaks them without a C++
    // error.
    return {{RowIdRole, "rowId"},
            {ChordTextRole, "chordText"},
            {StartTimeDispTextRole, "startTimeDispText"},
            {EndTimeDispTextRole, "endTimeDispText"},
            {TrigTimeDispTextRole, "trigTimeDispText"},
            {IsRecTimeButtonRecordingRole, "isRecTimeButtonRecording"},
            {IsRecTimeButtonBlockedRole, "isRecTimeButtonBlocked"},
            {ExpandBoxIsActiveRole, "expandBoxIsActive"}};
}

QList<TracPlChordEvEdListRep> TrackPlayConfEdChordListModel::FromConfig(const TrackPlayConfig& config)
{
    QList<TracPlChordEvEdListRep> rows;
    const qsizetype n = config.targChordsActStrArr.size();
    rows.reserve(n);
    // The text array alone sets the number of rows. With three texts and two start times the third
    // row starts at 0, and times beyond the last text are dropped.
    for (qsizetype i = 0; i < n; ++i)
        rows.append({config.targChordsActStrArr[i], config.targChordsTrigStartTimeArr.value(i, 0.f),
                     config.targChordsTrigEndTimeArr.value(i, 0.f)});
    return rows;
}

// Replaces all three arrays and fills them in step, so they come out equally long and one index
// means one chord in each, even if the configuration read had shorter time arrays.
void TrackPlayConfEdChordListModel::WriteTo(TrackPlayConfig& config) const
{
    config.targChordsActStrArr.clear();
    config.targChordsTrigStartTimeArr.clear();
    config.targChordsTrigEndTimeArr.clear();
    for (const TracPlChordEvEdListRep& row : rows()) {
        config.targChordsActStrArr.append(row.eventChordActText);
        config.targChordsTrigStartTimeArr.append(row.eventChordTrigStartTime);
        config.targChordsTrigEndTimeArr.append(row.eventChordTrigEndTime);
    }
}

std::vector<TrackPlayConfEdTimedRow> TrackPlayConfEdChordListModel::timedRows() const
{
    std::vector<TrackPlayConfEdTimedRow> timed;
    timed.reserve(std::size_t(rowCount()));
    // These are the stored times, also for a row being recorded: its awaited start is not part of
    // the ranges.
    for (int i = 0; i < rowCount(); ++i) {
        const TracPlChordEvEdListRep& row = rows()[i];
        timed.push_back({idAt(i), row.eventChordTrigStartTime, row.eventChordTrigEndTime});
    }
    return timed;
}

// Only one row can be recorded at a time; a second call replaces the first. Every row is announced
// as changed, because the others become blocked when this one starts recording.
void TrackPlayConfEdChordListModel::setRecording(int rowId, float start)
{
    m_recordingRowId = rowId;
    m_recordingStart = start;
    allRowsChanged();
}

void TrackPlayConfEdChordListModel::clearRecording()
{
    // With nothing recorded no row looks different, so the views are not told.
    if (m_recordingRowId == 0)
        return;
    m_recordingRowId = 0;
    m_recordingStart = 0.f;
    allRowsChanged();
}

void TrackPlayConfEdChordListModel::toggleExpanded(int rowId)
{
    const qsizetype i = indexOfId(rowId);
    if (i < 0)
        return;
    // remove() tells whether the id was in the set, so one call both closes an open menu and finds
    // a closed one that has to be opened.
    if (!m_expandedRowIds.remove(rowId))
        m_expandedRowIds.insert(rowId);
    emit dataChanged(index(int(i)), index(int(i)), {ExpandBoxIsActiveRole});
}

void TrackPlayConfEdChordListModel::closeExpanded(int rowId)
{
    // The id is dropped even when its row is already gone, so the set keeps no leftover; the
    // signal needs a row to point at.
    const qsizetype i = indexOfId(rowId);
    if (m_expandedRowIds.remove(rowId) && i >= 0)
        emit dataChanged(index(int(i)), index(int(i)), {ExpandBoxIsActiveRole});
}

void TrackPlayConfEdChordListModel::allRowsChanged()
{
    // An empty list has no first or last index to announce. Without a role list the signal stands
    // for all roles.
    if (rowCount() > 0)
        emit dataChanged(index(0), index(rowCount() - 1));
}

} // namespace quavolin
