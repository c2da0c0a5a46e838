// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioMixer.h"

#include <QtGlobal>
#include <algorithm>

namespace quavolin {

// Sums the voices into one stereo stream and counts the frames rendered. render() and
// resumeHeard() both pass that count to the voices, which places them on the stream's timeline.
AudioMixer::AudioMixer(int sampleRate, AudioStreamClock::Now now) : m_clock(sampleRate, std::move(now))
{
    for (AudioVoice& voice : m_voices)
        voice.prepare(sampleRate);
}

AudioVoice& AudioMixer::acquireVoice()
{
    const auto free = std::find(m_taken.begin(), m_taken.end(), false);
    if (free == m_taken.end())
        qFatal("AudioMixer: more than %d players", kVoices);
    *free = true;
    return m_voices[static_cast<std::size_t>(free - m_taken.begin())];
}

void AudioMixer::releaseVoice(const AudioVoice& voice)
{
    // The index comes from the address, so `voice` must be the very reference acquireVoice()
    // returned.
    m_taken[static_cast<std::size_t>(&voice - m_voices.data())] = false;
}

void AudioMixer::render(float* out, qint64 frames)
{
    const qint64 first = m_rendered.load(std::memory_order_relaxed);
    std::fill_n(out, frames * kChannels, 0.f);
    for (AudioVoice& voice : m_voices)
        voice.mixInto(out, frames, first);
    // Limited only after the sum: two voices at 0.8 make 1.6, which becomes 1.
    std::for_each(out, out + frames * kChannels,
                  [](float& sample) { sample = std::clamp(sample, -1.f, 1.f); });
    m_rendered.store(first + frames, std::memory_order_release);
}

void AudioMixer::resumeHeard(double heardFrame)
{
    const qint64 next = m_rendered.load(std::memory_order_relaxed);
    for (AudioVoice& voice : m_voices)
        voice.resumeHeard(heardFrame, next);
}

} // namespace quavolin
