// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioClockFilter.h"

#include <algorithm>

namespace quavolin {

// Steadies a stream of offset readings into one held value. The value changes only when keep
// stores a reading in the ring and takes the lower decile anew. Readings far from it are held out
// until enough come in a row; reset then empties the ring and the current reading starts it again.
qint64 AudioClockFilter::add(qint64 offsetNs)
{
    if (m_size > 0 && qAbs(offsetNs - m_offset) > kJumpNs) {
        // One stray reading is jitter; several in a row mean the stream has moved.
        if (++m_offReadings < kJumpReadings)
            return m_offset;
        reset();
    }
    m_offReadings = 0;
    if (m_size < kWarmUp || ++m_sinceKept >= kKeepEvery)
        keep(offsetNs);
    return m_offset;
}

void AudioClockFilter::reset()
{
    m_size = 0;
    m_next = 0;
    m_sinceKept = 0;
    m_offReadings = 0;
}

void AudioClockFilter::keep(qint64 offsetNs)
{
    m_sinceKept = 0;
    m_window[m_next] = offsetNs;
    m_next = (m_next + 1) % kWindow;
    m_size = std::min(m_size + 1, kWindow);
    std::array<qint64, kWindow> sorted = m_window;
    // A full window of 128 gives index 12, the 13th smallest; with fewer than 10 readings it is
    // index 0, the minimum.
    const auto decile = sorted.begin() + static_cast<std::ptrdiff_t>(m_size / 10);
    std::nth_element(sorted.begin(), decile, sorted.begin() + static_cast<std::ptrdiff_t>(m_size));
    m_offset = *decile;
}

} // namespace quavolin
