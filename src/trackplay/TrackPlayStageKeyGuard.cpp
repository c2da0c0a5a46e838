// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayStageKeyGuard.h"

namespace quavolin {

TrackPlayStageKeyGuard::Outcome TrackPlayStageKeyGuard::press(int target, double now, bool isAutoRepeat)
{
    // A held pedal repeats: were a repeat a second press, one long press would change the song.
    if (isAutoRepeat)
        return Outcome::Ignore;
    if (m_armed == target && isArmed(now)) {
        disarm();
        return Outcome::Act;
    }
    m_armed = target;
    m_armedAt = now;
    m_isHeld = true;
    return Outcome::Arm;
}

void TrackPlayStageKeyGuard::release(int target, bool isAutoRepeat)
{
    if (!isAutoRepeat && m_armed == target)
        m_isHeld = false;
}

std::optional<int> TrackPlayStageKeyGuard::takeHeld(double now)
{
    if (!m_armed || !m_isHeld || now - m_armedAt < kHoldToAct)
        return std::nullopt;
    const int target = *m_armed;
    disarm();
    return target;
}

bool TrackPlayStageKeyGuard::isArmed(double now) const
{
    return m_armed && now - m_armedAt <= kSecondPressWindow;
}

void TrackPlayStageKeyGuard::disarm()
{
    m_armed.reset();
    m_isHeld = false;
}

} // namespace quavolin
