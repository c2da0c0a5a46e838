// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdSysController.h"

#include "core/AssignIfChanged.h"
#include "core/GlobalLoadOverlay.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "core/TrackLibRunView.h"
#include "engine/FileHelpers.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/OpenPickers.h"
#include "pickers/QuickTrackLibController.h"
#include "playlisteditor/TrackLibraryPlaylistEdLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/TagsText.h"

namespace quavolin {

namespace {

using Sect = TrackLibPlaylistEdUISectChoiType;
using Row = TrackLibraryPlaylistEdTrackListModel::TracLibPlayEdEntEdListRep;
using NameVerdict = TrackLibraryPlaylistEdStore::NameVerdict;
using SaveOutcome = TrackLibraryPlaylistEdStore::SaveOutcome;

// Drives the setlist editor from reading the file to saving, removing or leaving.
// InitTrackLibraryPlaylistEd spreads the file over labels, thumbnails and rows; edits touch only
// these, and BuildPlaylistFromScreen gathers them again, both to detect changes and to save. Most
// user actions first pass canAct(). Screen changes go through leave(), which lets a single one
// through, and one that has to wait for a picker or another change is retried by step() on each
// frame.
void tell(const QString& title, const QString& text)
{
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(title, text);
}

} // namespace

// The scene function is only stored here and runs when a route is offered, so it reports the rows,
// canvas and orientation of that moment.
TrackLibraryPlaylistEdSysController::TrackLibraryPlaylistEdSysController(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_store(services.libRunView.access()), m_explRoutes([this] {
          return TrackLibraryPlaylistEdExplRoutes::Scene{
              m_rows.rowCount() > 0, MainCanvasLink::find(m_s.tags) != nullptr, m_canvas.isPortrait()};
      })
{
    // The clock is required, as it is used without a test. The platform below is optional: without
    // it the editor simply does not check its files on returning to the foreground.
    m_frames = m_s.clock->subscribe([this](float dt) { step(dt); });
    if (Platform* platform = GlobalStatics::targPlatform)
        m_foreground = connect(platform, &Platform::foregroundChanged, this,
                               &TrackLibraryPlaylistEdSysController::onForegroundChanged);
    m_canvas.follow(m_s.tags, this, &TrackLibraryPlaylistEdSysController::unitChanged);
    UpdateListHeight();
}

TrackLibraryPlaylistEdSysController::~TrackLibraryPlaylistEdSysController()
{
    // Cut by hand and first, because QObject would drop the connection only after this class's
    // members are gone, and a foreground change in between would reach them.
    disconnect(m_foreground);
    // A picker left open would deliver to a screen that is gone.
    OpenPickers::closeOpenOne();
}

double TrackLibraryPlaylistEdSysController::unit() const
{
    return m_canvas.unit();
}

// ---- Opening -----------------------------------------------------------------------------------

void TrackLibraryPlaylistEdSysController::InitTrackLibraryPlaylistEd(const TrackLibraryEntryInfo& input)
{
    // A repeated call must not replace the edits on screen. A failed opening leaves the flag
    // unset.
    if (m_isInitialized)
        return;
    StoredFileReadReport report;
    // The file, not the entry's text: the library's text leaves out the tracks on folders that
    // are away in this run, and saving the rows made from it would drop them for good.
    const std::optional<TrackLibraryPlaylistConfig> playlist =
        access().ReadPlaylist(input.playlistTypeName, &report);
    if (!playlist) {
        // The library lists only setlists it could read; this one changed since.
        qCWarning(lcPlaylistEd) << "cannot read the setlist" << input.playlistTypeName << ":" << report.error;
        tell(tr("The setlist could not be opened"),
             tr("\u201C%1\u201D could not be read, so there is nothing to edit. It was left as it is.")
                 .arg(input.playlistTypeName));
        // The navigation is still finishing the change that brought the editor here.
        m_shouldLeaveWhenFree = true;
        return;
    }
    applyLayout();
    m_currGenTrackLibPlayConf = *playlist;
    m_currTrackLibEntInf = input;
    // A damaged file is still opened with what could be read. The flag goes to the store at
    // saving, which then keeps a copy of the damaged file.
    m_isPlaylistFileDamaged = report.damaged;
    // Keeps the name the setlist had on opening, however often the label changes; name checks,
    // renames and failure messages all refer to it.
    m_initialPlaylistNameForChanRevert = playlist->targName;

    m_nameLabel = playlist->targName;
    // The setter ignores an empty path, so a file that asks for a thumbnail but names none opens
    // with an empty button.
    if (playlist->shouldUseThumbMain)
        SetTargTracLibMainThumbFilePathProp(playlist->targThumbMainFileLoc);
    if (playlist->shouldUseThumbBack)
        SetTargTracLibBackThumbFilePathProp(playlist->targThumbBackFileLoc);
    // Tags are edited as one text and split into a list again in BuildPlaylistFromScreen.
    m_tagsLabel = JoinTagsText(playlist->targTags);
    m_tagsInputText = m_tagsLabel;
    emit descriptionChanged();

    TrackLibraryPlaylistEdTrackRowReader reader(access());
    QList<Row> rows;
    rows.reserve(playlist->targTrackFileLocPaths.size());
    for (const QString& path : playlist->targTrackFileLocPaths)
        rows.append(reader.Read(path));
    m_rows.setRows(std::move(rows));
    UpdateListHeight();

    // The baseline is built from the screen, not taken from the file, because building tidies the
    // record. A file with the main thumbnail switched off but a path still stored comes back with
    // an empty path; compared with the file itself, that would look like an edit nobody made.
    m_openedPlaylist = BuildPlaylistFromScreen();
    // Has to be set before the tab is chosen below, since ChangeCurrUISectChoi does nothing on a
    // screen that is not initialised.
    m_isInitialized = true;
    emit isInitializedChanged();
    m_explRoutes.OfferOnOpening();
    ChangeCurrUISectChoi(Sect::Description);
}

StoredTrackLibAccess TrackLibraryPlaylistEdSysController::access() const
{
    return m_s.libRunView.access();
}

void TrackLibraryPlaylistEdSysController::UpdateListHeight()
{
    // The height allows for one line more than there are tracks: three tracks give 4 * kRowHeight,
    // and an empty list still gets one kRowHeight.
    if (assignIfChanged(m_trackListContentHeight, double(m_rows.rowCount() + 1) * kRowHeight))
        emit listChanged();
}

// ---- Layout and tabs ---------------------------------------------------------------------------

// Devices report rotations and desktops resizes; either way the canvas's shape decides.
void TrackLibraryPlaylistEdSysController::RespUIContChanDir(RespUIContEventType input)
{
    Q_UNUSED(input)
    applyLayout();
}

void TrackLibraryPlaylistEdSysController::applyLayout()
{
    // Without a canvas there is no shape to judge by, so the current layout is kept.
    if (!MainCanvasLink::find(m_s.tags))
        return;
    const bool portrait = m_canvas.isPortrait();
    // Assigned on its own line, and the second flag stands first in the condition below, so that
    // the short circuit of || cannot skip either assignment.
    const bool iconsChanged = assignIfChanged(m_shouldUseTopBarIconAlts, portrait);
    if (assignIfChanged(m_shouldUseTrackListEntSmallWidVarAlt, portrait) || iconsChanged)
        emit layoutChanged();
}

void TrackLibraryPlaylistEdSysController::ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType input)
{
    if (!m_isInitialized)
        return;
    // Offered on each choice of the tab, even when it is already in view; the routes' own flags
    // decide whether anything starts.
    if (input == Sect::TrackList)
        m_explRoutes.OfferOnTrackListChosen();
    m_topBar.Start(input);
    if (assignIfChanged(m_currUISectChoi, input))
        emit sectChanged();
}

void TrackLibraryPlaylistEdSysController::step(float dt)
{
    if (m_topBar.Step(dt))
        emit tabBarChanged();
    // Asks again on every frame until the way is clear; leaveWhenFree() resets the flag itself.
    if (m_shouldLeaveWhenFree)
        leaveWhenFree();
}

// ---- Name, tags and the description popups -----------------------------------------------------

void TrackLibraryPlaylistEdSysController::CloseDescPopups()
{
    // The two results are stored first so that all three flags are cleared; inside the || chain a
    // true value would skip the rest. One signal then covers them all.
    const bool name = assignIfChanged(m_isEditNamePopupActive, false);
    const bool tags = assignIfChanged(m_isEditTagsPopupActive, false);
    if (assignIfChanged(m_isNameConflictPopupActive, false) || name || tags)
        emit popupsChanged();
}

void TrackLibraryPlaylistEdSysController::TriggerEditNamePopup()
{
    if (!canAct())
        return;
    CloseDescPopups();
    // The field starts from the last accepted name, so text left behind in an abandoned edit does
    // not return.
    m_nameInputText = m_nameLabel;
    m_isEditNamePopupActive = true;
    emit popupsChanged();
}

void TrackLibraryPlaylistEdSysController::TriggerEditTagsPopup()
{
    if (!canAct())
        return;
    CloseDescPopups();
    m_tagsInputText = m_tagsLabel;
    m_isEditTagsPopupActive = true;
    emit popupsChanged();
}

// An accepted name changes only the label; the file and the index stay untouched until saving,
// where a rename checks the index again. Any other verdict replaces the edit popup with the
// conflict popup.
void TrackLibraryPlaylistEdSysController::CheckPlaylistNameCompatThenSub(const QString& typed)
{
    // A submission that arrives after the popup has closed is ignored.
    if (!m_isEditNamePopupActive)
        return;
    const TrackLibraryPlaylistEdStore::NameCheck check =
        m_store.CheckName(typed, m_initialPlaylistNameForChanRevert);
    switch (check.verdict) {
    case NameVerdict::Accepted:
        break;
    case NameVerdict::Empty:
        SetNameConflict(tr("A setlist needs a name."));
        return;
    case NameVerdict::Taken:
    // Both verdicts come with the name rule's own verdict, so one explanation text serves them.
    case NameVerdict::Refused:
        SetNameConflict(TrackLibraryPlaylistNameRule::Explanation(check.rule, typed));
        return;
    case NameVerdict::IndexUnreadable:
        SetNameConflict(
            tr("The library list could not be read, so a new name cannot be checked now. Keep the "
               "current name to save your other changes."));
        return;
    }
    m_nameLabel = typed;
    // Compared with the name on opening, not with the previous label. Going from "Rain" to "Storm"
    // sets the flag, and typing "Rain" again clears it, so saving then replaces the same file
    // instead of renaming.
    m_hasChangedPlaylistName = typed != m_initialPlaylistNameForChanRevert;
    emit descriptionChanged();
    CloseDescPopups();
}

void TrackLibraryPlaylistEdSysController::SetNameConflict(const QString& text)
{
    // Must come before the flag is set, because it clears the conflict popup as well.
    CloseDescPopups();
    m_nameConflictText = text;
    m_isNameConflictPopupActive = true;
    emit popupsChanged();
}

void TrackLibraryPlaylistEdSysController::RemNameConflictPopup()
{
    // Dismissing the message leads back to the edit popup, which closes this one and starts from
    // m_nameLabel rather than from the refused text.
    if (m_isNameConflictPopupActive)
        TriggerEditNamePopup();
}

void TrackLibraryPlaylistEdSysController::SubmitEditTagsPopup(const QString& typed)
{
    if (!m_isEditTagsPopupActive)
        return;
    if (assignIfChanged(m_tagsLabel, typed))
        emit descriptionChanged();
    CloseDescPopups();
}

void TrackLibraryPlaylistEdSysController::RemDescPopups()
{
    CloseDescPopups();
}

// ---- Thumbnails --------------------------------------------------------------------------------

void TrackLibraryPlaylistEdSysController::openFileChoi(ContexFileChoiContTargFileDest dest)
{
    ContexFileChoiController* chooser = GlobalStatics::targContexFileChoiController;
    // Only one picker may be open at a time, and the chooser may not exist at all; in either case
    // the tap has no effect.
    if (!canAct() || !chooser || OpenPickers::isAnyOpen())
        return;
    chooser->InitFileChoi(ContexFileChoiContTargFileType::Tex2DOnlyJPG, dest,
                          ContexFileChoiContTargReqOrigin::TrackLibPlayEd);
}

void TrackLibraryPlaylistEdSysController::OpenFileChoiForMainThumb()
{
    openFileChoi(ContexFileChoiContTargFileDest::TrackLibPlayEdDescThumbMain);
}

void TrackLibraryPlaylistEdSysController::OpenFileChoiForBackThumb()
{
    openFileChoi(ContexFileChoiContTargFileDest::TrackLibPlayEdDescThumbBack);
}

// OK in the chooser with nothing chosen delivers an empty path, which is no choice.
void TrackLibraryPlaylistEdSysController::SetTargTracLibMainThumbFilePathProp(const QString& input)
{
    if (!input.isEmpty() && assignIfChanged(m_mainThumb, TracLibMainThumbEdListRepPlaylistAlt{true, input}))
        emit descriptionChanged();
}

void TrackLibraryPlaylistEdSysController::SetTargTracLibBackThumbFilePathProp(const QString& input)
{
    if (!input.isEmpty() && assignIfChanged(m_backThumb, TracLibBackThumbEdListRepPlaylistAlt{true, input}))
        emit descriptionChanged();
}

void TrackLibraryPlaylistEdSysController::RemTargTracLibMainThumbFilePathProp()
{
    // The default value is not a valid choice, so isUsed() turns false and saving writes the
    // thumbnail as switched off with an empty path.
    if (assignIfChanged(m_mainThumb, TracLibMainThumbEdListRepPlaylistAlt{}))
        emit descriptionChanged();
}

void TrackLibraryPlaylistEdSysController::RemTargTracLibBackThumbFilePathProp()
{
    if (assignIfChanged(m_backThumb, TracLibBackThumbEdListRepPlaylistAlt{}))
        emit descriptionChanged();
}

// ---- The track list ----------------------------------------------------------------------------

void TrackLibraryPlaylistEdSysController::OpenQuickTrackLibForTrackList()
{
    QuickTrackLibController* picker = GlobalStatics::targQuickTrackLibController;
    if (!canAct() || !picker || OpenPickers::isAnyOpen())
        return;
    // The picker's deliver() hands a track to this editor only for this pair of destination and
    // origin, so the two must be changed together.
    picker->InitQuickTrackLib(QuickTrackLibContTargEntryType::OnlyTrack,
                              QuickTrackLibContTargEntryDest::TrackLibPlayEdTrackListAddChoi,
                              QuickTrackLibContTargReqOrigin::TrackLibPlayEd);
}

void TrackLibraryPlaylistEdSysController::SubmitNewPendTrackListEntFromTrackLib(const QString& input)
{
    // A track is held at most once: a second choice of it adds nothing.
    if (!m_isInitialized || input.isEmpty() || m_rows.paths().contains(input))
        return;
    m_rows.append(TrackLibraryPlaylistEdTrackRowReader(access()).Read(input));
    UpdateListHeight();
    m_explRoutes.OfferOnTrackAdded();
}

void TrackLibraryPlaylistEdSysController::MoveTrackListEntUpOne(int row)
{
    // A move keeps the number of rows, so the list height needs no update.
    if (canAct())
        m_rows.MoveUpOne(row);
}

void TrackLibraryPlaylistEdSysController::MoveTrackListEntDownOne(int row)
{
    if (canAct())
        m_rows.MoveDownOne(row);
}

void TrackLibraryPlaylistEdSysController::RemoveTrackListEntry(int row)
{
    // The row is checked here because the routine removes it without a further test.
    if (!canAct() || !m_rows.isRow(row))
        return;
    // Held in a member because the routine goes on after this call has returned.
    m_rowWork = RemoveTrackListEntryIntCo(row);
    m_rowWork.start(*m_s.clock);
}

Routine TrackLibraryPlaylistEdSysController::RemoveTrackListEntryIntCo(int row)
{
    GlobalLoadOverlay::ShowSlight();
    m_rows.remove(row);
    // The model has let go of the row at once; the overlay still shows for a frame, so a delete
    // never flickers by unseen.
    co_await nextFrame();
    // The height shrinks only after the frame has passed, just before the overlay is lifted.
    UpdateListHeight();
    GlobalLoadOverlay::Remove();
}

// ---- Saving, removing and leaving --------------------------------------------------------------

TrackLibraryPlaylistConfig TrackLibraryPlaylistEdSysController::BuildPlaylistFromScreen() const
{
    // Starts from the record that was read, so whatever it holds beyond the fields set below
    // survives a save.
    TrackLibraryPlaylistConfig p = m_currGenTrackLibPlayConf;
    p.targName = m_nameLabel;
    p.targTags = SplitTagsText(m_tagsLabel);
    p.shouldUseThumbMain = m_mainThumb.isUsed();
    // A thumbnail that is not used is stored with an empty path, so no leftover path remains
    // beside a flag that is off.
    p.targThumbMainFileLoc = p.shouldUseThumbMain ? m_mainThumb.targFilePath : QStringLiteral("");
    p.shouldUseThumbBack = m_backThumb.isUsed();
    p.targThumbBackFileLoc = p.shouldUseThumbBack ? m_backThumb.targFilePath : QStringLiteral("");
    p.targTrackFileLocPaths = m_rows.paths();
    return p;
}

bool TrackLibraryPlaylistEdSysController::hasUnsavedChanges() const
{
    // A screen that never opened has no edits, so leaving it asks nothing.
    return m_isInitialized && BuildPlaylistFromScreen() != m_openedPlaylist;
}

void TrackLibraryPlaylistEdSysController::SaveTrackLibPlayConfAndExit()
{
    if (!canAct())
        return;
    // A setlist without tracks is not saved; the user is offered its removal instead, in the
    // popup's no-tracks variant.
    if (m_rows.rowCount() == 0) {
        TriggerRemPlaylistPopup(true);
        return;
    }
    const TrackLibraryPlaylistConfig playlist = BuildPlaylistFromScreen();
    // A rename also needs the opening name, by which the store finds the old file and the index
    // entries. The label alone no longer tells it.
    const TrackLibraryPlaylistEdStore::SaveResult result =
        m_hasChangedPlaylistName
            ? m_store.SaveRenamed(m_initialPlaylistNameForChanRevert, playlist, m_isPlaylistFileDamaged)
            : m_store.SaveUnderSameName(playlist, m_isPlaylistFileDamaged);
    if (!result.ok()) {
        tellSaveFailure(result);
        return;
    }
    // The record takes the edits only once they are stored: a removal asked for after a
    // failed rename must still name the setlist as the library knows it.
    m_currGenTrackLibPlayConf = playlist;
    leave(SceneChangeContNewSceneDirective::Nothing);
}

// The edits stay on screen, so nothing is lost by trying again or choosing otherwise.
void TrackLibraryPlaylistEdSysController::tellSaveFailure(
    const TrackLibraryPlaylistEdStore::SaveResult& result)
{
    qCWarning(lcPlaylistEd) << "the setlist was not saved:" << result.error;
    const QString old = m_initialPlaylistNameForChanRevert;
    switch (result.outcome) {
    // The only caller passes failures, so this case just completes the switch.
    case SaveOutcome::Saved:
        return;
    case SaveOutcome::NameTaken:
        // The name may have been free when it was typed and taken by the time of saving. The
        // conflict popup leads back to editing it.
        SetNameConflict(
            tr("Your library already has a setlist called \u201C%1\u201D. Please choose another name.")
                .arg(m_nameLabel));
        return;
    case SaveOutcome::IndexUnreadable:
        tell(tr("The setlist was not renamed"),
             tr("The library list could not be read, so \u201C%1\u201D keeps its name and nothing was "
                "changed. "
                "Your edits are still here: keep the old name to save them.")
                 .arg(old));
        return;
    case SaveOutcome::PlaylistNotWritten:
        tell(tr("The setlist could not be saved"),
             tr("Nothing was changed and your edits are still here. The file could not be written (%1).")
                 .arg(result.error));
        return;
    case SaveOutcome::IndexNotWritten:
        tell(tr("The setlist was not renamed"), tr("The library list could not be written, so \u201C%1\u201D "
                                                   "keeps its name and nothing was changed. "
                                                   "Your edits are still here (%2).")
                                                    .arg(old, result.error));
        return;
    }
}

void TrackLibraryPlaylistEdSysController::TriggerRemPlaylistPopup(bool input)
{
    if (!canAct())
        return;
    CloseDescPopups();
    m_isRemPlaylistNoTracksVariant = input;
    m_isRemPlaylistPopupActive = true;
    emit popupsChanged();
}

void TrackLibraryPlaylistEdSysController::RemRemPlaylistPopup()
{
    if (assignIfChanged(m_isRemPlaylistPopupActive, false))
        emit popupsChanged();
}

void TrackLibraryPlaylistEdSysController::ConfRemPlaylist()
{
    // Nothing is deleted here; the library screen receives the directive with the setlist's name.
    // That name comes from the stored record, not from the label: after an unsaved change from
    // "Rain" to "Storm" it is still "Rain".
    if (m_isRemPlaylistPopupActive)
        leave(SceneChangeContNewSceneDirective::TrackLibraryRemovePlaylist,
              m_currGenTrackLibPlayConf.targName);
}

// Back stays a way out even for a screen that was never initialised.
void TrackLibraryPlaylistEdSysController::ExitTrackLibPlayEdWithoutSave()
{
    if (m_isLeaving || isRemovingRow())
        return;
    if (hasUnsavedChanges()) {
        if (assignIfChanged(m_isLeavePopupActive, true))
            emit popupsChanged();
        return;
    }
    leave(SceneChangeContNewSceneDirective::Nothing);
}

void TrackLibraryPlaylistEdSysController::SaveFromLeavePopup()
{
    if (!m_isLeavePopupActive)
        return;
    // Closed first because saving may open a popup of its own, for an empty list or a name
    // conflict, and the two would otherwise stand together.
    RemLeavePopup();
    SaveTrackLibPlayConfAndExit();
}

void TrackLibraryPlaylistEdSysController::DiscardFromLeavePopup()
{
    if (m_isLeavePopupActive)
        leave(SceneChangeContNewSceneDirective::Nothing);
}

void TrackLibraryPlaylistEdSysController::RemLeavePopup()
{
    if (assignIfChanged(m_isLeavePopupActive, false))
        emit popupsChanged();
}

// Gate for user actions: before opening there is no record to edit, after leave() a change would
// go down with the screen, and during a removal the row numbers are shifting.
bool TrackLibraryPlaylistEdSysController::canAct() const
{
    return m_isInitialized && !m_isLeaving && !isRemovingRow();
}

// One change of screen only, and no directive but the removal: the library starts normally.
void TrackLibraryPlaylistEdSysController::leave(SceneChangeContNewSceneDirective directive,
                                                const QString& stringinput)
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    // Without a navigation controller m_isLeaving stays unset, so the editor remains usable.
    if (m_isLeaving || !nav)
        return;
    m_isLeaving = true;
    // The directive is for the next change of screen, so it has to be in place before that change
    // is asked for.
    nav->SetNextSceneChangeDirective(directive, {}, 0, stringinput);
    nav->ChangeScene(SceneChangeContSceneAlias::TrackLibrary);
}

// ---- Back from the background ------------------------------------------------------------------

// A track on a folder that is away has not vanished: its row stays, with its mark, and is
// saved with the rest; leaving for it would bring the user back here to the same row at every
// return.
bool TrackLibraryPlaylistEdSysController::hasVanishedFile(TrackLibraryPlaylistEdTrackRowReader& reader) const
{
    // Looks for the file under the name the library listed; a new label has no file until it is
    // saved.
    if (!files::exists(
            StoredDataPaths::playlistFile(access().dataDir(), m_currTrackLibEntInf.playlistTypeName)))
        return true;
    for (const Row& row : m_rows.rows()) {
        if (reader.IsGone(row.entFilePath))
            return true;
    }
    return false;
}

void TrackLibraryPlaylistEdSysController::onForegroundChanged(bool inForeground)
{
    // Only a return to the foreground counts, and only while there is an open setlist that is not
    // already being left.
    if (!inForeground || !m_isInitialized || m_isLeaving)
        return;
    GlobalLoadOverlay::ShowSlight();
    TrackLibraryPlaylistEdTrackRowReader reader(access());
    const bool vanished = hasVanishedFile(reader);
    if (vanished) {
        // The picker has to go, since leaveWhenFree() waits for as long as one is open.
        OpenPickers::closeOpenOne();
    } else {
        // A folder that came back, or went, shows in the rows' names and marks.
        for (int i = 0; i < m_rows.rowCount(); ++i)
            m_rows.replace(i, reader.Read(m_rows.rows()[i].entFilePath));
    }
    GlobalLoadOverlay::Remove();
    if (!vanished)
        return;
    qCInfo(lcPlaylistEd) << "a file of the setlist is gone; back to the library without saving";
    // Set before the first try: if a picker is still closing or another screen change is running,
    // the call below returns without effect and step() repeats it.
    m_shouldLeaveWhenFree = true;
    leaveWhenFree();
}

// A picker lifts the loading overlay when it has finished closing, which would uncover the
// screen change half-way, and a change asked for while another finishes would be lost: the
// change waits for both.
void TrackLibraryPlaylistEdSysController::leaveWhenFree()
{
    const SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    if (OpenPickers::isAnyOpen() || (nav && nav->mainState() != SceneChangeContState::Idle))
        return;
    m_shouldLeaveWhenFree = false;
    leave(SceneChangeContNewSceneDirective::Nothing);
}

} // namespace quavolin
