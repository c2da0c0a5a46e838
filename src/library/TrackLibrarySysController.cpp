// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibrarySysController.h"

#include "core/AssignIfChanged.h"
#include "core/AudioFileAdmission.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "core/TrackLibRunView.h"
#include "engine/FileHelpers.h"
#include "engine/UiCanvas.h"
#include "library/TrackLibraryLog.h"
#include "library/TrackLibraryRowRules.h"
#include "library/TrackLibrarySampleTrack.h"
#include "pickers/ContexFileChoiController.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

namespace quavolin {

namespace {

using D = SceneChangeContNewSceneDirective;
using A = SceneChangeContSceneAlias;

// Drives the library screen: it lists the stored entries, runs the popups and sends the user on to
// other screens. InitTrackLibrary builds the list once; after that RefreshTrackLibrary clears it
// and has buildList run again a frame later. Each build ends by starting the thumbnails, whose
// finish callback runs a pending removal or takes the loading overlay away. What the wizard hands
// over is stored at once, but the move to the next screen is only noted in flags, which step acts
// on once the navigation's directive is Nothing.
constexpr double kLargeSearchFilterWidth = 46.0;
constexpr double kSmallSearchFilterWidth = 12.5;
// Takes the place of the negated button width (-46.0 or -12.5) as the field's right inset while
// the filter button is hidden.
constexpr double kSearchInsetWithoutFilterButton = -5.4;

// The overlay put up here stays until finishThumbs cancels it, so a caller must see to it that a
// build follows.
void showOverlay()
{
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
}

} // namespace

TrackLibrarySysController::TrackLibrarySysController(Services services, QObject* parent)
    : QObject(parent), m_s(services),
      m_ops(services.libRunView.access(), GlobalStatics::targTrackLibraryScanDirType),
      m_thumbs({services.clock, services.scenes})
{
    // This refresh uses the empty term, so the list shows all entries whatever m_searchText holds;
    // the libraryChanged connection below keeps the typed search.
    m_ops.refreshList = [this] { RefreshTrackLibrary(QString()); };
    m_ops.closeNewPlaylistPopup = [this] { RemNewPendPlaylistPopup(); };
    m_thumbs.finish = [this] { finishThumbs(); };
    m_frames = m_s.clock->subscribe([this](float) { step(); });
    // Without a platform object m_foreground stays an empty connection, which the destructor can
    // still pass to disconnect.
    if (Platform* platform = GlobalStatics::targPlatform)
        m_foreground = connect(platform, &Platform::foregroundChanged, this,
                               &TrackLibrarySysController::onForegroundChanged);
    m_canvas.follow(m_s.tags, this, &TrackLibrarySysController::unitChanged);
    m_libraryChanged = connect(&m_s.libRunView, &TrackLibRunView::libraryChanged, this,
                               [this] { RefreshTrackLibrary(m_searchText); });
}

TrackLibrarySysController::~TrackLibrarySysController()
{
    // QObject would drop these connections only after this class's members are destroyed; cutting
    // them first keeps a late signal from refreshing a list that is half gone.
    disconnect(m_foreground);
    disconnect(m_libraryChanged);
    // A chooser left open would deliver to a screen that is gone.
    if (m_s.fileChooser && m_s.fileChooser->isCurrActive())
        m_s.fileChooser->CancelFileChoi();
}

double TrackLibrarySysController::unit() const
{
    return m_canvas.unit();
}

// ---- Building the list -----------------------------------------------------------------------

void TrackLibrarySysController::InitTrackLibrary()
{
    m_guidance.StartIfNotDoneYet();
    // The layout comes before buildList, which reads m_shouldUseSmallUIVars to choose the tag
    // limit of each row.
    if (UiCanvas* canvas = MainCanvasLink::find(m_s.tags))
        applyTopBarLayout(*canvas);
    // A second call stops here: it measures the top bar again but does not rebuild the list.
    if (m_isInitialized)
        return;
    // Set before the signal and the build, because RefreshTrackLibrary ignores requests while this
    // is false.
    m_isInitialized = true;
    emit isInitializedChanged();
    buildList(QString());
}

void TrackLibrarySysController::RefreshTrackLibrary(const QString& searchterminput)
{
    // Before the first build there is nothing to refresh, and that build reads the store itself.
    if (!m_isInitialized)
        return;
    showOverlay();
    // The old list's images must not land on the new one.
    m_thumbs.Cancel();
    m_rows.clear();
    m_pendingSearchTerm = searchterminput;
    // Refreshes asked for before the rebuild runs make one list, with the latest term.
    if (m_hasRebuildWaiting)
        return;
    // Refreshes for "a" and then "ab" within one frame start one routine; the second call only
    // replaces the pending term, so the list is built once, for "ab".
    m_hasRebuildWaiting = true;
    m_rebuild = RebuildIntCo();
    m_rebuild.start(*m_s.clock);
}

void TrackLibrarySysController::SubmitSearch()
{
    // Typing only stores the text through setSearchText; the list is filtered when the search is
    // submitted or something else refreshes it.
    RefreshTrackLibrary(m_searchText);
}

Routine TrackLibrarySysController::RebuildIntCo()
{
    // The old rows are gone by the next frame.
    co_await nextFrame();
    // Cleared before the build, so a refresh asked for from here on schedules its own rebuild
    // instead of counting on this one.
    m_hasRebuildWaiting = false;
    buildList(m_pendingSearchTerm);
}

// Makes the entries, their rows and the setlist names side by side in local lists and publishes
// them together at the end. An entry that does not match the term keeps its row with isShown off,
// so entryIndex stays the position in m_currTrackLibraryEntryInfoArr. The sample row has no place
// in that array and shifts the row numbers by one, so code must go from row to entry through
// entryIndex.
void TrackLibrarySysController::buildList(const QString& searchterm)
{
    const bool small = m_shouldUseSmallUIVars;
    QList<TrackLibraryEntryInfo> entries;
    QList<TrackLibraryRow> rows;
    QStringList hiddenTrackSetlists;
    int shown = 0;
    // With another directory type no stored entry is read, and only the sample row can appear.
    if (GlobalStatics::targTrackLibraryScanDirType == TrackLibraryScanDirType::PersistentDataPath) {
        const auto cleaned = m_ops.access().CleanUpIndex();
        // A failed clean-up is logged and does not stop the build; the entries it kept are still
        // listed.
        if (!cleaned.ok)
            qCWarning(lcLibrary) << "the library index:" << cleaned.error;
        auto filled = m_ops.access().FillEntries(cleaned.kept, cleaned.seenPlaylistTexts);
        entries.reserve(filled.size());
        // One more than the entries, for the sample row.
        rows.reserve(filled.size() + 1);
        hiddenTrackSetlists.reserve(filled.size());
        // An entry whose file does not parse stays in the index but out of this list.
        for (qsizetype i = 0; i < filled.size(); ++i) {
            std::optional<TrackLibraryEntryInfo>& entry = filled[i];
            if (!entry)
                continue;
            // i counts positions in the kept index, entries.size() only what has parsed. If the
            // second of three does not parse, the third has i 2 but entryIndex 1, so the name must
            // be looked up with i.
            const QString& name = cleaned.kept.playlistTypeNames[i];
            // Runs parallel to entries. A name here marks a setlist that is listed without its
            // tracks on absent folders; EntryPopupPlay and storedPopupSetlist depend on it.
            hiddenTrackSetlists.append(cleaned.seenPlaylistTexts.contains(name) ? name : QString());
            TrackLibraryRow row = TrackLibraryRowRules::row(*entry, int(entries.size()), small);
            row.isShown = TrackLibraryRowRules::matches(*entry, searchterm);
            row.isMoreTagsMarkerShown = row.hiddenTagCount >= 1;
            shown += row.isShown ? 1 : 0;
            rows.append(std::move(row));
            // The entry is moved away last, because the row and the match above are made from it.
            entries.append(std::move(*entry));
        }
        m_isListShown = true;
    }
    // Decided before the sample row is counted: the sample is not filtered, and its presence must
    // not hide the message that nothing matched.
    m_isNoMatchMessageShown = !searchterm.isEmpty() && shown == 0;
    if (GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack) {
        m_sampleEntry = TrackLibrarySampleTrack::entry();
        rows.prepend(TrackLibraryRowRules::sampleRow(m_sampleEntry, small));
        ++shown;
    }
    m_currTrackLibraryEntryInfoArr = std::move(entries);
    m_hiddenTrackSetlistNames = std::move(hiddenTrackSetlists);
    // Only shown rows take up height: three matches and the sample row make 4 * 25.0 = 100 units.
    m_containerHeight = TrackLibraryRowRules::kRowHeight * shown;
    m_rows.setRows(std::move(rows));
    emit listChanged();
    // Must come after the moves above, since the loader gets the published entries and model, not
    // the emptied local lists.
    m_thumbs.ApplyTrackLibEntBackThumbsIfApp(m_currTrackLibraryEntryInfoArr, m_rows);
}

void TrackLibrarySysController::finishThumbs()
{
    // One removal runs per pass, a track before a setlist; if both are pending, the second waits
    // until thumbnails finish again. The overlay is cancelled only on a pass with nothing pending.
    if (shouldRemSpecTrackAfterInit) {
        // Path and flag are cleared before the removal, because a refresh that follows from it
        // leads back here and would otherwise start the same removal again.
        const QString path = std::exchange(remSpecTrackAfterInitFilePath, QString());
        shouldRemSpecTrackAfterInit = false;
        m_ops.RemoveTrackFromStorTrackLib(path);
    } else if (shouldRemSpecPlaylistAfterInit) {
        const QString name = std::exchange(remSpecPlaylistAfterInitFilePath, QString());
        shouldRemSpecPlaylistAfterInit = false;
        m_ops.RemovePlaylistFromStorTrackLib(name);
    } else if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont) {
        overlay->CancelGeneralLoadingOverlay();
    }
}

void TrackLibrarySysController::onForegroundChanged(bool inForeground)
{
    // The user may have moved or deleted files meanwhile.
    if (inForeground)
        RefreshTrackLibrary(m_searchText);
}

// ---- Layout ------------------------------------------------------------------------------------

void TrackLibrarySysController::RespUIContChanDir(RespUIContEventType event)
{
    Q_UNUSED(event)
    // A rotation changes the canvas's shape as much as a resize does; devices report only
    // rotations, so every notice measures again.
    if (UiCanvas* canvas = MainCanvasLink::find(m_s.tags))
        applyTopBarLayout(*canvas);
    else
        applySearchFilterButtonVisibility();
}

void TrackLibrarySysController::applyTopBarLayout(UiCanvas& canvas)
{
    // Taller than wide means small, so 1080 by 1920 gives a button width of 12.5 and no label,
    // while a square canvas counts as large. Rows already listed keep their tag limit until the
    // next build.
    const bool small = canvas.pixelHeight() > canvas.pixelWidth();
    bool changed = assignIfChanged(m_shouldUseSmallUIVars, small);
    // The |= form runs each assignment whatever the result so far; a short-circuiting || would
    // skip the fields after the first change.
    changed |= assignIfChanged(m_isSearchFilterButtonLabelShown, !small);
    changed |=
        assignIfChanged(m_searchFilterButtonWidth, small ? kSmallSearchFilterWidth : kLargeSearchFilterWidth);
    changed |=
        assignIfChanged(m_searchFieldRightInset, small ? -kSmallSearchFilterWidth : -kLargeSearchFilterWidth);
    if (changed)
        emit topBarChanged();
    // Comes last because a hidden button calls for a different inset than the one just set.
    applySearchFilterButtonVisibility();
}

void TrackLibrarySysController::applySearchFilterButtonVisibility()
{
    bool changed = assignIfChanged(m_isSearchFilterButtonShown, !m_hideSearFiltButton);
    if (m_hideSearFiltButton)
        changed |= assignIfChanged(m_searchFieldRightInset, kSearchInsetWithoutFilterButton);
    else
        changed |= assignIfChanged(m_searchFieldRightInset, -m_searchFilterButtonWidth);
    if (changed)
        emit topBarChanged();
}

void TrackLibrarySysController::setHideSearFiltButton(bool hide)
{
    // Only the wish is stored here. The button's visibility and the field's inset follow when
    // applySearchFilterButtonVisibility next runs.
    if (assignIfChanged(m_hideSearFiltButton, hide))
        emit topBarChanged();
}

void TrackLibrarySysController::setSearchText(const QString& text)
{
    if (assignIfChanged(m_searchText, text))
        emit searchTextChanged();
}

// ---- Entry popup -------------------------------------------------------------------------------

void TrackLibrarySysController::TrigContexTrackSelPopupForRow(int row)
{
    // Also catches a tap that arrives after a refresh has emptied the model.
    if (row < 0 || row >= m_rows.rows().size())
        return;
    const TrackLibraryRow& r = m_rows.rows().at(row);
    openEntryPopup(r.entryIndex, r.isSample);
}

void TrackLibrarySysController::openEntryPopup(int entryIndex, bool isSample)
{
    // The sample's entryIndex is -1, so it skips the range check and is taken from m_sampleEntry.
    if (!isSample && (entryIndex < 0 || entryIndex >= m_currTrackLibraryEntryInfoArr.size()))
        return;
    const TrackLibraryEntryInfo& entry =
        isSample ? m_sampleEntry : m_currTrackLibraryEntryInfoArr.at(entryIndex);
    // The popup works on a copy, so a list rebuilt while it is open does not change what Play or
    // Edit acts on.
    m_popupEntry = entry;
    m_popupIsSample = isSample;
    // value() gives an empty name for an index outside the list, which reads as a setlist with no
    // tracks away.
    m_popupHiddenTrackSetlistName = isSample ? QString() : m_hiddenTrackSetlistNames.value(entryIndex);
    if (entry.mainTrackLibEntInfType == TrackLibEntInfType::Playlist) {
        m_entryPopupTitle = entry.playlistTypeName;
        m_entryPopupPlayLabel = QStringLiteral("Play Playlist");
        m_entryPopupEditLabel = QStringLiteral("Edit Playlist Settings");
    } else {
        m_entryPopupTitle = entry.trackTypeName;
        m_entryPopupPlayLabel = QStringLiteral("Play Track");
        m_entryPopupEditLabel =
            isSample ? QStringLiteral("View Track Settings") : QStringLiteral("Edit Track Settings");
    }
    m_isEntryPopupActive = true;
    emit popupsChanged();
}

void TrackLibrarySysController::RemoveContexTrackSelPopup()
{
    if (assignIfChanged(m_isEntryPopupActive, false))
        emit popupsChanged();
}

void TrackLibrarySysController::EntryPopupPlay()
{
    // m_popupEntry keeps the last entry after the popup closes, so a late press must be stopped
    // here.
    if (!m_isEntryPopupActive)
        return;
    if (m_popupIsSample) {
        navigate(D::TrackPlayPlaySampleTrack, A::TrackPlay, m_sampleEntry);
    } else if (m_popupEntry.mainTrackLibEntInfType == TrackLibEntInfType::Playlist) {
        // A setlist made blank in the library, or whose tracks are all away, has nothing to start.
        if (m_popupEntry.playlistTypeAudFileLocPaths.isEmpty() && !m_popupHiddenTrackSetlistName.isEmpty())
            tellFailure(
                tr("The tracks of this setlist are away"),
                tr("Every track of \u201C%1\u201D is in a folder that is not there now. They come back "
                   "when it does.")
                    .arg(m_popupEntry.playlistTypeName));
        else if (m_popupEntry.playlistTypeAudFileLocPaths.isEmpty())
            tellFailure(
                tr("This setlist has no tracks yet"),
                tr("Add tracks to \u201C%1\u201D with \u201CEdit Playlist Settings\u201D, then play it.")
                    .arg(m_popupEntry.playlistTypeName));
        else
            navigate(D::TrackPlayPlayPlaylist, A::TrackPlay, m_popupEntry, 0);
    } else {
        navigate(D::TrackPlayPlayTrack, A::TrackPlay, m_popupEntry);
    }
    // The popup closes on each path above, also when a notice was shown instead of a change of
    // screen.
    RemoveContexTrackSelPopup();
}

void TrackLibrarySysController::EntryPopupEdit()
{
    if (!m_isEntryPopupActive)
        return;
    if (m_popupIsSample) {
        navigate(D::TrackPlayConfEdLoadSampleTrackConf, A::TrackPlayConfEd, m_sampleEntry);
    } else if (m_popupEntry.mainTrackLibEntInfType == TrackLibEntInfType::Playlist) {
        // An empty result means the failure has already been told, so the editor is simply not
        // opened.
        if (const auto stored = storedPopupSetlist())
            navigate(D::TrackLibPlaylistEdLoadConf, A::TrackLibPlaylistEd, *stored);
    } else {
        navigate(D::TrackPlayConfEdLoadConf, A::TrackPlayConfEd, m_popupEntry);
    }
    RemoveContexTrackSelPopup();
}

std::optional<TrackLibraryEntryInfo> TrackLibrarySysController::storedPopupSetlist()
{
    if (m_popupHiddenTrackSetlistName.isEmpty())
        return m_popupEntry;
    // The list shows the setlist without its tracks on absent folders; the editor saves what it
    // shows, so it gets the file as it stands and keeps them.
    QString error;
    // With two of five tracks away the popup's copy holds three; saving that from the editor would
    // drop the other two from the file.
    auto stored = m_ops.access().FillPlaylistEntry(m_popupHiddenTrackSetlistName, &error);
    if (!stored)
        tellFailure(tr("The setlist could not be opened"), error);
    return stored;
}

void TrackLibrarySysController::navigate(SceneChangeContNewSceneDirective directive,
                                         SceneChangeContSceneAlias screen, const TrackLibraryEntryInfo& entry,
                                         int trackOffset)
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    if (!nav)
        return;
    // The directive and entry are set before the change of scene, so that they are in place when
    // it begins.
    nav->SetNextSceneChangeDirective(directive, entry, trackOffset, QString());
    nav->ChangeScene(screen);
}

void TrackLibrarySysController::AddNewPendingTrackOrPlaylistInContWiz()
{
    navigate(D::ContWizardAddNewTrackOrPlaylist, A::ContWizard, {});
}

void TrackLibrarySysController::GoToAppSettings()
{
    navigate(D::Nothing, A::AppSettMod, {});
}

// ---- Adding from the library -------------------------------------------------------------------

void TrackLibrarySysController::TrigAddNewTrackOrPlaylistPopup()
{
    if (assignIfChanged(m_isAddNewPopupActive, true))
        emit popupsChanged();
}

void TrackLibrarySysController::RemAddNewTrackOrPlaylistPopup()
{
    if (assignIfChanged(m_isAddNewPopupActive, false))
        emit popupsChanged();
}

void TrackLibrarySysController::AddNewPendingTrack()
{
    // Without a file chooser the button does no more than close the popup.
    if (m_s.fileChooser)
        m_s.fileChooser->InitFileChoi(ContexFileChoiContTargFileType::AudioWAVAndMP3AndOGG,
                                      ContexFileChoiContTargFileDest::TrackLibEntry,
                                      ContexFileChoiContTargReqOrigin::TrackLib);
    RemAddNewTrackOrPlaylistPopup();
}

void TrackLibrarySysController::AddNewPendingPlaylist()
{
    RemAddNewTrackOrPlaylistPopup();
    // Clears the refusal of an earlier attempt, which would otherwise greet the user in the
    // reopened popup.
    m_newPlaylistRefusalText.clear();
    m_isNewPlaylistPopupActive = true;
    emit popupsChanged();
}

void TrackLibrarySysController::setNewPlaylistName(const QString& name)
{
    if (assignIfChanged(m_newPlaylistName, name))
        emit newPlaylistNameChanged();
}

void TrackLibrarySysController::SubmitNewPendingPlaylistPopup()
{
    if (!m_isNewPlaylistPopupActive)
        return;
    // Only Refused and Failed are dealt with here. A refusal stays in the open popup so the name
    // can be corrected, while a failure goes to a notice. Closing the popup is left to the
    // closeNewPlaylistPopup callback set in the constructor.
    const StoredTrackLibChange change = m_ops.SubmitBlankPlaylistFromOnlyName(m_newPlaylistName, true);
    if (change == StoredTrackLibChange::Refused) {
        m_newPlaylistRefusalText =
            m_newPlaylistName.isEmpty()
                ? tr("Give the setlist a name first.")
                : TrackLibraryPlaylistNameRule::Explanation(m_ops.lastNameVerdict(), m_newPlaylistName);
        emit popupsChanged();
    } else if (change == StoredTrackLibChange::Failed) {
        tellFailure(tr("The setlist could not be saved"), m_ops.lastError());
    }
}

void TrackLibrarySysController::RemNewPendPlaylistPopup()
{
    // Returns only when the popup is closed and no refusal is left, which spares the QML a signal
    // without a change.
    if (!m_isNewPlaylistPopupActive && m_newPlaylistRefusalText.isEmpty())
        return;
    m_isNewPlaylistPopupActive = false;
    m_newPlaylistRefusalText.clear();
    emit popupsChanged();
}

void TrackLibrarySysController::SubmitNewPendingTrackFromPath(const QString& path, const QString& name,
                                                              bool isSubStep)
{
    // OK in the chooser with nothing chosen delivers nothing worth storing.
    if (path.isEmpty()) {
        qCInfo(lcLibrary) << "no audio file was chosen";
        return;
    }
    if (!AudioFileAdmission::AdmitOrTell(path))
        return;
    // Only a failure is told to the user; other results pass without a notice from here.
    if (m_ops.SubmitNewPendingTrackFromPath(path, name, isSubStep) == StoredTrackLibChange::Failed)
        tellFailure(tr("The track could not be added"), m_ops.lastError());
}

void TrackLibrarySysController::tellFailure(const QString& title, const QString& text)
{
    // Without a notice controller the message is dropped, and it is not logged either.
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(title, text);
}

// ---- What other screens hand the library -------------------------------------------------------

void TrackLibrarySysController::InitTrackLibWithRemSpecTracAfter(const QString& audioPath)
{
    // Path and flag are set before the list is built, because finishThumbs reads them at the end
    // of that build. If the list exists already, InitTrackLibrary builds nothing and the removal
    // waits for the next time thumbnails finish.
    remSpecTrackAfterInitFilePath = audioPath;
    shouldRemSpecTrackAfterInit = true;
    InitTrackLibrary();
}

void TrackLibrarySysController::InitTrackLibWithRemSpecPlaylistAfter(const QString& playlistName)
{
    // Despite the field's name this is the setlist's name, which is what
    // RemovePlaylistFromStorTrackLib receives.
    remSpecPlaylistAfterInitFilePath = playlistName;
    shouldRemSpecPlaylistAfterInit = true;
    InitTrackLibrary();
}

void TrackLibrarySysController::InitTrackLibWithSubTrackFromContWiz(const TrackPlayConfig& config,
                                                                    const QString& audioPath,
                                                                    bool stayInLibrary)
{
    const StoredTrackLibAccess& access = m_ops.access();
    StoredFileReadReport report;
    // The index is read before anything is written, so an unreadable one leaves the disk as it
    // was. The report is kept because WriteIndex needs its damaged flag.
    auto index = access.ReadIndex(&report);
    if (!index) {
        tellFailure(tr("The track could not be added"), report.error);
        return InitTrackLibrary();
    }
    // A track that is already listed is not added twice, and its stored configuration is not
    // overwritten.
    if (index->trackTypeFileLocs.contains(audioPath)) {
        if (SceneChangeController* nav = GlobalStatics::targSceneChangeController)
            nav->ChangeScene(A::TrackLibrary);
        return;
    }
    // The wizard checked the file when it was chosen; it may have changed since.
    if (!AudioFileAdmission::AdmitOrTell(audioPath))
        return InitTrackLibrary();
    const QString configPath = StoredDataPaths::trackConfigFile(audioPath);
    const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
    QString error;
    // The configuration is written before the index, so a failure here cannot leave the index
    // naming a track without one. If the index write fails instead, the configuration file remains
    // but is not listed.
    if (!files::writeWholeFile(configPath, text.toUtf8(), &error)) {
        tellFailure(tr("The track could not be added"), error);
        return InitTrackLibrary();
    }
    index->appendTrack(audioPath);
    if (!access.WriteIndex(*index, report.damaged, &error)) {
        tellFailure(tr("The track could not be added"), error);
        return InitTrackLibrary();
    }
    if (stayInLibrary) {
        // No list is built on this path, as step soon replaces the screen with a fresh one.
        isWaitingForGetCurrNextSceneLoadDirInsTrigTrackTracLibResAlt = true;
        return;
    }
    TrackLibraryEntryInfo& e = isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAltTracLibEntInf;
    e = {};
    e.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    e.trackTypeName = config.targName;
    e.trackTypeDescBPM = config.targBPM;
    e.trackTypeDescKey = config.targKey;
    e.trackTypeDescStyle = QStringLiteral("");
    e.trackTypeDescTags = config.targTags;
    // The editor gets the text as it now stands on disk, or the text just written if reading it
    // back fails.
    e.trackTypeTrackQVTCContent = files::readWholeText(configPath).value_or(text);
    e.trackTypeTrackAudFileLoc = audioPath;
    e.trackTypeThumbMainFileLoc = QStringLiteral("");
    e.trackTypeThumbBackFileLoc = QStringLiteral("");
    isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAlt = true;
}

void TrackLibrarySysController::InitTrackLibWithSubPlaylistFromContWiz(
    const TrackLibraryPlaylistConfig& playlist, bool stayInLibrary)
{
    const StoredTrackLibAccess& access = m_ops.access();
    QString error;
    StoredFileReadReport report;
    std::optional<StoredTrackLibRuntimeRep> index;
    // The index is read only once the setlist's own file is written. All three failures end with
    // an empty index: the two writes fill error themselves, while a failed read leaves it empty
    // and its message is taken from the report.
    if (access.WritePlaylist(playlist.targName, playlist, false, &error))
        index = access.ReadIndex(&report);
    if (index) {
        index->appendPlaylist(playlist.targName);
        if (!access.WriteIndex(*index, report.damaged, &error))
            index.reset();
    } else if (error.isEmpty()) {
        error = report.error;
    }
    if (!index) {
        tellFailure(tr("The setlist could not be added"), error);
        return InitTrackLibrary();
    }
    TrackLibraryEntryInfo& e = isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAltTracLibEntInf;
    e = {};
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = playlist.targName;
    e.playlistTypeDescTags = playlist.targTags;
    // A track whose configuration cannot be read adds an empty text instead of being skipped, so
    // the texts stay in step with the paths: three tracks always give three texts.
    for (const QString& path : playlist.targTrackFileLocPaths)
        e.playlistTypeTrackQVTCConts.append(
            files::readWholeText(StoredDataPaths::trackConfigFile(path)).value_or(QString()));
    e.playlistTypeAudFileLocPaths = playlist.targTrackFileLocPaths;
    e.playlistTypePlaylistQVTPCont =
        files::readWholeText(StoredDataPaths::playlistFile(access.dataDir(), playlist.targName))
            .value_or(QString());
    // Exactly one of the two flags is set, so step either opens the editor or reloads the library.
    isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAlt = !stayInLibrary;
    isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistTracLibResAlt = stayInLibrary;
}

void TrackLibrarySysController::step()
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    // An initialiser's wish to move on waits until the navigation has cleared its directive.
    if (!nav || nav->GetCurrNextSceneLoadDirIns() != D::Nothing)
        return;
    if (isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAlt)
        navigate(D::TrackPlayConfEdLoadConf, A::TrackPlayConfEd,
                 isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAltTracLibEntInf);
    else if (isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAlt)
        navigate(D::TrackLibPlaylistEdLoadConf, A::TrackLibPlaylistEd,
                 isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAltTracLibEntInf);
    // The directive is asked for again because navigate may just have set one, and a reload must
    // not overtake that change.
    if (nav->GetCurrNextSceneLoadDirIns() == D::Nothing &&
        (isWaitingForGetCurrNextSceneLoadDirInsTrigTrackTracLibResAlt ||
         isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistTracLibResAlt)) {
        // TriggerTrackLibrarySceneReload: a fresh screen builds its list by itself.
        isWaitingForGetCurrNextSceneLoadDirInsTrigTrackTracLibResAlt = false;
        // Both flags are cleared before the change of scene, so one reload serves both and the
        // next frame does not ask for another.
        isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistTracLibResAlt = false;
        nav->ChangeScene(A::TrackLibrary);
    }
}

} // namespace quavolin
