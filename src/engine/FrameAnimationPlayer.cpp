// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameAnimationPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quavolin {

// Moves a play head from 0 towards the length by each frame's dt, then wraps or stops there.
// Playing needs preparation first: prepare() notes the current frame, step() completes it on a
// later one and then runs a play() that was waiting. Properties signal only when their value
// really changes.
FrameAnimationPlayer::FrameAnimationPlayer(FrameClock& clock, float length, bool looping, QObject* parent)
    : QObject(parent), m_clock(clock), m_frames(clock.subscribe([this](float dt) { step(dt); })),
      m_length(std::max(length, 0.f)), m_looping(looping)
{
}

void FrameAnimationPlayer::setLength(float length)
{
    length = std::max(length, 0.f);
    if (length == m_length)
        return;
    m_length = length;
    emit lengthChanged();
    // Shortening can leave the play head past the end: at time 5, a new length of 3 pulls it back
    // to 3.
    if (m_time > m_length)
        setTime(m_length);
}

void FrameAnimationPlayer::setLooping(bool looping)
{
    if (looping == m_looping)
        return;
    m_looping = looping;
    emit loopingChanged();
}

void FrameAnimationPlayer::prepare()
{
    if (m_isPrepared || m_isPreparing)
        return;
    m_isPreparing = true;
    m_prepareRequestedAt = m_clock.frameCount();
}

void FrameAnimationPlayer::play()
{
    if (!m_isPrepared) {
        prepare();
        m_playWhenPrepared = true;
        return;
    }
    if (!m_looping && m_time >= m_length)
        setTime(0.f);
    setPlaying(true);
}

void FrameAnimationPlayer::stop()
{
    m_playWhenPrepared = false;
    setPlaying(false);
    setTime(0.f);
}

void FrameAnimationPlayer::step(float dt)
{
    // A request made earlier in this same frame still waits for the next one.
    if (m_isPreparing && m_clock.frameCount() > m_prepareRequestedAt) {
        m_isPreparing = false;
        m_isPrepared = true;
        // Emitted before the waiting start is read, so a handler that calls stop() still cancels
        // it.
        emit isPreparedChanged();
        if (std::exchange(m_playWhenPrepared, false))
            play();
        return;
    }
    if (!m_isPlaying)
        return;
    const float t = m_time + dt;
    if (t < m_length) {
        setTime(t);
    } else if (m_looping && m_length > 0.f) {
        // Keeps the overshoot: with length 2, time 1.9 and dt 0.3, 2.2 wraps to about 0.2.
        setTime(std::fmod(t, m_length));
    } else {
        // A zero length ends here even when looping, since fmod by 0 gives NaN.
        setTime(m_length);
        setPlaying(false);
    }
}

void FrameAnimationPlayer::setTime(float time)
{
    if (time == m_time)
        return;
    m_time = time;
    emit timeChanged();
}

void FrameAnimationPlayer::setPlaying(bool playing)
{
    if (playing == m_isPlaying)
        return;
    m_isPlaying = playing;
    emit isPlayingChanged();
}

} // namespace quavolin
