// SPDX-License-Identifier: GPL-3.0-or-later
// The stage's size follows the scale factor the layout watcher gives the track play screen's
// canvas after every load: base factor, platform offset and user offset together.
#include "TrackPlayServices.h"
#include "support/CasePrinter.h"

#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "engine/UiCanvas.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using test::PrintTo;

struct ScaleCase
{
    const char* what;
    float platformOffset;
    float userOffset;
    double uiScale;
};

class TrackPlayUiScale : public ::testing::TestWithParam<ScaleCase>
{
protected:
    test::TrackPlayServices s;
    UiCanvas canvas{0.25};
    ResponsiveUIController layout{s.clock, s.tags, s.platform, nullptr};
};

TEST_P(TrackPlayUiScale, FollowsTheFactorTheLayoutWatcherGivesTheScreenAfterItIsMade)
{
    const ScaleCase& c = GetParam();
    StoredAppSettingsRuntimeRep& settings = GlobalStatics::currActStorAppSettRuntRep;
    settings.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = c.platformOffset;
    settings.currUserSpecMainUICanvScalFactOffsTrackPlay = c.userOffset;
    s.tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);

    // The order of a screen change: the screen is made and tagged, then the watcher rescales.
    auto controller = s.makeController();
    s.tags.add(ResponsiveUIController::trackPlayTag(), controller.get());
    QSignalSpy changed(controller.get(), &TrackPlaySysController::uiScaleChanged);
    layout.InitAndBecomeActive();

    EXPECT_DOUBLE_EQ(canvas.scaleFactor(), UiCanvas::kBaseScaleFactor + c.platformOffset + c.userOffset);
    EXPECT_NEAR(controller->uiScale(), c.uiScale, 1e-9);
    EXPECT_EQ(changed.count(), c.uiScale == 1.0 ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Offsets, TrackPlayUiScale,
                         ::testing::Values(ScaleCase{"Standard", 0.f, 0.f, 1.0},
                                           ScaleCase{"DesktopLargest", 0.f, 5.f, 1.5},
                                           ScaleCase{"DesktopSmallest", 0.f, -2.f, 0.8},
                                           // A large device's platform offset counts as much as the user's.
                                           ScaleCase{"LargeDeviceLarger", -2.5f, 1.5f, 0.9},
                                           ScaleCase{"LargeDeviceStandard", -2.5f, 0.f, 0.75},
                                           // Far down, the stage keeps half its full-height size.
                                           ScaleCase{"PhoneHeldAtHalf", -8.f, 1.f, 0.5}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
