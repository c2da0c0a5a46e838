// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SceneChangeController.h"

#include "core/CoreLog.h"
#include "core/ExternalAddressOpener.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "core/ScreenInitialisers.h"

namespace quavolin {

namespace {
// Moves the app from one screen to another under a loading overlay. A caller first stores a
// directive with its payload, then asks for the change; a routine on the frame clock loads the new
// scene, unloads the old one and hands over to ValidateAndNullifyLastDirectiveIns. That step runs
// the new screen's initialiser, clears the directive and returns the state to Idle. The first
// screen takes its own route through LoadInitScene, and until it has finished, ordinary changes
// are either ignored or, when its initialiser asks for one, put off.
constexpr float kWaitBeforeFirstScreen = 1.5f;
constexpr float kWaitBeforeChange = 0.5f;
constexpr float kWaitForRotation = 2.0f;
// Starting from a count of 0, the first 16 finished loads raise it to 16 and the 17th shows the
// prompt.
constexpr int kChangesBeforeRateReviewPrompt = 16;
} // namespace

using D = SceneChangeContNewSceneDirective;

SceneChangeController::SceneChangeController(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services))
{
}

SceneChangeController::~SceneChangeController() = default;

// Stores only the payload that belongs to the directive; the other arguments are dropped. Call it
// before ChangeScene, because the directive is read when the new screen is initialised.
void SceneChangeController::SetNextSceneChangeDirective(SceneChangeContNewSceneDirective dir,
                                                        const TrackLibraryEntryInfo& entry, int intinput,
                                                        const QString& stringinput,
                                                        const TrackPlayConfig& tpcinput,
                                                        const TrackLibraryPlaylistConfig& tlpcinput)
{
    Payloads& p = m_payloads;
    switch (dir) {
    // These two need no payload, so only the directive itself is recorded.
    case D::Nothing:
    case D::ContWizardAddNewTrackOrPlaylist:
        break;
    case D::TrackPlayPlayTrack:
        p.nextSceneLoadDirectiveAddInfoTrackPlayPlayTrackTrackLibEntInf = entry;
        break;
    case D::TrackPlayPlayPlaylist:
        p.nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackLibEntInf = entry;
        p.nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackOffsVal = intinput;
        break;
    case D::TrackPlayConfEdLoadConf:
        p.nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadConfTrackLibEntInf = entry;
        break;
    case D::TrackLibPlaylistEdLoadConf:
        p.nextSceneLoadDirectiveAddInfoTrackLibraryPlaylistEdLoadConfTrackLibEntInf = entry;
        break;
    case D::TrackLibraryRemoveTrack:
        p.nextSceneLoadDirectiveAddInfoTrackLibraryRemTrackAudFilePath = stringinput;
        break;
    case D::TrackLibraryRemovePlaylist:
        p.nextSceneLoadDirectiveAddInfoTrackLibraryRemPlaylistPlaylistName = stringinput;
        break;
    case D::TrackLibraryAddTrackFromContWizThenEdAlt:
    case D::TrackLibraryAddTrackFromContWizThenTracLibResAlt:
        p.nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizTrackPlayConf = tpcinput;
        p.nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizAudFilePath = stringinput;
        break;
    case D::TrackLibraryAddPlaylistFromContWizThenEdAlt:
    case D::TrackLibraryAddPlaylistFromContWizThenTracLibResAlt:
        p.nextSceneLoadDirectiveAddInfoTrackLibraryAddPlaylistFromContWizTrackLibPlayConf = tlpcinput;
        break;
    case D::TrackPlayPlayEdPrevTrack:
        p.nextSceneLoadDirectiveAddInfoTrackPlayPlayEdPrevTrackTrackLibEntInf = entry;
        break;
    case D::TrackPlayPlaySampleTrack:
        p.nextSceneLoadDirectiveAddInfoTrackPlayPlaySampleTrackTrackLibEntInf = entry;
        break;
    case D::TrackPlayConfEdLoadSampleTrackConf:
        p.nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadSampleTrackConfTrackLibEntInf = entry;
        break;
    // Reached only by a number outside the enum. Returning here leaves the directive set earlier
    // in force.
    default:
        qCWarning(lcCore) << "ignoring an unknown navigation directive" << static_cast<int>(dir);
        return;
    }
    m_directive = dir;
}

// Starts the first load: true picks the track library, false the wizard. The choice is also kept
// in a member, since the completion step needs it to pick the initialiser.
void SceneChangeController::LoadInitScene(bool input)
{
    m_state = SceneChangeContState::InitSceneLoadProc;
    m_shouldLoadTrackLibAsInitScene = input;
    if (m_s.loadOverlay)
        m_s.loadOverlay->TriggerGeneralLoadingOverlayFullObsBack();
    m_routine = LoadInitSceneIntCo(input ? SceneNames::trackLibrary() : SceneNames::contWizard());
    m_routine.start(*m_s.clock);
}

// Checks the request, then raises the overlay and starts the routine. The call returns at once;
// the change itself goes on over later frames.
void SceneChangeController::ChangeScene(SceneChangeContSceneAlias alias)
{
    // This test must come first: during the completion step the state is not yet Idle, and for the
    // first screen m_hasLoadedInitScene is still false, so the tests below would drop the request.
    // A second request in the same step replaces the first.
    if (m_inCompletionStep) {
        // A screen's initialiser may navigate on at once (also the first screen's); that
        // starts once this change is over.
        m_changeRequestedByInitialiser = alias;
        return;
    }
    if (!m_hasLoadedInitScene)
        return;
    if (m_state != SceneChangeContState::Idle) {
        qCWarning(lcCore) << "ignoring a change of screen while another one is under way";
        return;
    }
    // Tested before the overlay is raised, because no routine would follow to take it down again.
    if (SceneNames::forAlias(alias).isEmpty()) {
        qCWarning(lcCore) << "ignoring a change to an unknown screen" << static_cast<int>(alias);
        return;
    }
    if (m_s.loadOverlay)
        m_s.loadOverlay->TriggerGeneralLoadingOverlayFullObsBack();
    // Stops the size and orientation checks before the old screen's canvas goes away.
    if (m_s.responsiveUI)
        m_s.responsiveUI->UninitRespUICont();
    // Set before the routine's opening wait, so that a second request during that half second is
    // refused.
    m_state = SceneChangeContState::LoadingNewScene;
    m_routine = ChangeSceneIntCo(alias);
    m_routine.start(*m_s.clock);
}

void SceneChangeController::OpenTrackLibrary()
{
    // Replaces any directive still stored, so that the library opens with its plain initialiser.
    SetNextSceneChangeDirective(D::Nothing);
    ChangeScene(SceneChangeContSceneAlias::TrackLibrary);
}

// The name is taken by value because the routine outlives the call that created it; a reference
// could dangle after the first wait.
Routine SceneChangeController::LoadInitSceneIntCo(QString sceneName)
{
    co_await seconds(kWaitBeforeFirstScreen);
    const auto load = m_s.scenes->LoadSceneAsync(sceneName);
    // Holds the finished scene back until untilActivated lets it in.
    load->allowSceneActivation = false;
    co_await untilActivated(load);
    m_lastLoadedSceneName = sceneName;
    // The new scene becomes the active one before the start scene is unloaded.
    m_s.scenes->SetActiveScene(sceneName);
    const auto unload = m_s.scenes->UnloadSceneAsync(SceneNames::initScene());
    co_await untilDone(unload);
    m_state = SceneChangeContState::DirectiveCompleted;
    ValidateAndNullifyLastDirectiveIns();
}

// Waits until the load is done, letting the scene activate once progress reaches 0.9 and
// initSceneLoadFinAllow is true. At 0.95 with the flag still false, for example, it goes on
// waiting. The flag is read afresh at each check, and the lambda's shared pointer keeps the
// operation alive meanwhile.
Routine::Wait SceneChangeController::untilActivated(std::shared_ptr<SceneOperation> load)
{
    return until([this, load = std::move(load)] {
        if (!load->isDone && load->progress >= 0.9f && initSceneLoadFinAllow)
            load->allowSceneActivation = true;
        return load->isDone;
    });
}

// Loads the new scene beside the old one, then removes the old one. Unlike the first load, it does
// not hold back activation.
Routine SceneChangeController::ChangeSceneIntCo(SceneChangeContSceneAlias alias)
{
    co_await seconds(kWaitBeforeChange);
    const QString sceneName = SceneNames::forAlias(alias);
    // The orientation is settled before the load begins, so a device has had time to turn when the
    // play screen appears. Other screens lift the limit again.
    if (sceneName == SceneNames::trackPlay()) {
        GlobalStatics::TrigOnlyLandscapeScreenOrientations();
        // Time for a device to turn; a window that cannot turn has nothing to wait for.
        if (m_s.platform && m_s.platform->canRotateScreen())
            co_await seconds(kWaitForRotation);
    } else {
        GlobalStatics::TrigNoScreenOrientationLimits();
    }
    const auto load = m_s.scenes->LoadSceneAsync(sceneName);
    co_await untilDone(load);

    m_state = SceneChangeContState::UnloadingOldScene;
    m_s.scenes->SetActiveScene(sceneName);
    // The member still names the old scene here and may take the new name only after this unload.
    const auto unload = m_s.scenes->UnloadSceneAsync(m_lastLoadedSceneName);
    co_await untilDone(unload);
    m_lastLoadedSceneName = sceneName;

    // Comes after the unload, since the old scene's assets count as used while it is loaded.
    const auto release = m_s.scenes->UnloadUnusedAssets();
    co_await untilDone(release);
    m_state = SceneChangeContState::DirectiveCompleted;
    ValidateAndNullifyLastDirectiveIns();
}

// Finds the scene's controller by tag and asks it for the given interface. A missing controller
// and one without the interface both give null and a warning, so callers test the result.
template <typename Interface> Interface* SceneChangeController::screen(const QString& sceneName) const
{
    auto* found = dynamic_cast<Interface*>(m_s.tags->first(SceneNames::controllerTag(sceneName)));
    if (!found)
        qCWarning(lcCore) << "the screen" << sceneName << "has no controller to initialise";
    return found;
}

// Picks the initialiser from the loaded scene and the stored directive together. A directive that
// does not fit the scene, such as a playlist edit on the play screen, calls no initialiser.
void SceneChangeController::callInitialiser()
{
    const QString& scene = m_lastLoadedSceneName;
    const Payloads& p = m_payloads;
    if (scene == SceneNames::trackLibrary()) {
        if (auto* lib = screen<TrackLibraryInitialisers>(scene)) {
            switch (m_directive) {
            case D::Nothing:
                lib->InitTrackLibrary();
                break;
            case D::TrackLibraryRemoveTrack:
                lib->InitTrackLibWithRemSpecTracAfter(
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryRemTrackAudFilePath);
                break;
            case D::TrackLibraryAddTrackFromContWizThenEdAlt:
            case D::TrackLibraryAddTrackFromContWizThenTracLibResAlt:
                // The last argument is true for the ThenTracLibResAlt ending and false for
                // ThenEdAlt; the track and its path are the same in both.
                lib->InitTrackLibWithSubTrackFromContWiz(
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizTrackPlayConf,
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizAudFilePath,
                    m_directive == D::TrackLibraryAddTrackFromContWizThenTracLibResAlt);
                break;
            case D::TrackLibraryAddPlaylistFromContWizThenEdAlt:
            case D::TrackLibraryAddPlaylistFromContWizThenTracLibResAlt:
                lib->InitTrackLibWithSubPlaylistFromContWiz(
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryAddPlaylistFromContWizTrackLibPlayConf,
                    m_directive == D::TrackLibraryAddPlaylistFromContWizThenTracLibResAlt);
                break;
            case D::TrackLibraryRemovePlaylist:
                lib->InitTrackLibWithRemSpecPlaylistAfter(
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryRemPlaylistPlaylistName);
                break;
            default:
                break;
            }
        }
        // Stands outside the controller test, so arriving at the library releases the clips even
        // when no controller was found.
        if (m_s.releaseAudioClips)
            m_s.releaseAudioClips();
    } else if (scene == SceneNames::trackPlay()) {
        if (auto* play = screen<TrackPlayInitialisers>(scene)) {
            switch (m_directive) {
            case D::TrackPlayPlayTrack:
                play->InitTrackPlay(p.nextSceneLoadDirectiveAddInfoTrackPlayPlayTrackTrackLibEntInf);
                break;
            case D::TrackPlayPlayPlaylist:
                play->InitTrackPlayFromTrackLibPlaylist(
                    p.nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackLibEntInf,
                    p.nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackOffsVal);
                break;
            case D::TrackPlayPlayEdPrevTrack:
                play->InitTrackPlayFromEditorPreview(
                    p.nextSceneLoadDirectiveAddInfoTrackPlayPlayEdPrevTrackTrackLibEntInf);
                break;
            case D::TrackPlayPlaySampleTrack:
                play->InitTrackPlayForSampleTrack(
                    p.nextSceneLoadDirectiveAddInfoTrackPlayPlaySampleTrackTrackLibEntInf);
                break;
            default:
                break;
            }
        }
    } else if (scene == SceneNames::trackPlayConfEd()) {
        if (auto* ed = screen<TrackPlayConfEdInitialisers>(scene)) {
            if (m_directive == D::TrackPlayConfEdLoadConf)
                ed->InitTrackPlayConfEd(p.nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadConfTrackLibEntInf);
            else if (m_directive == D::TrackPlayConfEdLoadSampleTrackConf)
                ed->InitTrackPlayConfEdSampleTrackAlt(
                    p.nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadSampleTrackConfTrackLibEntInf);
        }
    } else if (scene == SceneNames::trackLibPlaylistEd()) {
        // The directive is tested before the lookup, so an unfit one does not log a missing
        // controller.
        if (m_directive == D::TrackLibPlaylistEdLoadConf) {
            if (auto* ed = screen<TrackLibraryPlaylistEdInitialisers>(scene))
                ed->InitTrackLibraryPlaylistEd(
                    p.nextSceneLoadDirectiveAddInfoTrackLibraryPlaylistEdLoadConfTrackLibEntInf);
        }
    } else if (scene == SceneNames::contWizard()) {
        if (m_directive == D::Nothing || m_directive == D::ContWizardAddNewTrackOrPlaylist) {
            if (auto* wiz = screen<ContWizardInitialisers>(scene)) {
                // Comes before InitContWizard so that the wizard already knows its starting
                // section when it initialises.
                if (m_directive == D::ContWizardAddNewTrackOrPlaylist)
                    wiz->EnableShouldStartAtTrackOrPlaylistChoiSect();
                wiz->InitContWizard();
            }
        }
    } else if (scene == SceneNames::appSettMod()) {
        if (m_directive == D::Nothing) {
            if (auto* sett = screen<AppSettModInitialisers>(scene))
                sett->InitAppSettMod();
        }
    }
}

// Ends both kinds of load. The order matters: scales first, then the initialiser, then the reset
// to Idle, and last any change the initialiser asked for.
void SceneChangeController::ValidateAndNullifyLastDirectiveIns()
{
    // While this is set, ChangeScene only notes a request, so a new routine cannot replace the one
    // now running this step.
    m_inCompletionStep = true;
    // The canvas gets its scale before the initialiser runs, so a screen that measures itself
    // there sees the final unit.
    if (m_s.responsiveUI)
        m_s.responsiveUI->InitAndBecomeActive();
    // The first screen is initialised from the stored choice alone; the directive plays no part in
    // it.
    if (!m_hasLoadedInitScene) {
        if (m_shouldLoadTrackLibAsInitScene) {
            if (auto* lib = screen<TrackLibraryInitialisers>(SceneNames::trackLibrary()))
                lib->InitTrackLibrary();
        } else if (auto* wiz = screen<ContWizardInitialisers>(SceneNames::contWizard())) {
            wiz->InitContWizard();
        }
        m_hasLoadedInitScene = true;
    } else {
        callInitialiser();
    }
    m_inCompletionStep = false;

    // Cleared only now, because the initialisers are handed references into the payloads.
    m_directive = D::Nothing;
    m_payloads = Payloads{};
    m_state = SceneChangeContState::Idle;
    if (m_s.loadOverlay)
        m_s.loadOverlay->CancelGeneralLoadingOverlay();
    countTowardsRateReviewPrompt();

    // The state must be Idle by now or ChangeScene would refuse the request. The exchange empties
    // the member first, so the request runs once.
    if (const auto next = std::exchange(m_changeRequestedByInitialiser, std::nullopt))
        ChangeScene(*next);
}

// Counts each finished load, the first screen's included, and saves the count with the settings.
void SceneChangeController::countTowardsRateReviewPrompt()
{
    // A reference, so the new count lands in the settings saved below. A negative count means the
    // prompt has had its turn, and nothing is counted or saved from then on.
    int& count = GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt;
    if (count < 0)
        return;
    if (count >= kChangesBeforeRateReviewPrompt) {
        showRateReviewPrompt();
        count = -1;
    } else {
        ++count;
    }
    GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile();
}

// Makes the overlay scene active while the change is signalled, then restores the scene that was
// active before.
void SceneChangeController::showRateReviewPrompt()
{
    const QString previous = m_s.scenes->activeScene();
    m_s.scenes->SetActiveScene(SceneNames::overlayScene());
    m_rateReviewPromptShown = true;
    emit rateReviewPromptChanged();
    m_s.scenes->SetActiveScene(previous);
}

// Does nothing without a store address, and leaves the prompt's own state alone.
void SceneChangeController::rateAndReview()
{
    if (!storePageUrl.isEmpty())
        ExternalAddressOpener::Open(m_s.platform, storePageUrl);
}

void SceneChangeController::contactSupport()
{
    if (!supportEmail.isEmpty())
        ExternalAddressOpener::Open(m_s.platform, QStringLiteral("mailto:") + supportEmail);
}

void SceneChangeController::cancelRateReviewPrompt()
{
    // Without this test, cancelling a prompt that is not shown would still send a signal.
    if (!m_rateReviewPromptShown)
        return;
    m_rateReviewPromptShown = false;
    emit rateReviewPromptChanged();
}

} // namespace quavolin
