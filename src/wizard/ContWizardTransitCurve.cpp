// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardTransitCurve.h"

#include <algorithm>

namespace quavolin {

// Interpolates by eased progress clamped to 0..1; a duration of zero or less counts as already
// finished.
float ContWizardTransitCurve::valueAt(float t) const
{
    const float progress = m_duration > 0.f ? std::clamp(t / m_duration, 0.f, 1.f) : 1.f;
    return m_from + (m_to - m_from) * float(m_easing.valueForProgress(progress));
}

} // namespace quavolin
