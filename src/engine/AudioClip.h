// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <atomic>
#include <memory>

namespace quavolin {

// Decoded audio as interleaved float samples. A clip is handed out as soon as its header is read
// and fills while the decoder runs. Its storage is allocated once from the header's frame count
// and never moves; the decoder publishes each decoded stretch with release ordering, so the audio
// thread reads the first decodedFrames() frames without ever waiting for the decoder.
class AudioClip
{
public:
    enum class LoadState
    {
        Unloaded,
        Decoding,
        Loaded
    };

    AudioClip(int sampleRate, int channels, qint64 capacityFrames);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    [[nodiscard]] int sampleRate() const { return m_sampleRate; }
    [[nodiscard]] int channels() const { return m_channels; }
    // The header's frame count while decoding; once done, what was decoded (damaged data ends
    // the clip early).
    [[nodiscard]] qint64 frames() const;
    [[nodiscard]] float lengthSeconds() const;
    // Safe to call from any thread; frames below it may be read.
    [[nodiscard]] qint64 decodedFrames() const { return m_decoded.load(std::memory_order_acquire); }
    [[nodiscard]] bool isFullyDecoded() const { return m_complete.load(std::memory_order_acquire); }
    [[nodiscard]] LoadState loadState() const
    {
        return isFullyDecoded() ? LoadState::Loaded : LoadState::Decoding;
    }
    // Frame i starts at data()[i * channels()].
    [[nodiscard]] const float* data() const { return m_samples.get(); }

    // The decoder's side, used by one thread at a time.
    [[nodiscard]] qint64 capacityFrames() const { return m_capacity; }
    [[nodiscard]] float* writableFrame(qint64 frame) { return m_samples.get() + frame * m_channels; }
    void publishDecoded(qint64 totalFrames);
    void finishDecoding();

private:
    const int m_sampleRate;
    const int m_channels;
    const qint64 m_capacity;
    std::unique_ptr<float[]> m_samples;
    std::atomic<qint64> m_decoded{0};
    std::atomic<bool> m_complete{false};
};

} // namespace quavolin
