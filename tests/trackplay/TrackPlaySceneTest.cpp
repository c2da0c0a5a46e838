// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's QML offscreen with a controller fed the sample track, at a laptop's and a phone's
// landscape size; any QML warning fails. With QUAVOLIN_SCREENSHOT_DIR set, every state shown is
// saved there as trackplay-<state>[-<size>].png.
#include "QStringPrinter.h"
#include "TrackPlayServices.h"
#include "support/LogCatcher.h"
#include "support/ScreenWindow.h"

#include "engine/FileHelpers.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "trackplay/TrackPlayScene.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace quavolin;
using test::TrackPlayServices;

namespace {

// The leading colon makes this a Qt resource path, so the configuration is read from the resources
// and not from the disk.
const QString kSampleConfig = QStringLiteral(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc");

// A window size and the ending it gives to screenshot names, which keeps the two sizes from
// overwriting each other's pictures.
struct ScreenSize
{
    int width;
    int height;
    const char* suffix;
};

void PrintTo(const ScreenSize& s, std::ostream* os)
{
    *os << s.width << "x" << s.height;
}

// Fixture that runs the real QML against a real controller. A test opens the sample track or a
// setlist, clicks and drags through the window, and moves the song with playTo. It then compares
// the controller's state with the items on the screen.
class TrackPlaySceneView : public ::testing::TestWithParam<ScreenSize>
{
protected:
    ~TrackPlaySceneView() override
    {
        // The layer goes before the controller its QML is bound to. Left to the members' own
        // order, the controller would be destroyed first, as it is declared last. The log is read
        // after both, so warnings from the teardown count too.
        screen.clear();
        controller.reset();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    void show()
    {
        // A test may open a second setlist, so the old layer has to be gone before the assignment
        // below destroys the controller it uses.
        screen.clear();
        controller = s.makeController();
        screen.addLayer(TrackPlayScene::qmlUrl(), controller.get());
    }
    void showSampleTrack()
    {
        show();
        TrackLibraryEntryInfo sample;
        sample.trackTypeName = QStringLiteral("Sample Track");
        sample.trackTypeTrackQVTCContent = *files::readWholeText(kSampleConfig);
        controller->InitTrackPlayForSampleTrack(sample);
        ASSERT_TRUE(s.stepUntil([this] { return controller->isInitialized(); }, 60.0));
    }
    // Four tracks made from the sample's configuration, started at `start`.
    void showSetlist(int start)
    {
        show();
        const auto sample =
            TrackPlayJSONConfConverter::ReadTrackPlayConfig(*files::readWholeText(kSampleConfig));
        QStringList paths;
        // The order of the names gives the indices used by the tests: 1 is "Open Door", 2 is "Sing
        // It Out Loud", and 3 is the last track.
        for (const char* name : {"Morning Light", "Open Door", "Sing It Out Loud", "See You Next Song"})
            paths << s.writeTrack(QString::fromLatin1(name), *sample, 77.0);
        controller->InitTrackPlayFromTrackLibPlaylist(
            s.writePlaylist(QStringLiteral("Friday Night Set"), paths), start);
        ASSERT_TRUE(s.stepUntil([this] { return controller->isInitialized(); }, 60.0));
    }
    // Real time passes for the animations while the frame clock runs at 60 Hz.
    void settle(int ms = 450)
    {
        // Two clocks have to move here: QML animations run on real time, while the controller
        // advances only with the services' frames. Waiting on one alone would leave the other half
        // behind.
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < ms) {
            QTest::qWait(16);
            s.step();
        }
    }
    // Plays on from `from` to `to` in frames of 1/60 s, then lets everything settle there.
    void playTo(float from, float to)
    {
        // The first frame jumps straight to `from`, so a test can skip most of a song. The loop
        // stops before `to`, and the 60 frames after it hold the time there so the cues are
        // checked at that exact time.
        for (float t = from; t < to; t += TrackPlayServices::kFrame)
            s.playFrame(t);
        for (int i = 0; i < 60; ++i)
            s.playFrame(to);
        settle();
    }
    // On this frame the current lyric line is `line` and lies in the lyric view, and of the
    // chords only `chord` is lit, inside the chord strip.
    void expectStageShows(int line, int chord, const std::string& when)
    {
        EXPECT_EQ(controller->cue()->currLyricArrInd(), line) << when;
        EXPECT_TRUE(isInside(QByteArray("lyricLine") + QByteArray::number(line), "lyricsView"))
            << when << ": the current line is out of view";
        // Goes through every chord, so a second lit one fails as well as a dark one that should be
        // lit. A group without an item counts as not lit.
        for (int c = 0; c < controller->cue()->chordGroups()->rowCount(); ++c) {
            const QQuickItem* group = item((QByteArray("chordGroup") + QByteArray::number(c)).constData());
            EXPECT_EQ(group && group->property("isActive").toBool(), c == chord) << when << ": chord " << c;
        }
        EXPECT_TRUE(isInside(QByteArray("chordGroup") + QByteArray::number(chord), "chordStrip"))
            << when << ": the sounding chord is out of view";
    }
    [[nodiscard]] bool isInside(const QByteArray& name, const char* viewName) const
    {
        // The inner item's rectangle is mapped into the view's coordinates and must fit there
        // whole, so a line cut by the edge counts as outside. A missing item gives false too,
        // which lets callers ask before an item exists.
        const QQuickItem* view = item(viewName);
        const QQuickItem* inner = item(name.constData());
        return view && inner &&
               QRectF(0, 0, view->width(), view->height())
                   .contains(inner->mapRectToItem(view, QRectF(0, 0, inner->width(), inner->height())));
    }
    // Pixels of the pause layer, outside its card, that are not the plain background.
    [[nodiscard]] int strayPixelsAroundThePauseCard()
    {
        const QImage shot = screen.grab();
        const QQuickItem* layer = item("pausePopup");
        // The card is reached as the parent of its Resume button, so that button has to stay a
        // direct child of the card.
        const QQuickItem* card = item("pausePopupResume")->parentItem();
        const QRect area =
            layer->mapRectToScene(QRectF(0, 0, layer->width(), layer->height())).toAlignedRect();
        // Two pixels more on each side keep the card's edge pixels out of the count.
        const QRect kept = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()))
                               .toAlignedRect()
                               .adjusted(-2, -2, 2, 2);
        // The rehearsal bar is drawn over the card on purpose.
        const QQuickItem* tools = item("rehearsalBar");
        const QRect toolsArea = tools->mapRectToScene(QRectF(0, 0, tools->width(), tools->height()))
                                    .toAlignedRect()
                                    .adjusted(-2, -2, 2, 2);
        // The layer's top left corner serves as the background colour, so nothing may be drawn in
        // that corner.
        const QRgb background = shot.pixel(area.topLeft());
        int stray = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x)
                stray += !kept.contains(x, y) && !toolsArea.contains(x, y) && shot.pixel(x, y) != background;
        }
        return stray;
    }
    [[nodiscard]] QQuickItem* item(const char* name) const { return screen.item(name); }
    [[nodiscard]] bool isShown(const char* name) const { return screen.isShown(name); }
    void click(const char* name) { screen.click(name); }
    void screenshot(const QString& name) { screen.screenshot(name); }

    // Declared first so that it is already listening when the services and the window are built.
    LogCatcher log;
    TrackPlayServices s;
    // The window is handed a callback that steps the services, so `s` has to be declared before
    // it.
    test::ScreenWindow screen{{GetParam().width, GetParam().height},
                              QStringLiteral("trackplay-"),
                              QString::fromLatin1(GetParam().suffix),
                              [this] { s.step(); }};
    std::unique_ptr<TrackPlaySysController> controller;
};

TEST_P(TrackPlaySceneView, TheSampleTrackFromTheStartPanelToItsEnd)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack());
    settle();
    EXPECT_TRUE(isShown("startPanel"));
    EXPECT_FALSE(isShown("loadingPanel"));
    screenshot("start-panel");

    click("startPanelPlay");
    EXPECT_TRUE(controller->isPlaying());
    // Ends at 36.5 s, after the chord at 35.12 s has started, so group 12 must be the lit one.
    playTo(30.f, 36.5f);
    EXPECT_FALSE(isShown("startPanel"));
    EXPECT_EQ(controller->cue()->lyricTextColor(), QColor(0xCB, 0xB5, 0x00)) << "the chorus tints the lyrics";
    EXPECT_TRUE(controller->cue()->chordGroups()->isActive(12)) << "C# from 35.12 s";
    screenshot("playing");

    click("pauseButton");
    screen.settle(450, [this] { return item("pausePopup")->opacity() < 1.0; });
    EXPECT_TRUE(isShown("pausePopup"));
    EXPECT_TRUE(isShown("pausePopupResume"));
    EXPECT_FALSE(item("pauseButton")->isVisible()) << "one Resume on the screen";
    EXPECT_EQ(strayPixelsAroundThePauseCard(), 0) << "nothing of the stage shows through the pause card";
    QQuickItem* handle = item("scrubArea");
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->isEnabled()) << "the play head can be dragged while paused";
    screenshot("pause-popup");

    click("pausePopupResume");
    EXPECT_TRUE(controller->isPlaying());
    // Jumps near the end and plays over it, which brings up the end card. With a single track
    // nothing follows, so its Next button stays hidden.
    playTo(76.5f, 77.f);
    EXPECT_TRUE(isShown("endOfTrackPopup"));
    EXPECT_EQ(item("endOfTrackTitle")->property("text").toString(), "Sample Track");
    EXPECT_FALSE(item("endOfTrackNext")->isVisible());
    screenshot("end-single");
}

TEST_P(TrackPlaySceneView, ASetlistWithItsPickersAndBothEnds)
{
    ASSERT_NO_FATAL_FAILURE(showSetlist(1));
    settle();
    EXPECT_TRUE(item("startPanelSkip")->isVisible());
    EXPECT_TRUE(item("quickSetlistButton")->isVisible());
    screenshot("start-panel-setlist");

    click("startPanelSkip");
    settle();
    EXPECT_TRUE(isShown("skipTrackList"));
    EXPECT_FALSE(item("pickerConfirm")->isEnabled()) << "OK waits for a choice";
    click("setlistEntry2");
    // Looked up right after the click, before settle gives the animation time to run on.
    const QQuickItem* ripple = item("setlistEntry2")->findChild<QQuickItem*>("pressRippleDisc");
    ASSERT_NE(ripple, nullptr) << "a setlist row answers a press as every button does";
    EXPECT_TRUE(ripple->isVisible());
    settle();
    EXPECT_EQ(controller->skipTrackList()->choice(), 2);
    screenshot("skip-list");
    // A choice was made but not confirmed, so the set must stay on track 1. The end card further
    // down shows this: it names track 2 as the next, where a skip would have led to track 3.
    click("pickerCancel");
    settle();
    EXPECT_FALSE(isShown("skipTrackList"));

    click("startPanelPlay");
    playTo(52.f, 56.f);
    click("quickSetlistButton");
    settle();
    EXPECT_TRUE(isShown("quickSetlistView"));
    screenshot("quick-setlist");
    controller->CancelQuickSetlistViewPopup();
    settle();

    // In the middle of a setlist the end card's title is the track to come, not the one that just
    // ended.
    playTo(76.5f, 77.f);
    EXPECT_TRUE(isShown("endOfTrackPopup"));
    EXPECT_EQ(item("endOfTrackTitle")->property("text").toString(), "Sing It Out Loud");
    EXPECT_TRUE(item("endOfTrackNext")->isVisible());
    screenshot("end-setlist");

    // Started on the last track, where no other follows: the card shows the setlist's name instead
    // and has no Next button.
    ASSERT_NO_FATAL_FAILURE(showSetlist(3));
    settle();
    click("startPanelPlay");
    playTo(76.5f, 77.f);
    EXPECT_EQ(item("endOfTrackTitle")->property("text").toString(), "Friday Night Set");
    EXPECT_FALSE(item("endOfTrackNext")->isVisible());
    screenshot("end-setlist-last");
}

TEST_P(TrackPlaySceneView, AResizeMidSongKeepsTheLineAndTheChordOnTheNextFrame)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack());
    settle();
    ASSERT_NO_FATAL_FAILURE(click("startPanelPlay"));
    playTo(30.f, 36.5f);
    expectStageShows(10, 12, "before the resize");

    // A window edge dragged from one shape to the other, a frame at every size on the way.
    const QSize wide(GetParam().width, GetParam().height);
    float t = 36.5f;
    // Starts at k = 1, so the first frame already has a new size and the sixth has exactly `to`.
    // From 1280x720 to 720x1280 the third step is 1000x1000. There is no settling in between: the
    // line and the chord must be in view on the very frame of the change.
    const auto drag = [&](QSize from, QSize to, int line, int chord) {
        constexpr int kSizes = 6;
        for (int k = 1; k <= kSizes; ++k) {
            const QSize size = from + (to - from) * k / kSizes;
            screen.resize(size);
            s.playFrame(t += TrackPlayServices::kFrame);
            expectStageShows(line, chord,
                             "the first frame at " + std::to_string(size.width()) + "x" +
                                 std::to_string(size.height()));
        }
    };
    // Only six frames pass during the drag, about a tenth of a second, so the same line and chord
    // are still due.
    drag(wide, wide.transposed(), 10, 12);
    playTo(t, 44.5f);
    expectStageShows(13, 15, "playing on in portrait");
    screenshot("resized-portrait");

    // playTo takes its start by value and leaves `t` where the drag ended. Without this line the
    // next drag would send the song back to about 36.6 s.
    t = 44.5f;
    drag(wide.transposed(), wide, 13, 15);
    playTo(t, 47.5f);
    expectStageShows(14, 16, "playing on in landscape");
}

TEST_P(TrackPlaySceneView, ATapADragOrAnArrowKeyOnTheTimelineTakesThePlayHeadThere)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack());
    settle();
    ASSERT_NO_FATAL_FAILURE(click("startPanelPlay"));
    playTo(30.f, 36.5f);
    const float length = s.player().clipLength();
    // Within a pixel of the timeline's width.
    const float tolerance = length / float(item("scrubArea")->width()) * 1.5f;

    EXPECT_FALSE(item("scrubHint")->isVisible());
    // Points are fractions of the item's width and height. A single point is a press and release
    // in one place, which is a tap.
    screen.drag("scrubArea", {{0.25, 0.5}});
    s.step();
    EXPECT_FALSE(controller->isPlaying()) << "a tap while playing pauses";
    EXPECT_NEAR(s.player().time(), 0.25f * length, tolerance);
    settle();
    EXPECT_TRUE(isShown("pausePopup"));
    EXPECT_TRUE(item("scrubHint")->isVisible()) << "what Resume does, until it is pressed";

    // The height changes on the way while the time must follow the horizontal position alone, and
    // the last point, 0.75, decides where the play head stays.
    screen.drag("scrubArea", {{0.4, 0.5}, {0.6, 0.2}, {0.75, 0.9}});
    EXPECT_FALSE(controller->isScrubbing()) << "released";
    EXPECT_NEAR(s.player().time(), 0.75f * length, tolerance);
    EXPECT_NEAR(controller->cue()->progress(), 0.75f, 0.01f);
    EXPECT_FALSE(controller->isPlaying()) << "the track stays paused after a drag";

    // A bare arrow is a pedal's, and changes the song; with Shift it is the keyboard's.
    item("scrubArea")->forceActiveFocus();
    QTest::keyClick(screen.root()->window(), Qt::Key_Left, Qt::ShiftModifier);
    s.step();
    s.step();
    EXPECT_NEAR(s.player().time(), 0.75f * length - 5.f, tolerance) << "an arrow key moves five seconds";

    // Asks Qt's accessibility layer, as a screen reader would, so the role, the name and the value
    // in seconds are checked as they are announced.
    QAccessibleInterface* slider = QAccessible::queryAccessibleInterface(item("scrubArea"));
    ASSERT_NE(slider, nullptr);
    EXPECT_EQ(slider->role(), QAccessible::Slider);
    EXPECT_EQ(slider->text(QAccessible::Name), "Play head");
    ASSERT_NE(slider->valueInterface(), nullptr);
    EXPECT_NEAR(slider->valueInterface()->currentValue().toDouble(), s.player().time(), tolerance)
        << "a screen reader reads where the play head is";
    EXPECT_NEAR(slider->valueInterface()->maximumValue().toDouble(), length, 0.01);

    ASSERT_NO_FATAL_FAILURE(click("pausePopupResume"));
    EXPECT_TRUE(controller->isPlaying());
    // On the 77 s track the drag went to 0.75 * 77 = 57.75 s, and the arrow key took off 5 s.
    EXPECT_EQ(controller->cue()->currLyricArrInd(), 16) << "the line due at 52.75 s";
    EXPECT_FALSE(item("scrubHint")->isVisible());
}

// A song of many lines opens and plays with items for the lines in view only, before and
// after a jump far ahead, and the line due is always among them.
TEST_P(TrackPlaySceneView, ALongSongMakesOnlyTheLyricLinesInView)
{
    constexpr int kLines = 400;
    // Line i is due at i / 4 s, so the last of the 400 comes at 99.75 s, inside the 101 s track.
    constexpr float kApart = 0.25f;
    TrackPlayConfig song;
    song.shouldShowLyrics = true;
    for (int i = 0; i < kLines; ++i) {
        song.targLyricsActStrArr << QStringLiteral("Line %1 of the long song").arg(i);
        song.targLyricsTrigTimeArr << kApart * float(i);
    }
    show();
    controller->InitTrackPlay(s.trackEntry(s.writeTrack(QStringLiteral("Long Song"), song, 101.0)));
    ASSERT_TRUE(s.stepUntil([this] { return controller->isInitialized(); }));
    settle();
    const QQuickItem* view = item("lyricsView");
    // The most lines the view may need: those that fill its height, rounded up, and two more for
    // lines cut at the edges. A view 500 high with lines of 60 allows 9 + 2 = 11 items, far from
    // 400.
    const auto fitting = int(std::ceil(view->height() / view->property("lineHeight").toDouble())) + 2;
    const auto made = [this] { return screen.shownItems("lyricLine").size(); };
    EXPECT_LE(made(), size_t(fitting)) << "at the start";

    ASSERT_NO_FATAL_FAILURE(click("startPanelPlay"));
    playTo(10.f, 12.f);
    EXPECT_EQ(controller->cue()->currLyricArrInd(), 48);
    EXPECT_TRUE(isInside("lyricLine48", "lyricsView"));
    EXPECT_LE(made(), size_t(fitting)) << "playing";

    // A tap at three quarters goes to 75.75 s, far past the lines made so far. It also pauses the
    // track, so Resume has to be clicked before playing on.
    screen.drag("scrubArea", {{0.75, 0.5}});
    s.step();
    ASSERT_GT(s.player().time(), 70.f);
    settle();
    ASSERT_NO_FATAL_FAILURE(click("pausePopupResume"));
    playTo(s.player().time(), 80.f);
    EXPECT_EQ(controller->cue()->currLyricArrInd(), 320);
    EXPECT_TRUE(isInside("lyricLine320", "lyricsView")) << "after the jump";
    EXPECT_LE(made(), size_t(fitting)) << "after the jump";
}

// The pause button and the pause card's Resume take each other's place; the keyboard's focus
// goes with them, so one key pauses and resumes.
TEST_P(TrackPlaySceneView, OneKeyPausesAndResumes)
{
    ASSERT_NO_FATAL_FAILURE(showSampleTrack());
    settle();
    ASSERT_NO_FATAL_FAILURE(click("startPanelPlay"));
    playTo(30.f, 31.f);
    // The reason matters: Qt Quick Controls set visualFocus only for focus that came from the
    // keyboard, and the test expects Resume to take that over.
    item("pauseButton")->forceActiveFocus(Qt::TabFocusReason);
    screen.key(Qt::Key_Space);
    EXPECT_FALSE(controller->isPlaying());
    // Gives the pause card time to open before its button is asked about focus.
    settle();
    EXPECT_TRUE(item("pausePopupResume")->hasActiveFocus());
    EXPECT_TRUE(item("pausePopupResume")->property("visualFocus").toBool()) << "and shows it";
    screen.key(Qt::Key_Space);
    EXPECT_TRUE(controller->isPlaying());
    EXPECT_TRUE(item("pauseButton")->hasActiveFocus());
    // The third press goes to whichever item now has the focus, so it shows that the returned
    // pause button really answers the key.
    screen.key(Qt::Key_Space);
    EXPECT_FALSE(controller->isPlaying());
}

// The last argument builds test names such as "1280x720" from the parameter, where GoogleTest
// would otherwise number the cases. Names must be unique and may hold only letters, digits and
// underscores, so a size added here has to differ from the others.
INSTANTIATE_TEST_SUITE_P(Screens, TrackPlaySceneView,
                         ::testing::Values(ScreenSize{1280, 720, ""}, ScreenSize{2400, 1080, "-2400x1080"}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
