// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TopBarSectChoiCourse.h"

#include <algorithm>

namespace quavolin {

namespace {

double lerp(double from, double to, double fraction)
{
    return from + (to - from) * fraction;
}

} // namespace

float TopBarSectChoiCourse::LerpCourse::at(float t) const
{
    const float progress = duration > 0.f ? std::clamp(t / duration, 0.f, 1.f) : 1.f;
    return float(easing.valueForProgress(progress));
}

TopBarSectChoiCourse::TopBarSectChoiCourse(int sectionCount)
    : m_sectionCount(std::max(sectionCount, 1)), m_right(1.0 / m_sectionCount)
{
}

void TopBarSectChoiCourse::Start(int position)
{
    m_target = std::clamp(position, 0, m_sectionCount - 1);
    currUITopBarSectChoiUnderLineTransLerpCourseTime = 0.f;
    currUITopBarSectChoiUnderLineTransLerpCourseIsLerping = true;
}

bool TopBarSectChoiCourse::Step(float dt)
{
    if (!currUITopBarSectChoiUnderLineTransLerpCourseIsLerping)
        return false;
    float& t = currUITopBarSectChoiUnderLineTransLerpCourseTime;
    const double w = 1.0 / m_sectionCount;
    const double targetLeft = m_target * w;
    const double targetRight = targetLeft + w;
    if (t >= targTimeoutTimeForUITopBarSectChoiUnderLineTransLerpCourse) {
        currUITopBarSectChoiUnderLineTransLerpCourseIsLerping = false;
        t = 0.f;
        // Curves that end early have put everything in place; late ones must not leave a gap.
        m_left = targetLeft;
        m_right = targetRight;
        m_panelRowX = -m_target;
        return true;
    }
    const double lead = targLerpCourseForUITopBarSectChoiUnderLineTrans1.at(t);
    const double follow = targLerpCourseForUITopBarSectChoiUnderLineTrans2.at(t);
    // Travelling right the right edge leads; once the left edge is past the target, it does.
    const bool towardRight = m_left <= targetLeft;
    m_right = lerp(m_right, targetRight, towardRight ? lead : follow);
    m_left = lerp(m_left, targetLeft, towardRight ? follow : lead);
    m_panelRowX = lerp(m_panelRowX, -m_target, lead);
    t += dt;
    return true;
}

} // namespace quavolin
