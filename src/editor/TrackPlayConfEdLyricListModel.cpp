// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdLyricListModel.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

namespace quavolin {

// Shows the lyric rows to a view by role and converts them from and to the track's config. Rows
// hold their times as text, while the config holds texts and float times in two parallel arrays.
// FromConfig and WriteTo cross between the two forms through TrackPlayConfEdTimeText.
QVariant TrackPlayConfEdLyricListModel::data(const QModelIndex& index, int role) const
{
    const TracPlLyrEdListRep* row = rowAt(index);
    if (!row)
        return {};
    switch (role) {
    case RowIdRole:
        return idData(index);
    case Qt::DisplayRole:
    case LyricTextRole:
        return row->lyricText;
    case LyricTrigTimeRole:
        return row->lyricTrigTime;
    // The formatted time is for display; LyricTrigTimeRole gives the stored text unchanged.
    case TimeDispTextRole:
        return TrackPlayConfEdTimeText::minutesSeconds(row->lyricTrigTime);
    case ExpandBoxIsActiveRole:
        return expandBoxIsActive(idAt(index.row()));
    default:
        return {};
    }
}

// QML delegates bind to these names, so renaming one here breaks them without a compile error.
QHash<int, QByteArray> TrackPlayConfEdLyricListModel::roleNames() const
{
    return {{RowIdRole, "rowId"},
            {LyricTextRole, "lyricText"},
            {LyricTrigTimeRole, "lyricTrigTime"},
            {TimeDispTextRole, "timeDispText"},
            {ExpandBoxIsActiveRole, "expandBoxIsActive"}};
}

QList<TracPlLyrEdListRep> TrackPlayConfEdLyricListModel::FromConfig(const TrackPlayConfig& config)
{
    QList<TracPlLyrEdListRep> rows;
    const qsizetype n = config.targLyricsActStrArr.size();
    rows.reserve(n);
    // A text without a matching time gets 0, and surplus times are dropped.
    for (qsizetype i = 0; i < n; ++i)
        rows.append({config.targLyricsActStrArr[i],
                     TrackPlayConfEdTimeText::write(config.targLyricsTrigTimeArr.value(i, 0.f))});
    return rows;
}

// Both arrays are cleared and refilled together, so equal indexes stay one lyric. A time text that
// cannot be read is written as 0, which keeps the arrays the same length.
void TrackPlayConfEdLyricListModel::WriteTo(TrackPlayConfig& config) const
{
    config.targLyricsActStrArr.clear();
    config.targLyricsTrigTimeArr.clear();
    for (const TracPlLyrEdListRep& row : rows()) {
        config.targLyricsActStrArr.append(row.lyricText);
        config.targLyricsTrigTimeArr.append(
            TrackPlayConfEdTimeText::read(row.lyricTrigTime, 0.f).value_or(0.f));
    }
}

} // namespace quavolin
