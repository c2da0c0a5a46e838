// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdPendTimEv.h"

#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdTimEvColors.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"
#include "storage/TrackPlayTimEvColorSpec.h"

namespace quavolin {

namespace {

using Main = TrackPlayTimelineEventMainType;
using Duration = TrackPlayTimelineEventDurationType;
using LyricAlt = TrackPlayTimelineEventLyricAltRepType;
using ValSet = TrackPlayConfEdPendNewTimEvValSetType;
using Time = TrackPlayConfEdTimeText;

// Runs the pending timeline event through its popups and colour choice, and times existing rows
// from the transport. An addition opens a first popup, ChangePendTimEvPopToEdit moves it on to the
// details popup, and an edit goes straight there; submitting checks a region's range and writes
// the draft to the rows. Recording a region works on the row itself: the first press overwrites
// its start, so the old times are kept aside until a second press completes the range or a cancel
// puts them back.
constexpr float kDefaultRegionEnd = 2.f;

} // namespace

TrackPlayConfEdPendTimEv::TrackPlayConfEdPendTimEv(TrackPlayConfEdTimEvListModel& rows,
                                                   TrackPlayConfEdContexPopups& popups, Hooks hooks,
                                                   QObject* parent)
    : QObject(parent), m_rows(rows), m_popups(popups), m_hooks(std::move(hooks))
{
}

// ---- The two popups ----------------------------------------------------------------------------

void TrackPlayConfEdPendTimEv::AddNewPendingTimelineEventEntry(std::optional<DroppedTexts> dropped)
{
    const TrackPlayTimEvLandmarkColTintSet tints = TrackPlayConfEdTimEvColors::TintSetInForce();
    m_isPendingNewTimelineEvent = true;
    m_pendNewTimEvIsEditBool = false;
    m_pendNewTimEvIsEditRowId = 0;
    // Resetting the whole draft drops the values of an earlier event, which endPending leaves in
    // place.
    m_currPend = {};
    m_currPend.eventRegDurTypeTrigEndTime = kDefaultRegionEnd;
    // The first name of the tint set is the default colour, so the set must hold at least one
    // name.
    m_currPend.eventLandmarkMainTypeNoteColor =
        TrackPlayTimEvColorSpec::Named(tints.colTintSetNames.constFirst());
    // Only kept for now; the times are applied when the details popup opens.
    m_dropped = std::move(dropped);
    UpdateEditTimEvPopUIVisContent();
    openPopup(Popup::AddNewTimEv);
}

void TrackPlayConfEdPendTimEv::setTime(float& value, const QString& text, float whenEmpty)
{
    // A text that is no time keeps the time before; the refresh puts that one back in the field.
    if (const std::optional<float> t = Time::read(text, whenEmpty))
        value = *t;
}

// The kind in typeinput decides which one of the other arguments is read; the rest are ignored.
void TrackPlayConfEdPendTimEv::SetCurrPendTimelineEventValue(ValSet typeinput, Main evmaintypeinp,
                                                             Duration evdurtypeinp, const QString& stringinp,
                                                             LyricAlt evlyraltreptypeinp,
                                                             bool shouldupdateuiinp)
{
    if (!m_isPendingNewTimelineEvent)
        return;
    switch (typeinput) {
    case ValSet::EventMainType:
        m_currPend.eventMainType = evmaintypeinp;
        break;
    case ValSet::EventDurationType:
        m_currPend.eventDurationType = evdurtypeinp;
        break;
    case ValSet::EventOneShotDurTypeTrigTime:
        setTime(m_currPend.eventOneShotDurTypeTrigTime, stringinp, 0.f);
        break;
    case ValSet::EventRegDurTypeTrigStartTime:
        setTime(m_currPend.eventRegDurTypeTrigStartTime, stringinp, 0.f);
        break;
    case ValSet::EventRegDurTypeTrigEndTime:
        // A cleared end field falls back to 2 and not to 0, the same end a new region starts with.
        setTime(m_currPend.eventRegDurTypeTrigEndTime, stringinp, kDefaultRegionEnd);
        break;
    case ValSet::EventLandmarkWithNoteMainTypeNoteText:
        m_currPend.eventLandmarkWithNoteMainTypeNoteText = stringinp;
        break;
    case ValSet::EventLandmarkMainTypeColor:
        // Colours are chosen through the swatches.
        return;
    case ValSet::EventLyricAltRepTypeBoolToggle:
        // A toggle: a set type goes back to None whatever is passed in, and None takes the passed
        // type.
        m_currPend.eventRegDurTypeLyricAltRepTypes =
            m_currPend.eventRegDurTypeLyricAltRepTypes != LyricAlt::None ? LyricAlt::None
                                                                         : evlyraltreptypeinp;
        break;
    }
    // The refresh rewrites the time texts and the label colour, none of which depend on the note,
    // so typing a note only signals the change.
    if (shouldupdateuiinp && typeinput != ValSet::EventLandmarkWithNoteMainTypeNoteText)
        UpdateEditTimEvPopUIVisContent();
    else
        emit pendingChanged();
}

void TrackPlayConfEdPendTimEv::ChangePendTimEvPopToEdit()
{
    if (!m_isPendingNewTimelineEvent)
        return;
    m_currPend.eventDurationType = Duration::OneShot;
    m_currPend.eventOneShotDurTypeTrigTime = 0.f;
    m_currPend.eventRegDurTypeTrigStartTime = 0.f;
    m_currPend.eventRegDurTypeTrigEndTime = kDefaultRegionEnd;
    if (m_dropped && !m_dropped->end.isEmpty()) {
        // The start goes to both kinds of event, so it holds whichever duration the user picks. A
        // drop of 3 to 5 gives a one-shot at 3 and a region from 3 to 5.
        setTime(m_currPend.eventOneShotDurTypeTrigTime, m_dropped->start, 0.f);
        setTime(m_currPend.eventRegDurTypeTrigStartTime, m_dropped->start, 0.f);
        setTime(m_currPend.eventRegDurTypeTrigEndTime, m_dropped->end, kDefaultRegionEnd);
    }
    // A drop is used once; running this step again would start from 0 and 2.
    m_dropped.reset();
    UpdateEditTimEvPopUIVisContent();
    openPopup(Popup::EditTimEv);
}

void TrackPlayConfEdPendTimEv::UpdateEditTimEvPopUIVisContent()
{
    // The texts are written from the stored times, so a field holding a refused text gets back the
    // time in force.
    m_oneShotTimeText = Time::write(m_currPend.eventOneShotDurTypeTrigTime);
    m_regStartTimeText = Time::write(m_currPend.eventRegDurTypeTrigStartTime);
    m_regEndTimeText = Time::write(m_currPend.eventRegDurTypeTrigEndTime);
    // The draft stores a colour spec, so the colour to paint is worked out again with the tint set
    // now in force.
    m_labelColor = TrackPlayConfEdTimEvColors::LabelColor(m_currPend.eventLandmarkMainTypeNoteColor,
                                                          TrackPlayConfEdTimEvColors::TintSetInForce());
    emit pendingChanged();
}

void TrackPlayConfEdPendTimEv::openPopup(Popup popup)
{
    // The order matters, as RemoveAll after Trig would close the new popup.
    m_popups.RemoveAll();
    m_popups.Trig(popup);
}

bool TrackPlayConfEdPendTimEv::SubmitPendingTimelineEventEntry()
{
    if (!m_isPendingNewTimelineEvent)
        return false;
    // Only a region has a range that can overlap or end too early; a one-shot goes straight to the
    // rows.
    if (m_currPend.isRegion()) {
        const TrackPlayConfEdTimeNotif issue =
            regionIssue(m_currPend.eventRegDurTypeTrigStartTime, m_currPend.eventRegDurTypeTrigEndTime,
                        m_pendNewTimEvIsEditBool ? m_pendNewTimEvIsEditRowId : 0);
        // The pending event stays as typed: confirming brings the details popup back with it.
        if (issue != TrackPlayConfEdTimeNotif::None) {
            m_hooks.showTimeNotif(issue, Popup::EditTimEv);
            return false;
        }
    }
    // An edited row deleted meanwhile is not brought back.
    if (m_pendNewTimEvIsEditBool)
        m_rows.update(m_pendNewTimEvIsEditRowId, m_currPend);
    else
        m_rows.append(m_currPend);
    m_hooks.madeChange();
    CancelNewPendingTimelineEventEntry();
    return true;
}

void TrackPlayConfEdPendTimEv::CancelNewPendingTimelineEventEntry()
{
    // The colour popup's flag and swatches live in this class and not in m_popups, so the
    // RemoveAll below does not reset them.
    RemoveQuickColorChoiPopup();
    endPending();
    m_popups.RemoveAll();
}

void TrackPlayConfEdPendTimEv::endPending()
{
    // The draft itself stays as it is, because the next addition or edit replaces it whole.
    m_isPendingNewTimelineEvent = false;
    m_pendNewTimEvIsEditBool = false;
    m_pendNewTimEvIsEditRowId = 0;
    // Times a drag left must not start the next addition.
    m_dropped.reset();
    emit pendingChanged();
}

void TrackPlayConfEdPendTimEv::EditExistingTimelineEventEntry(int rowId)
{
    // A half-recorded region is edited with the times it had before.
    if (rowId == m_rows.recordingRowId())
        CancelTimEvRecording();
    // Looked up only after the recording is cancelled, so the draft is copied from the restored
    // times.
    const TracPlTimEvEdListRep* row = m_rows.find(rowId);
    if (!row)
        return;
    m_isPendingNewTimelineEvent = true;
    m_pendNewTimEvIsEditBool = true;
    m_pendNewTimEvIsEditRowId = rowId;
    m_currPend = *row;
    m_dropped.reset();
    openPopup(Popup::EditTimEv);
    UpdateEditTimEvPopUIVisContent();
}

// A recording on this row is ended without restoring the old times, since the row is about to go.
// An id that is not found reports no change.
bool TrackPlayConfEdPendTimEv::RemoveTimelineEventEntry(int rowId)
{
    // The other rows' record buttons are free again once the recorded row is gone.
    if (rowId == m_rows.recordingRowId())
        setRecordingRowId(0);
    if (!m_rows.remove(rowId))
        return false;
    m_hooks.madeChange();
    return true;
}

void TrackPlayConfEdPendTimEv::ToggleExpandSmallWidVarTimEvEntryMenu(int rowId)
{
    m_rows.toggleExpandBox(rowId);
}

// ---- Colours -----------------------------------------------------------------------------------

QString TrackPlayConfEdPendTimEv::currColorLabel() const
{
    return TrackPlayConfEdTimEvColors::CurrColorLabel(currColorDisplayName(), m_labelColor);
}

QString TrackPlayConfEdPendTimEv::currColorDisplayName() const
{
    return TrackPlayConfEdTimEvColors::DisplayName(m_currPend.eventLandmarkMainTypeNoteColor);
}

QColor TrackPlayConfEdPendTimEv::currColor() const
{
    // Uses the colour set by the last refresh or colour choice, without another look at the tint
    // set.
    return TrackPlayConfEdTimEvColors::ToQColor(m_labelColor);
}

void TrackPlayConfEdPendTimEv::TrigQuickColorChoiPopup()
{
    if (!m_isPendingNewTimelineEvent)
        return;
    const TrackPlayTimEvLandmarkColTintSet tints = TrackPlayConfEdTimEvColors::TintSetInForce();
    // Names and colours are matched by position, so the shorter list sets the count: 5 names with
    // 4 colours give 4 swatches.
    const qsizetype n = std::min(tints.colTintSetNames.size(), tints.colTintSetColorActs.size());
    // Opening the popup again must not add a second set of swatches to the first.
    m_colorSwatches.clear();
    for (qsizetype i = 0; i < n; ++i) {
        // The same form of spec that a new event gets as its default colour.
        const QString spec = TrackPlayTimEvColorSpec::Named(tints.colTintSetNames[i]);
        m_colorSwatches.append(QVariantMap{
            {QStringLiteral("spec"), spec},
            {QStringLiteral("displayName"), TrackPlayConfEdTimEvColors::DisplayName(spec)},
            {QStringLiteral("color"), TrackPlayConfEdTimEvColors::ToQColor(tints.colTintSetColorActs[i])}});
    }
    m_quickColorChoiPopupIsActive = true;
    emit colorChoiChanged();
}

void TrackPlayConfEdPendTimEv::SetCurrPendTimEvColChoi(const QString& input1, ColorRgba input2, bool input3)
{
    if (!m_isPendingNewTimelineEvent)
        return;
    m_currPend.eventLandmarkMainTypeNoteColor = input1;
    // Taken as given for now; the next refresh works it out again from the spec stored above.
    m_labelColor = input2;
    emit pendingChanged();
    // With input3 false the swatches stay open for another choice.
    if (input3)
        RemoveQuickColorChoiPopup();
}

void TrackPlayConfEdPendTimEv::RemoveQuickColorChoiPopup()
{
    // Each cancel comes through here, so the signal is held back when there is nothing to close.
    if (!m_quickColorChoiPopupIsActive && m_colorSwatches.isEmpty())
        return;
    m_quickColorChoiPopupIsActive = false;
    m_colorSwatches.clear();
    emit colorChoiChanged();
}

// ---- Record buttons ----------------------------------------------------------------------------

void TrackPlayConfEdPendTimEv::ChanTimEvTrigTimeFromRecTimeButPotTogg(int rowId)
{
    const TracPlTimEvEdListRep* found = m_rows.find(rowId);
    // Without a transport time there is nothing to record, and the press is ignored below.
    const std::optional<float> now = m_hooks.transportNow();
    const int recording = m_rows.recordingRowId();
    // While a region's end is awaited only its own button can be pressed.
    if (!found || !now || (recording != 0 && recording != rowId))
        return;
    // Changes are made on a copy and reach the rows through update.
    TracPlTimEvEdListRep row = *found;
    m_rows.closeExpandBox(rowId);

    // A one-shot is done in a single press: it has no range to check and starts no recording.
    if (!row.isRegion()) {
        row.eventOneShotDurTypeTrigTime = *now;
        m_rows.update(rowId, row);
        m_hooks.madeChange();
        emit timEvTrigTimeRecorded(rowId);
        return;
    }
    if (recording == 0) {
        // A start inside another region is refused at once.
        if (TrackPlayConfEdTimeChecks::isInsideOther(*now, rowId, regionRows())) {
            m_hooks.showTimeNotif(TrackPlayConfEdTimeNotif::TimeOverlapNotif, Popup::Nothing);
            return;
        }
        // The old times are put aside before the start is overwritten. A region of 2 to 5 pressed
        // at 8 reads 8 to 5 until the second press, and a cancel brings 2 to 5 back.
        m_currActPrevTimingButtonStartTimeTimEv = row.eventRegDurTypeTrigStartTime;
        m_currActPrevTimingButtonEndTimeTimEv = row.eventRegDurTypeTrigEndTime;
        row.eventRegDurTypeTrigStartTime = *now;
        m_rows.update(rowId, row);
        // From here only this row's button reacts. The change is not reported yet, because a
        // cancel can still undo it.
        setRecordingRowId(rowId);
        return;
    }
    // The second press. The row already holds the recorded start, so only the end comes from the
    // transport: a start of 4 with a press at 3 is refused.
    const TrackPlayConfEdTimeNotif issue = regionIssue(row.eventRegDurTypeTrigStartTime, *now, rowId);
    if (issue != TrackPlayConfEdTimeNotif::None) {
        // The row gets its old times back before the notification appears.
        CancelTimEvRecording();
        m_hooks.showTimeNotif(issue, Popup::Nothing);
        return;
    }
    row.eventRegDurTypeTrigEndTime = *now;
    m_rows.update(rowId, row);
    // This also zeroes the times kept aside, and a later cancel finds no recording to undo.
    setRecordingRowId(0);
    m_hooks.madeChange();
}

void TrackPlayConfEdPendTimEv::CancelTimEvRecording()
{
    const int rowId = m_rows.recordingRowId();
    if (rowId == 0)
        return;
    // Should the row be gone, there is nothing to restore and only the recording state is cleared.
    if (const TracPlTimEvEdListRep* found = m_rows.find(rowId)) {
        TracPlTimEvEdListRep row = *found;
        row.eventRegDurTypeTrigStartTime = m_currActPrevTimingButtonStartTimeTimEv;
        row.eventRegDurTypeTrigEndTime = m_currActPrevTimingButtonEndTimeTimEv;
        m_rows.update(rowId, row);
    }
    // Has to come last, since it zeroes the kept times that are read above.
    setRecordingRowId(0);
}

void TrackPlayConfEdPendTimEv::setRecordingRowId(int rowId)
{
    // Setting the same id again sends no signal and leaves the kept times alone.
    if (rowId == m_rows.recordingRowId())
        return;
    m_rows.setRecordingRowId(rowId);
    // The kept times belong to one recording, so they are dropped when it ends. When one starts
    // they were filled just before and must stay.
    if (rowId == 0) {
        m_currActPrevTimingButtonStartTimeTimEv = 0.f;
        m_currActPrevTimingButtonEndTimeTimEv = 0.f;
    }
    emit recordingChanged();
}

QList<TrackPlayConfEdTimedRow> TrackPlayConfEdPendTimEv::regionRows() const
{
    // One-shots are left out because they cover no range. Each region carries its row id, so a
    // check can tell a row from the others.
    QList<TrackPlayConfEdTimedRow> regions;
    for (int i = 0; i < m_rows.rowCount(); ++i) {
        const TracPlTimEvEdListRep& row = m_rows.rows()[i];
        if (row.isRegion())
            regions.append(
                {m_rows.idAt(i), row.eventRegDurTypeTrigStartTime, row.eventRegDurTypeTrigEndTime});
    }
    return regions;
}

TrackPlayConfEdTimeNotif TrackPlayConfEdPendTimEv::regionIssue(float start, float end, int ownRowId) const
{
    // The list includes the row being timed, which is why its id is passed along; a new event has
    // no row yet and passes 0.
    return TrackPlayConfEdTimeChecks::check(start, end, ownRowId, regionRows());
}

} // namespace quavolin
