// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioPeakEnvelope.h"

#include <algorithm>

namespace quavolin {

AudioPeakEnvelope::AudioPeakEnvelope(int bucketCount, qint64 frames)
    : m_min(static_cast<std::size_t>(qMax(bucketCount, 0))), m_max(m_min.size()),
      m_frames(qMax<qint64>(frames, 0))
{
}

qint64 AudioPeakEnvelope::bucketBegin(int bucket) const
{
    return m_frames * bucket / bucketCount();
}

qint64 AudioPeakEnvelope::bucketEnd(int bucket) const
{
    return qMin(m_frames, qMax(m_frames * (bucket + 1) / bucketCount(), bucketBegin(bucket) + 1));
}

int AudioPeakEnvelope::bucketsCoveredBy(qint64 decodedFrames) const
{
    if (m_frames == 0)
        return 0;
    if (decodedFrames >= m_frames)
        return bucketCount();
    // The last bucket whose end lies at or below the decoded frames; ends grow with the bucket.
    const int count = bucketCount();
    int covered = static_cast<int>(qMin<qint64>(decodedFrames * count / m_frames, count));
    while (covered > 0 && bucketEnd(covered - 1) > decodedFrames)
        --covered;
    while (covered < count && bucketEnd(covered) <= decodedFrames)
        ++covered;
    return covered;
}

void AudioPeakEnvelope::fill(const float* samples, int channels, int upTo)
{
    if (m_frames == 0)
        return;
    for (; m_filled < qMin(upTo, bucketCount()); ++m_filled) {
        // Interleaved frames lie side by side, so a bucket's channels are one run of samples.
        const float* at = samples + bucketBegin(m_filled) * channels;
        const float* const end = samples + bucketEnd(m_filled) * channels;
        float low = *at, high = *at;
        for (; at != end; ++at) {
            low = std::min(low, *at);
            high = std::max(high, *at);
        }
        m_min[static_cast<std::size_t>(m_filled)] = low;
        m_max[static_cast<std::size_t>(m_filled)] = high;
    }
}

} // namespace quavolin
