// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <memory>
#include <vector>

namespace RubberBand {
class RubberBandStretcher;
}

namespace quavolin {

// Changes a voice's tempo without changing its pitch: a real-time stretcher between the voice's
// source and the output. Every restart primes the stretcher with the audio just before the new
// start and drops its start delay, so output frame n of the run carries source frame n * speed
// of the run: the delay is paid in one burst at the restart instead of being heard, and the
// player's time maps straight through. Made on the GUI thread (it allocates); used on the
// audio thread.
class AudioStretchLane
{
public:
    // Where the stretcher's input comes from: the next `frames` stereo frames, written over `into`.
    class Feed
    {
    public:
        virtual void pull(float* into, qint64 frames) = 0;

    protected:
        ~Feed() = default;
    };

    explicit AudioStretchLane(int sampleRate);
    ~AudioStretchLane();
    AudioStretchLane(const AudioStretchLane&) = delete;
    AudioStretchLane& operator=(const AudioStretchLane&) = delete;

    // Starts a new run at `speed` (1 plays at the original tempo); returns how many source frames
    // before the start the feed is to give first.
    qint64 restart(double speed);
    [[nodiscard]] double speed() const { return m_speed; }

    // Adds the next `frames` output frames to `out`, the first at `gain` and each next one
    // `gainStep` louder.
    void addTo(float* out, qint64 frames, float gain, float gainStep, Feed& feed);

private:
    static constexpr qint64 kChunk = 512;

    // Until `frames` output frames are ready.
    void fill(qint64 frames, Feed& feed);
    void retrieve();

    std::unique_ptr<RubberBand::RubberBandStretcher> m_stretcher;
    double m_speed = 1;
    qint64 m_discard = 0;
    std::vector<float> m_input;
    std::vector<std::vector<float>> m_planes;
    // Output not yet taken, interleaved stereo, from m_readFrame to m_writeFrame.
    std::vector<float> m_ready;
    qint64 m_readFrame = 0;
    qint64 m_writeFrame = 0;
};

} // namespace quavolin
