// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

namespace quavolin {

// A device's played-time counter, read on each tick, jitters by a few milliseconds against the
// monotonic clock, while the offset between the two holds still as long as the stream flows.
// This keeps the median offset of the last few seconds, and starts over once the offset has
// moved for good (the stream stalled or the device changed pace).
class AudioClockFilter
{
public:
    // A reading of monotonic time minus played time, in nanoseconds; returns the smoothed offset.
    qint64 add(qint64 offsetNs);
    void reset();

private:
    static constexpr std::size_t kWindow = 128;
    // After the first readings only every few are kept, so the window spans about 5 s of ticks.
    static constexpr std::size_t kWarmUp = 16;
    static constexpr int kKeepEvery = 8;
    static constexpr qint64 kJumpNs = 15'000'000;
    static constexpr int kJumpReadings = 3;

    void keep(qint64 offsetNs);

    std::array<qint64, kWindow> m_window{};
    std::size_t m_size = 0;
    std::size_t m_next = 0;
    int m_sinceKept = 0;
    int m_offReadings = 0;
    qint64 m_median = 0;
};

} // namespace quavolin
