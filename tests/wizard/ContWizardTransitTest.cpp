// SPDX-License-Identifier: GPL-3.0-or-later
// The section transition, frame by frame: out to the left while fading, the panel swap while
// nothing shows, back in from the right; one transition at a time.
#include "wizard/ContWizardSectTransit.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

constexpr float kFrame = 1.f / 60.f;

struct Frame
{
    float x;
    float opacity;
    S shown;
    bool halfway;
    bool running;
};

std::vector<Frame> runToEnd(ContWizardSectTransit& transit)
{
    std::vector<Frame> frames;
    for (int i = 0; i < 600 && transit.isChangingSectChoiMain(); ++i) {
        transit.Step(kFrame);
        frames.push_back({transit.containerX(), transit.containerOpacity(), transit.shownSect(),
                          transit.isChangingSectChoiIsAtHalfway(), transit.isChangingSectChoiMain()});
    }
    return frames;
}

TEST(ContWizardTransit, LeavesFadingSwapsUnseenThenArrivesAndRestsAtZero)
{
    ContWizardSectTransit transit;
    ASSERT_TRUE(transit.Start(S::Init));
    const std::vector<Frame> frames = runToEnd(transit);
    ASSERT_FALSE(frames.empty());
    ASSERT_FALSE(frames.back().running) << "the transition ends";

    std::size_t swap = 0;
    while (swap < frames.size() && frames[swap].shown != S::Init)
        ++swap;
    ASSERT_LT(swap, frames.size());
    ASSERT_GE(swap, 2u);
    for (std::size_t i = 0; i < swap; ++i) {
        EXPECT_EQ(frames[i].shown, S::None) << "frame " << i;
        if (i > 0) {
            EXPECT_LE(frames[i].x, frames[i - 1].x) << "moving left, frame " << i;
            EXPECT_LE(frames[i].opacity, frames[i - 1].opacity) << "fading, frame " << i;
        }
    }
    // The swap comes on the frame after the slide has passed its end, and only then.
    EXPECT_LE(frames[swap - 1].x, ContWizardSectTransit::kLeaveEndPos);
    EXPECT_GT(frames[swap - 2].x, ContWizardSectTransit::kLeaveEndPos);
    EXPECT_EQ(frames[swap].opacity, 0.f) << "nothing shows while the panels swap";
    EXPECT_GT(frames[swap].x, 0.f) << "the new panel starts to the right";
    EXPECT_TRUE(frames[swap].halfway);

    for (std::size_t i = swap + 1; i < frames.size(); ++i) {
        EXPECT_EQ(frames[i].shown, S::Init);
        EXPECT_LE(frames[i].x, frames[i - 1].x) << "coming in from the right, frame " << i;
    }
    const Frame& last = frames.back();
    EXPECT_EQ(last.x, ContWizardSectTransit::kArriveEndPos);
    EXPECT_EQ(last.opacity, 1.f);
    EXPECT_FALSE(last.halfway);
    EXPECT_EQ(transit.currTargContWizardUISectChoiTypeMain(), S::None);
    EXPECT_EQ(transit.currTargContWizardUISectChoiTypeCurrTime(), 0.f);
    EXPECT_LT(frames.size() * kFrame, 1.f) << "quick enough not to stand in the way";
}

TEST(ContWizardTransit, ASecondTransitionStartsFromRest)
{
    ContWizardSectTransit transit;
    transit.Start(S::Init);
    runToEnd(transit);
    ASSERT_TRUE(transit.Start(S::CreaTrackOrSet));
    const std::vector<Frame> frames = runToEnd(transit);
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(frames.front().shown, S::Init) << "the old panel leaves first";
    EXPECT_EQ(frames.back().shown, S::CreaTrackOrSet);
    EXPECT_EQ(frames.back().x, 0.f);
}

// A request is dropped in either phase; the running transition keeps its target.
class ContWizardTransitRequest : public ::testing::TestWithParam<int>
{
};

TEST_P(ContWizardTransitRequest, WhileOneRunsIsDropped)
{
    ContWizardSectTransit transit;
    ASSERT_TRUE(transit.Start(S::CreaTrackBasInf1));
    for (int i = 0; i < GetParam(); ++i)
        transit.Step(kFrame);
    ASSERT_TRUE(transit.isRunning());
    EXPECT_FALSE(transit.Start(S::CreaSetMainInf));
    EXPECT_EQ(transit.currTargContWizardUISectChoiTypeMain(), S::CreaTrackBasInf1);
    runToEnd(transit);
    EXPECT_EQ(transit.shownSect(), S::CreaTrackBasInf1);
}

// At once, in the first phase, and in the second phase.
INSTANTIATE_TEST_SUITE_P(Phases, ContWizardTransitRequest, ::testing::Values(0, 4, 20),
                         [](const auto& info) { return "AfterFrames" + std::to_string(info.param); });

// The designed curves must cross both thresholds, or a transition would never end and
// every later request would be dropped.
TEST(ContWizardTransit, TheCurvesReachTheirThresholdsAndHoldTheirEnds)
{
    ContWizardSectTransit transit;
    const auto& leave = transit.targContWizardUIMainSectContainerTransitCurve1;
    const auto& arrive = transit.targContWizardUIMainSectContainerTransitCurve2;
    EXPECT_EQ(leave.valueAt(0.f), 0.f) << "leaving starts where the panel rests";
    EXPECT_LE(leave.valueAt(leave.duration()), ContWizardSectTransit::kLeaveEndPos);
    EXPECT_LE(arrive.valueAt(arrive.duration()), ContWizardSectTransit::kArriveEndPos);
    EXPECT_EQ(arrive.valueAt(arrive.duration() * 3), arrive.valueAt(arrive.duration()));
    EXPECT_EQ(transit.targContWizardUIMainSectContainerTransitCurve4.valueAt(-1.f), 0.f);
    EXPECT_EQ(transit.targContWizardUIMainSectContainerTransitCurve3.valueAt(10.f), 0.f);
}

} // namespace
