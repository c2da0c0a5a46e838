// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace quavolin {

// When the real-time frame clock steps. While frames reach a display each one steps the clock
// just before it takes in the scene, so what a step changes is in that very frame; otherwise a
// timer keeps the target pace. A window draws only when something has changed, so while it draws
// the timer still steps once no frame has come for a frame and a half (an idle screen, a
// compositor that holds frames back) and cues never stop with the drawing. A frame there is the
// frames' own pace while they come steadily, even slower than the target (a display or a
// renderer that cannot keep up), so that the timer does not step between two of them; otherwise
// it is the target period. Every frame shows exactly one step: one that follows a timer step
// shows that step and asks for the next frame, which steps again. Times are nanoseconds since
// one origin.
class FramePacing
{
public:
    struct Call
    {
        bool step = false;
        // The real time since the previous step, whoever made it.
        qint64 sinceLastStepNs = 0;
        bool askForAnotherFrame = false;
    };

    FramePacing() = default;
    // periodNs <= 0: the timer steps as often as the event loop allows and frames never do.
    FramePacing(qint64 periodNs, qint64 startNs);

    void setDrawing(bool drawing);
    [[nodiscard]] bool followsFrames() const { return m_drawing && m_periodNs > 0; }

    [[nodiscard]] Call onFrame(qint64 nowNs);
    [[nodiscard]] Call onTimer(qint64 nowNs);
    // After a timer step that ended at `afterNs`: the next one keeps the pace from its deadline,
    // so rounding does not add up, and after a stall it does not rush to catch up.
    void timerStepEnded(qint64 afterNs);
    // When the timer should fire next.
    [[nodiscard]] qint64 timerDueNs() const;

    // Frames further apart than this many periods come when something changes, not at a pace.
    static constexpr int kSlowestPaceInPeriods = 4;

private:
    Call stepAt(qint64 nowNs, bool shownByThisFrame);
    [[nodiscard]] qint64 framePaceNs() const;

    qint64 m_periodNs = 0;
    bool m_drawing = false;
    qint64 m_lastStepNs = 0;
    // The last frame, and the time from the one before it; 0 when not known since drawing began.
    qint64 m_lastFrameNs = 0;
    qint64 m_frameIntervalNs = 0;
    qint64 m_nextTimerNs = 0; // the timer's deadline while frames do not count
    bool m_stepNotYetShown = false;
};

} // namespace quavolin
