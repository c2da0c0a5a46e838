// SPDX-License-Identifier: GPL-3.0-or-later
// A pedal on the real track play screen over a setlist of three tracks, by synthesized key
// events on a stepped clock: every key of every pedal mode, the guard of a song-changing key
// while a track plays, and the stage preferences the keys come from. The top bar's back button
// has the focus throughout, so a key that reached it would end the song.
#include "QStringPrinter.h"
#include "TrackPlayServices.h"
#include "support/LogCatcher.h"
#include "support/ScreenWindow.h"

#include "core/ResponsiveUIController.h"
#include "engine/FileHelpers.h"
#include "engine/UiCanvas.h"
#include "storage/StoredStagePrefsFile.h"
#include "trackplay/TrackPlayScene.h"

#include <QKeyEvent>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;
using test::TrackPlayServices;

namespace {

// The tests start on index 1, so there is a track on either side: previous leads to index 0 and
// next to index 2, whose name the banner shows.
const char* const kTracks[] = {"Morning Light", "Open Door", "Sing It Out Loud"};
// Seconds, well beyond the latest time the tests play at, 10 s, so that no key is pressed at the
// end of a track.
constexpr float kLength = 20.f;

// Where the screen went after the keys: another track of the setlist, the library, or nowhere.
enum class Went
{
    Nowhere,
    Track0,
    Track2,
    Library
};

// Drives the real screen with key events and reads the outcome from the controller, the banner and
// the scene changes recorded by the services. Each test calls show() first, then playAt() or
// pausedAt() if it needs a track under way.
class StageKeysOnStage : public ::testing::Test
{
protected:
    // The controller is declared after the screen and would be destroyed first, under QML that
    // still uses it, so the screen is cleared by hand. The log is checked last to include warnings
    // from taking the screen down.
    ~StageKeysOnStage() override
    {
        screen.clear();
        controller.reset();
        EXPECT_EQ(log.warnings(), QStringList());
    }

    // The screen over the setlist, at its middle track, with the back button focused.
    void show(const std::optional<StoredStagePrefs>& prefs = std::nullopt)
    {
        // Written before the controller is made, so the file is there whenever it is first read.
        // Without preferences no file is written.
        if (prefs) {
            ASSERT_TRUE(StoredStagePrefsFile::write(s.dir.path(), *prefs, false));
        }
        QStringList paths;
        for (const char* name : kTracks)
            paths << s.writeTrack(QString::fromLatin1(name), TrackPlayConfig{}, kLength);
        controller = s.makeController();
        screen.addLayer(TrackPlayScene::qmlUrl(), controller.get());
        // The 1 is the index of the middle track.
        controller->InitTrackPlayFromTrackLibPlaylist(s.writePlaylist(QStringLiteral("Friday"), paths), 1);
        // The focus is given only once the track is ready, so that loading cannot take it away
        // again.
        ASSERT_TRUE(s.stepUntil([this] { return controller->isInitialized(); }));
        QQuickItem* back = screen.item("topBarBack");
        ASSERT_NE(back, nullptr);
        back->forceActiveFocus(Qt::TabFocusReason);
        ASSERT_TRUE(back->hasActiveFocus());
    }
    // Starts the track and then jumps straight to t, with one frame for the screen to follow.
    void playAt(float t)
    {
        controller->TrigInitTrackPlay();
        s.playFrame(t);
    }
    // A track can only be paused after it has started, so this plays first; the extra frame lets
    // the pause take effect before a key is sent.
    void pausedAt(float t)
    {
        playAt(t);
        controller->TrigTrackPlayPauseTogg();
        s.step();
    }

    void send(QEvent::Type type, int key, bool isAutoRepeat)
    {
        // The event goes to the window, which passes it on to the focused item as it would a real
        // key. sendEvent returns only after it has been handled.
        QKeyEvent event(type, key, Qt::NoModifier, QString(), isAutoRepeat);
        QCoreApplication::sendEvent(screen.root()->window(), &event);
    }
    // A press and its release, then a frame.
    void tap(int key)
    {
        send(QEvent::KeyPress, key, false);
        send(QEvent::KeyRelease, key, false);
        s.step();
    }
    // A pedal held down: its first press, then what the keyboard repeats for `seconds`.
    void hold(int key, float seconds)
    {
        // The key is still down when this returns: only repeats have followed the first press. A
        // test that needs it let go sends the final release itself.
        send(QEvent::KeyPress, key, false);
        for (float held = 0.f; held < seconds; held += TrackPlayServices::kFrame) {
            // Repeats in every other sixtieth of a second: held for 0.02 s gives int(1.2) = 1 and
            // no repeat, 0.04 s gives int(2.4) = 2 and one. Each is a release and a press, both
            // marked as auto-repeat.
            if (int(held * 60) % 2 == 0) {
                send(QEvent::KeyRelease, key, true);
                send(QEvent::KeyPress, key, true);
            }
            s.step();
        }
    }
    // Cut down to whole frames, so it never runs longer than t.
    void seconds(float t) { s.step(int(t / TrackPlayServices::kFrame)); }

    // Compares the full list of calls the next scene received, so a wrong setlist, a wrong index
    // or an extra call does not pass as an arrival. Anything unexpected fails the test and then
    // counts as nowhere.
    [[nodiscard]] Went went()
    {
        const auto there = s.arrival();
        if (there.scene.isEmpty())
            return Went::Nowhere;
        if (there.calls == QStringList{"InitTrackPlayFromTrackLibPlaylist Friday 0"})
            return Went::Track0;
        if (there.calls == QStringList{"InitTrackPlayFromTrackLibPlaylist Friday 2"})
            return Went::Track2;
        if (there.calls == QStringList{"InitTrackLibrary"})
            return Went::Library;
        ADD_FAILURE() << "went to " << there.scene.toStdString() << ": "
                      << there.calls.join(", ").toStdString();
        return Went::Nowhere;
    }
    [[nodiscard]] bool isBannerUp() const { return controller->stageKeys()->isBannerActive(); }
    [[nodiscard]] QString bannerText() const
    {
        // The banner's text may not exist while no banner is up; an empty text then stands for
        // none.
        const QQuickItem* text = screen.item("stageKeyBannerText");
        return text ? text->property("text").toString() : QString();
    }

    // Declared first so that it is already catching while the other members are made and still is
    // while they are destroyed.
    LogCatcher log;
    TrackPlayServices s;
    // The window steps the services through this callback, so it must be declared after them.
    test::ScreenWindow screen{{1280, 720}, QStringLiteral("trackplay-"), QString(), [this] { s.step(); }};
    std::unique_ptr<TrackPlaySysController> controller;
};

// ---- every key of every pedal mode --------------------------------------------------------------

enum class When
{
    // Early and late matter to the previous key, which goes to the track before when pressed early
    // and back to the start when pressed late.
    StartPanel,
    PlayingEarly,
    PlayingLate,
    PausedEarly,
    PausedLate
};

// The expected outcome of a case. BackToStart, GoToTrack0 and GoToTrack2 change the song and are
// guarded while a track plays; the rest act on the first press.
enum class Does
{
    Start,
    Pause,
    Resume,
    BackToStart,
    GoToTrack0,
    GoToTrack2,
    OpenSkipList,
    OpenSetlistView
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits and
// underscores only.
struct PedalCase
{
    const char* name;
    int key;
    When when;
    Does does;
};

void PrintTo(const PedalCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class TrackPlayPedalKeys : public StageKeysOnStage, public ::testing::WithParamInterface<PedalCase>
{
};

TEST_P(TrackPlayPedalKeys, DoesItsStageActionAndNeverPressesTheFocusedButton)
{
    const PedalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(show());
    // One time on each side of the point where the previous key changes its meaning: Left at 1 s
    // goes to track 0, at 10 s it returns to the start.
    constexpr float kEarly = 1.f;
    constexpr float kLate = 10.f;
    switch (c.when) {
    case When::StartPanel:
        break;
    case When::PlayingEarly:
    case When::PlayingLate:
        playAt(c.when == When::PlayingEarly ? kEarly : kLate);
        break;
    case When::PausedEarly:
    case When::PausedLate:
        pausedAt(c.when == When::PausedEarly ? kEarly : kLate);
        break;
    }
    // Kept from before the key, since the key may change it; BackToStart later expects the same
    // state again.
    const bool isPlaying = c.when == When::PlayingEarly || c.when == When::PlayingLate;
    tap(c.key);
    // While a track plays a song-changing key waits for its second press.
    const bool changesSong =
        c.does == Does::BackToStart || c.does == Does::GoToTrack0 || c.does == Does::GoToTrack2;
    if (isPlaying && changesSong) {
        // The first press must only ask. The second follows one frame later, well within the time
        // the banner waits.
        EXPECT_TRUE(isBannerUp());
        tap(c.key);
    }
    switch (c.does) {
    case Does::Start:
        EXPECT_TRUE(controller->hasTrigInitPlay());
        EXPECT_TRUE(controller->isPlaying());
        break;
    case Does::Pause:
        EXPECT_FALSE(controller->isPlaying());
        EXPECT_TRUE(controller->isPausePopupActive());
        break;
    case Does::Resume:
        EXPECT_TRUE(controller->isPlaying());
        break;
    case Does::BackToStart:
        // Exact, because the player's time does not run by itself in these tests: it is whatever
        // was last set.
        EXPECT_EQ(s.player().time(), 0.f);
        EXPECT_EQ(controller->isPlaying(), isPlaying) << "back at the start, it plays on or stays paused";
        break;
    case Does::GoToTrack0:
        // Returns at once, because the checks after the switch are for keys that stay on this
        // track.
        EXPECT_EQ(went(), Went::Track0);
        return;
    case Does::GoToTrack2:
        EXPECT_EQ(went(), Went::Track2);
        return;
    case Does::OpenSkipList:
        EXPECT_TRUE(controller->skipTrackList()->isActive());
        break;
    case Does::OpenSetlistView:
        EXPECT_TRUE(controller->quickSetlistView()->isActive());
        break;
    }
    // This is what shows that the focused back button was not pressed: it would have led to the
    // library. The banner must be gone too, even after a guarded return to the start.
    EXPECT_EQ(went(), Went::Nowhere);
    EXPECT_FALSE(isBannerUp());
}

INSTANTIATE_TEST_SUITE_P(
    Modes, TrackPlayPedalKeys,
    ::testing::Values(
        PedalCase{"ArrowRightPaused", Qt::Key_Right, When::PausedLate, Does::GoToTrack2},
        PedalCase{"ArrowRightPlaying", Qt::Key_Right, When::PlayingLate, Does::GoToTrack2},
        PedalCase{"ArrowLeftEarly", Qt::Key_Left, When::PausedEarly, Does::GoToTrack0},
        PedalCase{"ArrowLeftLate", Qt::Key_Left, When::PlayingLate, Does::BackToStart},
        PedalCase{"PageDownPlaying", Qt::Key_PageDown, When::PlayingEarly, Does::GoToTrack2},
        PedalCase{"PageDownAtTheStartPanel", Qt::Key_PageDown, When::StartPanel, Does::GoToTrack2},
        PedalCase{"PageUpPlayingEarly", Qt::Key_PageUp, When::PlayingEarly, Does::GoToTrack0},
        PedalCase{"PageUpPausedLate", Qt::Key_PageUp, When::PausedLate, Does::BackToStart},
        PedalCase{"SpaceStarts", Qt::Key_Space, When::StartPanel, Does::Start},
        PedalCase{"SpacePauses", Qt::Key_Space, When::PlayingLate, Does::Pause},
        PedalCase{"ReturnPauses", Qt::Key_Return, When::PlayingEarly, Does::Pause},
        PedalCase{"EnterResumes", Qt::Key_Enter, When::PausedLate, Does::Resume},
        PedalCase{"MediaPlayPauseStarts", Qt::Key_MediaTogglePlayPause, When::StartPanel, Does::Start},
        PedalCase{"MediaPlayPausePauses", Qt::Key_MediaTogglePlayPause, When::PlayingLate, Does::Pause},
        PedalCase{"MediaPlayResumes", Qt::Key_MediaPlay, When::PausedEarly, Does::Resume},
        PedalCase{"MediaNext", Qt::Key_MediaNext, When::PlayingLate, Does::GoToTrack2},
        PedalCase{"MediaPreviousEarly", Qt::Key_MediaPrevious, When::PlayingEarly, Does::GoToTrack0},
        PedalCase{"MediaPreviousLate", Qt::Key_MediaPrevious, When::PlayingLate, Does::BackToStart},
        PedalCase{"SkipList", Qt::Key_S, When::PlayingLate, Does::OpenSkipList},
        PedalCase{"SetlistView", Qt::Key_L, When::PausedLate, Does::OpenSetlistView}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- the guard ----------------------------------------------------------------------------------

TEST_F(StageKeysOnStage, AGuardedKeyPressedOnceShowsTheBannerAndDoesNothingUntilItGoes)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    tap(Qt::Key_PageDown);
    EXPECT_TRUE(isBannerUp());
    EXPECT_EQ(bannerText(), "Press again to go to Sing It Out Loud");
    EXPECT_TRUE(controller->isPlaying());
    // Together with the frame inside tap() this is still short of two seconds; the 0.2 s below
    // take it to about 2.1 s.
    seconds(1.9f);
    EXPECT_TRUE(isBannerUp()) << "it waits the whole two seconds";
    seconds(0.2f);
    EXPECT_FALSE(isBannerUp()) << "and goes by itself";
    EXPECT_EQ(went(), Went::Nowhere);
    EXPECT_TRUE(controller->isPlaying());
}

TEST_F(StageKeysOnStage, TwicePressedWithinTwoSecondsChangesTheSongAndThreeSecondsApartDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    tap(Qt::Key_Right);
    seconds(3.f);
    tap(Qt::Key_Right);
    EXPECT_EQ(went(), Went::Nowhere) << "the second press came too late: it only asks again";
    EXPECT_TRUE(isBannerUp());
    // Counted from the second press, which began a new wait: 1.8 s is still inside its two
    // seconds.
    seconds(1.8f);
    // Another key of the same action counts: pedals of two modes on one stage.
    tap(Qt::Key_PageDown);
    EXPECT_EQ(went(), Went::Track2);
}

TEST_F(StageKeysOnStage, AutoRepeatNeverCountsAsASecondPress)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    tap(Qt::Key_Right);
    // Well inside the two seconds, so a real press would change the song here; only the
    // auto-repeat mark tells the two apart.
    seconds(0.3f);
    send(QEvent::KeyPress, Qt::Key_Right, true);
    send(QEvent::KeyRelease, Qt::Key_Right, true);
    s.step();
    EXPECT_EQ(went(), Went::Nowhere);
    // Nor does it toggle play again and again while a play key is held.
    hold(Qt::Key_Space, 0.5f);
    send(QEvent::KeyRelease, Qt::Key_Space, false);
    s.step();
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_TRUE(controller->isPausePopupActive());
}

TEST_F(StageKeysOnStage, AGuardedKeyHeldForFourFifthsOfASecondActs)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    // A tenth of a second short of the 0.8 s a hold needs.
    hold(Qt::Key_Right, 0.7f);
    EXPECT_EQ(went(), Went::Nowhere);
    hold(Qt::Key_Right, 0.15f);
    EXPECT_EQ(went(), Went::Track2);
}

TEST_F(StageKeysOnStage, AKeyLetGoBeforeTheHoldIsOnlyAFirstPress)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    // Let go after 0.5 s, then a further second passes: 1.5 s since the press is beyond the 0.8 s
    // of a hold but within the banner's two seconds. A hold that went on counting after the
    // release would have changed the song.
    hold(Qt::Key_Right, 0.5f);
    send(QEvent::KeyRelease, Qt::Key_Right, false);
    seconds(1.f);
    EXPECT_EQ(went(), Went::Nowhere);
    EXPECT_TRUE(isBannerUp());
}

TEST_F(StageKeysOnStage, TheGuardSwitchedOffActsAtOnce)
{
    StoredStagePrefs prefs;
    prefs.isStageKeyGuardOn = false;
    ASSERT_NO_FATAL_FAILURE(show(prefs));
    playAt(10.f);
    // At 10 s the first tap returns to the start, and with the time now at 0 the next previous key
    // counts as early and goes to track 0.
    tap(Qt::Key_Left);
    EXPECT_FALSE(isBannerUp());
    EXPECT_EQ(s.player().time(), 0.f);
    tap(Qt::Key_PageUp);
    EXPECT_EQ(went(), Went::Track0);
}

TEST_F(StageKeysOnStage, TheBackButtonWhileASongPlaysWantsASecondTap)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    screen.click("topBarBack");
    // The same guard as for the keys, but the text names where this press would lead.
    EXPECT_EQ(bannerText(), "Press again to go to the library");
    EXPECT_EQ(went(), Went::Nowhere);
    EXPECT_TRUE(controller->isPlaying());
    screen.click("topBarBack");
    EXPECT_EQ(went(), Went::Library);
}

TEST_F(StageKeysOnStage, EscapeIsTheWayBackWithTheSameGuard)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    tap(Qt::Key_Escape);
    EXPECT_EQ(went(), Went::Nowhere);
    tap(Qt::Key_Escape);
    EXPECT_EQ(went(), Went::Library);
}

TEST_F(StageKeysOnStage, TheBackButtonHeldActsWithoutASecondTap)
{
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    QQuickItem* back = screen.item("topBarBack");
    // The mouse event needs a point in the window, so the button's centre is mapped from its own
    // coordinates.
    const QPoint centre = back->mapToScene(QPointF(back->width() / 2, back->height() / 2)).toPoint();
    QQuickWindow* window = screen.root()->window();
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    // Qt's press and hold, in real time: however late the timer fires, it fires before this ends.
    QTest::qWait(1200);
    // The release comes after the hold has acted; the single arrival at the library shows that no
    // second tap was needed.
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    s.step();
    EXPECT_EQ(went(), Went::Library);
}

TEST_F(StageKeysOnStage, WhileNothingPlaysTheBackButtonLeavesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(show());
    // Paused at the same 10 s as the guarded cases, so only the pause makes the difference.
    pausedAt(10.f);
    screen.click("topBarBack");
    EXPECT_EQ(went(), Went::Library);
}

// ---- the stage preferences ----------------------------------------------------------------------

TEST_F(StageKeysOnStage, ALearnedKeyReplacesTheDefault)
{
    StoredStagePrefs prefs;
    // With the guard off a single tap decides, so a tap that leads nowhere means the key has no
    // action and is not waiting for a second press.
    prefs.isStageKeyGuardOn = false;
    prefs.stageKeyMap.learnKey(StageKeyAction::NextSong, Qt::Key_B);
    ASSERT_NO_FATAL_FAILURE(show(prefs));
    pausedAt(10.f);
    // The default key for the next song must have lost its action, not merely been joined by the
    // learned one.
    tap(Qt::Key_PageDown);
    EXPECT_EQ(went(), Went::Nowhere);
    tap(Qt::Key_B);
    EXPECT_EQ(went(), Went::Track2);
}

TEST_F(StageKeysOnStage, ADamagedPreferencesFileIsKeptAsideAndTheDefaultsAreUsed)
{
    const QString file = StoredStagePrefsFile::path(s.dir.path());
    // Cut off after the comma, so it is not valid JSON, yet it names the guard as off. The check
    // further down that the guard is on shows that nothing was taken from the damaged text.
    ASSERT_TRUE(files::writeWholeFile(file, "{\"isStageKeyGuardOnBinBool\": 0,"));
    ASSERT_NO_FATAL_FAILURE(show());
    EXPECT_EQ(log.warnings().filter("damaged").size(), 2) << log.warnings().join('\n').toStdString();
    // The destructor expects an empty log, so the warnings this test provokes are cleared once
    // they have been counted.
    log.clear();
    EXPECT_TRUE(files::exists(file + ".broken"));
    // The damaged file is moved and no new one with the defaults is written in its place.
    EXPECT_FALSE(files::exists(file));
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_EQ(s.notice.title(), "Stage keys were reset");
    playAt(10.f);
    tap(Qt::Key_Right);
    EXPECT_TRUE(isBannerUp()) << "the guard is on again, as by default";
    tap(Qt::Key_Right);
    EXPECT_EQ(went(), Went::Track2);
}

} // namespace

namespace {

// ---- the banner as the performer sees it ----------------------------------------------------------

struct BannerStage
{
    // Window size in pixels and a factor on the canvas's base scale; 0.5 is printed as 50 %.
    int width;
    int height;
    double scale;
};

void PrintTo(const BannerStage& b, std::ostream* os)
{
    *os << b.width << "x" << b.height << " at " << b.scale * 100 << " %";
}

class StageKeyBannerView : public StageKeysOnStage, public ::testing::WithParamInterface<BannerStage>
{
};

// Inside the window, below the top bar, and its text whole; with QUAVOLIN_SCREENSHOT_DIR set it is
// saved as trackplay-banner-<width>x<height>-<scale>.png.
TEST_P(StageKeyBannerView, ShowsWholeBelowTheTopBar)
{
    const BannerStage& b = GetParam();
    UiCanvas canvas{0.25};
    canvas.setScaleFactor(UiCanvas::kBaseScaleFactor * b.scale);
    // Tagged before the screen is made, so its layout finds this canvas and its scale from the
    // start.
    s.tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);
    screen.resize({b.width, b.height});
    ASSERT_NO_FATAL_FAILURE(show());
    playAt(10.f);
    tap(Qt::Key_PageDown);
    // Lets the banner finish appearing, so that its final place is measured and not one on the way
    // there.
    screen.settle(300);
    const QQuickItem* banner = screen.item("stageKeyBanner");
    const QQuickItem* bar = screen.item("topBar");
    const QQuickItem* text = screen.item("stageKeyBannerText");
    ASSERT_TRUE(screen.isShown("stageKeyBanner"));
    // Banner and bar are both mapped to the scene, as their own coordinates start from different
    // parents and could not be compared.
    const QRectF area = banner->mapRectToScene(QRectF(0, 0, banner->width(), banner->height()));
    EXPECT_TRUE(QRectF(0, 0, b.width, b.height).contains(area)) << "off the window";
    // The banner may touch the lower edge of the bar but not reach above it.
    EXPECT_GE(area.top(), bar->mapRectToScene(QRectF(0, 0, bar->width(), bar->height())).bottom());
    EXPECT_FALSE(text->property("truncated").toBool()) << "the song's name is cut short";
    screen.screenshot(QStringLiteral("banner-%1x%2-%3").arg(b.width).arg(b.height).arg(int(b.scale * 100)));
    // The canvas is local and dies before the services do, so its tag must not outlive this test
    // body.
    s.tags.remove(ResponsiveUIController::mainCanvasTag(), &canvas);
}

INSTANTIATE_TEST_SUITE_P(Windows, StageKeyBannerView,
                         ::testing::Values(BannerStage{1280, 720, 0.5}, BannerStage{1280, 720, 2.0},
                                           BannerStage{720, 1280, 0.5}, BannerStage{720, 1280, 2.0}),
                         [](const auto& info) {
                             // Test names take only letters, digits and underscores, so the scale
                             // is written as a whole percentage: 1280 by 720 at 0.5 becomes
                             // 1280x720_50.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height) + "_" +
                                    std::to_string(int(info.param.scale * 100));
                         });

} // namespace
