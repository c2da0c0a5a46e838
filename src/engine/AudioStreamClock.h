// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioSnapshotRing.h"

#include <QtGlobal>
#include <atomic>
#include <functional>
#include <optional>

namespace quavolin {

// Which frame of the output stream the listener hears. The output publishes it from the audio
// thread together with the monotonic moment it holds for; readers on any thread carry it forward
// to their own moment, never past what was handed to the device.
class AudioStreamClock
{
public:
    using Now = std::function<qint64()>;

    // `now` gives monotonic nanoseconds; tests pass a hand-stepped one.
    explicit AudioStreamClock(int sampleRate, Now now = {});

    [[nodiscard]] int sampleRate() const { return m_sampleRate; }
    [[nodiscard]] qint64 now() const { return m_now(); }

    // Output thread. `advancing` is false while the stream stalls: the frame then stays put.
    void publish(qint64 atNs, double heardFrame, bool advancing, qint64 writtenFrames);
    void noteUnderrun() { m_underruns.fetch_add(1, std::memory_order_relaxed); }
    // Output thread: the frame heard now stays put until the next publish (the output is being
    // replaced).
    void hold(qint64 atNs);
    // Any thread: how much later than the output reports the listener hears it (a device's own
    // delay the system does not know of); may be negative.
    void setExtraDelay(qint64 ns) { m_extraDelayNs.store(ns, std::memory_order_relaxed); }

    // Nothing until the output has published, i.e. while it is still starting.
    [[nodiscard]] std::optional<double> heardFrame() const { return heardFrameAt(now()); }
    [[nodiscard]] std::optional<double> heardFrameAt(qint64 atNs) const;
    [[nodiscard]] qint64 writtenFrames() const;
    // From hand-over to the device until heard, in seconds.
    [[nodiscard]] std::optional<double> latency() const;
    [[nodiscard]] int underrunCount() const { return m_underruns.load(std::memory_order_relaxed); }

private:
    // What the output reports heard at `atNs`, before the extra delay.
    [[nodiscard]] std::optional<double> reportedFrameAt(qint64 atNs) const;

    struct Sample
    {
        qint64 atNs = 0;
        double heardFrame = 0;
        qint64 writtenFrames = 0;
        bool advancing = false;
    };

    const int m_sampleRate;
    const Now m_now;
    AudioSnapshotRing<Sample, 4> m_samples;
    std::atomic<int> m_underruns{0};
    std::atomic<qint64> m_extraDelayNs{0};
};

} // namespace quavolin
