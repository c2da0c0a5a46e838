// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioStreamClock.h"

#include <chrono>

namespace quavolin {

namespace {

// Estimates which output frame is heard at a given moment from the latest published sample.
// Readers carry an advancing sample forward by the elapsed time, cap it at the frames written,
// then subtract the extra delay. Publishing and reading must use the same time source, which is
// this steady clock unless the constructor is given another.
qint64 steadyNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

AudioStreamClock::AudioStreamClock(int sampleRate, Now now)
    : m_sampleRate(sampleRate), m_now(now ? std::move(now) : Now(steadyNs))
{
}

void AudioStreamClock::publish(qint64 atNs, double heardFrame, bool advancing, qint64 writtenFrames)
{
    m_samples.push({atNs, heardFrame, writtenFrames, advancing});
}

void AudioStreamClock::hold(qint64 atNs)
{
    // Stores the reported frame, not the heard one, because heardFrameAt() would otherwise
    // subtract the extra delay a second time.
    if (const auto frame = reportedFrameAt(atNs))
        m_samples.push({atNs, *frame, writtenFrames(), false});
}

std::optional<double> AudioStreamClock::heardFrameAt(qint64 atNs) const
{
    const auto frame = reportedFrameAt(atNs);
    if (!frame)
        return std::nullopt;
    // At 48000 Hz, an extra delay of 20 ms takes off 960 frames.
    return *frame - static_cast<double>(m_extraDelayNs.load(std::memory_order_relaxed)) * m_sampleRate / 1e9;
}

std::optional<double> AudioStreamClock::reportedFrameAt(qint64 atNs) const
{
    const auto sample = m_samples.latest();
    if (!sample)
        return std::nullopt;
    double frame = sample->heardFrame;
    if (sample->advancing)
        frame += static_cast<double>(atNs - sample->atNs) * m_sampleRate / 1e9;
    // From frame 1000 at 48000 Hz, 10 ms later gives 1480, but with 1200 written the answer is
    // 1200.
    return qMin(frame, static_cast<double>(sample->writtenFrames));
}

qint64 AudioStreamClock::writtenFrames() const
{
    const auto sample = m_samples.latest();
    return sample ? sample->writtenFrames : 0;
}

std::optional<double> AudioStreamClock::latency() const
{
    const auto heard = heardFrame();
    if (!heard)
        return std::nullopt;
    return (static_cast<double>(writtenFrames()) - *heard) / m_sampleRate;
}

} // namespace quavolin
