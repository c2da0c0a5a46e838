// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdPendLyric.h"

#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdLyricListModel.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

namespace quavolin {

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using SetType = TrackPlayConfEdPendNewLyrEntValSetType;

} // namespace

// Keeps one lyric draft and brings it to the rows on Submit, either as a single line or as the
// rows read from a document. AddNew prepares both the line's fields and the import, and
// ChangePendLyrPopToAppNextStep opens the popup for the source that was chosen. EditExisting skips
// that choice and loads one row into the single-line fields. Cancel, which also ends a successful
// Submit, clears the import and closes the popups.
TrackPlayConfEdPendLyric::TrackPlayConfEdPendLyric(TrackPlayConfEdLyricListModel& rows,
                                                   TrackPlayConfEdContexPopups& popups, QObject* parent)
    : QObject(parent), m_rows(rows), m_popups(popups)
{
}

void TrackPlayConfEdPendLyric::openPopup(TrackPlayConfEdContexPopupType type)
{
    // Closing comes first, or the popup opened by Trig would be closed again.
    m_popups.RemoveAll();
    m_popups.Trig(type);
}

// ---- The single line ---------------------------------------------------------------------------

void TrackPlayConfEdPendLyric::AddNew(const QString& droppedTime)
{
    m_isPendingNewLyric = true;
    m_pendNewLyricIsEditBool = false;
    m_pendNewLyricIsEditRowId = 0;
    m_currPendLyricText = QStringLiteral("...");
    // These defaults stay in force when the dropped text turns out to be no time.
    m_currPendLyricTrigTime = 0.f;
    m_currPendLyricTrigTimeText = QStringLiteral("0");
    if (!droppedTime.isEmpty())
        SetValue(SetType::LyricTrigTime, droppedTime, true);
    // The import gets the same dropped time, as the choice between a line and a document is still
    // to come.
    m_lyricImport.Start(droppedTime);
    emit changed();
    openPopup(Popup::AddNewLyric);
}

void TrackPlayConfEdPendLyric::SetValue(TrackPlayConfEdPendNewLyrEntValSetType type, const QString& text,
                                        bool shouldUpdateUi)
{
    if (!m_isPendingNewLyric)
        return;
    if (type == SetType::LyricText) {
        m_currPendLyricText = text;
    } else {
        // An emptied field counts as 0, so it is replaced before the text is read.
        const QString shown = TrackPlayConfEdTimeText::take(text.isEmpty() ? QStringLiteral("0") : text, 0.f,
                                                            m_currPendLyricTrigTime);
        if (shouldUpdateUi)
            m_currPendLyricTrigTimeText = shown;
    }
    emit changed();
}

bool TrackPlayConfEdPendLyric::Submit()
{
    if (!m_isPendingNewLyric)
        return false;
    // Rows hold the time as text, so it is written from the parsed value and not taken from what
    // was typed.
    const TracPlLyrEdListRep row{m_currPendLyricText,
                                 TrackPlayConfEdTimeText::write(m_currPendLyricTrigTime)};
    if (m_lyricImport.currPendLyricIsFromFile() && !m_pendNewLyricIsEditBool) {
        // Returning before Cancel leaves the lyric pending and the import as it was, so the user
        // can correct it and submit again.
        std::optional<QList<TracPlLyrEdListRep>> rows = m_lyricImport.ReadRows();
        if (!rows)
            return false;
        m_rows.appendAll(std::move(*rows));
    } else if (m_pendNewLyricIsEditBool) {
        // An edited row deleted meanwhile is not brought back.
        m_rows.update(m_pendNewLyricIsEditRowId, row);
    } else {
        m_rows.append(row);
    }
    Cancel();
    return true;
}

void TrackPlayConfEdPendLyric::Cancel()
{
    m_isPendingNewLyric = false;
    m_pendNewLyricIsEditBool = false;
    m_pendNewLyricIsEditRowId = 0;
    m_lyricImport.Clear();
    emit changed();
    m_popups.RemoveAll();
}

void TrackPlayConfEdPendLyric::EditExisting(int rowId)
{
    const TracPlLyrEdListRep* row = m_rows.find(rowId);
    if (!row)
        return;
    // A copy, because the SetValue calls emit changed() and a listener may touch the rows.
    const TracPlLyrEdListRep edited = *row;
    m_isPendingNewLyric = true;
    m_pendNewLyricIsEditBool = true;
    m_pendNewLyricIsEditRowId = rowId;
    // Nothing of an earlier addition is kept, should the row's time not read.
    m_currPendLyricTrigTime = 0.f;
    m_lyricImport.Clear();
    // SetValue needs the pending flag set above. It also parses the row's time text into the value
    // that Submit writes back.
    SetValue(SetType::LyricText, edited.lyricText, true);
    SetValue(SetType::LyricTrigTime, edited.lyricTrigTime, true);
    openPopup(Popup::EditLyric);
}

// ---- A document --------------------------------------------------------------------------------

void TrackPlayConfEdPendLyric::SetCurrPendLyrIsFileStatus(bool input)
{
    if (!m_isPendingNewLyric)
        return;
    m_lyricImport.SetCurrPendLyrIsFileStatus(input);
    // Readers reach the import through doc(), so its changes are announced by this object's
    // signal.
    emit changed();
}

void TrackPlayConfEdPendLyric::ChangePendLyrPopToAppNextStep()
{
    if (m_isPendingNewLyric)
        openPopup(m_lyricImport.currPendLyricIsFromFile() ? Popup::AddNewLyricFromDoc
                                                          : Popup::AddNewLyricIndLine);
}

// A delivery after the addition ended belongs to no addition.
void TrackPlayConfEdPendLyric::SetFileBasedPendLyrFilePath(const QString& input)
{
    if (!m_isPendingNewLyric)
        return;
    m_lyricImport.SetFileBasedPendLyrFilePath(input);
    emit changed();
}

void TrackPlayConfEdPendLyric::SetPendLyricDocStartTimeText(const QString& input)
{
    if (!m_isPendingNewLyric)
        return;
    m_lyricImport.SetPendLyricDocStartTimeText(input);
    emit changed();
}

void TrackPlayConfEdPendLyric::SetPendLyricDocSpacingText(const QString& input)
{
    if (!m_isPendingNewLyric)
        return;
    // Handed on as typed; nothing is parsed here.
    m_lyricImport.SetPendLyricDocSpacingText(input);
    emit changed();
}

} // namespace quavolin
