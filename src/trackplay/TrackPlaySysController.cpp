// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlaySysController.h"

#include "core/AssignIfChanged.h"
#include "core/AudioPlaySysController.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/MainCanvasLink.h"
#include "core/NoticeController.h"
#include "core/SampleTrackAudio.h"
#include "core/SceneChangeController.h"
#include "core/StagePrefsAccess.h"
#include "engine/FileHelpers.h"
#include "engine/UiCanvas.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "trackplay/TrackPlayLog.h"

#include <QFileInfo>
#include <algorithm>

namespace quavolin {

namespace {

using D = SceneChangeContNewSceneDirective;
using A = SceneChangeContSceneAlias;

const QString kQuickTrackLibTag = QStringLiteral("CurrActQuickTrackLibContForGlobStat");

// The configuration beside an audio file, or nothing when it is missing or unreadable.
std::optional<TrackPlayConfig> readTrackConfigFile(const QString& audioPath)
{
    if (audioPath.isEmpty())
        return std::nullopt;
    const auto text = files::readWholeText(StoredDataPaths::trackConfigFile(audioPath));
    return text ? TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text) : std::nullopt;
}

// A setlist track's name; its file's name stands in when its configuration cannot be read.
QString trackNameOf(const std::optional<TrackPlayConfig>& config, const QString& audioPath)
{
    // Only the last suffix goes: "Song.v2.mp3" becomes "Song.v2".
    return config ? config->targName : QFileInfo(audioPath).completeBaseName();
}

// Blank parts drop out together with their separator: a BPM of "120 " and a key of "Am" give "120
// BPM  ·  Am", a blank key gives "120 BPM", and two blanks give an empty text.
QString describe(const TrackPlayConfig& c)
{
    QStringList parts;
    if (!c.targBPM.trimmed().isEmpty())
        parts << c.targBPM.trimmed() + QStringLiteral(" BPM");
    if (!c.targKey.trimmed().isEmpty())
        parts << c.targKey.trimmed();
    return parts.join(QStringLiteral("  ·  "));
}

// A track needs both its audio and the configuration beside it; losing either one makes it
// missing.
bool isMissingTrack(const QString& audioPath)
{
    return !files::exists(audioPath) || !files::exists(StoredDataPaths::trackConfigFile(audioPath));
}

} // namespace

// Members are initialised in the order of their declaration, so m_s must be declared ahead of
// m_stageKeys, which already uses its clock. The stage keys get a copy of the preferences as they
// are now; a later change does not reach this controller.
TrackPlaySysController::TrackPlaySysController(Services services, QObject* parent)
    : QObject(parent), m_s(std::move(services)),
      m_stageKeys(*m_s.clock, *this, StagePrefsAccess::read().prefs), m_loop([this] { return player(); }),
      m_screenAwake(GlobalStatics::targPlatform)
{
    // The layout watcher sets this screen's factor (base, platform and user offsets) only after
    // the screen is made, so the stage follows the canvas rather than reading the settings.
    UiCanvas* canvas = MainCanvasLink::find(m_s.tags);
    if (canvas)
        connect(canvas, &UiCanvas::scaleFactorChanged, this, [this, canvas] { followCanvasScale(canvas); });
    // Called once by hand, as the signal tells only of later changes. Without a canvas this gives
    // a scale of 1.
    followCanvasScale(canvas);
    m_frames = m_s.clock->subscribe([this](float dt) { step(dt); });
    if (Platform* platform = GlobalStatics::targPlatform)
        connect(platform, &Platform::foregroundChanged, this, &TrackPlaySysController::onForegroundChanged);
}

TrackPlaySysController::~TrackPlaySysController() = default;

// Stores first and signals second, and only on a real change, so whoever listens reads the new
// value and setting the same value each frame costs no signal.
template <typename T> void TrackPlaySysController::set(T& field, const T& value, Signal changed)
{
    if (assignIfChanged(field, value))
        emit(this->*changed)();
}

// At the unadjusted factor the stage fills the window's height with 240 units; bounded so that
// a stage scaled far down or up still fits and reads.
void TrackPlaySysController::followCanvasScale(const UiCanvas* canvas)
{
    // The scale is relative to the base factor: one and a half times the base gives 1.5, three
    // times the base is held at 2.0, and a quarter of it at 0.5.
    const double factor = canvas ? canvas->scaleFactor() : UiCanvas::kBaseScaleFactor;
    set(m_uiScale, std::clamp(factor / UiCanvas::kBaseScaleFactor, 0.5, 2.0),
        &TrackPlaySysController::uiScaleChanged);
}

// ---- Entries -------------------------------------------------------------------------------

void TrackPlaySysController::InitTrackPlay(const TrackLibraryEntryInfo& entry)
{
    // Stored before anything can fail, because navigate() hands this entry to the next screen on
    // the way out too.
    m_currSpecTrackLibEntInf = entry;
    if (!takeConfig(TrackPlayJSONConfConverter::ReadTrackPlayConfig(entry.trackTypeTrackQVTCContent)))
        return failAndGoBack(tr("This track can't be played"),
                             tr("The settings of \"%1\" could not be read.").arg(entry.trackTypeName));
    m_currSpecTrackAudFileLocNoPlaylist = entry.trackTypeTrackAudFileLoc;
    startRoutine(SingleTrackIntCo());
}

void TrackPlaySysController::InitTrackPlayFromEditorPreview(const TrackLibraryEntryInfo& entry)
{
    set(m_isPlayingEdPrevTrack, true, &TrackPlaySysController::isPlayingEdPrevTrackChanged);
    // The preview flag is set before this call, as the way back is open while the track still
    // loads and TopBarGoBack() reads the flag to choose between the editor and the library.
    InitTrackPlay(entry);
}

void TrackPlaySysController::InitTrackPlayForSampleTrack(const TrackLibraryEntryInfo& entry)
{
    m_currSpecTrackLibEntInf = entry;
    set(m_isPlayingSampleTrack, true, &TrackPlaySysController::isPlayingSampleTrackChanged);
    if (!takeConfig(TrackPlayJSONConfConverter::ReadTrackPlayConfig(entry.trackTypeTrackQVTCContent)))
        return failAndGoBack(tr("The sample track can't be played"), tr("Its settings could not be read."));
    startRoutine(SampleTrackIntCo());
}

void TrackPlaySysController::InitTrackPlayFromTrackLibPlaylist(const TrackLibraryEntryInfo& entry,
                                                               int trackOffset)
{
    m_currSpecTrackLibEntInf = entry;
    const auto playlist = TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(
        entry.playlistTypePlaylistQVTPCont);
    if (!playlist)
        return failAndGoBack(tr("This setlist can't be played"),
                             tr("The setlist \"%1\" could not be read.").arg(entry.playlistTypeName));
    // Both comparisons must come before the new setlist and offset are stored, or they would
    // compare the new values with themselves. The signals wait until both are stored, so a
    // listener never sees the new name or position beside old data.
    const bool renamed = playlist->targName != playlistName();
    const bool moved = trackOffset != m_currTrackArrIndIfIsIncInPlaylist ||
                       playlist->targTrackFileLocPaths.size() != qsizetype(playlistTrackCount());
    m_currSpecTrackLibraryPlaylistConfig = *playlist;
    m_currTrackArrIndIfIsIncInPlaylist = trackOffset;
    if (renamed)
        emit playlistNameChanged();
    if (moved)
        emit playlistPositionChanged();
    set(m_isIncInPlaylist, true, &TrackPlaySysController::isIncInPlaylistChanged);
    // The library refuses to play an empty setlist; one that comes all the same never starts.
    if (playlist->targTrackFileLocPaths.isEmpty() || entry.playlistTypeAudFileLocPaths.isEmpty())
        return failAndGoBack(
            tr("This setlist has no tracks yet"),
            tr("Add tracks to \"%1\" in the setlist editor, then play it.").arg(playlist->targName));
    // The offset counts from 0 and must fit two lists: the entry's audio paths, indexed just
    // below, and the setlist's own paths, indexed later by PlaylistIntCo(). The notice counts from
    // 1, so offset 4 is reported as track 5.
    if (trackOffset < 0 || trackOffset >= entry.playlistTypeAudFileLocPaths.size() ||
        trackOffset >= playlistTrackCount())
        return failAndGoBack(
            tr("This setlist can't be played"),
            tr("The setlist \"%1\" has no track %2.").arg(playlist->targName).arg(trackOffset + 1));
    m_currSpecTrackAudFileLocYesPlaylist = entry.playlistTypeAudFileLocPaths[trackOffset];
    startRoutine(PlaylistIntCo());
}

// False means there was no configuration; the stored one, the name and the description then stay
// as they were, and the caller has to report the failure.
bool TrackPlaySysController::takeConfig(const std::optional<TrackPlayConfig>& config)
{
    if (!config)
        return false;
    m_currSpecTrackPlayConfig = *config;
    set(m_trackName, config->targName, &TrackPlaySysController::trackNameChanged);
    set(m_trackDescText, describe(*config), &TrackPlaySysController::trackDescTextChanged);
    return true;
}

int TrackPlaySysController::playlistTrackCount() const
{
    return int(m_currSpecTrackLibraryPlaylistConfig.targTrackFileLocPaths.size());
}

// ---- Loading and building ------------------------------------------------------------------

void TrackPlaySysController::startRoutine(Routine routine)
{
    // The member keeps the routine alive across the frames it waits through. It holds one routine,
    // so a new start takes the place of the one before.
    m_routine = std::move(routine);
    m_routine.start(*m_s.clock);
}

Routine TrackPlaySysController::SingleTrackIntCo()
{
    m_clipRequest.Start(m_currSpecTrackAudFileLocNoPlaylist);
    co_await untilAudioClipLoadEnds();
    // On failure takeLoadedClip() has already shown the notice and started leaving, so there is
    // nothing more to do here.
    if (takeLoadedClip())
        InitTrackPlayMainInt();
}

// Works like the single track, with two differences: the audio comes from a cached copy whose path
// is empty on failure, and the screen is not ready until the clip is decoded to its end.
Routine TrackPlaySysController::SampleTrackIntCo()
{
    const QString path = SampleTrackAudio::cachedCopy(m_s.sampleTrackCacheDir);
    if (path.isEmpty()) {
        failAndGoBack(tr("The sample track can't be played"),
                      tr("Its audio could not be prepared on this device."));
        co_return;
    }
    m_clipRequest.Start(path);
    co_await untilAudioClipLoadEnds();
    if (!takeLoadedClip())
        co_return;
    // Has to follow takeLoadedClip(), since it asks the player for the load state and the player
    // holds this clip only from then on.
    co_await untilClipFullyDecoded();
    InitTrackPlayMainInt();
}

// Goes through settings, audio, then the next track's name, and stops at the first failure. A next
// track that cannot be read is no failure here: it only gets a warning in the log.
Routine TrackPlaySysController::PlaylistIntCo()
{
    // The settings first, so that a notice about the audio can name the track.
    const QStringList& tracks = m_currSpecTrackLibraryPlaylistConfig.targTrackFileLocPaths;
    // The offset was checked against this list before the routine started. The reference to the
    // list is used again after the wait for the audio, so the stored setlist must not be replaced
    // while this runs.
    const int current = m_currTrackArrIndIfIsIncInPlaylist;
    if (!takeConfig(readTrackConfigFile(tracks[current]))) {
        failAndGoBack(tr("This track can't be played"),
                      tr("Track %1 of the setlist \"%2\" has lost its settings file:\n%3")
                          .arg(current + 1)
                          .arg(playlistName(), StoredDataPaths::trackConfigFile(tracks[current])));
        co_return;
    }
    m_clipRequest.Start(m_currSpecTrackAudFileLocYesPlaylist);
    co_await untilAudioClipLoadEnds();
    if (!takeLoadedClip())
        co_return;
    // Emptied first, so the last track, which skips the block below, is left without a next
    // configuration. With 3 tracks and current at 2, 2 + 1 < 3 fails.
    m_currNextSpecTrackPlayConfigIfYesPlaylist.reset();
    if (current + 1 < tracks.size()) {
        // The next track's own load reports a broken file; until then its file name will do.
        m_currNextSpecTrackPlayConfigIfYesPlaylist = readTrackConfigFile(tracks[current + 1]);
        if (!m_currNextSpecTrackPlayConfigIfYesPlaylist)
            qCWarning(lcTrackPlay) << "the next setlist track's settings could not be read:"
                                   << tracks[current + 1];
    }
    // Comes before the screen is marked as initialized, because from then on the next-song key
    // names its destination with this text.
    setNextTrackText();
    InitTrackPlayMainInt();
}

void TrackPlaySysController::setNextTrackText()
{
    const QStringList& tracks = m_currSpecTrackLibraryPlaylistConfig.targTrackFileLocPaths;
    const int next = m_currTrackArrIndIfIsIncInPlaylist + 1;
    const QString text = next < tracks.size()
                             ? trackNameOf(m_currNextSpecTrackPlayConfigIfYesPlaylist, tracks[next])
                             : QString::fromLatin1(kEndOfPlaylistText);
    set(m_nextTrackText, text, &TrackPlaySysController::nextTrackTextChanged);
}

Routine::Wait TrackPlaySysController::untilAudioClipLoadEnds()
{
    // Ends on failure as well as success; only takeLoadedClip() tells the two apart.
    return until([this] { return m_clipRequest.hasEnded(); });
}

Routine::Wait TrackPlaySysController::untilClipFullyDecoded()
{
    return until([this] {
        const AudioPlayer* p = player();
        return !p || p->loadState() == AudioClip::LoadState::Loaded;
    });
}

// Moves the loaded clip into the shared player, which owns it from then on. A missing player is
// treated like a clip that failed to load. On false the notice is up and the screen is leaving, so
// the caller must stop.
bool TrackPlaySysController::takeLoadedClip()
{
    AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController;
    QString error;
    auto clip = m_clipRequest.Take(&error);
    if (!clip || !players) {
        qCWarning(lcTrackPlay) << "the track's audio could not be loaded:" << error;
        failAndGoBack(tr("This track can't be played"),
                      tr("The audio of \"%1\" could not be read. The file may be damaged, or in a format "
                         "this device cannot play.")
                          .arg(m_trackName));
        return false;
    }
    players->SetTrackPlayAudSrc(std::move(clip));
    return true;
}

// The last step of all three ways in. The clip must already be in the player, whose length the
// cues are built with. The initialized flag is set last, since the Play button, the stage keys,
// scrubbing and loop jumps all wait for it.
void TrackPlaySysController::InitTrackPlayMainInt()
{
    const ColorScheme* scheme = GlobalStatics::GetCurrColorScheme();
    m_cue.build(m_currSpecTrackPlayConfig, player()->clipLength(),
                scheme ? scheme->colSchLinTrackPlayTimEvLandmarkColTintSet
                       : TrackPlayTimEvLandmarkColTintSet{});
    m_loop.reset(m_isIncInPlaylist);
    // Lyrics have to be switched on and also be there; otherwise the track's info takes their
    // place.
    const bool hasLyrics = m_currSpecTrackPlayConfig.shouldShowLyrics &&
                           !m_currSpecTrackPlayConfig.targLyricsActStrArr.isEmpty();
    set(m_isNoLyrTrackInfoActive, !hasLyrics, &TrackPlaySysController::isNoLyrTrackInfoActiveChanged);
    set(m_isTopBarTrackNameShown, false, &TrackPlaySysController::isTopBarTrackNameShownChanged);
    // Needs a routine of its own: this method runs inside m_routine, and storing the delay there
    // would replace the routine that is still executing.
    m_nameDelay = ShowTopBarTrackNameIntCo();
    m_nameDelay.start(*m_s.clock);
    set(m_isInitialized, true, &TrackPlaySysController::isInitializedChanged);
}

Routine TrackPlaySysController::ShowTopBarTrackNameIntCo()
{
    co_await seconds(kTopBarNameDelay);
    set(m_isTopBarTrackNameShown, true, &TrackPlaySysController::isTopBarTrackNameShownChanged);
}

// ---- Playing -------------------------------------------------------------------------------

AudioPlayer* TrackPlaySysController::player() const
{
    // Looked up at each call rather than kept, and null when there is no audio controller. Most
    // callers use the result unchecked, which they may do only once the track is initialized.
    AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController;
    return players ? &players->GetTrackPlayAudSrc() : nullptr;
}

// The work of one frame: a new hold on the timeline pauses first, then a loop jump is followed,
// then the cues advance or the scrub moves, and at last the time shown is brought up to date. The
// toggle clears m_isPlaying, so the frame that pauses already runs the scrubbing branch.
void TrackPlaySysController::step(float dt)
{
    // After the end the frame does nothing more, so the popup cannot be triggered again and the
    // time shown stays at the full length.
    if (m_isInTrackEndState)
        return;
    AudioPlayer* p = player();
    // Taking hold of the timeline while playing pauses, as the pause button does; from there
    // the hold scrubs as it does while paused.
    if (m_isPlaying && m_playHead.hasPress())
        TrigTrackPlayPauseTogg();
    // Before the cues are stepped, so that they start over at the place jumped to and do not
    // advance from the place left behind.
    followLoopJump();
    if (m_isPlaying) {
        const float t = p->time();
        m_cue.stepPlaying(t, dt);
        if (TrackPlayCueRules::isTrackEnd(t, p->clipLength(), p->isPlaying())) {
            reachTrackEnd();
            // Played out: the time reads the length beside it, not the tenth of a second before.
            m_cue.showTime(p->clipLength());
            return;
        }
    } else if (p && m_isInitialized) {
        stepScrubbing();
    }
    m_cue.showTime(p ? p->time() : 0.f);
}

void TrackPlaySysController::followLoopJump()
{
    // The order of the tests matters: takeJump() is not called before the track is initialized,
    // and a jump it reports is then dealt with here, at once or through the pending flag.
    if (!m_isInitialized || !m_loop.takeJump())
        return;
    if (m_isPlaying) {
        m_cue.resetAfterScrub(player()->time());
        return;
    }
    // Heard just before a pause: the cues start over when play resumes.
    set(m_isPendingPostScrubReset, true, &TrackPlaySysController::isPendingPostScrubResetChanged);
}

// Runs on paused frames only. Frame 1 of a hold just enters the scrubbing state; frame 2 and those
// after it move the time to the pointer; the frame that finds the hold released moves it once
// more, to where the pointer was let go, and then ends the state.
void TrackPlaySysController::stepScrubbing()
{
    const bool isHeld = m_playHead.takePress();
    if (!m_isScrubbing) {
        if (isHeld)
            set(m_isScrubbing, true, &TrackPlaySysController::isScrubbingChanged);
        return;
    }
    AudioPlayer* p = player();
    const float fraction =
        TrackPlayCueRules::scrubFraction(m_playHead.pointerX(), m_playHead.timelineWidth());
    m_cue.showScrubProgress(fraction);
    // The player is moved, but the cues are not reset for each position; the pending flag leaves
    // that to the moment play resumes.
    p->setTime(TrackPlayCueRules::scrubTime(fraction, p->clipLength()));
    set(m_isPendingPostScrubReset, true, &TrackPlaySysController::isPendingPostScrubResetChanged);
    if (!isHeld)
        set(m_isScrubbing, false, &TrackPlaySysController::isScrubbingChanged);
}

// The end state goes up first and, within this controller, does not go down again, so pause,
// resume and background changes are refused from here on. The popup is shown last, when the flags
// that choose its contents are already right.
void TrackPlaySysController::reachTrackEnd()
{
    set(m_isInTrackEndState, true, &TrackPlaySysController::isInTrackEndStateChanged);
    PauseTrackPlay();
    // With 5 tracks, index 4 is the last, as 4 + 1 >= 5. Outside a setlist the result has no
    // meaning, which is why the finished flag asks for the setlist as well.
    const bool isLast = m_currTrackArrIndIfIsIncInPlaylist + 1 >= playlistTrackCount();
    set(m_isIncInPlaylistVarIsActive, m_isIncInPlaylist,
        &TrackPlaySysController::isIncInPlaylistVarIsActiveChanged);
    set(m_isIncInPlaylistButFinishedVarIsActive, m_isIncInPlaylist && isLast,
        &TrackPlaySysController::isIncInPlaylistButFinishedVarIsActiveChanged);
    set(m_isEndOfTrackPopupActive, true, &TrackPlaySysController::isEndOfTrackPopupActiveChanged);
}

void TrackPlaySysController::TrigInitTrackPlay()
{
    // Works once per screen: a second call would throw a running track back to 0.
    if (!m_isInitialized || m_hasTrigInitPlay)
        return;
    AudioPlayer* p = player();
    p->setTime(0.f);
    p->play();
    set(m_isPlaying, true, &TrackPlaySysController::isPlayingChanged);
    set(m_hasTrigInitPlay, true, &TrackPlaySysController::hasTrigInitPlayChanged);
}

void TrackPlaySysController::TrigTrackPlayPauseTogg()
{
    // Before Play and after the end the start panel or the end popup is in charge.
    if (!m_isInitialized || !m_hasTrigInitPlay || m_isInTrackEndState)
        return;
    // There are three ways on from here: playing pauses and shows the popup; paused with a moved
    // time resets the cues before resuming; paused with the time untouched simply resumes, with
    // the cues as they were.
    if (m_isPlaying) {
        PauseTrackPlay();
        set(m_isPausePopupActive, true, &TrackPlaySysController::isPausePopupActiveChanged);
    } else if (m_isPendingPostScrubReset) {
        ResetAllLyrChorEvActStatAndContPlayTrackPlay();
    } else {
        ContPlayTrackPlay();
        set(m_isPausePopupActive, false, &TrackPlaySysController::isPausePopupActiveChanged);
    }
}

void TrackPlaySysController::ResetAllLyrChorEvActStatAndContPlayTrackPlay()
{
    const AudioPlayer* p = player();
    // The cues are set to the player's present time before the sound starts, so the next frame
    // steps them from the right place.
    m_cue.resetAfterScrub(p ? p->time() : 0.f);
    set(m_isPendingPostScrubReset, false, &TrackPlaySysController::isPendingPostScrubResetChanged);
    ContPlayTrackPlay();
    set(m_isPausePopupActive, false, &TrackPlaySysController::isPausePopupActiveChanged);
}

void TrackPlaySysController::PauseTrackPlay()
{
    // Leaving after a failed load also comes through here, when there may be no clip to pause yet.
    if (!m_isInitialized)
        return;
    player()->pause();
    set(m_isPlaying, false, &TrackPlaySysController::isPlayingChanged);
}

void TrackPlaySysController::ContPlayTrackPlay()
{
    if (!m_isInitialized)
        return;
    player()->play();
    set(m_isPlaying, true, &TrackPlaySysController::isPlayingChanged);
    // A drag still under way when play resumes must neither pause again nor move the time at
    // the next pause.
    m_playHead.dropHold();
    set(m_isScrubbing, false, &TrackPlaySysController::isScrubbingChanged);
}

// ---- Setlist pickers -----------------------------------------------------------------------

QStringList TrackPlaySysController::playlistTrackNames() const
{
    QStringList names;
    // Reads each track's settings file anew whenever a picker opens, so names follow edits on disk
    // and a long setlist costs as many reads.
    for (const QString& path : m_currSpecTrackLibraryPlaylistConfig.targTrackFileLocPaths)
        names << trackNameOf(readTrackConfigFile(path), path);
    return names;
}

void TrackPlaySysController::openSetlistPicker(TrackPlaySetlistPicker& picker, const QString& title,
                                               int currentTrack)
{
    // Both pickers share this one mode flag, so the second cannot open over the first, nor while
    // the first is still closing.
    if (!m_isIncInPlaylist || m_isInSkipTrackPlaylistMode || m_isLeaving)
        return;
    picker.open(title, playlistTrackNames(), currentTrack);
    set(m_isInSkipTrackPlaylistMode, true, &TrackPlaySysController::isInSkipTrackPlaylistModeChanged);
}

void TrackPlaySysController::TrigSkipTrackSetlistPopup()
{
    openSetlistPicker(m_skipTrackList, QString(), -1);
}

void TrackPlaySysController::TrigQuickSetlistViewPopup()
{
    openSetlistPicker(m_quickSetlistView, playlistName(), m_currTrackArrIndIfIsIncInPlaylist);
}

void TrackPlaySysController::SkipToChosenPlaylistTrack()
{
    // The shared mode flag lets just one picker be open, so the first match is the only one. With
    // no choice made, nothing happens.
    for (const TrackPlaySetlistPicker* picker : {&m_skipTrackList, &m_quickSetlistView}) {
        if (picker->isActive() && picker->hasChoice())
            return SkipToSpecPlaylistTrack(picker->choice());
    }
}

void TrackPlaySysController::CancelSkipTrackSetlistPopup()
{
    // The running check keeps a second cancel, within the frame that closing takes, from replacing
    // the routine halfway.
    if (m_skipTrackList.isActive() && !m_pickerClosing.isRunning()) {
        m_pickerClosing = CloseSetlistPickerIntCo(&m_skipTrackList);
        m_pickerClosing.start(*m_s.clock);
    }
}

void TrackPlaySysController::CancelQuickSetlistViewPopup()
{
    if (m_quickSetlistView.isActive() && !m_pickerClosing.isRunning()) {
        m_pickerClosing = CloseSetlistPickerIntCo(&m_quickSetlistView);
        m_pickerClosing.start(*m_s.clock);
    }
}

// The overlay covers the frame between taking out the rows and closing the popup. The mode flag is
// cleared only after that, so stage pickers stay shut until this one is done.
Routine TrackPlaySysController::CloseSetlistPickerIntCo(TrackPlaySetlistPicker* picker)
{
    GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont;
    if (overlay)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
    picker->removeEntries();
    // The rows are gone by the next frame.
    co_await nextFrame();
    picker->finishClosing();
    set(m_isInSkipTrackPlaylistMode, false, &TrackPlaySysController::isInSkipTrackPlaylistModeChanged);
    if (overlay)
        overlay->CancelGeneralLoadingOverlay();
}

// ---- Leaving -------------------------------------------------------------------------------

void TrackPlaySysController::navigate(SceneChangeContNewSceneDirective directive,
                                      SceneChangeContSceneAlias screen, int track)
{
    SceneChangeController* nav = GlobalStatics::targSceneChangeController;
    // The first departure wins. A second tap, or a failure during the scene change, finds
    // m_isLeaving set and cannot redirect it; nothing in this controller clears the flag again.
    if (m_isLeaving || !nav)
        return;
    m_isLeaving = true;
    // The next track takes its own hold before this screen goes and drops this one.
    if (screen != A::TrackPlay)
        m_screenAwake.drop();
    // Has to come before ChangeScene(), as it leaves the entry and the track number for the screen
    // about to be made.
    nav->SetNextSceneChangeDirective(directive, m_currSpecTrackLibEntInf, track);
    nav->ChangeScene(screen);
}

void TrackPlaySysController::SkipToSpecPlaylistTrack(int track)
{
    // Track numbers come from pickers and stage keys, so the range is checked here for both. The
    // current track is a valid choice too: the screen is then changed to the same track.
    if (!m_isIncInPlaylist || track < 0 || track >= playlistTrackCount())
        return;
    PauseTrackPlay();
    navigate(D::TrackPlayPlayPlaylist, A::TrackPlay, track);
}

void TrackPlaySysController::EndOfTrackGoToNextPlaylistTrack()
{
    const int next = m_currTrackArrIndIfIsIncInPlaylist + 1;
    // Needs no pause, unlike a skip, because reachTrackEnd() has already paused the player. At the
    // last track next equals the count and nothing happens.
    if (m_isIncInPlaylist && next < playlistTrackCount())
        navigate(D::TrackPlayPlayPlaylist, A::TrackPlay, next);
}

void TrackPlaySysController::GenGoBackToTrackLib()
{
    PauseTrackPlay();
    navigate(D::Nothing, A::TrackLibrary);
}

void TrackPlaySysController::EndOfTrackGoBackToTrackLib()
{
    navigate(D::Nothing, A::TrackLibrary);
}

void TrackPlaySysController::EdPrevTrackGoBackToEditor()
{
    PauseTrackPlay();
    // The entry stored when the preview began goes along, so the editor is told which
    // configuration to load.
    navigate(D::TrackPlayConfEdLoadConf, A::TrackPlayConfEd);
}

void TrackPlaySysController::TopBarGoBack()
{
    if (m_isPlayingEdPrevTrack)
        EdPrevTrackGoBackToEditor();
    else
        GenGoBackToTrackLib();
}

// The common way out for anything that cannot be played. It does not stop the calling method or
// routine, so each caller must return right after it.
void TrackPlaySysController::failAndGoBack(const QString& title, const QString& text)
{
    qCWarning(lcTrackPlay).noquote() << title << "-" << text;
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(title, text);
    GenGoBackToTrackLib();
}

// ---- Stage keys ----------------------------------------------------------------------------

TrackPlayStageMove TrackPlaySysController::stageMove(int action) const
{
    using K = TrackPlayStageMove::Kind;
    // An empty move makes the stage keys do nothing, though the key still counts as taken, so a
    // pedal pressed during the scene change reaches no button.
    if (m_isLeaving)
        return {};
    // Also while the track loads: the way out is open before anything else is.
    if (action == TrackPlayStageKeys::kLeave)
        return {K::Leave, m_isPlaying, m_isPlayingEdPrevTrack ? tr("the editor") : tr("the library")};
    if (!m_isInitialized)
        return {};
    const int next = m_currTrackArrIndIfIsIncInPlaylist + 1;
    // Only works out what a key would do and changes nothing, so it may be asked at any time.
    // Moves that change the song are guarded just while m_isPlaying is set: paused, or at the end,
    // one press is enough.
    switch (static_cast<StageKeyAction>(action)) {
    case StageKeyAction::PlayPause:
        if (!m_hasTrigInitPlay)
            return {K::StartPlay};
        return m_isInTrackEndState ? TrackPlayStageMove{} : TrackPlayStageMove{K::TogglePause};
    case StageKeyAction::NextSong:
        // With 3 tracks and the last one current, next is 3 and there is no move.
        if (!m_isIncInPlaylist || next >= playlistTrackCount())
            return {};
        return {K::NextSong, m_isPlaying, m_nextTrackText};
    case StageKeyAction::PrevSong:
        return prevSongMove();
    case StageKeyAction::SkipList:
        // Opening a list changes no song by itself, so it needs no second press even while
        // playing.
        return m_isIncInPlaylist ? TrackPlayStageMove{K::OpenSkipList} : TrackPlayStageMove{};
    case StageKeyAction::QuickSetlistView:
        return m_isIncInPlaylist ? TrackPlayStageMove{K::OpenSetlistView} : TrackPlayStageMove{};
    }
    // Reached by an action number that matches none of the cases.
    return {};
}

// As a music player's previous button: a song that has played a little goes back to its start,
// else the setlist's previous song comes, and the first song starts again.
TrackPlayStageMove TrackPlaySysController::prevSongMove() const
{
    using K = TrackPlayStageMove::Kind;
    // False before Play and after the end, where there is no running song to take back to its
    // start; the key then goes to the previous song if there is one, else does nothing.
    const bool isUnderWay = m_hasTrigInitPlay && !m_isInTrackEndState;
    const TrackPlayStageMove toStart{K::BackToStart, m_isPlaying, tr("the start of %1").arg(m_trackName)};
    // Pressing twice thus walks back: on the setlist's third track, past the limit, the first move
    // returns to its start; asked again right after, the time is under the limit and the move goes
    // to the second track.
    if (isUnderWay && player()->time() > kBackToStartAfter)
        return toStart;
    const int prev = m_currTrackArrIndIfIsIncInPlaylist - 1;
    if (m_isIncInPlaylist && prev >= 0) {
        const QString& path = m_currSpecTrackLibraryPlaylistConfig.targTrackFileLocPaths[prev];
        return {K::PrevSong, m_isPlaying, trackNameOf(readTrackConfigFile(path), path)};
    }
    return isUnderWay ? toStart : TrackPlayStageMove{};
}

void TrackPlaySysController::doStageMove(const TrackPlayStageMove& move)
{
    using K = TrackPlayStageMove::Kind;
    const int current = m_currTrackArrIndIfIsIncInPlaylist;
    // The methods called here check the state again themselves, as the buttons on screen reach
    // them without a move.
    switch (move.kind) {
    case K::None:
        return;
    case K::StartPlay:
        return TrigInitTrackPlay();
    case K::TogglePause:
        return TrigTrackPlayPauseTogg();
    case K::NextSong:
        // After the end the player is already paused, so the end popup's own way on is taken; in
        // the middle of a song the skip pauses first.
        return m_isInTrackEndState ? EndOfTrackGoToNextPlaylistTrack() : SkipToSpecPlaylistTrack(current + 1);
    case K::PrevSong:
        return SkipToSpecPlaylistTrack(current - 1);
    case K::BackToStart:
        return backToStart();
    case K::OpenSkipList:
        return TrigSkipTrackSetlistPopup();
    case K::OpenSetlistView:
        return TrigQuickSetlistViewPopup();
    case K::Leave:
        return TopBarGoBack();
    }
}

// As a scrub to 0: playing, the cues start over at once; paused, when play resumes.
void TrackPlaySysController::backToStart()
{
    // Asked for only while a song is under way, so the player has its clip by now.
    player()->setTime(0.f);
    if (m_isPlaying) {
        m_cue.resetAfterScrub(0.f);
        return;
    }
    m_cue.showScrubProgress(0.f);
    set(m_isPendingPostScrubReset, true, &TrackPlaySysController::isPendingPostScrubResetChanged);
}

// ---- Background and foreground -------------------------------------------------------------

void TrackPlaySysController::onForegroundChanged(bool inForeground)
{
    if (!m_hasTrigInitPlay || m_isInTrackEndState || m_isLeaving)
        return;
    if (!inForeground) {
        // The toggle works both ways: without this test, going to the background while paused
        // would start the music. The popup is shown for as long as the track is paused, so it
        // tells the two apart.
        if (!m_isPausePopupActive)
            TrigTrackPlayPauseTogg();
        return;
    }
    // The sample plays from its cached copy, so the library's files are not looked at.
    if (m_isPlayingSampleTrack)
        return;
    GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont;
    if (overlay)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
    const bool lost = hasLostFiles();
    // An open track picker is closed before the screen is left, and the overlay is taken away
    // before the notice comes up.
    if (lost)
        closeQuickTrackLibPicker();
    if (overlay)
        overlay->CancelGeneralLoadingOverlay();
    if (lost) {
        failAndGoBack(m_isIncInPlaylist ? tr("This setlist has changed") : tr("This track has changed"),
                      tr("A file it needs was moved or deleted while the app was in the background."));
    }
}

bool TrackPlaySysController::hasLostFiles() const
{
    const TrackLibraryEntryInfo& e = m_currSpecTrackLibEntInf;
    // A single track needs its own two files; an entry without an audio path has nothing to check
    // and counts as complete.
    if (!m_isIncInPlaylist)
        return !e.trackTypeTrackAudFileLoc.isEmpty() && isMissingTrack(e.trackTypeTrackAudFileLoc);
    const QString dataDir =
        GlobalStatics::targPlatform ? GlobalStatics::targPlatform->persistentDataPath() : QString();
    // A setlist needs its own file and those of all its tracks, not just the current one: with 10
    // tracks, a lost file of the ninth ends the setlist even while the first plays.
    return !files::exists(StoredDataPaths::playlistFile(dataDir, e.playlistTypeName)) ||
           std::any_of(e.playlistTypeAudFileLocPaths.cbegin(), e.playlistTypeAudFileLocPaths.cend(),
                       isMissingTrack);
}

void TrackPlaySysController::closeQuickTrackLibPicker()
{
    // The picker may not exist in this build; without it there is nothing to close.
    for (QObject* picker : m_s.tags->all(kQuickTrackLibTag)) {
        // Property and method are reached by name through Qt's meta-object system, so renaming
        // either in the picker breaks this without a compile error. An object lacking the property
        // reads as false and is passed over.
        if (picker->property("isCurrActive").toBool())
            QMetaObject::invokeMethod(picker, "CancelQuickTrackLib");
    }
}

} // namespace quavolin
