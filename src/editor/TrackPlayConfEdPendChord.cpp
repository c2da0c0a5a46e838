// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdPendChord.h"

#include "editor/TrackPlayConfEdChordListModel.h"
#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdTimeNotifPopups.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <vector>

namespace quavolin {

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using SetType = TrackPlayConfEdPendNewChordEntValSetType;
using Checks = TrackPlayConfEdTimeChecks;
using Notif = TrackPlayConfEdTimeNotif;

} // namespace

// Holds one chord draft for the add and edit popup, and runs the two-press recording that times an
// existing row. AddNew or EditExisting fills the draft, SetValue changes it field by field, and
// Submit checks its range before it appends or updates a row; Cancel then clears the pending state
// and closes the popups. RecordPress keeps the awaited start in the row model and not in the
// draft, so the two paths share the rows and the range check but no pending times.
TrackPlayConfEdPendChord::TrackPlayConfEdPendChord(TrackPlayConfEdChordListModel& rows,
                                                   TrackPlayConfEdContexPopups& popups,
                                                   TrackPlayConfEdTimeNotifPopups& notifs, QObject* parent)
    : QObject(parent), m_rows(rows), m_popups(popups), m_notifs(notifs)
{
}

// Row id 0 stands for no recording.
bool TrackPlayConfEdPendChord::isCurrPendTimingButtonTimingChords() const
{
    return m_rows.recordingRowId() != 0;
}

void TrackPlayConfEdPendChord::openPopup(TrackPlayConfEdContexPopupType type)
{
    // RemoveAll has to go first; after Trig it would close the popup just opened.
    m_popups.RemoveAll();
    m_popups.Trig(type);
}

// ---- The chord popup ---------------------------------------------------------------------------

void TrackPlayConfEdPendChord::AddNew(const std::optional<Dropped>& dropped)
{
    // Set before the SetValue calls below, which return at once while no chord is pending.
    m_isPendingNewChord = true;
    m_pendNewChordIsEditBool = false;
    m_pendNewChordIsEditRowId = 0;
    // A dropped text that is no time leaves these in force.
    m_currPendChordTrigStartTime = Checks::kEmptyStartSeconds;
    m_currPendChordTrigEndTime = Checks::kEmptyEndSeconds;
    SetValue(SetType::ChordActText, QString(), true);
    // Dropped texts take the same path as typed ones, so the value and the shown text are set
    // together.
    SetValue(SetType::ChordStartTime, dropped ? dropped->start : QStringLiteral("0"), true);
    SetValue(SetType::ChordEndTime, dropped ? dropped->end : QStringLiteral("2"), true);
    openPopup(Popup::AddNewChord);
}

void TrackPlayConfEdPendChord::SetValue(TrackPlayConfEdPendNewChordEntValSetType type, const QString& text,
                                        bool shouldUpdateUi)
{
    if (!m_isPendingNewChord)
        return;
    switch (type) {
    case SetType::ChordActText:
        m_currPendChordActText = text;
        break;
    case SetType::ChordStartTime:
        setTime(m_currPendChordTrigStartTime, m_currPendChordTrigStartTimeText, text,
                Checks::kEmptyStartSeconds, shouldUpdateUi);
        break;
    case SetType::ChordEndTime:
        setTime(m_currPendChordTrigEndTime, m_currPendChordTrigEndTimeText, text, Checks::kEmptyEndSeconds,
                shouldUpdateUi);
        break;
    }
    // Goes out even when a time was refused and the stored value stayed the same.
    emit changed();
}

void TrackPlayConfEdPendChord::setTime(float& value, QString& fieldText, const QString& text, float whenEmpty,
                                       bool shouldUpdateUi)
{
    // The time is written through value, and the result is the text to show. Without
    // shouldUpdateUi the value still changes while fieldText keeps its old text.
    const QString shown = TrackPlayConfEdTimeText::take(text, whenEmpty, value);
    if (shouldUpdateUi)
        fieldText = shown;
}

bool TrackPlayConfEdPendChord::Submit()
{
    if (!m_isPendingNewChord)
        return false;
    // The edited row is in timedRows() too, so its id goes along to tell it from the others; a new
    // chord has no row yet and passes 0.
    const int editedId = m_pendNewChordIsEditBool ? m_pendNewChordIsEditRowId : 0;
    const Notif notif =
        Checks::check(m_currPendChordTrigStartTime, m_currPendChordTrigEndTime, editedId, m_rows.timedRows());
    if (notif != Notif::None) {
        // The pending chord stays as typed for the popup that confirming brings back.
        m_notifs.Show(notif, Popup::AddNewChord);
        return false;
    }
    const TracPlChordEvEdListRep row{m_currPendChordActText, m_currPendChordTrigStartTime,
                                     m_currPendChordTrigEndTime};
    // An edited row deleted meanwhile is not brought back.
    const bool changed = m_pendNewChordIsEditBool ? m_rows.update(editedId, row) : m_rows.append(row) != 0;
    Cancel();
    return changed;
}

void TrackPlayConfEdPendChord::Cancel()
{
    // The state is cleared before the signal, so a listener already sees no pending chord while
    // the popups are still to be closed.
    m_isPendingNewChord = false;
    m_pendNewChordIsEditBool = false;
    m_pendNewChordIsEditRowId = 0;
    emit changed();
    m_popups.RemoveAll();
}

void TrackPlayConfEdPendChord::EditExisting(int rowId)
{
    const TracPlChordEvEdListRep* found = m_rows.find(rowId);
    if (!found)
        return;
    // The popup shows the row's own times, not a start recorded a moment ago.
    if (m_rows.recordingRowId() == rowId)
        CancelRecording();
    // A copy, because each SetValue below emits changed() and a listener may touch the rows that
    // found points into.
    const TracPlChordEvEdListRep row = *found;
    m_isPendingNewChord = true;
    m_pendNewChordIsEditBool = true;
    m_pendNewChordIsEditRowId = rowId;
    SetValue(SetType::ChordActText, row.eventChordActText, true);
    SetValue(SetType::ChordStartTime, TrackPlayConfEdTimeText::write(row.eventChordTrigStartTime), true);
    SetValue(SetType::ChordEndTime, TrackPlayConfEdTimeText::write(row.eventChordTrigEndTime), true);
    openPopup(Popup::EditChord);
}

bool TrackPlayConfEdPendChord::Remove(int rowId)
{
    // The other rows' record buttons are free again.
    if (m_rows.recordingRowId() == rowId)
        CancelRecording();
    // The expanded state goes by row id, so it is closed while the row still exists.
    m_rows.closeExpanded(rowId);
    return m_rows.remove(rowId);
}

void TrackPlayConfEdPendChord::ToggleExpand(int rowId)
{
    m_rows.toggleExpanded(rowId);
}

// ---- The record button -------------------------------------------------------------------------

bool TrackPlayConfEdPendChord::RecordPress(int rowId, float now)
{
    const TracPlChordEvEdListRep* found = m_rows.find(rowId);
    const int recording = m_rows.recordingRowId();
    // The popup covers the rows; while an end is awaited only that row's button is free.
    if (!found || m_isPendingNewChord || (recording != 0 && recording != rowId))
        return false;
    const std::vector<TrackPlayConfEdTimedRow> others = m_rows.timedRows();
    m_rows.closeExpanded(rowId);
    if (recording == 0) {
        if (Checks::isInsideOther(now, rowId, others)) {
            m_notifs.Show(Notif::TimeOverlapNotif, Popup::Nothing);
            return false;
        }
        // The first press only notes the start in the model. The row keeps its own times, which is
        // why this returns false.
        m_rows.setRecording(rowId, now);
        emit changed();
        return false;
    }
    // The recorded start is read here because CancelRecording on the next line clears it.
    const TracPlChordEvEdListRep row{found->eventChordActText, m_rows.recordingStart(), now};
    CancelRecording();
    // A start of 4 and a second press at 6.5 give the range 4 to 6.5; a press at 3 would end
    // before the start and is refused, with the recording already over.
    const Notif notif = Checks::check(row.eventChordTrigStartTime, now, rowId, others);
    if (notif != Notif::None) {
        m_notifs.Show(notif, Popup::Nothing);
        return false;
    }
    return m_rows.update(rowId, row);
}

void TrackPlayConfEdPendChord::CancelRecording()
{
    if (m_rows.recordingRowId() == 0)
        return;
    // No times need restoring, since the first press did not write to the row.
    m_rows.clearRecording();
    emit changed();
}

} // namespace quavolin
