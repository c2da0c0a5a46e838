// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioVoiceSource.h"

#include <QObject>
#include <QTimer>
#include <memory>

namespace quavolin {

class AudioMixer;
class AudioVoice;

// Plays one clip into the mixer. Used from the GUI thread only. The transport reads back at once:
// after play, a pause, a seek or a stop, time() and isPlaying() report the new state even though
// the output takes a moment to be heard; while playing, time() is what the listener hears now,
// standing still until the audio of the latest change reaches the ear (or the decoder reaches the
// position) and never running backwards.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlayer(AudioMixer& mixer, QObject* parent = nullptr);
    ~AudioPlayer() override;

    static constexpr float kMinLoopSeconds = 0.05f;
    static constexpr int kMinSpeed = 50;
    static constexpr int kMaxSpeed = 125;
    static constexpr int kSpeedStep = 5;

    // Stops, then holds this clip (or none) at its start, without a loop.
    void setClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] const std::shared_ptr<const AudioClip>& clip() const { return m_clip; }
    [[nodiscard]] float clipLength() const;
    [[nodiscard]] AudioClip::LoadState loadState() const;

    // From the current time, or from the start once the clip has played to its end.
    void play();
    // Keeps the time heard now.
    void pause();
    void stop();
    // From play() until pause(), stop() or the end of the clip being heard.
    [[nodiscard]] bool isPlaying() const;

    [[nodiscard]] float time() const;
    // Clamped to the clip; a time beyond what is decoded so far plays once the decoder gets there.
    void setTime(float seconds);

    // A-B loop in seconds of the clip, clamped to it: once the output reaches `end` it goes on
    // from `start`, again and again, with a short crossfade across the seam; a position already
    // past `end` goes back at once. False, leaving no loop, without a clip or for a loop shorter
    // than kMinLoopSeconds.
    bool setLoop(float start, float end);
    void clearLoop();
    [[nodiscard]] bool hasLoop() const { return m_loop.isSet(); }
    [[nodiscard]] float loopStart() const;
    [[nodiscard]] float loopEnd() const;
    // How many jumps back to the loop's start have been heard so far; the time went back at each,
    // as after a seek.
    [[nodiscard]] quint64 loopJumpCount() const;

    // Tempo in percent of the original, kMinSpeed to kMaxSpeed in steps of kSpeedStep (others are
    // rounded and clamped), the pitch kept. The time stays what is heard, in seconds of the clip;
    // at 100 the clip plays exactly as without a tempo change.
    void setSpeed(int percent);
    [[nodiscard]] int speed() const { return m_speed; }

    [[nodiscard]] float volume() const { return m_volume; }
    // 0 to 1.
    void setVolume(float volume);

private:
    void submit();
    // Catches up with the output: notices the end of the clip and returns the clip frame heard.
    double follow() const;

    AudioMixer& m_mixer;
    AudioVoice& m_voice;
    std::shared_ptr<const AudioClip> m_clip;
    float m_volume = 1.f;
    int m_speed = 100;
    AudioVoiceSource::Loop m_loop;
    quint64 m_epoch = 0;
    QTimer m_releaseTimer;
    // Written by the const readers too: reading is what notices the end of the clip.
    mutable bool m_playing = false;
    mutable double m_startFrame = 0;
    mutable double m_heardFrame = 0;
    mutable quint64 m_heardLoops = 0;
    mutable quint64 m_loopJumps = 0;
};

} // namespace quavolin
