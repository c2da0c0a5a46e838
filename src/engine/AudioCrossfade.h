// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

namespace quavolin {

// Joins two stretches of stereo audio without a click: over 10 ms the outgoing one fades out as
// the incoming one fades in. The gains keep the power of the sum steady for however alike the
// two stretches are: plain equal-power gains suit unrelated material but swell by up to 3 dB
// where both sides carry the same tone in phase, which is just what a loop over a held note does.
class AudioCrossfade
{
public:
    static constexpr double kSeconds = 0.010;

    // Allocates for `sampleRate`; the audio thread never does.
    void prepare(int sampleRate);
    [[nodiscard]] qint64 frames() const { return m_frames; }

    // Where the caller renders frames() frames of each side (interleaved stereo) before begin().
    [[nodiscard]] float* outgoing() { return m_outgoing.data(); }
    [[nodiscard]] float* incoming() { return m_incoming.data(); }
    // Joins the two sides; the joined frames then stand for the next frames() frames.
    void begin();
    [[nodiscard]] bool isActive() const { return m_next < m_frames; }
    void cancel() { m_next = m_frames; }

    // Adds up to `count` of the joined frames to `out`, the first at `gain` and each next one
    // `gainStep` louder; returns how many.
    qint64 addTo(float* out, qint64 count, float gain, float gainStep);

private:
    qint64 m_frames = 0;
    qint64 m_next = 0;
    std::vector<float> m_outgoing;
    std::vector<float> m_incoming;
};

} // namespace quavolin
