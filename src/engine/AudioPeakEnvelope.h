// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <vector>

namespace quavolin {

// A clip's frames cut into a fixed number of buckets, each holding the lowest and highest sample
// of any channel among its frames. Buckets fill from the start as the clip decodes; those past
// filledBuckets() are empty. With fewer frames than buckets a frame spans several buckets, so a
// short clip still fills the whole strip.
class AudioPeakEnvelope
{
public:
    AudioPeakEnvelope() = default;
    AudioPeakEnvelope(int bucketCount, qint64 frames);

    [[nodiscard]] int bucketCount() const { return static_cast<int>(m_min.size()); }
    // The frame count the buckets divide.
    [[nodiscard]] qint64 frames() const { return m_frames; }
    [[nodiscard]] int filledBuckets() const { return m_filled; }
    [[nodiscard]] bool isComplete() const { return m_complete; }
    [[nodiscard]] float minAt(int bucket) const { return m_min[static_cast<std::size_t>(bucket)]; }
    [[nodiscard]] float maxAt(int bucket) const { return m_max[static_cast<std::size_t>(bucket)]; }

    // The bucket's first frame and one past its last.
    [[nodiscard]] qint64 bucketBegin(int bucket) const;
    [[nodiscard]] qint64 bucketEnd(int bucket) const;
    // How many buckets from the start lie wholly below `decodedFrames`.
    [[nodiscard]] int bucketsCoveredBy(qint64 decodedFrames) const;

    // Computes buckets filledBuckets() .. upTo - 1 from interleaved samples holding at least the
    // frames those buckets cover.
    void fill(const float* samples, int channels, int upTo);
    void markComplete() { m_complete = true; }

private:
    std::vector<float> m_min;
    std::vector<float> m_max;
    qint64 m_frames = 0;
    int m_filled = 0;
    bool m_complete = false;
};

} // namespace quavolin
