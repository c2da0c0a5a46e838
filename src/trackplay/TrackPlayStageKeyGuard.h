// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace quavolin {

// The guard of a song-changing key while a track plays: the first press only arms it, a second
// press of the same target within the window or a hold of the first press acts. Auto-repeat is
// never a press. Targets are the caller's numbers; times are seconds of one clock.
class TrackPlayStageKeyGuard
{
public:
    static constexpr double kSecondPressWindow = 2.0;
    static constexpr double kHoldToAct = 0.8;

    enum class Outcome
    {
        // Nothing happens: an auto-repeat.
        Ignore,
        // The first press: the banner asks for a second one.
        Arm,
        Act
    };

    Outcome press(int target, double now, bool isAutoRepeat);
    void release(int target, bool isAutoRepeat);
    // The target whose press has been held long enough, once per press.
    [[nodiscard]] std::optional<int> takeHeld(double now);
    // Armed and still waiting for the second press.
    [[nodiscard]] bool isArmed(double now) const;
    [[nodiscard]] std::optional<int> armedTarget() const { return m_armed; }
    void disarm();

private:
    std::optional<int> m_armed;
    double m_armedAt = 0.0;
    // The arming press is still down.
    bool m_isHeld = false;
};

} // namespace quavolin
