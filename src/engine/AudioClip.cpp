// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioClip.h"

namespace quavolin {

AudioClip::AudioClip(int sampleRate, int channels, qint64 capacityFrames)
    : m_sampleRate(sampleRate), m_channels(channels), m_capacity(capacityFrames),
      // Left uninitialised: only decoded frames are ever read, and touching a long clip's pages
      // here would delay its first sound.
      m_samples(std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(capacityFrames * channels)))
{
}

qint64 AudioClip::frames() const
{
    return isFullyDecoded() ? decodedFrames() : m_capacity;
}

float AudioClip::lengthSeconds() const
{
    return static_cast<float>(static_cast<double>(frames()) / m_sampleRate);
}

void AudioClip::publishDecoded(qint64 totalFrames)
{
    m_decoded.store(qMin(totalFrames, m_capacity), std::memory_order_release);
}

void AudioClip::finishDecoding()
{
    m_complete.store(true, std::memory_order_release);
}

} // namespace quavolin
