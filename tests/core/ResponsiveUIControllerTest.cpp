// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ConfigurablePlatform.h"

#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"

#include <gtest/gtest.h>

using namespace quavolin;
using E = RespUIContEventType;

namespace {

// Steps a layout watcher through frames and records what it tells the screens. Canvases and
// receivers are registered under tags; showScreen() sizes and registers the main canvas, then
// activates the controller, and each clock step lets it compare size or orientation with what it
// last saw. UninitRespUICont() stands for leaving a screen, after which showScreen() activates it
// again.
class Receiver : public QObject, public RespUIContChanDirReceiver
{
public:
    QList<E> events;
    void RespUIContChanDir(E event) override { events << event; }
};

class Responsive : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The settings are global and outlive a fixture, so offsets set by one test would
        // otherwise carry over into the next.
        GlobalStatics::currActStorAppSettRuntRep = {};
        tags.add("CurrActTrackLibSysCont", &screen);
        ui.targTagNameStringsToInfOfChange = {"CurrActTrackLibSysCont", "CurrActTrackPlaySysCont"};
    }
    void showScreen(double scale = UiCanvas::kBaseScaleFactor)
    {
        canvas.setScaleFactor(scale);
        canvas.setPixelWidth(1280);
        canvas.setPixelHeight(720);
        tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);
        ui.InitAndBecomeActive();
    }

    FrameClock clock;
    Tags tags;
    ConfigurablePlatform platform;
    UiCanvas overlay{0.25};
    UiCanvas canvas{0.25};
    Receiver screen;
    ResponsiveUIController ui{clock, tags, platform, &overlay};
};

TEST_F(Responsive, ScaleFactorsFromTheBaseAndTheOffsets)
{
    auto& s = GlobalStatics::currActStorAppSettRuntRep;
    s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = -4.5f;
    s.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = -8.0f;
    s.currUserSpecMainUICanvScalFactOffsGen = 0.5f;
    s.currUserSpecMainUICanvScalFactOffsTrackPlay = 1.0f;
    showScreen(10.0);
    // Base 10.0 plus the general offsets: 10.0 - 4.5 + 0.5 = 6.0, applied to the main canvas and
    // the overlay alike.
    EXPECT_DOUBLE_EQ(canvas.scaleFactor(), 6.0);
    EXPECT_DOUBLE_EQ(overlay.scaleFactor(), 6.0);

    // The base is recorded once per process, whatever the canvas holds later; the track play
    // screen has its own offsets.
    ui.UninitRespUICont();
    Receiver player;
    tags.add(ResponsiveUIController::trackPlayTag(), &player);
    showScreen(7.0);
    // The registered track play tag selects the other pair of offsets: 10.0 - 8.0 + 1.0 = 3.0. The
    // canvas came in at 7.0, yet the base stays 10.0, and the overlay keeps its 6.0.
    EXPECT_DOUBLE_EQ(canvas.scaleFactor(), 3.0);
    EXPECT_DOUBLE_EQ(overlay.scaleFactor(), 6.0);
    EXPECT_DOUBLE_EQ(ui.calcBaseMainUICanvScalFact(), 10.0);
    EXPECT_GE(canvas.unit(), UiCanvas::kMinPixelsPerUnit) << "a tiny factor still leaves usable units";
}

TEST_F(Responsive, SizeChangesAreToldOnceEachAndOnceMoreAfterAChangeOfScreen)
{
    showScreen();
    clock.step(0.016f);
    EXPECT_EQ(screen.events, QList<E>{E::TargMainUICanvasSizeChange}) << "told once on activation";
    clock.step(0.016f);
    // Width and height both change before the next step, so they count as one change: one event on
    // activation plus this one makes two.
    canvas.setPixelWidth(720);
    canvas.setPixelHeight(1280);
    clock.step(0.016f);
    clock.step(0.016f);
    EXPECT_EQ(screen.events.size(), 2);

    ui.UninitRespUICont();
    canvas.setPixelWidth(800);
    clock.step(0.016f);
    EXPECT_EQ(screen.events.size(), 2) << "switched off during a change of screen";
    showScreen();
    clock.step(0.016f);
    EXPECT_EQ(screen.events.size(), 3);
}

TEST_F(Responsive, OrientationChangesAreToldWithTheNewOrientation)
{
    ui.targRespUIContInformCondType = RespUIContInformCondType::OnlyScrOrientChange;
    platform.orientation = ScreenOrientation::Portrait;
    showScreen();
    clock.step(0.016f);
    platform.orientation = ScreenOrientation::LandscapeRight;
    clock.step(0.016f);
    clock.step(0.016f);
    platform.orientation = ScreenOrientation::PortraitUpsideDown;
    clock.step(0.016f);
    EXPECT_EQ(screen.events, QList<E>({E::ScrOrientChanToPortraitStd, E::ScrOrientChanToLandscapeRight,
                                       E::ScrOrientChanToPortraitUpsideDown}));

    // After a change of screen the orientation is told once more, then only its changes.
    screen.events.clear();
    ui.UninitRespUICont();
    // Turned while the watcher is off, so nothing is told until the first step after activation.
    // The second step finds no difference and adds no event.
    platform.orientation = ScreenOrientation::LandscapeLeft;
    showScreen();
    clock.step(0.016f);
    clock.step(0.016f);
    EXPECT_EQ(screen.events, QList<E>{E::ScrOrientChanToLandscapeLeft});
}

TEST_F(Responsive, WithoutInformingOnActivationOnlyChangesAreTold)
{
    ui.shouldInfAllOnInit = false;
    showScreen();
    // This step has to pass without an event even though the watcher was just activated. The later
    // change of height from 720 to 700 is then the first thing told.
    clock.step(0.016f);
    EXPECT_TRUE(screen.events.isEmpty());
    canvas.setPixelHeight(700);
    clock.step(0.016f);
    EXPECT_EQ(screen.events, QList<E>{E::TargMainUICanvasSizeChange});
}

} // namespace
