// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdChordListModel.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

namespace quavolin {

QVariant TrackPlayConfEdChordListModel::data(const QModelIndex& index, int role) const
{
    const TracPlChordEdListRep* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case RowIdRole:
        return idData(index);
    case Qt::DisplayRole:
    case ChordTextRole:
        return row->chordText;
    case StartTimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(row->chordTrigStartTime);
    case EndTimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(row->chordTrigEndTime);
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackPlayConfEdChordListModel::roleNames() const
{
    return {{RowIdRole, "rowId"},
            {ChordTextRole, "chordText"},
            {StartTimeDispTextRole, "startTimeDispText"},
            {EndTimeDispTextRole, "endTimeDispText"}};
}

QList<TracPlChordEdListRep> TrackPlayConfEdChordListModel::FromConfig(const TrackPlayConfig& config)
{
    QList<TracPlChordEdListRep> rows;
    const qsizetype n = config.targChordsActStrArr.size();
    rows.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        rows.append({config.targChordsActStrArr[i], config.targChordsTrigStartTimeArr.value(i, 0.f),
                     config.targChordsTrigEndTimeArr.value(i, 0.f)});
    return rows;
}

void TrackPlayConfEdChordListModel::WriteTo(TrackPlayConfig& config) const
{
    config.targChordsActStrArr.clear();
    config.targChordsTrigStartTimeArr.clear();
    config.targChordsTrigEndTimeArr.clear();
    for (const TracPlChordEdListRep& row : rows()) {
        config.targChordsActStrArr.append(row.chordText);
        config.targChordsTrigStartTimeArr.append(row.chordTrigStartTime);
        config.targChordsTrigEndTimeArr.append(row.chordTrigEndTime);
    }
}

} // namespace quavolin
