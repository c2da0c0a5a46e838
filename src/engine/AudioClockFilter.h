// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>
#include <array>

namespace quavolin {

// The offset between the monotonic clock and a device's played-time counter holds still while the
// stream flows, but the counter read on each tick lags by up to 10 ms now and then: Qt holds it
// back to keep it monotonic and corrects it in steps. So the offset taken is near the low end of
// the last 20 seconds' readings (the lower decile, which a brief stray reading cannot move; a
// sound card drifting from the system clock by 100 ppm costs it at most 2 ms), and it starts over
// once the readings have moved away for good (a stall, a new pace).
class AudioClockFilter
{
public:
    // A reading of monotonic time minus played time, in nanoseconds; returns the offset to use.
    qint64 add(qint64 offsetNs);
    void reset();

private:
    static constexpr std::size_t kWindow = 128;
    // After the first readings only every few are kept, so the window spans about 20 s of ticks.
    static constexpr std::size_t kWarmUp = 16;
    static constexpr int kKeepEvery = 32;
    static constexpr qint64 kJumpNs = 20'000'000;
    static constexpr int kJumpReadings = 5;

    void keep(qint64 offsetNs);

    std::array<qint64, kWindow> m_window{};
    std::size_t m_size = 0;
    std::size_t m_next = 0;
    int m_sinceKept = 0;
    int m_offReadings = 0;
    qint64 m_offset = 0;
};

} // namespace quavolin
