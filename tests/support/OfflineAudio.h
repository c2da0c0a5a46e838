// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioMixer.h"
#include "engine/AudioPlayer.h"

#include <functional>
#include <memory>
#include <vector>

namespace quavolin::test {

// A clip whose sample at (frame, channel) is `sample(frame, channel)`, fully decoded or with
// nothing of it published yet.
[[nodiscard]] std::shared_ptr<AudioClip> decodedClip(int rate, int channels, qint64 frames,
                                                     const std::function<float(qint64, int)>& sample,
                                                     bool decoded = true);

// A mono clip whose samples say where they come from: frame i holds (i + 1) / 20000, so
// silence (0) stays apart from frame 0. rampFrame() reads an output sample back (-1: silence).
[[nodiscard]] std::shared_ptr<AudioClip> rampClip(int rate, qint64 frames, bool decoded = true);
[[nodiscard]] qint64 rampFrame(float sample);

// Drives a mixer by hand as the audio thread would, and keeps what it wrote; the listener is
// `latency` frames behind what was written.
class OfflineOutput
{
public:
    OfflineOutput(AudioMixer& mixer, qint64 latency) : m_mixer(mixer), m_latency(latency) {}

    void pull(qint64 frames);
    // Pulls in blocks of `block` frames up to `frames` in all.
    void pullInBlocks(qint64 frames, qint64 block);
    // Tells the mixer's clock the listener hears stream frame `frame` (at most what was written).
    void hear(double frame) const;

    [[nodiscard]] qint64 latency() const { return m_latency; }
    std::vector<float> left;
    std::vector<float> right;

private:
    AudioMixer& m_mixer;
    const qint64 m_latency;
};

// A mixer with one player on it and its offline output, for test fixtures to derive from.
struct OfflineRig
{
    OfflineRig(int rate, qint64 latency) : mixer(rate), player(mixer), output(mixer, latency) {}

    AudioMixer mixer;
    AudioPlayer player;
    OfflineOutput output;
};

} // namespace quavolin::test
