// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioCrossfade.h"
#include "engine/AudioSnapshotRing.h"
#include "engine/AudioStretchLane.h"
#include "engine/AudioVoiceSource.h"

#include <QtGlobal>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quavolin {

// One player's lane in the mixer. The GUI thread submits the transport state, the loop and the
// speed; the audio thread picks them up without ever waiting (a try-lock: a busy lock only delays
// them to the next block), plays them, and logs where in the clip each stretch of the output
// stream came from, so the GUI can tell what the listener hears now. Clips stay owned by the GUI
// side until the audio thread has moved on from them, so the audio thread never frees one.
class AudioVoice : private AudioVoiceSource::Marks, private AudioStretchLane::Feed
{
public:
    // Stream frames of the output, whatever the speed.
    using Anchor = AudioVoiceSource::Anchor;
    using Loop = AudioVoiceSource::Loop;

    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // Before the audio thread runs.
    void prepare(int outputRate);

    // GUI thread. Each call starts a new epoch, returned; the voice then plays `clip` from
    // `startFrame` (or holds it there when not playing), its loop count starting at 0.
    quint64 submit(std::shared_ptr<const AudioClip> clip, bool playing, double startFrame);
    // Both take effect where the output is, without a new epoch.
    void setLoop(const Loop& loop);
    // 1 is the original tempo, played without the stretcher.
    void setSpeed(double speed);
    void setVolume(float volume) { m_volume.store(volume, std::memory_order_relaxed); }
    // The stretch heard at that stream frame, while it is still in the log.
    [[nodiscard]] std::optional<Anchor> anchorAt(double streamFrame) const;
    // Lets go of the clips the audio thread is done with; true while some are still held for it.
    bool releaseRetiredClips();

    // Audio thread: adds `frames` stereo frames, the first being stream frame `streamFrame`.
    void mixInto(float* out, qint64 frames, qint64 streamFrame);
    // Audio thread: the output was replaced; from stream frame `streamFrame` on, the voice goes
    // on from what the listener heard at `heardFrame` rather than from what was written.
    void resumeHeard(double heardFrame, qint64 streamFrame);

private:
    struct Command
    {
        const AudioClip* clip = nullptr;
        double startFrame = 0;
        quint64 epoch = 0;
        bool playing = false;
    };
    struct Style
    {
        Loop loop;
        double speed = 1;
        AudioStretchLane* lane = nullptr;
        quint64 revision = 0;
    };
    static constexpr std::size_t kLogLength = 256;

    void takeCommand(qint64 streamFrame);
    // Plays on from `position` at stream frame `streamFrame` with the current speed.
    void startAt(qint64 streamFrame, double position, quint64 loops);
    // The speed changed at `streamFrame`: the new path fades in over the old one.
    void changeSpeed(qint64 streamFrame, double speed);
    [[nodiscard]] bool stretching() const { return m_speed != 1; }
    // The current path's next frames, added to `out`.
    void renderPath(float* out, qint64 frames, qint64 streamFrame, float gain, float gainStep);

    void mark(const Anchor& anchor) override;
    void pull(float* into, qint64 frames) override;

    // GUI side: each clip with the first epoch that plays it.
    std::vector<std::pair<quint64, std::shared_ptr<const AudioClip>>> m_held;
    quint64 m_lastEpoch = 0;
    std::unique_ptr<AudioStretchLane> m_lane;
    int m_outputRate = 0;

    std::mutex m_commandMutex;
    Command m_command;
    Style m_style;
    std::atomic<float> m_volume{1.f};
    std::atomic<quint64> m_appliedEpoch{0};
    AudioSnapshotRing<Anchor, kLogLength> m_log;

    // Audio side.
    Command m_current;
    quint64 m_styleRevision = 0;
    AudioVoiceSource m_source;
    AudioStretchLane* m_activeLane = nullptr;
    double m_speed = 1;
    bool m_playing = false;
    float m_gain = 1.f;
    AudioCrossfade m_switch;
    // While marks are not to reach the log (the outgoing side of a switch).
    bool m_quiet = false;
    // While stretching: stream frame m_runStream carries source frame m_runSource; the feed's
    // next source frame, the first one with clip audio and whether the clip has ended there.
    qint64 m_runStream = 0;
    qint64 m_runSource = 0;
    qint64 m_feedFrame = 0;
    qint64 m_sourceFrom = 0;
    bool m_sourceEnded = false;
    std::optional<qint64> m_endStream;
};

} // namespace quavolin
