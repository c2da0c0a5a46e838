// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardSysController.h"

#include "core/AssignIfChanged.h"
#include "core/AudioFileAdmission.h"
#include "core/BuildSettings.h"
#include "core/ExternalAddressOpener.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "core/TrackLibRunView.h"
#include "engine/FileHelpers.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/OpenPickers.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "wizard/ContWizardLog.h"
#include "wizard/ContWizardNewTrackConfig.h"

namespace quavolin {

namespace {

using S = ContWizardUISectChoiType;
using D = SceneChangeContNewSceneDirective;
using A = SceneChangeContSceneAlias;

// Parts count from 1 to this number, and 0 shows none. The range check and the test for the last
// part both read it, so they stay in step when a part is added.
constexpr int kInitScrExplRouteParts = 3;

// Hands out the shared settings themselves, so an assignment through it holds in memory at once.
// It reaches the file only when saveSettings() follows.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

} // namespace

ContWizardSysController::ContWizardSysController(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_setlist(*services.clock)
{
    m_frames = m_s.clock->subscribe([this](float dt) { step(dt); });
    // Without a platform m_foreground keeps its default value, and the destructor's disconnect of
    // such a handle does nothing.
    if (Platform* platform = GlobalStatics::targPlatform)
        m_foreground = connect(platform, &Platform::foregroundChanged, this,
                               &ContWizardSysController::onForegroundChanged);
    m_canvas.follow(m_s.tags, this, &ContWizardSysController::unitChanged);
}

ContWizardSysController::~ContWizardSysController()
{
    // QObject's own destructor would disconnect too, but only after the members here are
    // destroyed. Doing it first keeps a foreground change from reaching a half-destroyed
    // controller.
    disconnect(m_foreground);
    // A picker left open would deliver to a screen that is gone.
    OpenPickers::closeOpenOne();
}

double ContWizardSysController::unit() const
{
    return m_canvas.unit();
}

void ContWizardSysController::RespUIContChanDir(RespUIContEventType event)
{
    // The kind of event makes no difference, because applyLayout() asks the canvas for its present
    // orientation.
    Q_UNUSED(event)
    applyLayout();
}

void ContWizardSysController::applyLayout()
{
    if (assignIfChanged(m_shouldUseSmallUIVars, m_canvas.isPortrait()))
        emit layoutChanged();
}

void ContWizardSysController::saveSettings()
{
    // A failed write is logged where it happens; the flag holds for this visit regardless.
    static_cast<void>(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile());
}

// ---- Entering ----------------------------------------------------------------------------------

void ContWizardSysController::EnableShouldStartAtTrackOrPlaylistChoiSect()
{
    // Has to come before InitContWizard(), the one place that reads the flag. Set later, it
    // changes neither the first section nor where back leads.
    m_shouldStartAtTrackOrPlaylistChoiSect = true;
}

void ContWizardSysController::InitContWizard()
{
    applyLayout();
    m_isInitialized = true;
    // backLeadsToLibrary has isInitializedChanged as its notify signal, so the value must be in
    // place before that signal goes out.
    m_backLeadsToLibrary = m_shouldStartAtTrackOrPlaylistChoiSect;
    emit isInitializedChanged();
    // The order decides who wins: a first run comes before an unfinished explanation route, and
    // both come before the request to start at the choice section. A first-time user who arrives
    // with that request still begins at PreFTUReqRead, though m_backLeadsToLibrary is already true
    // for later.
    if (!settings().isNotFirstRun)
        TrigSectTransit(S::PreFTUReqRead);
    else if (!settings().hasDoneUserTutContWizInitScrExplRoute)
        StartInitScrExplRoute();
    else
        TrigSectTransit(m_shouldStartAtTrackOrPlaylistChoiSect ? S::CreaTrackOrSet : S::Init);
}

// ---- Sections ----------------------------------------------------------------------------------

void ContWizardSysController::TrigSectTransit(ContWizardUISectChoiType target)
{
    // shownSect, sectContainerX and sectContainerOpacity are read straight from transit and share
    // sectChanged. A change that transit reports must therefore be announced here, and again from
    // step() while the transition runs.
    if (transit.Start(target))
        emit sectChanged();
}

void ContWizardSysController::step(float dt)
{
    if (transit.Step(dt))
        emit sectChanged();
    // Tries again on each frame until no picker is open; leaveOncePickerClosed() clears the flag
    // itself when it goes.
    if (m_shouldLeaveOncePickerClosed)
        leaveOncePickerClosed();
}

void ContWizardSysController::TrigCreaTrackOrSetSect()
{
    TrigSectTransit(S::CreaTrackOrSet);
}

void ContWizardSysController::TrigCreaTrackSect()
{
    TrigSectTransit(S::CreaTrackBasInf1);
}

void ContWizardSysController::TrigCreaSetSect()
{
    TrigSectTransit(S::CreaSetMainInf);
}

void ContWizardSysController::BackFromCreaTrackOrSetSect()
{
    if (m_backLeadsToLibrary)
        GoToTrackLibraryForNormal();
    else
        TrigSectTransit(S::Init);
}

void ContWizardSysController::BackFromFirstCreaPage()
{
    // Both branches change the scene instead of the section, so what was entered goes with this
    // controller. The BackTo... methods only change the section and keep the inputs.
    if (m_backLeadsToLibrary)
        ReloadSceneForTrackLibAddNew();
    else
        ReloadSceneForGenContWiz();
}

void ContWizardSysController::TrigCreaTrackTransToPropEdSect()
{
    TrigSectTransit(S::CreaTrackTransToPropEd);
}

void ContWizardSysController::BackToCreaTrackBasInf1Sect()
{
    TrigSectTransit(S::CreaTrackBasInf1);
}

void ContWizardSysController::TrigCreaSetTransToPropEdSect()
{
    TrigSectTransit(S::CreaSetTransToPropEd);
}

void ContWizardSysController::BackToCreaSetMainInfSect()
{
    TrigSectTransit(S::CreaSetMainInf);
}

// ---- First run and the explanation route -------------------------------------------------------

void ContWizardSysController::AgreeWithReqRead()
{
    // Consent alone does not end the first run: InitContWizard() looks at isNotFirstRun, which is
    // set only on leaving the welcome. Whoever quits between the two is asked to agree again next
    // time.
    settings().hasAgreedWithReqRead = true;
    saveSettings();
    TrigSectTransit(S::FirstTimeUser);
}

void ContWizardSysController::ViewReqReadDocs()
{
    ExternalAddressOpener::Open(GlobalStatics::targPlatform, build::requiredReadingUrl());
}

void ContWizardSysController::MarkNoLongerFirstTimeRunConfValAndContinue()
{
    settings().isNotFirstRun = true;
    saveSettings();
    if (!settings().hasDoneUserTutContWizInitScrExplRoute)
        StartInitScrExplRoute();
    else
        TrigSectTransit(S::Init);
}

void ContWizardSysController::StartInitScrExplRoute()
{
    TrigSectTransit(S::Init);
    // Part 1 is chosen before the route turns active, so the route does not appear with part 0,
    // which shows nothing, or with the part of an earlier run.
    ChanInitScrExplRouteActScrNum(1, false);
    if (assignIfChanged(m_isInitScrExplRouteActive, true))
        emit explRouteChanged();
}

void ContWizardSysController::ChanInitScrExplRouteActScrNum(int input1, bool input2)
{
    // A number outside 0 to 3 leaves the part as it is, but input2 is still obeyed: (-1, true)
    // ends the route without changing the part.
    if (input1 >= 0 && input1 <= kInitScrExplRouteParts &&
        assignIfChanged(m_currInitScrExplRoutePart, input1))
        emit explRouteChanged();
    if (!input2)
        return;
    if (assignIfChanged(m_isInitScrExplRouteActive, false))
        emit explRouteChanged();
    // Reached even when the route was already inactive, so ending it records the completion in
    // either case and writes the settings each time.
    MarkInitScrExplRouteAsCompleted();
}

void ContWizardSysController::MarkInitScrExplRouteAsCompleted()
{
    settings().hasDoneUserTutContWizInitScrExplRoute = true;
    saveSettings();
}

void ContWizardSysController::NextInitScrExplRoutePart()
{
    // A press that arrives after the route has ended would otherwise mark it completed and write
    // the settings once more.
    if (!m_isInitScrExplRouteActive)
        return;
    const int part = m_currInitScrExplRoutePart;
    // From part 1 this calls (2, false), from part 2 (3, false). From part 3 the minimum of 4 and
    // 3 keeps the part at 3 and the second argument becomes true, which ends the route.
    ChanInitScrExplRouteActScrNum(std::min(part + 1, kInitScrExplRouteParts), part >= kInitScrExplRouteParts);
}

// ---- The track path ----------------------------------------------------------------------------

void ContWizardSysController::OpenFileChoiForTrackCrea()
{
    ContexFileChoiController* chooser = GlobalStatics::targContexFileChoiController;
    if (!chooser || chooser->isCurrActive())
        return;
    // Only starts the choice. The file arrives later through
    // CheckNewFilePathChoiForTrackCreaExists(), so nothing about the track changes here.
    chooser->InitFileChoi(ContexFileChoiContTargFileType::AudioWAVAndMP3AndOGG,
                          ContexFileChoiContTargFileDest::ContWizardTrackCreaChoi,
                          ContexFileChoiContTargReqOrigin::ContWizard);
}

void ContWizardSysController::CheckNewFilePathChoiForTrackCreaExists(const QString& path, const QString& name)
{
    // OK in the chooser with nothing chosen delivers nothing worth keeping.
    if (path.isEmpty()) {
        qCInfo(lcWizard) << "no audio file was chosen";
        return;
    }
    // A file that is not admitted leaves the earlier choice, if there was one, in place.
    if (!AudioFileAdmission::AdmitOrTell(path))
        return;
    // A configuration beside the audio file means that it was set up as a track before. Without
    // one the file is taken at once; with one the user must first choose between the old settings
    // and new ones.
    if (!files::exists(StoredDataPaths::trackConfigFile(path))) {
        SetCurrFilePathChoiForTrackCrea(path, name);
        return;
    }
    // The pair waits here until the popup is answered, and the current choice stays untouched
    // meanwhile. The popup also shows m_pendInp2 as the file's name, so both are set before the
    // signal.
    m_pendInp1 = path;
    m_pendInp2 = name;
    m_isExistConfPopupActive = true;
    emit popupsChanged();
}

void ContWizardSysController::SetCurrFilePathChoiForTrackCrea(const QString& path, const QString& name)
{
    m_currFilePathChoiForTrackCrea = path;
    m_currFileNameChoiForTrackCrea = name;
    m_isChosenFileTextShown = true;
    emit trackInputChanged();
    EvalAndSetNextButVis(S::CreaTrackBasInf1);
}

void ContWizardSysController::SetCurrTrackNameChoiForTrackCrea(const QString& input)
{
    // All state first: the field shows the new name at the signal and reports it back.
    const bool changed = assignIfChanged(m_currTrackNameChoiForTrackCrea, input);
    // The name taken also counts as the text shown, so next is right even if the field does not
    // report it back. When the field does report it, the same value comes round and nothing more
    // is emitted.
    NoteTrackNameInputText(input);
    if (changed)
        emit trackInputChanged();
}

void ContWizardSysController::NoteTrackNameInputText(const QString& shown)
{
    m_trackNameInputText = shown;
    EvalAndSetNextButVis(S::CreaTrackBasInf1);
}

void ContWizardSysController::EvalAndSetNextButVis(ContWizardUISectChoiType section)
{
    // Only the first page of the track path has a next button that depends on its inputs; for
    // other sections the call does nothing.
    if (section != S::CreaTrackBasInf1)
        return;
    // Both inputs are needed, in either order. A name without a file gives false, choosing a file
    // then gives true, and emptying the name field gives false again.
    const bool available = !m_trackNameInputText.isEmpty() && !m_currFilePathChoiForTrackCrea.isEmpty();
    if (assignIfChanged(m_isTrackNextAvailable, available))
        emit trackInputChanged();
}

// Reads the index anew at each call and returns a copy, so a check made on next sees the library
// as it is stored at that moment.
StoredTrackLibRuntimeRep ContWizardSysController::ReadTrackLibIndex() const
{
    StoredFileReadReport report;
    // The file itself, as the library checks it when it stores what the wizard made; an index
    // that does not parse is made again here, where the user is told.
    std::optional<StoredTrackLibRuntimeRep> index = m_s.libRunView.access().ReadIndex(&report);
    if (!index) {
        // Start-up always creates the index; without it nothing can clash with the library.
        qCWarning(lcWizard) << "the library index could not be read, so it counts as empty:" << report.error;
        return {};
    }
    return *index;
}

void ContWizardSysController::CheckInpDatThenContForTrack()
{
    if (!m_isTrackNextAvailable)
        return;
    // Compares the path of the audio file, not the track's name, so two tracks may share a name as
    // long as their files differ.
    if (ReadTrackLibIndex().trackTypeFileLocs.contains(m_currFilePathChoiForTrackCrea)) {
        TrigNameConflictPopup(
            tr("Already in your library"),
            tr("\u201C%1\u201D is already one of your tracks. Choose another audio file, or open "
               "the track from the library to change it.")
                .arg(m_currFileNameChoiForTrackCrea));
        return;
    }
    TrigSectTransit(S::CreaTrackBasInf2);
}

void ContWizardSysController::SetCurrTrackBPMChoiForTrackCrea(const QString& input)
{
    if (!m_bpmValidator.accepts(input)) {
        qCInfo(lcWizard) << "not a tempo:" << input;
        // The field shows the tempo taken before again.
        emit trackInputChanged();
        return;
    }
    if (assignIfChanged(m_currTrackBPMChoiForTrackCrea, input))
        emit trackInputChanged();
}

void ContWizardSysController::SetCurrTrackKeyChoiForTrackCrea(const QString& input)
{
    if (assignIfChanged(m_currTrackKeyChoiForTrackCrea, input))
        emit trackInputChanged();
}

void ContWizardSysController::SetCurrTrackTagsChoiForTrackCrea(const QString& input)
{
    if (assignIfChanged(m_currTrackTagsChoiForTrackCrea, input))
        emit trackInputChanged();
}

TrackPlayConfig ContWizardSysController::NewTrackConfig() const
{
    // The four strings are matched by position: name, tempo, key, tags. All have the same type, so
    // swapping two would still compile and put the values in the wrong settings.
    return NewContWizardTrackConfig({m_currTrackNameChoiForTrackCrea, m_currTrackBPMChoiForTrackCrea,
                                     m_currTrackKeyChoiForTrackCrea, m_currTrackTagsChoiForTrackCrea});
}

// ---- The setlist path --------------------------------------------------------------------------

void ContWizardSysController::AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes tracktypeinp,
                                                                const QString& path, const QString& name,
                                                                bool closepopupinp)
{
    // The pickers deliver to the receiver interface, which this class implements, while the list
    // of chosen tracks lives in m_setlist.
    m_setlist.AddTrackFilePathToSetCreaPlaylist(tracktypeinp, path, name, closepopupinp);
}

void ContWizardSysController::CheckInpDatThenContForSetlist()
{
    if (const std::optional<QString> problem = m_setlist.SetlistNameProblem(ReadTrackLibIndex())) {
        TrigNameConflictPopup(tr("Choose another name"), *problem);
        return;
    }
    TrigSectTransit(S::CreaSetExtInf);
}

// ---- Popups ------------------------------------------------------------------------------------

void ContWizardSysController::TrigNameConflictPopup(const QString& title, const QString& text)
{
    // Title, text and flag share popupsChanged, so all three are set before it is emitted and the
    // popup opens with its own words.
    m_nameConflictTitle = title;
    m_nameConflictText = text;
    m_isNameConflictPopupActive = true;
    emit popupsChanged();
}

void ContWizardSysController::RemNameConflictPopup()
{
    // Only the flag drops. Title and text stay until the next conflict replaces them.
    if (assignIfChanged(m_isNameConflictPopupActive, false))
        emit popupsChanged();
}

void ContWizardSysController::NewFilePathChoiForTrackCreaExistsContNew()
{
    // With no popup open the pending pair may be empty, and taking it would wipe the chosen file.
    // The check also stops a second tap, since the first one lowers the flag.
    if (!m_isExistConfPopupActive)
        return;
    // The pending strings are passed by reference and copied inside, so they may be cleared only
    // after this call.
    SetCurrFilePathChoiForTrackCrea(m_pendInp1, m_pendInp2);
    m_pendInp1.clear();
    m_pendInp2.clear();
    m_isExistConfPopupActive = false;
    emit popupsChanged();
}

void ContWizardSysController::NewFilePathChoiForTrackCreaExistsAddOld()
{
    if (!m_isExistConfPopupActive)
        return;
    const QString configPath = StoredDataPaths::trackConfigFile(m_pendInp1);
    QString error;
    StoredFileReadReport report;
    std::optional<TrackPlayConfig> old;
    // Two failures end in the same empty `old`: a file that cannot be read is explained by
    // `error`, text that does not parse by `report`. That is why the message below looks at
    // `error` first.
    if (const std::optional<QString> text = files::readWholeText(configPath, &error))
        old = TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text, &report);
    if (!old) {
        // The popup stays, so starting afresh is still one tap away; the file is left alone.
        const QString why = error.isEmpty() ? report.error : error;
        qCWarning(lcWizard) << "the existing configuration" << configPath << "could not be read:" << why;
        if (NoticeController* notice = GlobalStatics::targNoticeController)
            notice->show(
                tr("The saved track could not be read"),
                tr("The settings saved beside \u201C%1\u201D are damaged, so they cannot be added. Choose "
                   "Start fresh to give the file new ones, or pick another audio file.")
                    .arg(m_pendInp2));
        return;
    }
    // Sends the stored settings as they were read. A name, tempo, key or tags already entered in
    // the wizard are not used.
    leave(D::TrackLibraryAddTrackFromContWizThenTracLibResAlt, A::TrackLibrary, m_pendInp1, *old);
}

// ---- Leaving -----------------------------------------------------------------------------------

void ContWizardSysController::leave(SceneChangeContNewSceneDirective directive,
                                    SceneChangeContSceneAlias screen, const QString& stringinput,
                                    const TrackPlayConfig& tpcinput,
                                    const TrackLibraryPlaylistConfig& tlpcinput)
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    // A second tap while the screen is on its way out must not start a second change.
    if (!nav || m_isLeaving)
        return;
    // Nothing in this class sets it back, so a controller leaves at most once. Without a scene
    // controller the method has returned above with the flag still false, and a later press can
    // try again.
    m_isLeaving = true;
    // The directive carries the data for the next screen and has to be in place before
    // ChangeScene() starts the change.
    nav->SetNextSceneChangeDirective(directive, {}, 0, stringinput, tpcinput, tlpcinput);
    nav->ChangeScene(screen);
}

void ContWizardSysController::GoToTrackLibraryForNormal()
{
    leave(D::Nothing, A::TrackLibrary);
}

void ContWizardSysController::GoToTrackLibraryForSubTrack()
{
    leave(D::TrackLibraryAddTrackFromContWizThenTracLibResAlt, A::TrackLibrary,
          m_currFilePathChoiForTrackCrea, NewTrackConfig());
}

void ContWizardSysController::GoToEditorForTrack()
{
    // Even on the way to the editor the screen asked for is the library, because the wizard does
    // not store the track itself. The directive tells the library to add it and then go on.
    leave(D::TrackLibraryAddTrackFromContWizThenEdAlt, A::TrackLibrary, m_currFilePathChoiForTrackCrea,
          NewTrackConfig());
}

void ContWizardSysController::GoToTrackLibraryForSubPlaylist()
{
    // The file path and the track settings stay empty for a setlist; the record travels in the
    // last argument.
    leave(D::TrackLibraryAddPlaylistFromContWizThenTracLibResAlt, A::TrackLibrary, {}, {},
          m_setlist.NewPlaylistConfig());
}

void ContWizardSysController::GoToEditorForSetlist()
{
    leave(D::TrackLibraryAddPlaylistFromContWizThenEdAlt, A::TrackLibrary, {}, {},
          m_setlist.NewPlaylistConfig());
}

void ContWizardSysController::ReloadSceneForTrackLibAddNew()
{
    // The target is the wizard itself: a new one takes the place of this one, told by the
    // directive to offer a new track or setlist.
    leave(D::ContWizardAddNewTrackOrPlaylist, A::ContWizard);
}

void ContWizardSysController::ReloadSceneForGenContWiz()
{
    leave(D::Nothing, A::ContWizard);
}

// ---- Back from the background ------------------------------------------------------------------

bool ContWizardSysController::hasVanishedInput() const
{
    // Having chosen no file does not count as a loss. Both paths are checked whichever section is
    // shown, so a missing setlist track is noticed on the track path too.
    const bool audioGone =
        !m_currFilePathChoiForTrackCrea.isEmpty() && !files::exists(m_currFilePathChoiForTrackCrea);
    return audioGone || m_setlist.HasVanishedTrack();
}

void ContWizardSysController::onForegroundChanged(bool inForeground)
{
    // Before InitContWizard() there is no input to check, and once the screen is leaving a second
    // exit would be pointless.
    if (!inForeground || !m_isInitialized || m_isLeaving)
        return;
    // The pointer is read once, so the overlay that is raised is also the one that is cancelled.
    GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont;
    if (overlay)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
    const bool vanished = hasVanishedInput();
    if (vanished)
        OpenPickers::closeOpenOne();
    if (overlay)
        overlay->CancelGeneralLoadingOverlay();
    // With every file still there, an open picker and all inputs stay as the user left them.
    if (!vanished)
        return;
    qCInfo(lcWizard) << "a file the wizard was using is gone; back to the library";
    // A picker lifts the loading overlay when it has finished closing, which would uncover
    // the screen change half-way; the change waits for it.
    m_shouldLeaveOncePickerClosed = true;
    // Leaves at once if no picker is open; otherwise this call does nothing and step() repeats it.
    leaveOncePickerClosed();
}

void ContWizardSysController::leaveOncePickerClosed()
{
    if (OpenPickers::isAnyOpen())
        return;
    // Cleared before leaving, so that step() does not ask for the exit again on the next frame.
    m_shouldLeaveOncePickerClosed = false;
    GoToTrackLibraryForNormal();
}

} // namespace quavolin
