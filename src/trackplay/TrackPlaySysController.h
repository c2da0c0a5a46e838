// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AudioClipRequest.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/FrameClock.h"
#include "engine/Platform.h"
#include "engine/Routine.h"
#include "engine/Tags.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "storage/TrackPlayConfig.h"
#include "trackplay/TrackPlayCueEngine.h"
#include "trackplay/TrackPlayLoopCont.h"
#include "trackplay/TrackPlayScrubPlayHeadCont.h"
#include "trackplay/TrackPlaySetlistPicker.h"
#include "trackplay/TrackPlayStageKeys.h"
#include "trackplay/TrackPlayStageMove.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace quavolin {

class AudioPlayer;
class UiCanvas;

// The track play screen: loads a track (alone, as the editor's preview, the built-in sample or
// one of a setlist), builds its cues, waits on the start panel, follows the audio once per
// frame through its cue engine, lets the performer pause and scrub, and at the end of the
// track offers what comes next. The screen stays awake for as long as it is open, and a pedal
// works it through its stage keys.
class TrackPlaySysController : public QObject, public TrackPlayInitialisers, private TrackPlayStage
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool isScrubbing READ isScrubbing NOTIFY isScrubbingChanged)
    Q_PROPERTY(
        bool isPendingPostScrubReset READ isPendingPostScrubReset NOTIFY isPendingPostScrubResetChanged)
    Q_PROPERTY(bool isInTrackEndState READ isInTrackEndState NOTIFY isInTrackEndStateChanged)
    Q_PROPERTY(bool hasTrigInitPlay READ hasTrigInitPlay NOTIFY hasTrigInitPlayChanged)
    Q_PROPERTY(bool isIncInPlaylist READ isIncInPlaylist NOTIFY isIncInPlaylistChanged)
    Q_PROPERTY(bool isPlayingEdPrevTrack READ isPlayingEdPrevTrack NOTIFY isPlayingEdPrevTrackChanged)
    Q_PROPERTY(bool isPlayingSampleTrack READ isPlayingSampleTrack NOTIFY isPlayingSampleTrackChanged)
    Q_PROPERTY(QString trackName READ trackName NOTIFY trackNameChanged)
    Q_PROPERTY(QString trackDescText READ trackDescText NOTIFY trackDescTextChanged)
    Q_PROPERTY(QString nextTrackText READ nextTrackText NOTIFY nextTrackTextChanged)
    Q_PROPERTY(QString playlistName READ playlistName NOTIFY playlistNameChanged)
    Q_PROPERTY(int currTrackArrIndIfIsIncInPlaylist READ currTrackArrIndIfIsIncInPlaylist NOTIFY
                   playlistPositionChanged)
    Q_PROPERTY(int playlistTrackCount READ playlistTrackCount NOTIFY playlistPositionChanged)
    Q_PROPERTY(bool isTopBarTrackNameShown READ isTopBarTrackNameShown NOTIFY isTopBarTrackNameShownChanged)
    Q_PROPERTY(bool isNoLyrTrackInfoActive READ isNoLyrTrackInfoActive NOTIFY isNoLyrTrackInfoActiveChanged)
    Q_PROPERTY(bool isPausePopupActive READ isPausePopupActive NOTIFY isPausePopupActiveChanged)
    Q_PROPERTY(
        bool isEndOfTrackPopupActive READ isEndOfTrackPopupActive NOTIFY isEndOfTrackPopupActiveChanged)
    Q_PROPERTY(bool isIncInPlaylistVarIsActive READ isIncInPlaylistVarIsActive NOTIFY
                   isIncInPlaylistVarIsActiveChanged)
    Q_PROPERTY(bool isIncInPlaylistButFinishedVarIsActive READ isIncInPlaylistButFinishedVarIsActive NOTIFY
                   isIncInPlaylistButFinishedVarIsActiveChanged)
    Q_PROPERTY(
        bool isInSkipTrackPlaylistMode READ isInSkipTrackPlaylistMode NOTIFY isInSkipTrackPlaylistModeChanged)
    // The stage's size against the canvas's unadjusted scale factor.
    Q_PROPERTY(double uiScale READ uiScale NOTIFY uiScaleChanged)
    Q_PROPERTY(quavolin::TrackPlayCueEngine* cue READ cue CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayScrubPlayHeadCont* targTrackPlayScrubPlayHeadCont READ playHead CONSTANT)
    Q_PROPERTY(quavolin::TrackPlaySetlistPicker* skipTrackList READ skipTrackList CONSTANT)
    Q_PROPERTY(quavolin::TrackPlaySetlistPicker* quickSetlistView READ quickSetlistView CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayStageKeys* stageKeys READ stageKeys CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayLoopCont* loop READ loop CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // Where the sample track's audio is copied to be decoded; the cache location if empty.
        QString sampleTrackCacheDir;
    };

    static constexpr const char* kEndOfPlaylistText = "End Of Playlist";
    // The top bar shows the track's name this long after the build.
    static constexpr float kTopBarNameDelay = 0.1f;
    // Past this time in a song, the previous-song key goes back to its start.
    static constexpr float kBackToStartAfter = 3.f;

    explicit TrackPlaySysController(Services services, QObject* parent = nullptr);
    ~TrackPlaySysController() override;

    void InitTrackPlay(const TrackLibraryEntryInfo& entry) override;
    void InitTrackPlayFromEditorPreview(const TrackLibraryEntryInfo& entry) override;
    void InitTrackPlayForSampleTrack(const TrackLibraryEntryInfo& entry) override;
    void InitTrackPlayFromTrackLibPlaylist(const TrackLibraryEntryInfo& entry, int trackOffset) override;

    // Start panel Play.
    Q_INVOKABLE void TrigInitTrackPlay();
    Q_INVOKABLE void TrigTrackPlayPauseTogg();
    Q_INVOKABLE void TrigSkipTrackSetlistPopup();
    Q_INVOKABLE void TrigQuickSetlistViewPopup();
    // OK in the skip-track list, Skip in the quick setlist view.
    Q_INVOKABLE void SkipToChosenPlaylistTrack();
    Q_INVOKABLE void CancelSkipTrackSetlistPopup();
    Q_INVOKABLE void CancelQuickSetlistViewPopup();
    Q_INVOKABLE void SkipToSpecPlaylistTrack(int track);
    Q_INVOKABLE void EndOfTrackGoToNextPlaylistTrack();
    Q_INVOKABLE void GenGoBackToTrackLib();
    Q_INVOKABLE void EndOfTrackGoBackToTrackLib();
    Q_INVOKABLE void EdPrevTrackGoBackToEditor();
    // The top bar's back button: to the editor after a preview, else to the library.
    Q_INVOKABLE void TopBarGoBack();

    void ResetAllLyrChorEvActStatAndContPlayTrackPlay();
    void PauseTrackPlay();
    void ContPlayTrackPlay();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    [[nodiscard]] bool isScrubbing() const { return m_isScrubbing; }
    [[nodiscard]] bool isPendingPostScrubReset() const { return m_isPendingPostScrubReset; }
    [[nodiscard]] bool isInTrackEndState() const { return m_isInTrackEndState; }
    [[nodiscard]] bool hasTrigInitPlay() const { return m_hasTrigInitPlay; }
    [[nodiscard]] bool isIncInPlaylist() const { return m_isIncInPlaylist; }
    [[nodiscard]] bool isPlayingEdPrevTrack() const { return m_isPlayingEdPrevTrack; }
    [[nodiscard]] bool isPlayingSampleTrack() const { return m_isPlayingSampleTrack; }
    [[nodiscard]] QString trackName() const { return m_trackName; }
    [[nodiscard]] QString trackDescText() const { return m_trackDescText; }
    [[nodiscard]] QString nextTrackText() const { return m_nextTrackText; }
    [[nodiscard]] QString playlistName() const { return m_currSpecTrackLibraryPlaylistConfig.targName; }
    [[nodiscard]] int currTrackArrIndIfIsIncInPlaylist() const { return m_currTrackArrIndIfIsIncInPlaylist; }
    [[nodiscard]] int playlistTrackCount() const;
    [[nodiscard]] bool isTopBarTrackNameShown() const { return m_isTopBarTrackNameShown; }
    [[nodiscard]] bool isNoLyrTrackInfoActive() const { return m_isNoLyrTrackInfoActive; }
    [[nodiscard]] bool isPausePopupActive() const { return m_isPausePopupActive; }
    [[nodiscard]] bool isEndOfTrackPopupActive() const { return m_isEndOfTrackPopupActive; }
    [[nodiscard]] bool isIncInPlaylistVarIsActive() const { return m_isIncInPlaylistVarIsActive; }
    [[nodiscard]] bool isIncInPlaylistButFinishedVarIsActive() const
    {
        return m_isIncInPlaylistButFinishedVarIsActive;
    }
    [[nodiscard]] bool isInSkipTrackPlaylistMode() const { return m_isInSkipTrackPlaylistMode; }
    [[nodiscard]] double uiScale() const { return m_uiScale; }
    [[nodiscard]] TrackPlayCueEngine* cue() { return &m_cue; }
    [[nodiscard]] TrackPlayScrubPlayHeadCont* playHead() { return &m_playHead; }
    [[nodiscard]] TrackPlaySetlistPicker* skipTrackList() { return &m_skipTrackList; }
    [[nodiscard]] TrackPlaySetlistPicker* quickSetlistView() { return &m_quickSetlistView; }
    [[nodiscard]] TrackPlayStageKeys* stageKeys() { return &m_stageKeys; }
    [[nodiscard]] TrackPlayLoopCont* loop() { return &m_loop; }

    [[nodiscard]] const TrackPlayConfig& currSpecTrackPlayConfig() const { return m_currSpecTrackPlayConfig; }
    [[nodiscard]] const std::optional<TrackPlayConfig>& currNextSpecTrackPlayConfigIfYesPlaylist() const
    {
        return m_currNextSpecTrackPlayConfigIfYesPlaylist;
    }

signals:
    void isInitializedChanged();
    void isPlayingChanged();
    void isScrubbingChanged();
    void isPendingPostScrubResetChanged();
    void isInTrackEndStateChanged();
    void hasTrigInitPlayChanged();
    void isIncInPlaylistChanged();
    void isPlayingEdPrevTrackChanged();
    void isPlayingSampleTrackChanged();
    void trackNameChanged();
    void trackDescTextChanged();
    void nextTrackTextChanged();
    void playlistNameChanged();
    void playlistPositionChanged();
    void isTopBarTrackNameShownChanged();
    void isNoLyrTrackInfoActiveChanged();
    void isPausePopupActiveChanged();
    void isEndOfTrackPopupActiveChanged();
    void isIncInPlaylistVarIsActiveChanged();
    void isIncInPlaylistButFinishedVarIsActiveChanged();
    void isInSkipTrackPlaylistModeChanged();
    void uiScaleChanged();

private:
    using Signal = void (TrackPlaySysController::*)();
    template <typename T> void set(T& field, const T& value, Signal changed);

    void step(float dt);
    void stepScrubbing();
    // A jump back to the loop's start moves the time as a scrub does.
    void followLoopJump();
    void reachTrackEnd();
    void onForegroundChanged(bool inForeground);
    void followCanvasScale(const UiCanvas* canvas);
    [[nodiscard]] bool hasLostFiles() const;
    void closeQuickTrackLibPicker();

    bool takeConfig(const std::optional<TrackPlayConfig>& config);
    void startRoutine(Routine routine);
    Routine SingleTrackIntCo();
    Routine SampleTrackIntCo();
    Routine PlaylistIntCo();
    Routine ShowTopBarTrackNameIntCo();
    Routine CloseSetlistPickerIntCo(TrackPlaySetlistPicker* picker);
    // Waits are built outside the coroutines: g++ 12 destroys the captures of a lambda
    // written inside a coroutine body twice.
    Routine::Wait untilAudioClipLoadEnds();
    Routine::Wait untilClipFullyDecoded();
    // Puts the loaded clip into the player, or reports the failure and leaves.
    bool takeLoadedClip();
    void InitTrackPlayMainInt();

    void openSetlistPicker(TrackPlaySetlistPicker& picker, const QString& title, int currentTrack);
    [[nodiscard]] QStringList playlistTrackNames() const;
    void setNextTrackText();

    void navigate(SceneChangeContNewSceneDirective directive, SceneChangeContSceneAlias screen,
                  int track = 0);
    // Tells the performer why the track cannot be played and goes back to the library.
    void failAndGoBack(const QString& title, const QString& text);

    [[nodiscard]] AudioPlayer* player() const;

    [[nodiscard]] TrackPlayStageMove stageMove(int action) const override;
    void doStageMove(const TrackPlayStageMove& move) override;
    [[nodiscard]] bool takesStageKeys() const override { return !m_isInSkipTrackPlaylistMode; }
    [[nodiscard]] TrackPlayStageMove prevSongMove() const;
    void backToStart();

    Services m_s;
    FrameClock::Subscription m_frames;
    Routine m_routine;
    Routine m_nameDelay;
    Routine m_pickerClosing;

    TrackLibraryEntryInfo m_currSpecTrackLibEntInf;
    TrackPlayConfig m_currSpecTrackPlayConfig;
    std::optional<TrackPlayConfig> m_currNextSpecTrackPlayConfigIfYesPlaylist;
    TrackLibraryPlaylistConfig m_currSpecTrackLibraryPlaylistConfig;
    int m_currTrackArrIndIfIsIncInPlaylist = 0;
    QString m_currSpecTrackAudFileLocNoPlaylist;
    QString m_currSpecTrackAudFileLocYesPlaylist;

    bool m_isIncInPlaylist = false;
    bool m_isPlayingEdPrevTrack = false;
    bool m_isPlayingSampleTrack = false;
    bool m_hasTrigInitPlay = false;
    bool m_isInitialized = false;
    bool m_isPlaying = false;
    bool m_isScrubbing = false;
    bool m_isPendingPostScrubReset = false;
    bool m_isInTrackEndState = false;
    bool m_isInSkipTrackPlaylistMode = false;
    bool m_isTopBarTrackNameShown = false;
    bool m_isNoLyrTrackInfoActive = false;
    bool m_isPausePopupActive = false;
    bool m_isEndOfTrackPopupActive = false;
    bool m_isIncInPlaylistVarIsActive = false;
    bool m_isIncInPlaylistButFinishedVarIsActive = false;
    // Leaving abandons a clip not collected yet.
    AudioClipRequest m_clipRequest;
    // A change of screen was asked for: every later request would overwrite its directive.
    bool m_isLeaving = false;
    QString m_trackName;
    QString m_trackDescText;
    QString m_nextTrackText;
    double m_uiScale = 1.0;

    TrackPlayCueEngine m_cue;
    TrackPlayScrubPlayHeadCont m_playHead;
    TrackPlaySetlistPicker m_skipTrackList;
    TrackPlaySetlistPicker m_quickSetlistView;
    TrackPlayStageKeys m_stageKeys;
    TrackPlayLoopCont m_loop;
    ScreenAwakeHold m_screenAwake;
};

} // namespace quavolin
