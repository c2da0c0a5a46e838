// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioSnapshotRing.h"

#include <QtGlobal>
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace quavolin {

// One player's lane in the mixer. The GUI thread submits the transport state; the audio thread
// picks it up without ever waiting (a try-lock: a busy lock only delays it to the next block),
// plays it, and logs where in the clip each stretch of the output stream came from, so the GUI
// can tell what the listener hears now. Clips stay owned by the GUI side until the audio thread
// has moved on from them, so the audio thread never frees one.
class AudioVoice
{
public:
    // From stream frame `streamFrame` on, the voice played clip frame
    // position + (f - streamFrame) * rate; rate 0 means it held still (paused, or waiting for
    // the decoder), `ended` that the clip had played to its end.
    struct Anchor
    {
        qint64 streamFrame = 0;
        double position = 0;
        double rate = 0;
        quint64 epoch = 0;
        bool ended = false;
    };

    AudioVoice() = default;
    AudioVoice(const AudioVoice&) = delete;
    AudioVoice& operator=(const AudioVoice&) = delete;

    // GUI thread. Each call starts a new epoch, returned; the voice then plays `clip` from
    // `startFrame` (or holds it there when not playing).
    quint64 submit(std::shared_ptr<const AudioClip> clip, bool playing, double startFrame);
    void setVolume(float volume) { m_volume.store(volume, std::memory_order_relaxed); }
    // The stretch heard at that stream frame, while it is still in the log.
    [[nodiscard]] std::optional<Anchor> anchorAt(double streamFrame) const;
    // Lets go of the clips the audio thread is done with; true while some are still held for it.
    bool releaseRetiredClips();

    // Audio thread: adds `frames` stereo frames, the first being stream frame `streamFrame`.
    void mixInto(float* out, qint64 frames, qint64 streamFrame, int outputRate);

private:
    struct Command
    {
        const AudioClip* clip = nullptr;
        double startFrame = 0;
        quint64 epoch = 0;
        bool playing = false;
    };
    static constexpr std::size_t kLogLength = 256;

    void takeCommand(qint64 streamFrame);
    void mark(qint64 streamFrame, double position, double rate, bool ended = false);
    [[nodiscard]] double positionAt(qint64 streamFrame) const;
    void addFrames(float* out, qint64 count, qint64 firstStreamFrame, qint64 readable, float gain,
                   float gainStep) const;

    // GUI side: each clip with the first epoch that plays it.
    std::vector<std::pair<quint64, std::shared_ptr<const AudioClip>>> m_held;
    quint64 m_lastEpoch = 0;

    std::mutex m_commandMutex;
    Command m_command;
    std::atomic<float> m_volume{1.f};
    std::atomic<quint64> m_appliedEpoch{0};
    AudioSnapshotRing<Anchor, kLogLength> m_log;

    // Audio side.
    Command m_current;
    Anchor m_segment;
    bool m_playing = false;
    float m_gain = 1.f;
};

} // namespace quavolin
