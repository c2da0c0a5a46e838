// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioStretchLane.h"

#include "engine/AudioMixer.h"

#include <algorithm>
#include <rubberband/RubberBandStretcher.h>

namespace quavolin {

namespace {

using RubberBand::RubberBandStretcher;

// The lighter engine: a quarter of the other's CPU here, at a sound that serves rehearsal.
constexpr RubberBandStretcher::Options kOptions =
    RubberBandStretcher::OptionProcessRealTime | RubberBandStretcher::OptionEngineFaster;
// A chunk at the slowest speed comes out at about 2.5 times its size, plus what was held back.
constexpr qint64 kReadyFrames = 16384;

} // namespace

// The buffers get their full size here and are reused while playing. m_planes serves both
// directions: input on its way to the stretcher, then output coming back.
AudioStretchLane::AudioStretchLane(int sampleRate)
    : m_stretcher(std::make_unique<RubberBandStretcher>(sampleRate, AudioMixer::kChannels, kOptions)),
      m_input(static_cast<std::size_t>(kChunk * AudioMixer::kChannels)),
      m_planes(AudioMixer::kChannels, std::vector<float>(static_cast<std::size_t>(kReadyFrames))),
      m_ready(static_cast<std::size_t>(kReadyFrames * AudioMixer::kChannels))
{
    // fill() keeps to this limit by clamping each request to kChunk.
    m_stretcher->setMaxProcessSize(kChunk);
}

AudioStretchLane::~AudioStretchLane() = default;

// Drops everything held from the previous position and returns the stretcher's preferred start
// padding in frames, which is left to the caller.
qint64 AudioStretchLane::restart(double speed)
{
    m_speed = speed;
    m_stretcher->reset();
    // Half speed gives a ratio of 2. It is set before the delay and padding are asked for, since
    // both depend on it.
    m_stretcher->setTimeRatio(1 / speed);
    m_discard = static_cast<qint64>(m_stretcher->getStartDelay());
    m_readFrame = m_writeFrame = 0;
    return static_cast<qint64>(m_stretcher->getPreferredStartPad());
}

// Adds to what out already holds, as interleaved stereo, so several sources can share one buffer.
void AudioStretchLane::addTo(float* out, qint64 frames, float gain, float gainStep, Feed& feed)
{
    for (qint64 done = 0; done < frames;) {
        // Leaves at least the frames asked for ready, so count is above 0 and the loop moves on.
        fill(std::min<qint64>(frames - done, kChunk), feed);
        const qint64 count = std::min(frames - done, m_writeFrame - m_readFrame);
        const float* ready = m_ready.data() + m_readFrame * 2;
        for (qint64 i = 0; i < count; ++i) {
            // Counted from the start of the call, so the ramp runs on across passes: gain 0 with
            // step 0.25 gives 0.25, 0.5, 0.75, 1.
            const float at = gain + gainStep * static_cast<float>(done + i + 1);
            out[2 * (done + i)] += at * ready[2 * i];
            out[2 * (done + i) + 1] += at * ready[2 * i + 1];
        }
        m_readFrame += count;
        done += count;
    }
}

void AudioStretchLane::fill(qint64 frames, Feed& feed)
{
    if (m_readFrame == m_writeFrame)
        m_readFrame = m_writeFrame = 0;
    while (m_writeFrame - m_readFrame < frames) {
        // At least one frame is fed even when the stretcher asks for none, so the loop keeps
        // making progress; the upper limit is what m_input holds.
        const auto wanted =
            std::clamp<qint64>(static_cast<qint64>(m_stretcher->getSamplesRequired()), 1, kChunk);
        feed.pull(m_input.data(), wanted);
        for (qint64 i = 0; i < wanted; ++i)
            for (std::size_t c = 0; c < m_planes.size(); ++c)
                m_planes[c][static_cast<std::size_t>(i)] =
                    m_input[static_cast<std::size_t>(i) * m_planes.size() + c];
        const float* planes[AudioMixer::kChannels] = {m_planes[0].data(), m_planes[1].data()};
        // False means more input follows: the lane never marks a last block.
        m_stretcher->process(planes, static_cast<std::size_t>(wanted), false);
        retrieve();
    }
}

void AudioStretchLane::retrieve()
{
    for (int available = m_stretcher->available(); available > 0; available = m_stretcher->available()) {
        // Room is made by moving what is left to the front; it is never more than a chunk's worth.
        if (m_readFrame > 0) {
            std::copy(m_ready.begin() + m_readFrame * 2, m_ready.begin() + m_writeFrame * 2, m_ready.begin());
            m_writeFrame -= m_readFrame;
            m_readFrame = 0;
        }
        // When m_ready is full this is 0, nothing is retrieved, and the loop below ends with the
        // rest still in the stretcher.
        const qint64 room = std::min<qint64>(kReadyFrames - m_writeFrame, available);
        float* planes[AudioMixer::kChannels] = {m_planes[0].data(), m_planes[1].data()};
        const auto got = static_cast<qint64>(m_stretcher->retrieve(planes, static_cast<std::size_t>(room)));
        // The start delay can span several blocks: with 1000 to discard, a block of 600 is dropped
        // whole, and the next loses 400 and keeps 200.
        const qint64 dropped = std::min(got, m_discard);
        m_discard -= dropped;
        for (qint64 i = dropped; i < got; ++i, ++m_writeFrame)
            for (std::size_t c = 0; c < m_planes.size(); ++c)
                m_ready[static_cast<std::size_t>(m_writeFrame * 2) + c] =
                    m_planes[c][static_cast<std::size_t>(i)];
        if (got == 0)
            break;
    }
}

} // namespace quavolin
