// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTransport.h"

#include "core/AudioPlaySysController.h"
#include "core/GlobalLoadOverlay.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/SampleTrackAudio.h"
#include "editor/TrackPlayConfEdLog.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

namespace {

// Loads a track's audio, then drives playback, scrubbing and the shown time from a step run once
// per frame. A load call only starts a request; Step() polls it, hands the finished clip to the
// waveform and the shared editor player, and runs the transport once the wait is over and the clip
// has a length. The scrub calls merely store the pointer's state, which the next step applies. The
// player is looked up anew on each use and may be null.
AudioPlayer* editorPlayer()
{
    AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController;
    return players ? &players->GetTrackPlayConfEdAudSrc() : nullptr;
}

} // namespace

TrackPlayConfEdTransport::TrackPlayConfEdTransport(QObject* parent)
    : QObject(parent), m_currTimeText(m_shownMinutesSeconds.text())
{
    // Room for any time, so that showing one never allocates.
    m_currTimeText.reserve(16);
    // Fixed, so a resize mid-song redraws the envelope rather than computing it again; finer
    // than any strip's pixels.
    m_waveform.setBucketCount(2048);
}

TrackPlayConfEdTransport::~TrackPlayConfEdTransport()
{
    // Leave() would also emit this object's change signals, so only its silent part runs here.
    release();
}

// ---- Loading -----------------------------------------------------------------------------------

void TrackPlayConfEdTransport::StartLoad(const QString& audioPath)
{
    m_isStarted = true;
    if (AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController)
        players->NullifyTrackPlayConfEdAudSrcClip();
    if (m_clipRequest.Start(audioPath))
        m_wait = Wait::LoaderClip;
    refreshReady();
}

void TrackPlayConfEdTransport::StartSampleTrackLoad(const QString& cacheDir)
{
    m_isStarted = true;
    const QString path = SampleTrackAudio::cachedCopy(cacheDir);
    if (path.isEmpty()) {
        failLoad(QStringLiteral("the sample track's audio could not be copied out"));
        return;
    }
    StartLoad(path);
    // StartLoad() leaves LoaderClip only if the request started. Switching it here sends
    // takeClip() down the path that also waits for decoding.
    if (m_wait == Wait::LoaderClip)
        m_wait = Wait::SampleTrackLoaderClip;
}

void TrackPlayConfEdTransport::refreshReady()
{
    const bool ready = isReady();
    const bool loading = isLoading();
    // Compares with the values last announced, so an unchanged frame emits nothing. Step() also
    // uses m_wasReady as its gate.
    if (ready == m_wasReady && loading == m_wasLoading)
        return;
    m_wasReady = ready;
    m_wasLoading = loading;
    emit readyChanged();
}

void TrackPlayConfEdTransport::stepWait()
{
    AudioPlayer* p = editorPlayer();
    switch (m_wait) {
    case Wait::None:
        return;
    case Wait::LoaderClip:
    case Wait::SampleTrackLoaderClip:
        if (m_clipRequest.hasEnded())
            takeClip();
        return;
    case Wait::SampleTrackDecoded:
        // Without a player nothing could ever report Loaded, so the wait ends rather than keeping
        // the load overlay up.
        if (!p || p->loadState() == AudioClip::LoadState::Loaded)
            endWait();
        return;
    }
}

void TrackPlayConfEdTransport::takeClip()
{
    QString error;
    std::shared_ptr<const AudioClip> clip = m_clipRequest.Take(&error);
    AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController;
    if (!clip || !players) {
        m_waveform.setClip(nullptr);
        failLoad(error);
        return;
    }
    // The waveform gets the clip first, because the move below may leave this pointer empty.
    m_waveform.setClip(clip);
    players->SetTrackPlayConfEdAudSrc(std::move(clip));
    if (m_wait == Wait::SampleTrackLoaderClip) {
        m_wait = Wait::SampleTrackDecoded;
        return;
    }
    // A first start costs a moment; spent now, silently, the user's first play starts at once.
    AudioPlayer& p = players->GetTrackPlayConfEdAudSrc();
    // The volume goes back only after the pause, otherwise the warm-up could be heard.
    const float volume = p.volume();
    p.setVolume(0.f);
    p.play();
    p.pause();
    p.setVolume(volume);
    endWait();
}

void TrackPlayConfEdTransport::endWait()
{
    m_wait = Wait::None;
    GlobalLoadOverlay::Remove();
}

void TrackPlayConfEdTransport::failLoad(const QString& error)
{
    qCWarning(lcConfEd) << "the track's audio could not be loaded:" << error;
    // Ends the wait first, so the overlay is removed before the notice is shown.
    endWait();
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(tr("The audio could not be loaded"),
                     tr("The file may be damaged, or in a format this device cannot play. You can "
                        "still edit and save the track, but times cannot be taken from the audio."));
}

void TrackPlayConfEdTransport::Leave()
{
    // Clears the pressed handle without a signal; the lines after it bring the published flags
    // into line and announce them.
    release();
    setPlaying(false);
    if (m_isScrubbingPlayTrackPlayPreview) {
        m_isScrubbingPlayTrackPlayPreview = false;
        emit scrubbingChanged();
    }
    refreshReady();
}

void TrackPlayConfEdTransport::release()
{
    m_clipRequest.Abandon();
    m_waveform.cancel();
    m_isStarted = false;
    m_wait = Wait::None;
    m_isScrubPlayHeadActivated = false;
    if (AudioPlaySysController* players = GlobalStatics::targAudioPlaySysController)
        players->NullifyTrackPlayConfEdAudSrcClip();
}

// ---- Every frame -------------------------------------------------------------------------------

void TrackPlayConfEdTransport::Step()
{
    // The wait and readiness come first, so the transport can already run in the frame that ends
    // the wait. Passing the gate also means the clip length is above zero, which the divisions by
    // it rely on.
    stepWait();
    refreshReady();
    AudioPlayer* p = editorPlayer();
    if (!p || !m_wasReady)
        return;
    // Runs before stepTime(), so the time is read after any scrub seek of this frame.
    stepTransport(*p);
    stepTime(*p);
}

void TrackPlayConfEdTransport::stepTransport(AudioPlayer& p)
{
    // The published flag follows the handle only here, so a press and release between two frames
    // goes unnoticed.
    if (m_isScrubbingPlayTrackPlayPreview != m_isScrubPlayHeadActivated) {
        m_isScrubbingPlayTrackPlayPreview = m_isScrubPlayHeadActivated;
        emit scrubbingChanged();
    }
    const double length = trackLength();
    // Played to the end, the player has stopped by itself: the button offers play again.
    if (m_isPlayingTrackPlayPreview && !p.isPlaying() && !m_isScrubbingPlayTrackPlayPreview) {
        setPlaying(false);
        setProgress(double(p.time()) / length);
        return;
    }
    if (m_isScrubbingPlayTrackPlayPreview) {
        // Mutes a playing preview during the scrub; the playing branch below sets the volume back
        // to 1 once the handle is up.
        p.setVolume(m_isPlayingTrackPlayPreview ? 0.f : 1.f);
        // A strip not laid out yet has no place for the pointer.
        if (!(m_scrubStripWidth > 0.0))
            return;
        // On a 200 wide strip, 50 gives 0.25, which is 45 s of a 180 s track; a pointer dragged
        // out to 250 is held at 1.
        const double fraction = std::clamp(m_scrubStripX / m_scrubStripWidth, 0.0, 1.0);
        setProgress(fraction);
        p.setTime(float(length * fraction));
    } else if (m_isPlayingTrackPlayPreview) {
        p.setVolume(1.f);
        setProgress(std::clamp(double(p.time()) / length, 0.0, 1.0));
    }
}

void TrackPlayConfEdTransport::stepTime(const AudioPlayer& p)
{
    const double t = p.time();
    if (t == m_shownTime)
        return;
    m_shownTime = t;
    const MinutesSeconds shown = MinutesSeconds::of(float(t));
    // The text is rewritten only when its minutes and seconds differ, while timeChanged still goes
    // out for smaller moves because currTime shares it.
    if (shown != m_shownMinutesSeconds) {
        m_shownMinutesSeconds = shown;
        shown.writeTo(m_currTimeText);
    }
    emit timeChanged();
}

void TrackPlayConfEdTransport::setProgress(double progress)
{
    if (progress == m_progress)
        return;
    m_progress = progress;
    emit progressChanged();
}

void TrackPlayConfEdTransport::setPlaying(bool playing)
{
    if (playing == m_isPlayingTrackPlayPreview)
        return;
    m_isPlayingTrackPlayPreview = playing;
    emit playingChanged();
}

// ---- Controls ----------------------------------------------------------------------------------

void TrackPlayConfEdTransport::TrigTrackPlayPrevTogg()
{
    AudioPlayer* p = editorPlayer();
    if (!p || !isReady())
        return;
    if (m_isPlayingTrackPlayPreview) {
        PauseTrackPlayPrev();
        return;
    }
    p->play();
    // Takes the state from the player, so a play that did not take hold leaves the button as it
    // was.
    setPlaying(p->isPlaying());
}

void TrackPlayConfEdTransport::PauseTrackPlayPrev()
{
    if (AudioPlayer* p = editorPlayer())
        p->pause();
    // Cleared at once, so the next step does not take the pause for the end of the track.
    setPlaying(false);
}

void TrackPlayConfEdTransport::SetScrubPlayHeadActivated(bool down)
{
    // A press before readiness is dropped and needs a new press later; a release always counts.
    m_isScrubPlayHeadActivated = down && isReady();
}

void TrackPlayConfEdTransport::ScrubTo(double stripX, double stripWidth)
{
    // Keeps the last finite position, since a NaN would pass through the clamp into the seek. A
    // zero width is stored and skipped in stepTransport().
    if (!std::isfinite(stripX) || !std::isfinite(stripWidth))
        return;
    m_scrubStripX = stripX;
    m_scrubStripWidth = stripWidth;
}

// ---- State -------------------------------------------------------------------------------------

bool TrackPlayConfEdTransport::isReady() const
{
    const AudioPlayer* p = editorPlayer();
    // The wait has to be checked as well as the length, because the sample track's clip is in the
    // player before it is decoded.
    return m_isStarted && m_wait == Wait::None && p && p->clipLength() > 0.f;
}

double TrackPlayConfEdTransport::trackLength() const
{
    // isReady() has already ruled out a null player, so the pointer needs no second check.
    return isReady() ? double(editorPlayer()->clipLength()) : 0.0;
}

double TrackPlayConfEdTransport::currTime() const
{
    return isReady() ? double(editorPlayer()->time()) : 0.0;
}

} // namespace quavolin
