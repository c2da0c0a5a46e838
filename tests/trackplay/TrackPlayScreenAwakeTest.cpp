// SPDX-License-Identifier: GPL-3.0-or-later
// The screen kept awake through the real scene host and navigation, over a private session bus
// with a fake screen saver: one inhibit from entering the track player, through every track of
// a setlist, to whichever way out, and none on the other screens.
#include "TrackPlayServices.h"
#include "core/ShownScreens.h"
#include "support/FakeScreenSaverService.h"
#include "support/PrivateSessionBus.h"

#include "engine/FileHelpers.h"
#include "trackplay/TrackPlayScene.h"

#include <QDeadlineTimer>
#include <gtest/gtest.h>

using namespace quavolin;
using S = ScreenSaverInhibitor::Service;

namespace {

// Seconds of audio in each track, and also the time playOut sets the player to, so a single frame
// is enough to reach the end of a track.
constexpr float kLength = 2.f;

// LoadFailure also changes the setup: it spoils the first track before the player is entered,
// while the other two differ only in how the player is left.
enum class WayOut
{
    Back,
    EndOfSetlist,
    LoadFailure
};

// GoogleTest finds this by argument-dependent lookup to name the parameter in its messages, so it
// has to stay in the namespace of WayOut.
void PrintTo(WayOut w, std::ostream* os)
{
    *os << (w == WayOut::Back ? "Back" : w == WayOut::EndOfSetlist ? "EndOfSetlist" : "LoadFailure");
}

class TrackPlayScreenAwake : public ::testing::TestWithParam<WayOut>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(bus.isUp()) << "dbus-daemon did not start";
        ASSERT_TRUE(fake.isRegistered());
        // The inhibitor is in place before the first scene loads, so the library is already
        // watched when the test asks what was told.
        s.platform.screenSaver = &inhibitor;
        shown.screens.define(SceneNames::trackPlay(), TrackPlayScene::definition(s.clock, s.tags));
        shown.screens.setNotAvailablePage(
            QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Shell/common/NotAvailablePage.qml")));
        shown.nav.LoadInitScene(true);
        ASSERT_TRUE(shown.settle());
    }
    // The inhibitor is declared after the services and so is destroyed before them; without this
    // the platform would be left holding a dangling pointer.
    void TearDown() override { s.platform.screenSaver = nullptr; }

    // What the screen saver was told, once the calls under way have come in.
    QStringList told(qsizetype count)
    {
        // Bus calls arrive in real time, not on the stepped clock, hence a real deadline of five
        // seconds. The condition that is never true makes each stepUntil run out its limit.
        QDeadlineTimer deadline(5000);
        while (fake.calls.size() < count && !deadline.hasExpired())
            s.stepUntil([] { return false; }, 0.01);
        // A further wait even when enough calls are in, so that one too many shows up: a second
        // inhibit after a change of track would make told(1) return two entries. With a count of 0
        // this is the only wait.
        s.stepUntil([] { return false; }, 0.1);
        return fake.calls;
    }
    TrackPlaySysController* playSetlist(const QStringList& paths)
    {
        // The directive says what the next scene change is to play, so it comes before
        // ChangeScene; the 0 starts the setlist at its first track.
        shown.nav.SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::TrackPlayPlayPlaylist,
                                              s.writePlaylist(QStringLiteral("Friday"), paths), 0);
        shown.nav.ChangeScene(SceneChangeContSceneAlias::TrackPlay);
        EXPECT_TRUE(shown.settle());
        return player();
    }
    [[nodiscard]] TrackPlaySysController* player() const
    {
        return shown.controller<TrackPlaySysController>(SceneNames::trackPlay());
    }
    // Plays the track shown now to its end.
    void playOut()
    {
        // Fetched anew for each track, as a controller kept from before a scene change may no
        // longer be the one shown.
        TrackPlaySysController* c = player();
        ASSERT_NE(c, nullptr);
        ASSERT_TRUE(s.stepUntil([c] { return c->isInitialized(); }));
        c->TrigInitTrackPlay();
        s.playFrame(kLength);
        ASSERT_TRUE(c->isEndOfTrackPopupActive());
    }

    test::PrivateSessionBus bus;
    QDBusConnection services = bus.connect(QStringLiteral("services"));
    test::FakeScreenSaverService fake{services, S::ScreenSaver};
    test::TrackPlayServices s;
    // A second connection to the same private bus, so the calls really travel over the bus to the
    // fake service.
    ScreenSaverInhibitor inhibitor{bus.connect(QStringLiteral("app")), QStringLiteral("Quavolin")};
    UiCanvas canvas{0.25};
    ResponsiveUIController layout{s.clock, s.tags, s.platform, &canvas};
    test::ShownScreens shown{s, layout, canvas, {1280, 720}};
};

TEST_P(TrackPlayScreenAwake, OneInhibitFromEnteringToEveryWayOutAndNoneElsewhere)
{
    EXPECT_EQ(told(0), QStringList()) << "the library keeps nothing awake";
    QStringList paths;
    for (const char* name : {"One", "Two", "Three"})
        paths << s.writeTrack(QString::fromLatin1(name), TrackPlayConfig{}, kLength);
    if (GetParam() == WayOut::LoadFailure) {
        // Only the audio is overwritten; the configuration beside it stays valid, so the setlist
        // can still be built and the failure comes when the audio is loaded.
        ASSERT_TRUE(files::writeWholeFile(paths[0], "not audio at all"));
    }
    playSetlist(paths);
    // After a failed load the release may already have followed the inhibit by now, so that case
    // is judged only by the full list at the end.
    if (GetParam() != WayOut::LoadFailure) {
        EXPECT_EQ(told(1), QStringList{"Inhibit"});
    }
    switch (GetParam()) {
    case WayOut::Back:
        ASSERT_NE(player(), nullptr);
        player()->TopBarGoBack();
        break;
    case WayOut::EndOfSetlist:
        // Two steps forward, from track 0 to 1 and from 1 to 2; the third track is played out
        // after the loop and left for the library.
        for (int track = 0; track < 2; ++track) {
            ASSERT_NO_FATAL_FAILURE(playOut());
            player()->EndOfTrackGoToNextPlaylistTrack();
            ASSERT_TRUE(shown.settle());
            EXPECT_EQ(player()->currTrackArrIndIfIsIncInPlaylist(), track + 1);
            EXPECT_EQ(told(1), QStringList{"Inhibit"}) << "awake from one track to the next";
        }
        ASSERT_NO_FATAL_FAILURE(playOut());
        player()->EndOfTrackGoBackToTrackLib();
        break;
    // Settling at once could find the navigation still idle on the player, so this first waits
    // until the way back has begun.
    case WayOut::LoadFailure:
        // The track fails to load and the screen goes back by itself.
        ASSERT_TRUE(s.stepUntil([this] { return shown.nav.mainState() != SceneChangeContState::Idle; }));
        break;
    }
    ASSERT_TRUE(shown.settle());
    EXPECT_EQ(shown.nav.lastLoadedSceneName(), SceneNames::trackLibrary());
    // The list is never cleared, so this compares the whole history: a repeated inhibit, a missing
    // release or a second release fails here.
    EXPECT_EQ(told(2), QStringList({"Inhibit", "UnInhibit 1"}));
}

INSTANTIATE_TEST_SUITE_P(WaysOut, TrackPlayScreenAwake,
                         ::testing::Values(WayOut::Back, WayOut::EndOfSetlist, WayOut::LoadFailure));

} // namespace
