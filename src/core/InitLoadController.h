// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/BuildSettings.h"
#include "core/GlobalStaticsLaunchSetter.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/Tags.h"
#include "engine/UiCanvas.h"
#include "storage/StoredAppSettingsRuntimeRep.h"

#include <QObject>

namespace quavolin {

class FrameAnimationPlayer;

enum class InitLoadContLoadState
{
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
    // Why start-up cannot go on (a file it must create cannot be written); empty while nothing
    // stands in the way. Shown on the start-up screen, which covers the overlay's notices.
    Q_PROPERTY(QString startUpProblemTitle READ startUpProblemTitle NOTIFY startUpProblemChanged)
    Q_PROPERTY(QString startUpProblemText READ startUpProblemText NOTIFY startUpProblemChanged)
    // The pre-release test popup is up.
    Q_PROPERTY(bool targPreRelTestInitVarPopupAct READ targPreRelTestInitVarPopupAct NOTIFY
                   preRelTestInitVarPopupChanged)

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
        // Where the pre-release test popup finds "CurrActPreRelTestPopupConstVar".
        Tags* tags = nullptr;
    };

    explicit InitLoadController(Services services, QObject* parent = nullptr);

    float introVidEndWaitTime = 1.0f;
    bool shouldForceMaxFPS = true;
    bool enablePreRelTestPopups = build::enablePreRelTestPopups;

    // A start-up file that cannot be written is tried again after this long.
    static constexpr float kWriteRetrySeconds = 1.0f;

    // The large-screen rule for phones and tablets.
    [[nodiscard]] static bool IsLargeScreen(QSize pixels, float dpi);
    // Frames per second the clock should run at; 0 means as fast as the display refreshes.
    [[nodiscard]] static int TargetFrameRate(PlatformKind kind, bool forceMaxFps);

    // Called when the start-up scene starts.
    void Start();

    [[nodiscard]] InitLoadContLoadState mainInitLoadContLoadState() const { return m_state; }
    [[nodiscard]] QObject* intro() const;
    [[nodiscard]] QString startUpProblemTitle() const { return m_problemTitle; }
    [[nodiscard]] QString startUpProblemText() const { return m_problemText; }
    [[nodiscard]] bool targPreRelTestInitVarPopupAct() const { return m_preRelTestPopupAct; }
    [[nodiscard]] bool hasOKedPreRelTestInitVarPopupOKButton() const
    {
        return m_hasOKedPreRelTestInitVarPopupOKButton;
    }

    // The pre-release test popup's OK button; bound only in a build with the popup.
    Q_INVOKABLE void pressPreRelTestInitVarPopupOKButton();

signals:
    void stateChanged(InitLoadContLoadState state);
    void startUpProblemChanged();
    void preRelTestInitVarPopupChanged();

private:
    void step(float dt);
    void setState(InitLoadContLoadState state);
    // Evaluated afresh at each use: the screen may have changed since.
    [[nodiscard]] bool isLargeDeviceScreen() const;
    // On devices: a large screen gets -1, any other -4.5.
    void applyDeviceCanvasAdjustment(UiCanvas* canvas) const;
    // The settings at creation, with this platform's base offsets.
    [[nodiscard]] StoredAppSettingsRuntimeRep defaultSettings() const;
    bool createSettingsFile();
    bool loadSettingsFile();
    // A file that cannot be read is not damaged: it is left as it is and the run goes on with
    // the defaults, which no save writes over it.
    void runOnDefaultsBesideUnreadableSettings(const QString& path, const QString& error);
    // A damaged settings file costs the user their progress flags: they are told, and where the
    // file was kept (`keptAs`, "" when it could not be moved).
    void tellDamagedSettings(const QString& path, const QString& keptAs);
    bool createIndexFile();
    // Creates a start-up file; a failure is shown on the start-up screen and logged once.
    bool writeStartUpFile(const QString& path, const QByteArray& bytes, const QString& fileDescription);
    // True while a failed write waits for its next attempt.
    bool isWaitingToRetryWrite(float dt);
    // While start-up waits on a file it cannot create, the folder may come back with the user's
    // own file in it (a drive mounted late, a copy restored), which a fresh one must not replace:
    // true when `found` names one after a failed attempt, and the problem is over.
    bool hasStartUpFileComeBack(const QString& found);
    void setStartUpProblem(const QString& title, const QString& text);
    // The library index is there: the pre-release test popup shows in a test build, then the
    // first screen is asked for.
    void leaveTrackLibStates();
    void setPreRelTestPopupAct(bool active);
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
    bool m_hasRemovedSaveLeftovers = false;
    float m_retryWriteIn = 0.0f;
    QString m_problemTitle;
    QString m_problemText;
    bool m_isPreRelTestInitVarPopupOKButtonBound = false;
    bool m_hasOKedPreRelTestInitVarPopupOKButton = false;
    bool m_preRelTestPopupAct = false;
};

} // namespace quavolin
