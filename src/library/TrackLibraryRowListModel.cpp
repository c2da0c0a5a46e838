// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryRowListModel.h"

#include "library/TrackLibraryRowRules.h"

#include <QVariantMap>

namespace quavolin {

namespace {

// Offers the prepared library rows to QML as a flat list, one role per field, with tags packed as
// maps. The rows are replaced as a whole by setRows(); afterwards only thumbnails change in place,
// found by entry index through rowOfEntry() and announced with just the roles they touch. The
// model decides nothing about what is visible, apart from the main thumbnail's frame and inset,
// which are switched on together with the image.
QVariantList tagsOf(const TrackLibraryRow& row)
{
    QVariantList list;
    list.reserve(row.tags.size());
    for (const TrackLibraryRow::Tag& tag : row.tags) {
        // Hidden tags are passed along too, with their flag, so the delegate has to look at
        // isShown. The keys are the names QML reads.
        list.append(QVariantMap{{QStringLiteral("text"), tag.text},
                                {QStringLiteral("isTinted"), tag.isTinted},
                                {QStringLiteral("tint"), tag.tint},
                                {QStringLiteral("isShown"), tag.isShown}});
    }
    return list;
}

} // namespace

int TrackLibraryRowListModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant TrackLibraryRowListModel::data(const QModelIndex& index, int role) const
{
    // Refuses an index that is invalid, out of range, from another model or below a parent, so the
    // at() that follows stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const TrackLibraryRow& r = m_rows.at(index.row());
    switch (role) {
    case EntryIndexRole:
        return r.entryIndex;
    case IsSampleRole:
        return r.isSample;
    case IsPlaylistRole:
        return r.isPlaylist;
    case IsShownRole:
        return r.isShown;
    // Both roles give the name, so generic views that ask only for the display text work as well.
    case Qt::DisplayRole:
    case NameRole:
        return r.name;
    case IsTempoKeyGroupShownRole:
        return r.isTempoKeyGroupShown;
    case TempoTextRole:
        return r.tempoText;
    case IsTempoTextShownRole:
        return r.isTempoTextShown;
    case IsTempoDecorationShownRole:
        return r.isTempoDecorationShown;
    case KeyTextRole:
        return r.keyText;
    case IsKeyTextShownRole:
        return r.isKeyTextShown;
    case IsKindLabelShownRole:
        return r.isKindLabelShown;
    case KindLabelTextRole:
        return r.kindLabelText;
    case IsTrackMarkerShownRole:
        return r.isTrackMarkerShown;
    case IsPlaylistMarkerShownRole:
        return r.isPlaylistMarkerShown;
    case IsCountShownRole:
        return r.isCountShown;
    case CountTextRole:
        return r.countText;
    case TagsRole:
        // The list is built anew at each request, since QML cannot read the Tag struct directly.
        return tagsOf(r);
    case IsTagStripShownRole:
        return r.isTagStripShown;
    case HiddenTagCountRole:
        return r.hiddenTagCount;
    case IsMoreTagsMarkerShownRole:
        return r.isMoreTagsMarkerShown;
    case IsEvenBackShownRole:
        return r.isEvenBackShown;
    case IsOddBackShownRole:
        return r.isOddBackShown;
    case IsBackThumbHolderShownRole:
        return r.isBackThumbHolderShown;
    case BackThumbRole:
        return r.backThumb;
    case IsMainThumbFrameShownRole:
        return r.isMainThumbFrameShown;
    case MainThumbRole:
        return r.mainThumb;
    case ContentLeftInsetRole:
        return r.contentLeftInset;
    default:
        return {};
    }
}

QHash<int, QByteArray> TrackLibraryRowListModel::roleNames() const
{
    // These names are what delegates bind to, so a role added to data() needs its entry here to be
    // reachable by name. The map replaces the base class's, so the display role has no name of its
    // own.
    return {
        {EntryIndexRole, "entryIndex"},
        {IsSampleRole, "isSample"},
        {IsPlaylistRole, "isPlaylist"},
        {IsShownRole, "isShown"},
        {NameRole, "name"},
        {IsTempoKeyGroupShownRole, "isTempoKeyGroupShown"},
        {TempoTextRole, "tempoText"},
        {IsTempoTextShownRole, "isTempoTextShown"},
        {IsTempoDecorationShownRole, "isTempoDecorationShown"},
        {KeyTextRole, "keyText"},
        {IsKeyTextShownRole, "isKeyTextShown"},
        {IsKindLabelShownRole, "isKindLabelShown"},
        {KindLabelTextRole, "kindLabelText"},
        {IsTrackMarkerShownRole, "isTrackMarkerShown"},
        {IsPlaylistMarkerShownRole, "isPlaylistMarkerShown"},
        {IsCountShownRole, "isCountShown"},
        {CountTextRole, "countText"},
        {TagsRole, "tags"},
        {IsTagStripShownRole, "isTagStripShown"},
        {HiddenTagCountRole, "hiddenTagCount"},
        {IsMoreTagsMarkerShownRole, "isMoreTagsMarkerShown"},
        {IsEvenBackShownRole, "isEvenBackShown"},
        {IsOddBackShownRole, "isOddBackShown"},
        {IsBackThumbHolderShownRole, "isBackThumbHolderShown"},
        {BackThumbRole, "backThumb"},
        {IsMainThumbFrameShownRole, "isMainThumbFrameShown"},
        {MainThumbRole, "mainThumb"},
        {ContentLeftInsetRole, "contentLeftInset"},
    };
}

void TrackLibraryRowListModel::setRows(QList<TrackLibraryRow> rows)
{
    // Going from empty to empty is no change. Anything else resets the model, even if the new rows
    // equal the old ones.
    if (rows.isEmpty() && m_rows.isEmpty())
        return;
    beginResetModel();
    // The swap must lie between the begin and end calls, so that views never read new rows through
    // old indexes.
    m_rows = std::move(rows);
    endResetModel();
}

int TrackLibraryRowListModel::rowOfEntry(int entryIndex) const
{
    // Needed because the sample row stores -1 too: with that row in front, -1 would become row 0,
    // pass the check below and let a thumbnail land on the sample.
    if (entryIndex < 0)
        return -1;
    // Entry k is row k, or row k + 1 under the sample row.
    const int row = entryIndex + ((!m_rows.isEmpty() && m_rows.front().isSample) ? 1 : 0);
    // The position is computed, not searched for, then confirmed against the stored index. Under a
    // sample row, entry 3 is looked for at row 4; if that row is past the end or holds another
    // entry, the answer is -1.
    return row < m_rows.size() && m_rows.at(row).entryIndex == entryIndex ? row : -1;
}

void TrackLibraryRowListModel::setBackThumb(int entryIndex, const QImage& image)
{
    const int row = rowOfEntry(entryIndex);
    // An image for an entry the list does not hold is dropped quietly.
    if (row < 0)
        return;
    // Only the image changes; whether its holder is shown stays as setRows() delivered it.
    m_rows[row].backThumb = image;
    const QModelIndex at = index(row);
    emit dataChanged(at, at, {BackThumbRole});
}

void TrackLibraryRowListModel::setMainThumb(int entryIndex, const QImage& image)
{
    const int row = rowOfEntry(entryIndex);
    if (row < 0)
        return;
    TrackLibraryRow& r = m_rows[row];
    r.mainThumb = image;
    // The frame and the inset go with the image, so the texts move aside in the same update. This
    // happens for a null image too; nothing here switches them off again except new rows from
    // setRows().
    r.isMainThumbFrameShown = true;
    r.contentLeftInset = TrackLibraryRowRules::kMainThumbInset;
    const QModelIndex at = index(row);
    // All three changed fields are named, as a view may refresh only the roles listed here.
    emit dataChanged(at, at, {MainThumbRole, IsMainThumbFrameShownRole, ContentLeftInsetRole});
}

} // namespace quavolin
