// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioStreamClock.h"
#include "engine/AudioVoice.h"

#include <QtGlobal>
#include <array>
#include <atomic>

namespace quavolin {

// Mixes every player into the one output stream (interleaved stereo float). The output pulls
// from it on the audio thread; tests pull from it by hand.
class AudioMixer
{
public:
    static constexpr int kChannels = 2;
    static constexpr int kVoices = 8;

    explicit AudioMixer(int sampleRate, AudioStreamClock::Now now = {});
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    [[nodiscard]] int sampleRate() const { return m_clock.sampleRate(); }
    [[nodiscard]] AudioStreamClock& clock() { return m_clock; }
    [[nodiscard]] const AudioStreamClock& clock() const { return m_clock; }

    // GUI thread. A player takes a voice for its lifetime.
    [[nodiscard]] AudioVoice& acquireVoice();
    void releaseVoice(const AudioVoice& voice);

    // Output thread: the next `frames` frames of the stream.
    void render(float* out, qint64 frames);
    [[nodiscard]] qint64 renderedFrames() const { return m_rendered.load(std::memory_order_acquire); }
    // Output thread, when one output takes over from another: what was written but never heard
    // is played again, from stream frame renderedFrames() on.
    void resumeHeard(double heardFrame);

private:
    AudioStreamClock m_clock;
    std::array<AudioVoice, kVoices> m_voices;
    std::array<bool, kVoices> m_taken{};
    std::atomic<qint64> m_rendered{0};
};

} // namespace quavolin
