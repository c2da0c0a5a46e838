// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/OfflineAudio.h"

#include <algorithm>
#include <cmath>

namespace quavolin::test {

// Lets tests run the mixer without a sound device: clips are filled from a formula, and
// OfflineOutput renders them on demand. Each pull() appends to left and right and then moves the
// clock to what the listener hears, so rendering and hearing advance in step on the calling
// thread.
std::shared_ptr<AudioClip> decodedClip(int rate, int channels, qint64 frames,
                                       const std::function<float(qint64, int)>& sample, bool decoded)
{
    auto clip = std::make_shared<AudioClip>(rate, channels, frames);
    for (qint64 i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            clip->writableFrame(i)[c] = sample(i, c);
    // The samples are in the clip by now but stay unpublished, so a test can publish them later in
    // portions.
    if (!decoded)
        return clip;
    clip->publishDecoded(frames);
    clip->finishDecoding();
    return clip;
}

std::shared_ptr<AudioClip> rampClip(int rate, qint64 frames, bool decoded)
{
    return decodedClip(
        rate, 1, frames, [](qint64 i, int) { return static_cast<float>(i + 1) / 20000.f; }, decoded);
}

qint64 rampFrame(float sample)
{
    // Rounding absorbs the float error: 0.05 gives 1000 and so frame 999, which rampClip() filled
    // with 1000 / 20000.
    return std::lround(sample * 20000.f) - 1;
}

void OfflineOutput::pull(qint64 frames)
{
    std::vector<float> block(static_cast<std::size_t>(frames * AudioMixer::kChannels));
    m_mixer.render(block.data(), frames);
    for (qint64 i = 0; i < frames; ++i) {
        left.push_back(block[static_cast<std::size_t>(2 * i)]);
        right.push_back(block[static_cast<std::size_t>(2 * i + 1)]);
    }
    // With 1024 frames rendered and a latency of 256 the listener is at frame 768. Before the
    // latency is filled the position is negative.
    hear(static_cast<double>(m_mixer.renderedFrames() - m_latency));
}

void OfflineOutput::pullInBlocks(qint64 frames, qint64 block)
{
    // The last block may be shorter: 1000 frames in blocks of 256 end with one of 232. `block`
    // must be above zero for the loop to advance.
    for (qint64 done = 0; done < frames; done += block)
        pull(std::min(block, frames - done));
}

void OfflineOutput::hear(double frame) const
{
    const qint64 written = m_mixer.renderedFrames();
    m_mixer.clock().publish(0, std::min(frame, static_cast<double>(written)), false, written);
}

} // namespace quavolin::test
