// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioPlayer.h"

#include "engine/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

// Turns transport calls into submissions to one mixer voice and works out the time from what the
// output has played. A transport change sets the clip, playing flag and start frame, then submit()
// hands over all three and keeps the epoch the voice returns. follow() maps the clock's heard
// frame through the voice's anchor, and trusts it only once the anchor carries that epoch. Volume,
// loop and speed go straight to the voice without a new epoch.
AudioPlayer::AudioPlayer(AudioMixer& mixer, QObject* parent)
    : QObject(parent), m_mixer(mixer), m_voice(mixer.acquireVoice())
{
    m_voice.setVolume(m_volume);
    // A replaced clip is freed here, on the GUI thread, once the audio thread has let go of it.
    m_releaseTimer.setInterval(20);
    connect(&m_releaseTimer, &QTimer::timeout, this, [this] {
        if (!m_voice.releaseRetiredClips())
            m_releaseTimer.stop();
    });
    submit();
}

AudioPlayer::~AudioPlayer()
{
    // The voice is submitted empty first, so it goes back to the mixer holding no clip.
    m_clip.reset();
    m_playing = false;
    submit();
    m_mixer.releaseVoice(m_voice);
}

void AudioPlayer::setClip(std::shared_ptr<const AudioClip> clip)
{
    // The old loop goes first: taken with the new clip, it must not make it jump.
    clearLoop();
    m_clip = std::move(clip);
    m_playing = false;
    m_startFrame = 0;
    submit();
}

float AudioPlayer::clipLength() const
{
    return m_clip ? m_clip->lengthSeconds() : 0.f;
}

AudioClip::LoadState AudioPlayer::loadState() const
{
    return m_clip ? m_clip->loadState() : AudioClip::LoadState::Unloaded;
}

void AudioPlayer::play()
{
    // isPlaying() runs follow(), which may find that the clip has ended and move m_startFrame to
    // its end; the next test then rewinds it.
    if (!m_clip || isPlaying())
        return;
    if (m_startFrame >= static_cast<double>(m_clip->frames()))
        m_startFrame = 0;
    m_playing = true;
    submit();
}

void AudioPlayer::pause()
{
    // Called before the test because it can clear m_playing itself; m_startFrame then already
    // holds the end position.
    const double heard = follow();
    if (!m_playing)
        return;
    m_startFrame = heard;
    m_playing = false;
    submit();
}

void AudioPlayer::stop()
{
    m_playing = false;
    m_startFrame = 0;
    submit();
}

bool AudioPlayer::isPlaying() const
{
    follow();
    return m_playing;
}

float AudioPlayer::time() const
{
    return m_clip ? static_cast<float>(follow() / m_clip->sampleRate()) : 0.f;
}

void AudioPlayer::setTime(float seconds)
{
    if (!m_clip)
        return;
    // Counts the loop jumps heard so far before submit() resets m_heardLoops, and notices an end
    // already reached, so that seeking then does not resume playback.
    follow();
    const double frame = std::round(static_cast<double>(seconds) * m_clip->sampleRate());
    m_startFrame = std::clamp(frame, 0.0, static_cast<double>(m_clip->frames()));
    submit();
}

void AudioPlayer::setVolume(float volume)
{
    m_volume = std::clamp(volume, 0.f, 1.f);
    m_voice.setVolume(m_volume);
}

bool AudioPlayer::setLoop(float start, float end)
{
    clearLoop();
    if (!m_clip)
        return false;
    const auto frame = [this](float seconds) {
        return std::clamp(std::round(static_cast<double>(seconds) * m_clip->sampleRate()), 0.0,
                          static_cast<double>(m_clip->frames()));
    };
    const AudioVoiceSource::Loop loop{frame(start), frame(end)};
    // Measured after clamping, so a range beyond the clip's end shrinks to nothing and is refused,
    // as is a start at or after the end. At 48000 Hz, 2000 frames are too few.
    if (loop.end - loop.start < static_cast<double>(kMinLoopSeconds) * m_clip->sampleRate())
        return false;
    m_loop = loop;
    m_voice.setLoop(m_loop);
    return true;
}

void AudioPlayer::clearLoop()
{
    m_loop = {};
    m_voice.setLoop(m_loop);
}

float AudioPlayer::loopStart() const
{
    return m_clip && hasLoop() ? static_cast<float>(m_loop.start / m_clip->sampleRate()) : 0.f;
}

float AudioPlayer::loopEnd() const
{
    return m_clip && hasLoop() ? static_cast<float>(m_loop.end / m_clip->sampleRate()) : 0.f;
}

quint64 AudioPlayer::loopJumpCount() const
{
    follow();
    return m_loopJumps;
}

void AudioPlayer::setSpeed(int percent)
{
    // 87 becomes 85 and 88 becomes 90. Both limits are multiples of the step, so clamping keeps
    // the result on it.
    const int stepped = static_cast<int>(std::lround(static_cast<double>(percent) / kSpeedStep)) * kSpeedStep;
    m_speed = std::clamp(stepped, kMinSpeed, kMaxSpeed);
    m_voice.setSpeed(m_speed / 100.0);
}

void AudioPlayer::submit()
{
    m_heardFrame = m_startFrame;
    m_heardLoops = 0;
    m_epoch = m_voice.submit(m_clip, m_playing, m_startFrame);
    if (m_voice.releaseRetiredClips())
        m_releaseTimer.start();
}

double AudioPlayer::follow() const
{
    if (!m_playing)
        return m_startFrame;
    const auto heard = m_mixer.clock().heardFrame();
    const auto anchor = heard ? m_voice.anchorAt(*heard) : std::nullopt;
    // Until the output has played up to the latest change, the time stands where it was set;
    // an output clock set back to before it holds the time reached instead.
    if (!anchor || anchor->epoch != m_epoch)
        return m_heardFrame;
    if (anchor->ended) {
        m_playing = false;
        m_startFrame = anchor->position;
        return m_startFrame;
    }
    // With an anchor at clip frame 1000 and stream frame 5000, rate 0.5 and 5200 heard, this gives
    // 1100.
    const double frame =
        anchor->position + (*heard - static_cast<double>(anchor->streamFrame)) * anchor->rate;
    // A loop's jump is the one way back.
    if (anchor->loops > m_heardLoops) {
        // Several jumps can pass between two readings, so the difference is added: 3 against 1
        // seen adds 2.
        m_loopJumps += anchor->loops - m_heardLoops;
        m_heardLoops = anchor->loops;
        m_heardFrame = frame;
    }
    m_heardFrame = std::max(m_heardFrame, frame);
    return m_heardFrame;
}

} // namespace quavolin
