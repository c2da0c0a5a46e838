// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/BuildSettings.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/Tags.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "storage/TrackPlayConfig.h"

#include <QObject>
#include <functional>
#include <optional>

namespace quavolin {

class GenLoadOvController;
class ResponsiveUIController;

// Navigation between screens: a screen records a directive with its payload, then asks for a
// screen by alias; this service covers the screen, swaps the scenes and calls the new
// screen's initialiser for the directive. It also counts changes for the rating prompt.
class SceneChangeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRateReviewPromptShown READ isRateReviewPromptShown NOTIFY rateReviewPromptChanged)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        SceneLoader* scenes = nullptr;
        Tags* tags = nullptr;
        Platform* platform = nullptr;
        GenLoadOvController* loadOverlay = nullptr;
        ResponsiveUIController* responsiveUI = nullptr;
        // Releases the clips of both audio players.
        std::function<void()> releaseAudioClips;
    };

    explicit SceneChangeController(Services services, QObject* parent = nullptr);
    ~SceneChangeController() override;

    // Build settings by default: the app's store page and the support address.
    QString storePageUrl = build::storePageUrl();
    QString supportEmail = build::supportEmail();

    void SetNextSceneChangeDirective(SceneChangeContNewSceneDirective dirdefinp,
                                     const TrackLibraryEntryInfo& tracklibentinfinp = {}, int intinput = 0,
                                     const QString& stringinput = {}, const TrackPlayConfig& tpcinput = {},
                                     const TrackLibraryPlaylistConfig& tlpcinput = {});
    void ChangeScene(SceneChangeContSceneAlias alias);
    void LoadInitScene(bool input);
    // A plain change to the library (directive Nothing), for buttons that lead back home.
    Q_INVOKABLE void OpenTrackLibrary();
    [[nodiscard]] SceneChangeContNewSceneDirective GetCurrNextSceneLoadDirIns() const { return m_directive; }

    [[nodiscard]] SceneChangeContState mainState() const { return m_state; }
    [[nodiscard]] bool hasLoadedInitScene() const { return m_hasLoadedInitScene; }
    [[nodiscard]] const QString& lastLoadedSceneName() const { return m_lastLoadedSceneName; }
    // Set every frame by start-up once it is done; lets the first screen activate.
    bool initSceneLoadFinAllow = false;

    [[nodiscard]] bool isRateReviewPromptShown() const { return m_rateReviewPromptShown; }
    Q_INVOKABLE void rateAndReview();
    Q_INVOKABLE void contactSupport();
    Q_INVOKABLE void cancelRateReviewPrompt();

signals:
    void rateReviewPromptChanged();

private:
    Routine LoadInitSceneIntCo(QString sceneName);
    Routine ChangeSceneIntCo(SceneChangeContSceneAlias alias);
    // Lets the first screen activate once start-up allows it; done when it is active.
    // (Waits are built outside the coroutines: g++ 12 destroys the captures of a lambda
    // written inside a co_await expression twice.)
    Routine::Wait untilActivated(std::shared_ptr<SceneOperation> load);
    void ValidateAndNullifyLastDirectiveIns();
    void callInitialiser();
    void countTowardsRateReviewPrompt();
    void showRateReviewPrompt();
    template <typename Interface> Interface* screen(const QString& sceneName) const;

    Services m_s;
    SceneChangeContState m_state = SceneChangeContState::Idle;
    bool m_hasLoadedInitScene = false;
    bool m_shouldLoadTrackLibAsInitScene = false;
    bool m_inCompletionStep = false;
    bool m_rateReviewPromptShown = false;
    std::optional<SceneChangeContSceneAlias> m_changeRequestedByInitialiser;
    QString m_lastLoadedSceneName;

    SceneChangeContNewSceneDirective m_directive = SceneChangeContNewSceneDirective::Nothing;
    struct Payloads
    {
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayPlayTrackTrackLibEntInf;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackLibEntInf;
        int nextSceneLoadDirectiveAddInfoTrackPlayPlayPlaylistTrackOffsVal = 0;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadConfTrackLibEntInf;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayConfEdLoadSampleTrackConfTrackLibEntInf;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackLibraryPlaylistEdLoadConfTrackLibEntInf;
        QString nextSceneLoadDirectiveAddInfoTrackLibraryRemTrackAudFilePath;
        QString nextSceneLoadDirectiveAddInfoTrackLibraryRemPlaylistPlaylistName;
        TrackPlayConfig nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizTrackPlayConf;
        QString nextSceneLoadDirectiveAddInfoTrackLibraryAddTrackFromContWizAudFilePath;
        TrackLibraryPlaylistConfig nextSceneLoadDirectiveAddInfoTrackLibraryAddPlaylistFromContWizTrackLibPlayConf;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayPlayEdPrevTrackTrackLibEntInf;
        TrackLibraryEntryInfo nextSceneLoadDirectiveAddInfoTrackPlayPlaySampleTrackTrackLibEntInf;
    };
    Payloads m_payloads;

    Routine m_routine;
};

} // namespace quavolin
