// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FramePacing.h"

#include <algorithm>

namespace quavolin {

// Decides from the times passed in whether a frame or a timer call makes the next step. Both step
// through stepAt(), so elapsed time runs from the last step of either kind. After a timer step,
// timerStepEnded() must move the deadline before timerDueNs() is read again.
FramePacing::FramePacing(qint64 periodNs, qint64 startNs)
    : m_periodNs(std::max<qint64>(periodNs, 0)), m_lastStepNs(startNs), m_nextTimerNs(startNs + m_periodNs)
{
}

void FramePacing::setDrawing(bool drawing)
{
    if (drawing == m_drawing)
        return;
    m_drawing = drawing;
    // Forgotten so that a pause in drawing is not measured as a frame interval.
    m_lastFrameNs = m_frameIntervalNs = 0;
    // The timer takes over one period after the last step, whoever made it: no gap, no rush.
    if (!drawing)
        m_nextTimerNs = m_lastStepNs + m_periodNs;
}

FramePacing::Call FramePacing::onFrame(qint64 nowNs)
{
    if (!followsFrames())
        return {};
    m_frameIntervalNs = m_lastFrameNs > 0 ? nowNs - m_lastFrameNs : 0;
    m_lastFrameNs = nowNs;
    if (m_stepNotYetShown) {
        m_stepNotYetShown = false;
        return {.askForAnotherFrame = true};
    }
    return stepAt(nowNs, true);
}

FramePacing::Call FramePacing::onTimer(qint64 nowNs)
{
    // A frame may have stepped since the timer was set.
    if (nowNs < timerDueNs())
        return {};
    return stepAt(nowNs, false);
}

void FramePacing::timerStepEnded(qint64 afterNs)
{
    // With a period of 16 and a deadline of 100, ending at 103 gives 116, ending at 150 gives 150.
    m_nextTimerNs = std::max(m_nextTimerNs + m_periodNs, afterNs);
}

qint64 FramePacing::timerDueNs() const
{
    return followsFrames() ? m_lastStepNs + framePaceNs() * 3 / 2 : m_nextTimerNs;
}

qint64 FramePacing::framePaceNs() const
{
    // With a period of 16, an interval of 20 gives 20, 10 gives 16, and 100, past the limit of 64,
    // gives 16.
    const bool steady = m_frameIntervalNs > 0 && m_frameIntervalNs <= m_periodNs * kSlowestPaceInPeriods;
    return steady ? std::max(m_frameIntervalNs, m_periodNs) : m_periodNs;
}

FramePacing::Call FramePacing::stepAt(qint64 nowNs, bool shownByThisFrame)
{
    const Call call{.step = true, .sinceLastStepNs = nowNs - m_lastStepNs};
    m_lastStepNs = nowNs;
    m_stepNotYetShown = !shownByThisFrame;
    return call;
}

} // namespace quavolin
