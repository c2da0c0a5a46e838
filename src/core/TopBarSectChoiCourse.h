// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QEasingCurve>

namespace quavolin {

// A section bar's underline and the row of its section panels, moved toward the chosen
// section's position once per frame. Positions are fractions of the bar's width, so a resized
// bar needs no new measure: with n sections the underline spans [p/n, (p+1)/n] under position
// p, and the panel row sits at -p bar widths.
class TopBarSectChoiCourse
{
public:
    // The share of the way left that an edge covers in one frame, eased from 0 to 1 over its
    // duration and held at 1 after it.
    struct LerpCourse
    {
        QEasingCurve easing;
        float duration = 0.f;
        [[nodiscard]] float at(float t) const;
    };

    explicit TopBarSectChoiCourse(int sectionCount);

    // Curve 1 leads (the edge on the side the underline travels to, and the panel row), curve
    // 2 follows, so the underline stretches and then catches up.
    LerpCourse targLerpCourseForUITopBarSectChoiUnderLineTrans1{QEasingCurve(QEasingCurve::OutCubic), 0.22f};
    LerpCourse targLerpCourseForUITopBarSectChoiUnderLineTrans2{QEasingCurve(QEasingCurve::InOutQuad), 0.36f};
    // Longer than both curves, so every edge has reached its place when the course ends.
    float targTimeoutTimeForUITopBarSectChoiUnderLineTransLerpCourse = 0.45f;

    // Starts the course toward `position` (again from time 0 if one runs).
    void Start(int position);
    // One frame of `dt` seconds; true when anything moved or the course ended.
    bool Step(float dt);

    [[nodiscard]] int targetPosition() const { return m_target; }
    [[nodiscard]] bool isLerping() const { return currUITopBarSectChoiUnderLineTransLerpCourseIsLerping; }
    [[nodiscard]] float courseTime() const { return currUITopBarSectChoiUnderLineTransLerpCourseTime; }
    [[nodiscard]] double underlineLeft() const { return m_left; }
    [[nodiscard]] double underlineRight() const { return m_right; }
    [[nodiscard]] double panelRowX() const { return m_panelRowX; }

private:
    int m_sectionCount;
    float currUITopBarSectChoiUnderLineTransLerpCourseTime = 0.f;
    bool currUITopBarSectChoiUnderLineTransLerpCourseIsLerping = false;
    int m_target = 0;
    double m_left = 0.0;
    double m_right;
    double m_panelRowX = 0.0;
};

} // namespace quavolin
