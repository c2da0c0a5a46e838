// SPDX-License-Identifier: GPL-3.0-or-later
// The tab bar's underline and panel row, stepped frame by frame: the leading edge runs ahead
// so the underline stretches, both edges and the row end exactly under the chosen tab, and the
// course stops at its time-out.
#include "playlisteditor/TrackLibraryPlaylistEdTopBarSectChoi.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Sect = TrackLibPlaylistEdUISectChoiType;
constexpr float kFrame = 1.f / 60.f;

struct Course
{
    double widest = 0.0;
    int frames = 0;
};

Course runTo(TrackLibraryPlaylistEdTopBarSectChoi& bar, Sect tab)
{
    Course c;
    bar.Start(tab);
    while (bar.isLerping() && c.frames < 1000) {
        bar.Step(kFrame);
        c.widest = std::max(c.widest, bar.underlineRight() - bar.underlineLeft());
        ++c.frames;
    }
    return c;
}

TEST(PlaylistEdTopBarSectChoi, TheUnderlineStretchesTowardTheTabAndEndsUnderIt)
{
    TrackLibraryPlaylistEdTopBarSectChoi bar;
    const int timeoutFrames = int(bar.targTimeoutTimeForUITopBarSectChoiUnderLineTransLerpCourse / kFrame);
    for (const Sect tab : {Sect::TrackList, Sect::Description, Sect::TrackList}) {
        const Course c = runTo(bar, tab);
        const double left = tab == Sect::TrackList ? 0.5 : 0.0;
        EXPECT_DOUBLE_EQ(bar.underlineLeft(), left);
        EXPECT_DOUBLE_EQ(bar.underlineRight(), left + 0.5);
        EXPECT_DOUBLE_EQ(bar.panelRowX(), tab == Sect::TrackList ? -1.0 : 0.0);
        EXPECT_GT(c.widest, 0.6) << "the leading edge runs ahead, either way";
        EXPECT_NEAR(c.frames, timeoutFrames + 1, 1);
        EXPECT_FLOAT_EQ(bar.courseTime(), 0.f);
    }
}

TEST(PlaylistEdTopBarSectChoi, AChangeHalfWayTurnsBackFromWhereItIs)
{
    TrackLibraryPlaylistEdTopBarSectChoi bar;
    bar.Start(Sect::TrackList);
    for (int i = 0; i < 6; ++i)
        bar.Step(kFrame);
    const double rowHalfWay = bar.panelRowX();
    ASSERT_LT(rowHalfWay, 0.0);
    ASSERT_GT(rowHalfWay, -1.0);
    bar.Start(Sect::Description);
    bar.Step(kFrame);
    EXPECT_GE(bar.panelRowX(), rowHalfWay) << "no jump to the far tab";
    runTo(bar, Sect::Description);
    EXPECT_DOUBLE_EQ(bar.underlineLeft(), 0.0);
    EXPECT_DOUBLE_EQ(bar.panelRowX(), 0.0);
}

} // namespace
