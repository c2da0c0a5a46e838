// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEasingCurve>

namespace quavolin {

// One animation curve of the section transition: a value eased from `from` to `to` over
// `duration` seconds, evaluated at any time of its phase and held at `to` afterwards.
class ContWizardTransitCurve
{
public:
    ContWizardTransitCurve(float from, float to, float duration, QEasingCurve::Type easing)
        : m_from(from), m_to(to), m_duration(duration), m_easing(easing)
    {
    }

    [[nodiscard]] float valueAt(float t) const;
    [[nodiscard]] float duration() const { return m_duration; }

private:
    float m_from;
    float m_to;
    float m_duration;
    QEasingCurve m_easing;
};

} // namespace quavolin
