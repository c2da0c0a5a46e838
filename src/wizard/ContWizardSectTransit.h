// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "wizard/ContWizardTransitCurve.h"
#include "wizard/ContWizardUISectChoiType.h"

#include <QEasingCurve>

namespace quavolin {

// The move from one section to the next, stepped once per frame: the section container
// slides out to the left while it fades, the panels swap while it is invisible, and it
// slides in from the right while it comes back. One transition at a time.
class ContWizardSectTransit
{
public:
    // Leaving ends on the first frame after the container has reached this position, arriving
    // on the first frame after it is back at its rest; both in layout units.
    static constexpr float kLeaveEndPos = -4.f;
    static constexpr float kArriveEndPos = 0.f;

    // Curve 1 and 3 move and fade the leaving panel, 2 and 4 the arriving one. The leaving
    // slide overshoots the end position so that it crosses it while still gaining speed.
    ContWizardTransitCurve targContWizardUIMainSectContainerTransitCurve1{0.f, -12.f, 0.24f,
                                                                          QEasingCurve::InCubic};
    ContWizardTransitCurve targContWizardUIMainSectContainerTransitCurve2{12.f, 0.f, 0.30f,
                                                                          QEasingCurve::OutCubic};
    ContWizardTransitCurve targContWizardUIMainSectContainerTransitCurve3{1.f, 0.f, 0.16f,
                                                                          QEasingCurve::OutQuad};
    ContWizardTransitCurve targContWizardUIMainSectContainerTransitCurve4{0.f, 1.f, 0.30f,
                                                                          QEasingCurve::OutQuad};

    // Starts a transition to `target`; a request while one runs is dropped (false).
    bool Start(ContWizardUISectChoiType target);
    // One frame of `dt` seconds. True when the container moved, faded or swapped its panel.
    bool Step(float dt);

    [[nodiscard]] bool isChangingSectChoiMain() const { return m_isChangingSectChoiMain; }
    [[nodiscard]] bool isChangingSectChoiIsAtHalfway() const { return m_isChangingSectChoiIsAtHalfway; }
    [[nodiscard]] bool isRunning() const
    {
        return m_isChangingSectChoiMain || m_isChangingSectChoiIsAtHalfway;
    }
    [[nodiscard]] ContWizardUISectChoiType currTargContWizardUISectChoiTypeMain() const { return m_target; }
    [[nodiscard]] float currTargContWizardUISectChoiTypeCurrTime() const { return m_time; }
    // The panel shown; None until the first transition has swapped one in.
    [[nodiscard]] ContWizardUISectChoiType shownSect() const { return m_shown; }
    [[nodiscard]] float containerX() const { return m_x; }
    [[nodiscard]] float containerOpacity() const { return m_opacity; }

private:
    void stepLeaving(float dt);
    void stepArriving(float dt);

    bool m_isChangingSectChoiMain = false;
    bool m_isChangingSectChoiIsAtHalfway = false;
    ContWizardUISectChoiType m_target = ContWizardUISectChoiType::None;
    ContWizardUISectChoiType m_shown = ContWizardUISectChoiType::None;
    float m_time = 0.f;
    float m_x = 0.f;
    float m_opacity = 1.f;
};

} // namespace quavolin
