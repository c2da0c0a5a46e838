// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdSysController.h"

#include "core/AssignIfChanged.h"
#include "core/GlobalLoadOverlay.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "editor/TrackPlayConfEdLog.h"
#include "editor/TrackPlayConfEdLyricExport.h"
#include "editor/TrackPlayConfEdNotice.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"
#include "engine/FileHelpers.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/OpenPickers.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredFileWrite.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/TagsText.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <utility>

namespace quavolin {

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using Field = TrackPlayConfEdDescFieldType;
using Directive = SceneChangeContNewSceneDirective;
using Alias = SceneChangeContSceneAlias;

// Gives an empty string when no platform object is set, so callers need no null check of their
// own.
QString dataDir()
{
    return GlobalStatics::targPlatform ? GlobalStatics::targPlatform->persistentDataPath() : QString();
}

void tell(const QString& title, const QString& text)
{
    showConfEdNotice(title, text);
}

// Pairs each description field with the popup that edits it, for TrigDescEdit(). A new field needs
// a case here and one in descLabel(); a value outside the four cases ends as Popup::Nothing.
Popup popupOf(Field field)
{
    switch (field) {
    case Field::Name:
        return Popup::EditName;
    case Field::BPM:
        return Popup::EditBPM;
    case Field::Key:
        return Popup::EditKey;
    case Field::Tags:
        return Popup::EditTags;
    }
    return Popup::Nothing;
}

} // namespace

// The lambdas handed to the helper members capture this and read the models when called, so a row
// count or play time is the current one and not the one at construction. The description section
// has no rows and counts as 0. The timeline helper gets MadeChange() as a callback, which is why
// the timeline methods further down never call it themselves.
TrackPlayConfEdSysController::TrackPlayConfEdSysController(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_explRoutes([this](TrackPlayConfEdUISectChoiType sect) {
          switch (sect) {
          case TrackPlayConfEdUISectChoiType::Lyrics:
              return m_lyricRows.rowCount();
          case TrackPlayConfEdUISectChoiType::Chords:
              return m_chordRows.rowCount();
          case TrackPlayConfEdUISectChoiType::Timeline:
              return m_timEvRows.rowCount();
          case TrackPlayConfEdUISectChoiType::Description:
              break;
          }
          return 0;
      }),
      m_pendTimEv(
          m_timEvRows, m_popups,
          {[this] { return transportNow(); }, [this] { MadeChange(); },
           [this](TrackPlayConfEdTimeNotif notif, Popup reopen) { m_timeNotifs.Show(notif, reopen); }}),
      m_drag(dragHooks())
{
    // From here on each tick of the clock runs step(), which drives the section bar, the
    // transport, the quick view and a postponed exit.
    m_frames = m_s.clock->subscribe([this](float dt) { step(dt); });
    // The list type is spelled out because the three models are of different classes and the loop
    // needs their common base. All four signals of each model lead to the same slot, which only
    // sets a flag, so a reset followed by twenty row changes within one frame still costs one
    // rebuild.
    for (QAbstractItemModel* rows :
         std::initializer_list<QAbstractItemModel*>{&m_lyricRows, &m_chordRows, &m_timEvRows}) {
        connect(rows, &QAbstractItemModel::modelReset, this,
                &TrackPlayConfEdSysController::RefreshTimTransQuickVisRep);
        connect(rows, &QAbstractItemModel::rowsInserted, this,
                &TrackPlayConfEdSysController::RefreshTimTransQuickVisRep);
        connect(rows, &QAbstractItemModel::rowsRemoved, this,
                &TrackPlayConfEdSysController::RefreshTimTransQuickVisRep);
        connect(rows, &QAbstractItemModel::dataChanged, this,
                &TrackPlayConfEdSysController::RefreshTimTransQuickVisRep);
    }
    // The connection is kept because the destructor has to cut it by hand. Without a platform the
    // handle stays empty, and disconnecting an empty handle does nothing.
    if (Platform* platform = GlobalStatics::targPlatform)
        m_foreground = connect(platform, &Platform::foregroundChanged, this,
                               &TrackPlayConfEdSysController::onForegroundChanged);
    m_canvas.follow(m_s.tags, this, &TrackPlayConfEdSysController::layoutChanged);
    connect(&m_pendChord, &TrackPlayConfEdPendChord::changed, this,
            &TrackPlayConfEdSysController::pendingChordChanged);
    connect(&m_pendLyric, &TrackPlayConfEdPendLyric::changed, this,
            &TrackPlayConfEdSysController::pendingLyricChanged);
    // This goes straight to the route helper, so a popup opened by another helper through m_popups
    // is noticed as well as one opened by TrigContexPopup().
    connect(&m_popups, &TrackPlayConfEdContexPopups::opened, &m_explRoutes,
            &TrackPlayConfEdExplRoutes::OfferOnPopupOpened);
    connect(&m_keyTiming, &TrackPlayConfEdKeyTiming::selectedLyricRowChanged, this,
            &TrackPlayConfEdSysController::selectedLyricRowChanged);
    connect(&m_chordKeyTiming, &TrackPlayConfEdChordKeyTiming::selectedChordRowChanged, this,
            &TrackPlayConfEdSysController::selectedChordRowChanged);
}

TrackPlayConfEdSysController::~TrackPlayConfEdSysController()
{
    // QObject drops its connections only in its own destructor, which runs after the members of
    // this class are destroyed. Cutting this one first keeps a foreground change from reaching a
    // half-destroyed controller.
    disconnect(m_foreground);
    // A picker left open would deliver to a screen that is gone.
    OpenPickers::closeOpenOne();
}

// ---- Opening -----------------------------------------------------------------------------------

void TrackPlayConfEdSysController::InitTrackPlayConfEd(const TrackLibraryEntryInfo& input)
{
    open(input);
}

void TrackPlayConfEdSysController::InitTrackPlayConfEdSampleTrackAlt(const TrackLibraryEntryInfo& input)
{
    // open() has the same check, but it would come too late for the flag set below: a second call
    // would turn a library track that is already open into a sample track, and
    // SaveTrackPlayConfAndExit() would then leave without writing anything.
    if (m_isInitialized)
        return;
    m_isEditingSampleTrack = true;
    open(input);
}

// Runs to its end once at most. The order is: read the configuration, fill the labels and rows,
// set m_isInitialized, and only then choose the section and start the audio. Until that flag is
// set canAct() is false, so nothing can edit a half-filled screen.
void TrackPlayConfEdSysController::open(const TrackLibraryEntryInfo& input)
{
    if (m_isInitialized)
        return;
    StoredFileReadReport report;
    const std::optional<TrackPlayConfig> config =
        TrackPlayJSONConfConverter::ReadTrackPlayConfig(input.trackTypeTrackQVTCContent, &report);
    if (!config) {
        // Editing a half-read configuration and saving it would lose what could not be read.
        qCWarning(lcConfEd) << "cannot read the configuration of" << input.trackTypeTrackAudFileLoc << ":"
                            << report.error;
        tell(tr("The track could not be opened"), tr("The settings of \u201C%1\u201D could not be read, so "
                                                     "there is nothing to edit. They were left "
                                                     "as they are.")
                                                      .arg(input.trackTypeName));
        // The navigation is still finishing the change that brought the editor here.
        m_shouldLeaveWhenFree = true;
        // m_isInitialized stays false, so edits are refused while the notice shows, and step()
        // keeps trying to leave until the navigation is idle.
        return;
    }
    applyLayout();
    // BuildTrackPlayConfFromScreen() starts from this copy, so settings that have no control on
    // the screen come through a save.
    m_currGenTrackPlayConf = *config;
    m_currTrackLibEntInf = input;

    m_nameLabel = config->targName;
    m_bpmLabel = config->targBPM;
    m_keyLabel = config->targKey;
    // The tags are edited as one text. The save takes it apart again with SplitTagsText(), so the
    // two helpers have to agree on the separator.
    m_tagsLabel = JoinTagsText(config->targTags);
    m_descInputText = m_tagsLabel;
    // A thumbnail path is taken over only if its switch is on; otherwise the thumbnail stays as it
    // was built. These setters must run before m_isInitialized is set, or merely opening a track
    // would count as an edit.
    if (config->shouldUseThumbMain)
        SetTargTracLibMainThumbFilePathProp(config->targThumbMainFileLoc);
    if (config->shouldUseThumbBack)
        SetTargTracLibBackThumbFilePathProp(config->targThumbBackFileLoc);
    emit descriptionChanged();

    // Built whether or not the player shows them: a save writes the arrays from the rows, and
    // hidden lyrics or chords must survive it.
    m_lyricRows.setRows(TrackPlayConfEdLyricListModel::FromConfig(*config));
    m_chordRows.setRows(TrackPlayConfEdChordListModel::FromConfig(*config));
    m_timEvRows.setRows(TrackPlayConfEdTimEvListModel::FromConfig(*config));

    // Must come before ChangeCurrUISectChoi(), which returns at once on a screen that is not
    // initialised, and after the rows are filled, because canAct() lets edits through from here
    // on.
    m_isInitialized = true;
    emit isInitializedChanged();
    ChangeCurrUISectChoi(TrackPlayConfEdUISectChoiType::Description);
    // The audio comes last, as the rows do not depend on it. When the clip arrives, step() sees
    // the new track length and rebuilds the quick view.
    if (m_isEditingSampleTrack)
        m_transport.StartSampleTrackLoad(m_s.sampleTrackCacheDir);
    else
        m_transport.StartLoad(input.trackTypeTrackAudFileLoc);
    m_explRoutes.OfferOnOpening();
}

// ---- Layout, sections and popups ---------------------------------------------------------------

void TrackPlayConfEdSysController::RespUIContChanDir(RespUIContEventType input)
{
    // Every kind of event: a device sends only rotations, and a rotation turns the canvas too.
    Q_UNUSED(input)
    applyLayout();
    // The rows may have changed variant under their open menus.
    m_lyricRows.CloseAllExpandBoxes();
    m_timEvRows.closeAllExpandBoxes();
    // The strip a drag was measured on has moved.
    m_drag.CancelAll();
    // Needed here because a turn of the canvas changes no row, so none of the model signals would
    // ask for the rebuild.
    RefreshTimTransQuickVisRep();
}

// Sets the four narrow-layout flags from one orientation, so they agree after every run. It is
// called when a track opens and again on each layout event.
void TrackPlayConfEdSysController::applyLayout()
{
    // Without a main canvas there is no orientation to go by, and the flags keep their values.
    if (!MainCanvasLink::find(m_s.tags))
        return;
    const bool portrait = m_canvas.isPortrait();
    bool changed = assignIfChanged(m_shouldUseTopBarIconAlts, portrait);
    // The assignment stands to the left of || so that it always runs. With "changed ||
    // assignIfChanged(...)" a turn to portrait would set the first flag, make changed true and
    // skip the other three, leaving the rows in their wide form.
    changed = assignIfChanged(m_shouldUseLyricEntrySmallWidVarAlt, portrait) || changed;
    changed = assignIfChanged(m_shouldUseTimEvEntrySmallWidVarAlt, portrait) || changed;
    changed = assignIfChanged(m_shouldUseChordEntrySmallWidVarAlt, portrait) || changed;
    if (changed)
        emit layoutChanged();
}

void TrackPlayConfEdSysController::ChangeCurrUISectChoi(TrackPlayConfEdUISectChoiType input)
{
    if (!m_isInitialized)
        return;
    // The bar is started even if the section is already the current one; only the cancelled drag
    // and the signal depend on a real change.
    m_sectBar.Start(sectionBarPosition(input));
    if (assignIfChanged(m_currUISectChoi, input)) {
        // The drag button of the section left is gone from the screen.
        m_drag.CancelAll();
        emit sectChanged();
    }
    m_explRoutes.OfferOnSectChoi(input);
}

// Popups asked for by name pass through here so that the rule for the sample track holds in one
// place. ConfRemCurrActTrackPlayConf() checks it once more before it acts.
void TrackPlayConfEdSysController::TrigContexPopup(TrackPlayConfEdContexPopupType input)
{
    // The sample track cannot be removed.
    if (input == Popup::RemTrackConf && m_isEditingSampleTrack)
        return;
    m_popups.Trig(input);
}

void TrackPlayConfEdSysController::RemoveContexPopup()
{
    m_popups.RemoveAll();
}

// ---- Description -------------------------------------------------------------------------------

QString* TrackPlayConfEdSysController::descLabel(TrackPlayConfEdDescFieldType field)
{
    switch (field) {
    case Field::Name:
        return &m_nameLabel;
    case Field::BPM:
        return &m_bpmLabel;
    case Field::Key:
        return &m_keyLabel;
    case Field::Tags:
        return &m_tagsLabel;
    }
    return nullptr;
}

// The four fields share one input text. It is loaded with the field's current label before the
// popup opens, so the popup does not come up with the text of the field edited before.
void TrackPlayConfEdSysController::TrigDescEdit(TrackPlayConfEdDescFieldType field)
{
    if (!canAct())
        return;
    m_descInputText = *descLabel(field);
    emit descriptionChanged();
    RemoveContexPopup();
    TrigContexPopup(popupOf(field));
}

void TrackPlayConfEdSysController::TrigDescNameEdit()
{
    TrigDescEdit(Field::Name);
}

void TrackPlayConfEdSysController::TrigDescBPMEdit()
{
    TrigDescEdit(Field::BPM);
}

void TrackPlayConfEdSysController::TrigDescKeyEdit()
{
    TrigDescEdit(Field::Key);
}

void TrackPlayConfEdSysController::TrigDescTagsEdit()
{
    TrigDescEdit(Field::Tags);
}

// The texts are free: nothing checks a BPM or a key.
void TrackPlayConfEdSysController::SetTextCompValFromInpFiVal(TrackPlayConfEdDescFieldType input1,
                                                              const QString& input2, bool input3)
{
    if (!canAct())
        return;
    // A text equal to the label is no edit: confirming "120" over "120" leaves the change flag
    // alone, but the popup below still closes if input3 asks for it.
    if (assignIfChanged(*descLabel(input1), input2)) {
        emit descriptionChanged();
        MadeChange();
    }
    if (input3)
        RemoveContexPopup();
}

void TrackPlayConfEdSysController::openFileChoi(ContexFileChoiContTargFileType kind,
                                                ContexFileChoiContTargFileDest dest)
{
    ContexFileChoiController* chooser = GlobalStatics::targContexFileChoiController;
    // One picker at a time: a second request is dropped, not queued. canAct() is tested here for
    // all callers, so they need no check of their own.
    if (!canAct() || !chooser || OpenPickers::isAnyOpen())
        return;
    chooser->InitFileChoi(kind, dest, ContexFileChoiContTargReqOrigin::TrackPlayConfEd);
}

void TrackPlayConfEdSysController::TrigContexFileChoiForThumbMainSel()
{
    openFileChoi(ContexFileChoiContTargFileType::Tex2DOnlyJPG,
                 ContexFileChoiContTargFileDest::TrackPlayConfEdDescThumbMain);
}

void TrackPlayConfEdSysController::TrigContexFileChoiForThumbBackSel()
{
    openFileChoi(ContexFileChoiContTargFileType::Tex2DOnlyJPG,
                 ContexFileChoiContTargFileDest::TrackPlayConfEdDescThumbBack);
}

// The stored thumbnails are set while opening, which is no change.
void TrackPlayConfEdSysController::setThumb(TracLibThumbEdListRep& thumb, const TracLibThumbEdListRep& value)
{
    if (!assignIfChanged(thumb, value))
        return;
    emit descriptionChanged();
    if (m_isInitialized)
        MadeChange();
}

// OK in the chooser with nothing chosen delivers an empty path, which is no choice.
void TrackPlayConfEdSysController::SetTargTracLibMainThumbFilePathProp(const QString& input)
{
    if (!input.isEmpty())
        setThumb(m_mainThumb, {true, input});
}

void TrackPlayConfEdSysController::SetTargTracLibBackThumbFilePathProp(const QString& input)
{
    if (!input.isEmpty())
        setThumb(m_backThumb, {true, input});
}

void TrackPlayConfEdSysController::RemTargTracLibMainThumbFilePathProp()
{
    // The check sits here and not in setThumb() or the two setters, because open() uses those
    // while canAct() is still false.
    if (canAct())
        setThumb(m_mainThumb, {});
}

void TrackPlayConfEdSysController::RemTargTracLibBackThumbFilePathProp()
{
    if (canAct())
        setThumb(m_backThumb, {});
}

// ---- Lyric rows --------------------------------------------------------------------------------

void TrackPlayConfEdSysController::AddNewPendingLyricEntry()
{
    // A line dropped on the transport comes with the time it was dropped at.
    if (canAct())
        m_pendLyric.AddNew(m_drag.TakeDrop(DragNewEntToTransDropZoneContTrigButAltTargType::Lyrics).start);
}

void TrackPlayConfEdSysController::SetCurrPendLyricEntryValue(
    TrackPlayConfEdPendNewLyrEntValSetType typeinput, const QString& stringinput, bool shouldupdateuiinp)
{
    m_pendLyric.SetValue(typeinput, stringinput, shouldupdateuiinp);
}

void TrackPlayConfEdSysController::SubmitPendingLyricEntry()
{
    // Submit() runs only if the screen can act. If it returns false, nothing is marked as changed
    // and no route is offered.
    if (!canAct() || !m_pendLyric.Submit())
        return;
    MadeChange();
    m_explRoutes.OfferOnEntrySubmitted(TrackPlayConfEdUISectChoiType::Lyrics);
}

void TrackPlayConfEdSysController::CancelNewPendingLyricEntry()
{
    m_pendLyric.Cancel();
}

void TrackPlayConfEdSysController::EditExistingLyricEntry(int rowId)
{
    if (canAct())
        m_pendLyric.EditExisting(rowId);
}

void TrackPlayConfEdSysController::RemoveLyricEntry(int rowId)
{
    // The order matters: remove() is not reached on a screen that cannot act, and an id that
    // removes nothing does not count as an edit.
    if (canAct() && m_lyricRows.remove(rowId))
        MadeChange();
}

// Gives the row the current play time and keeps its text. Nothing happens for an unknown row or
// while the clip is not ready, since transportNow() is then empty.
void TrackPlayConfEdSysController::ChanLyrTrigTimeFromRecTimeBut(int rowId)
{
    const TracPlLyrEdListRep* row = m_lyricRows.find(rowId);
    const std::optional<float> t = transportNow();
    if (!canAct() || !row || !t)
        return;
    // update() takes text and time together, so the old text has to be passed along with the new
    // time.
    m_lyricRows.update(rowId, {row->lyricText, TrackPlayConfEdTimeText::write(*t)});
    m_lyricRows.SetExpandBoxIsActive(rowId, false);
    // A timed line is an edit like any other: leaving without saving must ask.
    MadeChange();
    emit lyricTrigTimeRecorded(rowId);
}

// ---- Lyrics from a document, the narrow row's menu, LRC export --------------------------------

void TrackPlayConfEdSysController::SetCurrPendLyrIsFileStatus(bool input)
{
    m_pendLyric.SetCurrPendLyrIsFileStatus(input);
}

void TrackPlayConfEdSysController::ChangePendLyrPopToAppNextStep()
{
    if (canAct())
        m_pendLyric.ChangePendLyrPopToAppNextStep();
}

void TrackPlayConfEdSysController::TrigFileChoiForNewLyricFromDoc()
{
    // Only a new lyric that is set to come from a file may open the chooser. openFileChoi() adds
    // the checks for canAct() and for another open picker.
    if (m_pendLyric.isPendingNewLyric() && m_pendLyric.doc().currPendLyricIsFromFile())
        openFileChoi(ContexFileChoiContTargFileType::TextOnlyTXT,
                     ContexFileChoiContTargFileDest::TrackPlayConfEdLyrics);
}

void TrackPlayConfEdSysController::SetFileBasedPendLyrFilePath(const QString& input)
{
    m_pendLyric.SetFileBasedPendLyrFilePath(input);
}

void TrackPlayConfEdSysController::SetPendLyricDocStartTimeText(const QString& input)
{
    m_pendLyric.SetPendLyricDocStartTimeText(input);
}

void TrackPlayConfEdSysController::SetPendLyricDocSpacingText(const QString& input)
{
    m_pendLyric.SetPendLyricDocSpacingText(input);
}

void TrackPlayConfEdSysController::ToggleExpandSmallWidVarLyrEntryMenu(int rowId)
{
    if (canAct())
        m_lyricRows.ToggleExpandBox(rowId);
}

void TrackPlayConfEdSysController::ExportLyricsAsLrc()
{
    // The export is built from the screen, so it includes edits that have not been saved yet.
    if (canAct())
        TrackPlayConfEdLyricExport::ExportLyricsAsLrc(BuildTrackPlayConfFromScreen(),
                                                      m_currTrackLibEntInf.trackTypeTrackAudFileLoc,
                                                      m_isEditingSampleTrack);
}

void TrackPlayConfEdSysController::SelectLyricRow(int rowId)
{
    m_keyTiming.SelectLyricRow(rowId);
}

// The current section decides who gets the key: the chord rows, the lyric rows, or the transport
// alone in the other sections. Returns true if the key was used, also when no row was timed.
bool TrackPlayConfEdSysController::HandleTransportKey(int key, int modifiers)
{
    if (!canAct())
        return false;
    using KeyTiming = TrackPlayConfEdKeyTiming;
    // Rows out of view are not timed.
    const bool onChords = m_currUISectChoi == TrackPlayConfEdUISectChoiType::Chords;
    KeyTiming::Result result;
    if (onChords)
        result = m_chordKeyTiming.Handle(key, modifiers);
    else if (m_currUISectChoi == TrackPlayConfEdUISectChoiType::Lyrics)
        result = m_keyTiming.Handle(key, modifiers);
    else
        result = KeyTiming::HandleTransport(m_transport, key, modifiers).value_or(KeyTiming::Result{});
    // The key helpers change the rows but not the change flag, so the edit is recorded here.
    if (result.outcome == KeyTiming::Outcome::TimedRow) {
        MadeChange();
        // One key press can time two rows. The id 0 means no row, so no real row may use it. With
        // alsoTimedRowId 6 and rowId 7 the signal goes out for 6 and then 7; with 0 and 7 it goes
        // out once, for 7.
        for (const int rowId : {result.alsoTimedRowId, result.rowId}) {
            if (rowId == 0)
                continue;
            if (onChords)
                emit chordTrigTimeRecorded(rowId);
            else
                emit lyricTrigTimeRecorded(rowId);
        }
    }
    return result.outcome != KeyTiming::Outcome::Unused;
}

void TrackPlayConfEdSysController::RemoveChordEntry(int rowId)
{
    if (canAct() && m_pendChord.Remove(rowId))
        MadeChange();
}

// Empty until the transport is ready, so that a press made too early is ignored and not recorded
// as a time of 0.
std::optional<float> TrackPlayConfEdSysController::transportNow() const
{
    if (!m_transport.isReady())
        return std::nullopt;
    return float(m_transport.currTime());
}

// ---- Timeline event rows -----------------------------------------------------------------------

std::optional<TrackPlayConfEdTransDrag::Drop>
TrackPlayConfEdSysController::takeDrop(DragNewEntToTransDropZoneContTrigButAltTargType kind)
{
    // A drop counts as soon as either end has a text, so one with only a start is passed on. Only
    // when both are empty does the caller get nullopt, meaning the entry was not made by a drop.
    // Lyric lines skip this helper, as they need the start alone.
    TrackPlayConfEdTransDrag::Drop drop = m_drag.TakeDrop(kind);
    if (drop.start.isEmpty() && drop.end.isEmpty())
        return std::nullopt;
    return drop;
}

void TrackPlayConfEdSysController::AddNewPendingTimelineEventEntry()
{
    if (canAct())
        m_pendTimEv.AddNewPendingTimelineEventEntry(
            takeDrop(DragNewEntToTransDropZoneContTrigButAltTargType::TimEvs));
}

void TrackPlayConfEdSysController::SetCurrPendTimelineEventValue(
    TrackPlayConfEdPendNewTimEvValSetType typeinput, int evmaintypeinp, int evdurtypeinp, float floatinp,
    const QString& stringinp, int evlandmaintypecolinp, int evlyraltreptypeinp, bool shouldupdateuiinp)
{
    // These two values are accepted to keep the shape of the call but are not used. The other
    // numbers are cast straight to their enums, so the caller must pass valid enumerator values.
    Q_UNUSED(floatinp)
    Q_UNUSED(evlandmaintypecolinp)
    if (canAct())
        m_pendTimEv.SetCurrPendTimelineEventValue(typeinput, TrackPlayTimelineEventMainType(evmaintypeinp),
                                                  TrackPlayTimelineEventDurationType(evdurtypeinp), stringinp,
                                                  TrackPlayTimelineEventLyricAltRepType(evlyraltreptypeinp),
                                                  shouldupdateuiinp);
}

void TrackPlayConfEdSysController::ChangePendTimEvPopToEdit()
{
    if (canAct())
        m_pendTimEv.ChangePendTimEvPopToEdit();
}

void TrackPlayConfEdSysController::UpdateEditTimEvPopUIVisContent()
{
    m_pendTimEv.UpdateEditTimEvPopUIVisContent();
}

void TrackPlayConfEdSysController::SubmitPendingTimelineEventEntry()
{
    // There is no MadeChange() here, unlike in the lyric and chord versions: m_pendTimEv reports
    // its changes through the callback it got in the constructor.
    if (canAct() && m_pendTimEv.SubmitPendingTimelineEventEntry())
        m_explRoutes.OfferOnEntrySubmitted(TrackPlayConfEdUISectChoiType::Timeline);
}

void TrackPlayConfEdSysController::CancelNewPendingTimelineEventEntry()
{
    m_pendTimEv.CancelNewPendingTimelineEventEntry();
}

void TrackPlayConfEdSysController::EditExistingTimelineEventEntry(int rowId)
{
    if (canAct())
        m_pendTimEv.EditExistingTimelineEventEntry(rowId);
}

void TrackPlayConfEdSysController::RemoveTimelineEventEntry(int rowId)
{
    if (canAct())
        m_pendTimEv.RemoveTimelineEventEntry(rowId);
}

void TrackPlayConfEdSysController::ChanTimEvTrigTimeFromRecTimeButPotTogg(int rowId)
{
    if (canAct())
        m_pendTimEv.ChanTimEvTrigTimeFromRecTimeButPotTogg(rowId);
}

void TrackPlayConfEdSysController::ToggleExpandSmallWidVarTimEvEntryMenu(int rowId)
{
    m_pendTimEv.ToggleExpandSmallWidVarTimEvEntryMenu(rowId);
}

void TrackPlayConfEdSysController::TrigQuickColorChoiPopup()
{
    if (canAct())
        m_pendTimEv.TrigQuickColorChoiPopup();
}

void TrackPlayConfEdSysController::SetCurrPendTimEvColChoi(const QString& input1, const QColor& input2,
                                                           bool input3)
{
    // QColor gives each part as a whole number from 0 to 255, so the casts lose nothing: an opaque
    // orange of 255, 128, 0 arrives as those three values with alpha 255.
    if (canAct())
        m_pendTimEv.SetCurrPendTimEvColChoi(input1,
                                            ColorRgba{quint8(input2.red()), quint8(input2.green()),
                                                      quint8(input2.blue()), quint8(input2.alpha())},
                                            input3);
}

void TrackPlayConfEdSysController::RemoveQuickColorChoiPopup()
{
    m_pendTimEv.RemoveQuickColorChoiPopup();
}

// ---- Changes -----------------------------------------------------------------------------------

void TrackPlayConfEdSysController::MadeChange()
{
    // Signals only on the step from unchanged to changed, so it may be called for every edit.
    // TrigBackWithoutSavePopupIfApp() reads the flag to decide whether to ask.
    if (assignIfChanged(m_hasMadeChangeInCurrSess, true))
        emit hasMadeChangeInCurrSessChanged();
}

// ---- Chord rows --------------------------------------------------------------------------------

void TrackPlayConfEdSysController::AddNewPendingChordEntry()
{
    if (canAct())
        m_pendChord.AddNew(takeDrop(DragNewEntToTransDropZoneContTrigButAltTargType::Chords));
}

void TrackPlayConfEdSysController::SetCurrPendChordEntryValue(
    TrackPlayConfEdPendNewChordEntValSetType typeinput, const QString& stringinput, bool shouldupdateuiinp)
{
    m_pendChord.SetValue(typeinput, stringinput, shouldupdateuiinp);
}

void TrackPlayConfEdSysController::SubmitPendingChordEntry()
{
    if (!canAct() || !m_pendChord.Submit())
        return;
    MadeChange();
    m_explRoutes.OfferOnEntrySubmitted(TrackPlayConfEdUISectChoiType::Chords);
}

void TrackPlayConfEdSysController::CancelNewPendingChordEntry()
{
    m_pendChord.Cancel();
}

void TrackPlayConfEdSysController::EditExistingChordEntry(int rowId)
{
    if (canAct())
        m_pendChord.EditExisting(rowId);
}

// A recorded range is an edit like any other: leaving without saving must ask.
void TrackPlayConfEdSysController::ChanChordTrigTimeFromRecTimeButTogg(int rowId)
{
    const std::optional<float> now = transportNow();
    // The conditions are tested from left to right, so RecordPress() is not reached without a
    // usable time, and only a press for which it returns true counts as an edit.
    if (canAct() && now && m_pendChord.RecordPress(rowId, *now))
        MadeChange();
}

void TrackPlayConfEdSysController::ToggleExpandSmallWidVarChordEvEntryMenu(int rowId)
{
    m_pendChord.ToggleExpand(rowId);
}

void TrackPlayConfEdSysController::SelectChordRow(int rowId)
{
    m_chordKeyTiming.SelectChordRow(rowId);
}

// ---- Time notifications ------------------------------------------------------------------------

void TrackPlayConfEdSysController::TrigDeviTimeOverlapNotifContexPopup(TrackPlayConfEdContexPopupType input)
{
    m_timeNotifs.Trig(Popup::TimeOverlapNotif, input);
}

void TrackPlayConfEdSysController::TrigDeviTimeEndsBeforeNotifContexPopup(
    TrackPlayConfEdContexPopupType input)
{
    m_timeNotifs.Trig(Popup::TimeEndsBeforeNotif, input);
}

void TrackPlayConfEdSysController::TrigDeviTimeOverlapAndEndsBeforeNotifContexPopup(
    TrackPlayConfEdContexPopupType input)
{
    m_timeNotifs.Trig(Popup::TimeOverlapAndEndsBeforeNotif, input);
}

// Confirm() names the popup to go on with, which each notice was given when it was shown. The
// answer therefore does not depend on the kind of notice, and the three methods below can share
// this one.
void TrackPlayConfEdSysController::ConfirmDeviTimeNotif()
{
    TrigContexPopup(m_timeNotifs.Confirm());
}

void TrackPlayConfEdSysController::ConfirmDeviTimeOverlapNotifContexPopupDir()
{
    ConfirmDeviTimeNotif();
}

void TrackPlayConfEdSysController::ConfirmDeviTimeEndsBeforeNotifContexPopupDir()
{
    ConfirmDeviTimeNotif();
}

void TrackPlayConfEdSysController::ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir()
{
    ConfirmDeviTimeNotif();
}

// ---- Saving, removing and leaving --------------------------------------------------------------

TrackPlayConfig TrackPlayConfEdSysController::BuildTrackPlayConfFromScreen() const
{
    // What the screen does not edit (the audio path, the lyric and division switches) stays.
    TrackPlayConfig c = m_currGenTrackPlayConf;
    c.targName = m_nameLabel;
    // The switch and the path are written as a pair: an unused thumbnail gets an empty path, so no
    // old path stays behind a switch that is off.
    c.shouldUseThumbMain = m_mainThumb.isUsed();
    c.targThumbMainFileLoc = c.shouldUseThumbMain ? m_mainThumb.targFilePath : QStringLiteral("");
    c.shouldUseThumbBack = m_backThumb.isUsed();
    c.targThumbBackFileLoc = c.shouldUseThumbBack ? m_backThumb.targFilePath : QStringLiteral("");
    // An empty BPM is written as "0"; the label on the screen stays empty.
    c.targBPM = m_bpmLabel.isEmpty() ? QStringLiteral("0") : m_bpmLabel;
    c.targKey = m_keyLabel;
    // Overwrites the style copied from the loaded configuration; none of the four description
    // fields edits it.
    c.targStyle = QStringLiteral("");
    c.targTags = SplitTagsText(m_tagsLabel);
    m_lyricRows.WriteTo(c);
    m_timEvRows.WriteTo(c);
    // The rows are written even if the player hides them. The switch below follows the row count
    // only after a change: adding a chord to a hidden list turns it on, and removing the last one
    // gives 0 > 0 and turns it off.
    m_chordRows.WriteTo(c);
    // Hidden chords stay hidden unless the user changed the chords.
    if (m_chordRows.hasChangedSinceBuild())
        c.shouldShowChords = m_chordRows.rowCount() > 0;
    return c;
}

// Cancels open recordings, writes the file, then goes to the library or, if shougotoprevinp is
// true, to the preview. Any failure shows a notice and keeps the editor open with its edits.
void TrackPlayConfEdSysController::SaveTrackPlayConfAndExit(bool shougotoprevinp)
{
    if (!canAct())
        return;
    // A start recorded without its end is not saved: the row keeps the times it had.
    m_pendChord.CancelRecording();
    // The sample track is never written. This branch also comes before the preview choice, so it
    // leads to the library whatever shougotoprevinp says.
    if (m_isEditingSampleTrack) {
        leave(Directive::Nothing, Alias::TrackLibrary);
        return;
    }
    // A region half recorded is saved with the times it had before.
    m_pendTimEv.CancelTimEvRecording();
    // Built only after both recordings are cancelled, since it reads the times straight from the
    // rows.
    const TrackPlayConfig config = BuildTrackPlayConfFromScreen();
    const QString audioPath = m_currTrackLibEntInf.trackTypeTrackAudFileLoc;
    const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
    QString error;
    if (!writeStoredFile(StoredDataPaths::trackConfigFile(audioPath), text.toUtf8(), false, &error)) {
        qCWarning(lcConfEd) << "the configuration was not saved:" << error;
        tell(tr("The track could not be saved"),
             tr("Nothing was changed and your edits are still here. The file could not be written (%1).")
                 .arg(error));
        return;
    }
    // Reached only after a successful write, so the base for the next build matches what was
    // stored.
    m_currGenTrackPlayConf = config;
    if (!shougotoprevinp) {
        leave(Directive::Nothing, Alias::TrackLibrary);
        return;
    }
    // The preview plays what is on disk, as the library would hand it over.
    const std::optional<TrackLibraryEntryInfo> entry =
        StoredTrackLibAccess(dataDir()).FillTrackEntry(audioPath, &error);
    // The file is already written at this point; a failure here only stops the preview, and the
    // user stays in the editor.
    if (!entry) {
        qCWarning(lcConfEd) << "the saved configuration cannot be read back:" << error;
        tell(tr("The preview could not start"),
             tr("The track was saved, but its settings could not be read back (%1).").arg(error));
        return;
    }
    // Leaving lets go of the clip; coming back from the preview loads it again from the top.
    m_transport.PauseTrackPlayPrev();
    leave(Directive::TrackPlayPlayEdPrevTrack, Alias::TrackPlay, *entry);
}

void TrackPlayConfEdSysController::TrigBackWithoutSavePopupIfApp()
{
    // Tests m_isLeaving and not canAct(), because Back must also work on a screen that never
    // finished opening.
    if (m_isLeaving)
        return;
    if (!m_hasMadeChangeInCurrSess) {
        ExitTrackPlayConfEdWithoutSave();
        return;
    }
    RemoveContexPopup();
    TrigContexPopup(Popup::BackWithoutSaveConf);
}

// Back stays a way out even for a screen that was never initialised, and even while the
// change that brought it here is still finishing.
void TrackPlayConfEdSysController::ExitTrackPlayConfEdWithoutSave()
{
    // The flag is set before the first try. If the way is blocked, leaveWhenFree() returns with
    // the flag still set and step() tries again each frame.
    m_shouldLeaveWhenFree = true;
    leaveWhenFree();
}

void TrackPlayConfEdSysController::ConfRemCurrActTrackPlayConf()
{
    // The question has to be open on the screen, so a call without it removes nothing.
    if (!canAct() || m_isEditingSampleTrack || !m_popups.remTrackConfIsActive())
        return;
    // The editor deletes nothing itself. It passes the audio path on with the directive and moves
    // to the library.
    leave(Directive::TrackLibraryRemoveTrack, Alias::TrackLibrary, {},
          m_currTrackLibEntInf.trackTypeTrackAudFileLoc);
}

void TrackPlayConfEdSysController::CancelRemCurrActTrackPlayConf()
{
    RemoveContexPopup();
}

// The gate for nearly every edit: true from the end of a successful open() until leave() begins.
// After that an edit would change a screen whose popups and clip have been let go.
bool TrackPlayConfEdSysController::canAct() const
{
    return m_isInitialized && !m_isLeaving;
}

// ---- Drag-to-transport and the timeline quick view ---------------------------------------------

// A screen that is not open, or is leaving, takes no drop.
TrackPlayConfEdTransDrag::Hooks TrackPlayConfEdSysController::dragHooks()
{
    // The callbacks are matched by position: lyrics, chords, timeline. Each of the called methods
    // then fetches the drop times from m_drag with TakeDrop().
    return {[this] { return canAct() ? m_transport.trackLength() : 0.0; },
            [this] { AddNewPendingLyricEntry(); }, [this] { AddNewPendingChordEntry(); },
            [this] { AddNewPendingTimelineEventEntry(); }};
}

void TrackPlayConfEdSysController::RefreshTimTransQuickVisRep()
{
    m_isQuickViewStale = true;
}

// Built within the frame, so unlike a rebuild that waits for destroyed markers, it needs no
// loading overlay.
void TrackPlayConfEdSysController::rebuildQuickView()
{
    // Cleared before building, so a request made after this point is kept for the next frame.
    m_isQuickViewStale = false;
    const ColorScheme* scheme = GlobalStatics::GetCurrColorScheme();
    TrackPlayConfEdQuickViewMarks marks = TrackPlayConfEdQuickViewMarks::Build(
        m_lyricRows.rows(), m_timEvRows.rows(), m_chordRows.rows(), m_transport.trackLength(),
        scheme ? scheme->colSchLinTrackPlayTimEvLandmarkColTintSet : TrackPlayTimEvLandmarkColTintSet{});
    // Rows can change without moving a mark, and then the view is not told to redraw.
    if (marks == m_quickViewMarks)
        return;
    m_quickViewMarks = std::move(marks);
    emit quickViewChanged();
}

// One change of screen only.
void TrackPlayConfEdSysController::leave(SceneChangeContNewSceneDirective directive,
                                         SceneChangeContSceneAlias alias, const TrackLibraryEntryInfo& entry,
                                         const QString& stringinput)
{
    // Without a navigation, or on a second call, nothing is touched and the screen stays as it is.
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    if (m_isLeaving || !nav)
        return;
    // Set before the cleanup, so anything the steps below trigger already finds canAct() false and
    // cannot start a second change.
    m_isLeaving = true;
    m_pendTimEv.CancelTimEvRecording();
    RemoveContexPopup();
    m_transport.Leave();
    // The directive has to be in place before ChangeScene() is called.
    nav->SetNextSceneChangeDirective(directive, entry, 0, stringinput);
    nav->ChangeScene(alias);
}

// ---- Every frame, and back from the background -------------------------------------------------

void TrackPlayConfEdSysController::step(float dt)
{
    if (m_sectBar.Step(dt))
        emit sectBarChanged();
    // Runs before the length is compared below, so a clip that arrives in this frame gets its
    // marks in the same frame. If the marks were built for length 0 and the transport now says
    // 180, they are rebuilt even though no row changed.
    m_transport.Step();
    // The clip's arrival (or a new one) moves every mark.
    if (m_isQuickViewStale || m_quickViewMarks.trackLength != m_transport.trackLength())
        rebuildQuickView();
    if (m_shouldLeaveWhenFree)
        leaveWhenFree();
}

// The user may have deleted or moved files while the application was in the background. The sample
// track is left out, and so is a screen that is not open or is already leaving.
void TrackPlayConfEdSysController::onForegroundChanged(bool inForeground)
{
    if (!inForeground || !m_isInitialized || m_isLeaving || m_isEditingSampleTrack)
        return;
    GlobalLoadOverlay::ShowSlight();
    const QString audioPath = m_currTrackLibEntInf.trackTypeTrackAudFileLoc;
    // One missing file is enough: with the audio still there but its configuration gone, the track
    // counts as vanished.
    const bool vanished =
        !files::exists(audioPath) || !files::exists(StoredDataPaths::trackConfigFile(audioPath));
    // leaveWhenFree() waits as long as a picker is open, so one left open here would hold up the
    // exit.
    if (vanished)
        OpenPickers::closeOpenOne();
    // Comes before the early return, so the overlay is removed whether or not the files are still
    // there.
    GlobalLoadOverlay::Remove();
    if (!vanished)
        return;
    qCInfo(lcConfEd) << "the track's files are gone; back to the library without saving";
    // Goes past the question about unsaved edits, which are dropped along with the track they
    // belong to.
    ExitTrackPlayConfEdWithoutSave();
}

// A change asked for while another finishes, or while a picker closes, would be lost: the
// change waits for both.
void TrackPlayConfEdSysController::leaveWhenFree()
{
    const SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    // A missing navigation does not count as busy here; leave() makes its own check for it.
    if (OpenPickers::isAnyOpen() || (nav && nav->mainState() != SceneChangeContState::Idle))
        return;
    // Cleared first, so step() does not ask for the same exit again in the next frame.
    m_shouldLeaveWhenFree = false;
    leave(Directive::Nothing, Alias::TrackLibrary);
}

} // namespace quavolin
