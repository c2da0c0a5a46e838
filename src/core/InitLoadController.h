// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/GlobalStaticsLaunchSetter.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/UiCanvas.h"
#include "storage/StoredAppSettingsRuntimeRep.h"

#include <QObject>

namespace quavolin {

class FrameAnimationPlayer;

enum class InitLoadContLoadState {
    NotLoadedAndInitialized = 0,
    FinalLoadInitOps = 1,
    WaitForFinalLoadInitOps = 2,
    LoadedAndInitialized = 3,
    LoadingIntroAnimVidAndGenLoadAnimVid = 4,
    WaitForLoadingIntroAnimVidAndGenLoadAnimVid = 5,
    PlayingIntroAnimVid = 6,
    SettingGlobalStatics = 7,
    WaitForSettingGlobalStatics = 8,
    DetAppAppSettAction = 9,
    CreaAndPopAppSett = 10,
    WaitForCreaAndPopAppSett = 11,
    LoadingAppSett = 12,
    WaitForLoadingAppSett = 13,
    DetAppTrackLibAction = 14,
    CreaTrackLib = 15,
    WaitForCreaTrackLib = 16,
    LoadingPersistOvScene = 17,
    WaitForLoadingPersistOvScene = 18
};

// The start-up sequence, stepped once per frame: intro, overlay scene, process-wide state,
// the settings and library files, then the first screen.
class InitLoadController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* intro READ intro CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Platform* platform = nullptr;
        SceneLoader* scenes = nullptr;
        GlobalStaticsLaunchSetter* launchSetter = nullptr;
        FrameAnimationPlayer* targIntAnVidVidPlay = nullptr;
        UiCanvas* targCanvForInitPlatSpecBaseScaleFac = nullptr;
        // The overlay's main canvas, rescaled on devices before the state is filled.
        UiCanvas* overlayCanvas = nullptr;
    };

    explicit InitLoadController(Services services, QObject* parent = nullptr);

    float introVidEndWaitTime = 1.0f;
    bool shouldForceMaxFPS = true;

    // The large-screen rule for phones and tablets.
    [[nodiscard]] static bool IsLargeScreen(QSize pixels, float dpi);
    // Frames per second the clock should run at; 0 means as fast as the display refreshes.
    [[nodiscard]] static int TargetFrameRate(PlatformKind kind, bool forceMaxFps);

    // Called when the start-up scene starts.
    void Start();

    [[nodiscard]] InitLoadContLoadState mainInitLoadContLoadState() const { return m_state; }
    [[nodiscard]] QObject* intro() const;

signals:
    void stateChanged(InitLoadContLoadState state);

private:
    void step();
    void setState(InitLoadContLoadState state);
    // Evaluated afresh at each use: the screen may have changed since.
    [[nodiscard]] bool isLargeDeviceScreen() const;
    // On devices: a large screen gets -1, any other -4.5.
    void applyDeviceCanvasAdjustment(UiCanvas* canvas) const;
    // The settings at creation, with this platform's base offsets.
    [[nodiscard]] StoredAppSettingsRuntimeRep defaultSettings() const;
    bool createSettingsFile();
    bool loadSettingsFile();
    bool createIndexFile();
    Routine LoadStateIntroVidWaitChanger();
    Routine LoadPersistOvSceneIntCo();

    Services m_s;
    InitLoadContLoadState m_state = InitLoadContLoadState::NotLoadedAndInitialized;
    FrameClock::Subscription m_frames;
    Routine m_introWait;
    Routine m_overlayLoad;
    bool m_hasSetIntVidWaitChan = false;
    bool m_hasInitPerOvScLoad = false;
    bool m_hasTrigInitScLoad = false;
};

} // namespace quavolin
