// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FramePacing.h"

#include "support/CasePrinter.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

constexpr qint64 kMs = 1'000'000;

// A script of what happens, in order: "show" and "hide" (the window starts hidden), "f<ms>" a
// frame at that time, "t" the timer firing when it is due, "t<ms>" the timer firing at that
// time. Each frame and timer comes back with its time and what the clock did: S stepped,
// A did not and asked for another frame, . did nothing.
struct PacingCase
{
    const char* what;
    qint64 periodMs;
    const char* script;
    const char* expected;
};
using test::PrintTo;

class FramePacingTest : public ::testing::TestWithParam<PacingCase>
{
protected:
    QString run()
    {
        FramePacing pacing(GetParam().periodMs * kMs, 0);
        qint64 now = 0;
        qint64 lastStep = 0;
        QStringList log;
        const auto record = [&](const char* kind, const FramePacing::Call& call) {
            if (call.step) {
                EXPECT_EQ(call.sinceLastStepNs, now - lastStep) << "at " << now / kMs << " ms";
                lastStep = now;
            }
            log << QStringLiteral("%1%2%3")
                       .arg(QLatin1String(kind))
                       .arg(now / kMs)
                       .arg(call.step                 ? 'S'
                            : call.askForAnotherFrame ? 'A'
                                                      : '.');
        };
        for (const QString& token : QString::fromLatin1(GetParam().script).split(' ')) {
            if (token == "show" || token == "hide") {
                pacing.setDrawing(token == "show");
                log << token;
            } else if (token.startsWith('f')) {
                now = token.mid(1).toLongLong() * kMs;
                record("f", pacing.onFrame(now));
            } else {
                now = token.size() > 1 ? token.mid(1).toLongLong() * kMs : std::max(now, pacing.timerDueNs());
                const FramePacing::Call call = pacing.onTimer(now);
                record("t", call);
                if (call.step)
                    pacing.timerStepEnded(now);
            }
        }
        return log.join(' ');
    }
};

TEST_P(FramePacingTest, StepsOncePerShownFrameAndOnTheTimerOtherwise)
{
    EXPECT_EQ(run(), QLatin1String(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FramePacingTest,
    ::testing::Values(
        PacingCase{"HiddenTheTimerKeepsThePace", 10, "t t t f35", "t10S t20S t30S f35."},
        PacingCase{"ShownEveryFrameStepsOnce", 10, "show f10 f20 f30 f36", "show f10S f20S f30S f36S"},
        // An unchanged screen asks for no frames; the steps go on a period and a half apart.
        PacingCase{"ShownButIdleTheTimerStandsIn", 10, "show f10 t t", "show f10S t25S t40S"},
        PacingCase{"ATimerSetBeforeTheLastFrameDoesNotStep", 10, "show f10 f20 t21 t",
                   "show f10S f20S t21. t35S"},
        // The frame after a timer step shows that step, so the window takes over one frame later.
        PacingCase{"AFrameAfterATimerStepShowsItAndAsksForTheNext", 10, "show f10 t f30 f40 f50",
                   "show f10S t25S f30A f40S f50S"},
        PacingCase{"ShownAfterTimerStepsTheFirstFrameShowsTheLast", 10, "t t show f25 f35",
                   "t10S t20S show f25A f35S"},
        // One period after the last frame's step, not after the hiding.
        PacingCase{"HiddenTheTimerGoesOnOnePeriodAfterTheLastFrame", 10, "show f10 f20 hide t t f45",
                   "show f10S f20S hide t30S t40S f45."},
        PacingCase{"HiddenAndShownBetweenTwoFrames", 10, "show f10 hide show f20",
                   "show f10S hide show f20S"},
        // Frames that come steadily slower than the period: the timer waits a frame and a half
        // of theirs, so it never steps between two of them.
        PacingCase{"FramesSlowerThanThePeriodKeepTheirOwnPace", 10, "show f10 f30 t45 f50 f70 t",
                   "show f10S f30S t45. f50S f70S t100S"},
        // Frames far apart come when something changes: the timer stands in after the period.
        PacingCase{"FramesOfAnIdleWindowSetNoPace", 10, "show f10 f100 t", "show f10S f100S t115S"},
        PacingCase{"AfterHidingTheFramesPaceIsNotKnown", 10, "show f10 f30 hide show f60 t",
                   "show f10S f30S hide show f60S t75S"},
        PacingCase{"WithoutAPeriodOnlyTheTimerSteps", 0, "show f10 t t", "show f10. t10S t10S"}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
