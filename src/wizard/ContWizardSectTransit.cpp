// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardSectTransit.h"

namespace quavolin {

// Runs a section change in two phases, one Step per frame. Start only records the target and
// rewinds the time; Step then calls stepLeaving until the container is far enough left, and
// stepArriving until it is back.
bool ContWizardSectTransit::Start(ContWizardUISectChoiType target)
{
    if (isRunning())
        return false;
    m_isChangingSectChoiMain = true;
    m_isChangingSectChoiIsAtHalfway = false;
    m_target = target;
    m_time = 0.f;
    return true;
}

bool ContWizardSectTransit::Step(float dt)
{
    if (!m_isChangingSectChoiMain)
        return false;
    if (m_isChangingSectChoiIsAtHalfway)
        stepArriving(dt);
    else
        stepLeaving(dt);
    return true;
}

// Each phase tests the position the previous frame left, so it ends on the frame after its
// curve has crossed the threshold.
void ContWizardSectTransit::stepLeaving(float dt)
{
    // From rest at 0 the slide begins, as 0 > -4. If a frame leaves x at -5, the next one swaps
    // the panel.
    if (m_x > kLeaveEndPos) {
        m_x = targContWizardUIMainSectContainerTransitCurve1.valueAt(m_time);
        m_opacity = targContWizardUIMainSectContainerTransitCurve3.valueAt(m_time);
        m_time += dt;
        return;
    }
    m_opacity = 0.f;
    m_time = 0.f;
    // Must start right of kArriveEndPos (12 against 0), or stepArriving would end without sliding.
    m_x = targContWizardUIMainSectContainerTransitCurve2.valueAt(0.f);
    m_shown = m_target;
    m_isChangingSectChoiIsAtHalfway = true;
}

void ContWizardSectTransit::stepArriving(float dt)
{
    if (m_x > kArriveEndPos) {
        m_x = targContWizardUIMainSectContainerTransitCurve2.valueAt(m_time);
        m_opacity = targContWizardUIMainSectContainerTransitCurve4.valueAt(m_time);
        m_time += dt;
        return;
    }
    m_opacity = 1.f;
    m_isChangingSectChoiMain = false;
    m_isChangingSectChoiIsAtHalfway = false;
    m_target = ContWizardUISectChoiType::None;
    m_time = 0.f;
}

} // namespace quavolin
