// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioCrossfade.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quavolin {

// Blends two stretches of stereo samples into one and mixes the result into an output in pieces.
// prepare sizes the buffers and has to come first; begin needs both filled, and writes the blend
// over the outgoing one. addTo then advances m_next through it. m_next equal to m_frames means
// nothing is left, which is also how prepare leaves it, so addTo adds nothing before begin has
// run.
void AudioCrossfade::prepare(int sampleRate)
{
    m_frames = std::max<qint64>(1, std::llround(kSeconds * sampleRate));
    m_next = m_frames;
    m_outgoing.assign(static_cast<std::size_t>(m_frames * 2), 0.f);
    m_incoming.assign(static_cast<std::size_t>(m_frames * 2), 0.f);
}

void AudioCrossfade::begin()
{
    const auto samples = static_cast<std::size_t>(m_frames * 2);
    double cross = 0, outPower = 0, inPower = 0;
    for (std::size_t i = 0; i < samples; ++i) {
        cross += static_cast<double>(m_outgoing[i]) * m_incoming[i];
        outPower += static_cast<double>(m_outgoing[i]) * m_outgoing[i];
        inPower += static_cast<double>(m_incoming[i]) * m_incoming[i];
    }
    // Sides in opposite phase are left at plain equal power: lifting them to full power would
    // boost whatever little is left of their sum.
    const double correlation =
        outPower > 0 && inPower > 0 ? std::clamp(cross / std::sqrt(outPower * inPower), 0.0, 1.0) : 0.0;
    for (qint64 f = 0; f < m_frames; ++f) {
        // Taken at the middle of each frame, so the two fades mirror each other: 4 frames give
        // 0.125, 0.375, 0.625 and 0.875.
        const double x = (static_cast<double>(f) + 0.5) / static_cast<double>(m_frames);
        // Keeps the level even for sides that are alike. Halfway, the cosine and sine are 0.707
        // each, so identical sides would add up to 1.414; a correlation of 1 makes this factor
        // 0.707 and the sum 1. With no correlation it is 1.
        const double norm = 1 / std::sqrt(1 + correlation * std::sin(std::numbers::pi * x));
        const auto fadeOut = static_cast<float>(std::cos(std::numbers::pi / 2 * x) * norm);
        const auto fadeIn = static_cast<float>(std::sin(std::numbers::pi / 2 * x) * norm);
        for (std::size_t c = 0; c < 2; ++c) {
            const auto i = static_cast<std::size_t>(f * 2) + c;
            m_outgoing[i] = fadeOut * m_outgoing[i] + fadeIn * m_incoming[i];
        }
    }
    m_next = 0;
}

qint64 AudioCrossfade::addTo(float* out, qint64 count, float gain, float gainStep)
{
    // Near the end this is less than count, and the returned number tells the caller how many
    // frames were covered.
    const qint64 taken = std::min(count, m_frames - m_next);
    const float* joined = m_outgoing.data() + m_next * 2;
    for (qint64 i = 0; i < taken; ++i, gain += gainStep) {
        out[2 * i] += gain * joined[2 * i];
        out[2 * i + 1] += gain * joined[2 * i + 1];
    }
    m_next += taken;
    return taken;
}

} // namespace quavolin
