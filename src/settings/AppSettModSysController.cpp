// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppSettModSysController.h"

#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/ResponsiveUIController.h"
#include "core/SceneChangeController.h"
#include "engine/UiCanvas.h"
#include "settings/AppSettModLog.h"

namespace quavolin {

namespace {

StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

// The factor every offset adds to: what the first screen of this process was drawn with.
double baseScaleFactor()
{
    const ResponsiveUIController* layout = GlobalStatics::targMainResponsiveUIController;
    return layout && layout->hasCalcBaseMainUICanvScalFact() ? layout->calcBaseMainUICanvScalFact()
                                                             : UiCanvas::kBaseScaleFactor;
}

} // namespace

AppSettModSysController::AppSettModSysController(Services services, QObject* parent)
    : QObject(parent), m_s(services), m_appWideScale(services.pixelsPerUnitPerFactor),
      m_trackPlayScale(services.pixelsPerUnitPerFactor)
{
    m_canvas.follow(m_s.tags, this, &AppSettModSysController::unitChanged);
    applyLayout();
}

double AppSettModSysController::unit() const
{
    return m_canvas.unit();
}

void AppSettModSysController::InitAppSettMod()
{
    const StoredAppSettingsRuntimeRep& s = settings();
    const double base = baseScaleFactor();
    m_appWideScale.configure(base + s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen,
                             s.currUserSpecMainUICanvScalFactOffsGen);
    m_trackPlayScale.configure(base + s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay,
                               s.currUserSpecMainUICanvScalFactOffsTrackPlay);
    emit sampleTrackChoiceChanged();
    m_stageKeys.load();
    applyLayout();
    if (!m_isInitialized) {
        m_isInitialized = true;
        emit isInitializedChanged();
    }
}

void AppSettModSysController::RespUIContChanDir(RespUIContEventType event)
{
    Q_UNUSED(event)
    // Devices report rotations and desktops resizes; either way the canvas's shape decides.
    applyLayout();
}

void AppSettModSysController::applyLayout()
{
    const bool small = m_canvas.isPortrait();
    if (small == m_shouldUseSmallUIVars)
        return;
    m_shouldUseSmallUIVars = small;
    emit layoutChanged();
}

bool AppSettModSysController::shouldShowSampleTrack() const
{
    return settings().shouldShowSampleTrack;
}

void AppSettModSysController::ShowSampleTrack()
{
    setSampleTrackShown(true);
}

void AppSettModSysController::HideSampleTrack()
{
    setSampleTrackShown(false);
}

void AppSettModSysController::setSampleTrackShown(bool shown)
{
    if (!m_isInitialized || settings().shouldShowSampleTrack == shown)
        return;
    settings().shouldShowSampleTrack = shown;
    emit sampleTrackChoiceChanged();
}

void AppSettModSysController::TrigThirdPartyInfoPopup()
{
    if (!m_isInitialized || m_isThirdPartyInfoPopupActive)
        return;
    m_isThirdPartyInfoPopupActive = true;
    emit thirdPartyInfoPopupChanged();
}

void AppSettModSysController::RemThirdPartyInfoPopup()
{
    if (!m_isThirdPartyInfoPopupActive)
        return;
    m_isThirdPartyInfoPopupActive = false;
    emit thirdPartyInfoPopupChanged();
}

// Back stays a way out even for a screen opened with the wrong directive and never
// initialised, so it is the one control that works without initialisation.
void AppSettModSysController::GenGoBack()
{
    leaveFor(SceneChangeContSceneAlias::TrackLibrary);
}

void AppSettModSysController::GenSaveAndExit()
{
    if (!m_isInitialized || m_isLeaving)
        return;
    settings().currUserSpecMainUICanvScalFactOffsGen = float(m_appWideScale.value());
    settings().currUserSpecMainUICanvScalFactOffsTrackPlay = float(m_trackPlayScale.value());
    saveSettings();
    leaveFor(SceneChangeContSceneAlias::TrackLibrary);
}

void AppSettModSysController::ResAppAndTutPopups()
{
    if (!m_isInitialized || m_isLeaving)
        return;
    settings().clearTutorialFlags();
    saveSettings();
    leaveFor(SceneChangeContSceneAlias::ContWizard);
}

// The settings in memory hold the change either way; the user learns that it lasts only
// until the app closes.
void AppSettModSysController::saveSettings()
{
    QString error;
    if (GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error))
        return;
    qCWarning(lcSettings) << "cannot save the settings:" << error;
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(tr("The settings could not be saved"),
                     tr("Your changes apply until the app closes, but the settings file could not be "
                        "written (%1).")
                         .arg(error));
}

// One change of screen only: the navigation must not be asked again while it runs.
void AppSettModSysController::leaveFor(SceneChangeContSceneAlias screen)
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    if (m_isLeaving || !nav)
        return;
    m_isLeaving = true;
    nav->SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::Nothing);
    nav->ChangeScene(screen);
}

} // namespace quavolin
