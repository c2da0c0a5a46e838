// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "playlisteditor/TrackLibPlaylistEdUISectChoiType.h"

#include <QEasingCurve>

namespace quavolin {

// The tab bar's underline and the row of the two tab panels, moved toward the chosen tab once
// per frame. Positions are fractions of the tab bar's width, so a resized bar needs no new
// measure: the underline spans [0, 0.5] under the first tab and [0.5, 1] under the second,
// and the panel row sits at 0 or -1 bar widths.
class TrackLibraryPlaylistEdTopBarSectChoi
{
public:
    static constexpr int kTabCount = 2;

    // The share of the way left that an edge covers in one frame, eased from 0 to 1 over its
    // duration and held at 1 after it.
    struct LerpCourse
    {
        QEasingCurve easing;
        float duration = 0.f;
        [[nodiscard]] float at(float t) const;
    };

    // Curve 1 leads (the edge on the side the underline travels to, and the panel row), curve
    // 2 follows, so the underline stretches and then catches up.
    LerpCourse targLerpCourseForUITopBarSectChoiUnderLineTrans1{QEasingCurve(QEasingCurve::OutCubic), 0.22f};
    LerpCourse targLerpCourseForUITopBarSectChoiUnderLineTrans2{QEasingCurve(QEasingCurve::InOutQuad), 0.36f};
    // Longer than both curves, so every edge has reached its place when the course ends.
    float targTimeoutTimeForUITopBarSectChoiUnderLineTransLerpCourse = 0.45f;

    // Starts the course toward `tab` (again from time 0 if one runs).
    void Start(TrackLibPlaylistEdUISectChoiType tab);
    // One frame of `dt` seconds; true when anything moved or the course ended.
    bool Step(float dt);

    [[nodiscard]] TrackLibPlaylistEdUISectChoiType target() const { return m_target; }
    [[nodiscard]] bool isLerping() const { return currUITopBarSectChoiUnderLineTransLerpCourseIsLerping; }
    [[nodiscard]] float courseTime() const { return currUITopBarSectChoiUnderLineTransLerpCourseTime; }
    [[nodiscard]] double underlineLeft() const { return m_left; }
    [[nodiscard]] double underlineRight() const { return m_right; }
    [[nodiscard]] double panelRowX() const { return m_panelRowX; }

private:
    float currUITopBarSectChoiUnderLineTransLerpCourseTime = 0.f;
    bool currUITopBarSectChoiUnderLineTransLerpCourseIsLerping = false;
    TrackLibPlaylistEdUISectChoiType m_target = TrackLibPlaylistEdUISectChoiType::Description;
    double m_left = 0.0;
    double m_right = 1.0 / kTabCount;
    double m_panelRowX = 0.0;
};

} // namespace quavolin
