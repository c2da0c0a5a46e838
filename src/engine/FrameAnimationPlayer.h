// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"

#include <QObject>

namespace quavolin {

// Stands where a video player would (the intro, the looping loading animation): it has a
// length and a play head advanced by the frame clock, and QML animations bind to `time`.
// Driving them from frames rather than wall time makes every frame of them reproducible.
class FrameAnimationPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(float length READ length WRITE setLength NOTIFY lengthChanged)
    Q_PROPERTY(float time READ time NOTIFY timeChanged)
    Q_PROPERTY(bool isPrepared READ isPrepared NOTIFY isPreparedChanged)
    Q_PROPERTY(bool isPlaying READ isPlaying NOTIFY isPlayingChanged)
    Q_PROPERTY(bool looping READ looping WRITE setLooping NOTIFY loopingChanged)

public:
    FrameAnimationPlayer(FrameClock& clock, float length, bool looping, QObject* parent = nullptr);

    [[nodiscard]] float length() const { return m_length; }
    void setLength(float length);
    [[nodiscard]] float time() const { return m_time; }
    [[nodiscard]] bool isPrepared() const { return m_isPrepared; }
    [[nodiscard]] bool isPlaying() const { return m_isPlaying; }
    [[nodiscard]] bool looping() const { return m_looping; }
    void setLooping(bool looping);

    // Prepared on the next frame.
    Q_INVOKABLE void prepare();
    // Before it is prepared, prepares first and starts once it is. At the end of a
    // non-looping run it starts over.
    Q_INVOKABLE void play();
    // Stops and puts the play head back to 0.
    Q_INVOKABLE void stop();

signals:
    void lengthChanged();
    void timeChanged();
    void isPreparedChanged();
    void isPlayingChanged();
    void loopingChanged();

private:
    void step(float dt);
    void setTime(float time);
    void setPlaying(bool playing);

    FrameClock& m_clock;
    FrameClock::Subscription m_frames;
    float m_length;
    float m_time = 0.f;
    bool m_looping;
    bool m_isPrepared = false;
    bool m_isPlaying = false;
    bool m_isPreparing = false;
    bool m_playWhenPrepared = false;
    qint64 m_prepareRequestedAt = 0;
};

} // namespace quavolin
