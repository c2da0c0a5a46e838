// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen's QML offscreen, in landscape and in portrait, with its notices panel,
// and the library it leads to at the smallest and the largest interface size; any QML warning
// fails. With QUAVOLIN_SCREENSHOT_DIR set, each state is saved as settings-<state>-<size>.png.
#include "SettingsServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include "core/GlobalStatics.h"
#include "library/TrackLibraryScene.h"
#include "settings/AppSettModScene.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using test::ScreenSize;

// Shows the settings QML with its controller in an offscreen window, once per screen size, and
// drives it by clicks and key presses. Each effect is checked in the items, in the controller and
// in the global settings record returned here. The screen reads that record when it opens, so
// tests fill it before showSettings(). Leaving only reaches the navigation, where s.arrival()
// tells what was asked for; showLibrary() then puts the library's own screen on.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

class AppSettModSceneView : public ::testing::TestWithParam<ScreenSize>
{
protected:
    // Members are built before this body runs, so the canvas has its size before any controller is
    // made from s.
    AppSettModSceneView() { GetParam().sizeCanvas(s.canvas); }
    ~AppSettModSceneView() override
    {
        // The layers hold raw controller pointers, and the controllers, declared after the window,
        // would otherwise be destroyed before it. The log is read last so that warnings raised
        // while the QML is torn down count too.
        screen.clear();
        controller.reset();
        library.reset();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    // May be called again within a test: the old layer goes first, because assigning the new
    // controller destroys the one it was bound to.
    void showSettings()
    {
        screen.clear();
        controller = s.openSettings();
        ASSERT_NO_FATAL_FAILURE(screen.addLayer(AppSettModScene::qmlUrl(), controller.get()));
        settle();
    }
    void showLibrary()
    {
        screen.clear();
        library = s.makeController();
        ASSERT_NO_FATAL_FAILURE(screen.addLayer(TrackLibraryScene::qmlUrl(), library.get()));
        // Initialised only once its QML is on the window, so the screen lives through the list
        // being filled as it does for a user. The first settle waits for the controller, the
        // second for the picture.
        library->InitTrackLibrary();
        ASSERT_TRUE(s.settle(*library));
        settle();
    }
    // Covers the shapes a row can take: full details, a bare name, labels with and without a
    // colour prefix, and a playlist holding all four tracks. The index names files by path and the
    // playlist by its prefixed name.
    void writeLibrary()
    {
        settings().shouldShowSampleTrack = true;
        QStringList tracks;
        tracks << s.addTrack("midnight.wav", "Midnight Drive", "128", "C# Minor",
                             {"<red>Rock", "<blue>Synth", "live"})
               << s.addTrack("river.mp3", "River Song", "92", "G Major", {"<green>Acoustic", "folk"})
               << s.addTrack("warmup.wav", "Warm-up Groove")
               << s.addTrack("funk.ogg", "Funk Machine", "110", "A Minor", {"<yellow>Funk", "<pink>Dance"});
        s.writePlaylist("Friday Night Set", tracks, {"gig"});
        s.writeIndex(tracks + QStringList{"Playlist:Friday Night Set"});
    }
    void settle(int ms = 400) { screen.settle(ms); }
    [[nodiscard]] QQuickItem* item(const char* name) const { return screen.item(name); }
    [[nodiscard]] QString text(const char* name) const { return item(name)->property("text").toString(); }
    // Focus is forced first because the key is sent to the window, which hands it to whichever
    // item has the focus.
    void pressKeyOn(const char* name, Qt::Key key)
    {
        QQuickItem* target = item(name);
        ASSERT_NE(target, nullptr) << name;
        target->forceActiveFocus();
        QTest::keyClick(target->window(), key);
    }

    // Declared first, so it is already listening while the other members are built and is
    // destroyed after them.
    LogCatcher log;
    test::SettingsServices s;
    // The callback uses s, so s must stay declared above the window.
    test::ScreenWindow screen{GetParam().size(), QStringLiteral("settings-"), GetParam().shotSuffix(),
                              [this] { s.step(); }};
    std::unique_ptr<AppSettModSysController> controller;
    std::unique_ptr<TrackLibrarySysController> library;
};

TEST_P(AppSettModSceneView, TheSlidersTheSampleTrackChoiceAndTheNotices)
{
    settings().shouldShowSampleTrack = true;
    showSettings();
    // The slider holds an offset from the standard factor, not the factor itself, so 0 reads as
    // 100 %.
    EXPECT_EQ(item("appWideScaleSlider")->property("value").toDouble(), 0.0);
    EXPECT_EQ(text("appWideScalePercent"), QStringLiteral("100 %"));
    EXPECT_TRUE(item("sampleTrackShowButton")->property("primary").toBool());
    EXPECT_FALSE(item("sampleTrackHideButton")->property("primary").toBool());
    screen.screenshot(QStringLiteral("main"));

    // One step is 5 % of the standard size.
    pressKeyOn("appWideScaleSlider", Qt::Key_Right);
    pressKeyOn("appWideScaleSlider", Qt::Key_Right);
    pressKeyOn("trackPlayScaleSlider", Qt::Key_Left);
    // With a standard factor of 10 a step is 0.5: two to the right give 1.0, shown as 11 / 10 =
    // 110 %, and one to the left gives -0.5, shown as 95 %.
    EXPECT_DOUBLE_EQ(controller->appWideScale()->value(), 1.0);
    EXPECT_EQ(text("appWideScalePercent"), QStringLiteral("110 %"));
    EXPECT_EQ(text("trackPlayScalePercent"), QStringLiteral("95 %"));

    screen.click("sampleTrackHideButton");
    EXPECT_FALSE(controller->shouldShowSampleTrack());
    // The highlight marks the current choice, so both buttons must change together.
    EXPECT_FALSE(item("sampleTrackShowButton")->property("primary").toBool());
    EXPECT_TRUE(item("sampleTrackHideButton")->property("primary").toBool());

    screen.click("noticesButton");
    settle();
    EXPECT_TRUE(screen.isShown("noticesPanel"));
    for (const char* component : {"notice-Qt 6", "notice-libsndfile", "notice-RapidJSON",
                                  "notice-libjpeg-turbo", "notice-PulseAudio"})
        EXPECT_NE(item(component), nullptr) << component;
    screen.screenshot(QStringLiteral("notices"));
    screen.click("noticesOkButton");
    settle();
    EXPECT_FALSE(screen.isShown("noticesPanel"));

    screen.click("saveAndExitButton");
    EXPECT_EQ(s.arrival(), (test::SceneServices::Arrival{SceneNames::trackLibrary(), {"InitTrackLibrary"}}));
    // Only leaving through save brings the slider values into the record.
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsGen, 1.0f);
    EXPECT_FLOAT_EQ(settings().currUserSpecMainUICanvScalFactOffsTrackPlay, -0.5f);
}

TEST_P(AppSettModSceneView, BackAndRestartTutorialsLeaveTheScreen)
{
    showSettings();
    screen.click("backButton");
    EXPECT_EQ(s.arrival().scene, SceneNames::trackLibrary());
    // A controller leaves its screen only once, so the second way out needs a newly opened one.
    showSettings();
    screen.click("restartTutorialsButton");
    EXPECT_EQ(s.arrival().scene, SceneNames::contWizard());
}

TEST_P(AppSettModSceneView, TheLibraryAtTheSmallestAndTheLargestInterfaceSize)
{
    writeLibrary();
    for (const bool largest : {false, true}) {
        showSettings();
        AppSettModScaleSlider& general = *controller->appWideScale();
        general.setValue(largest ? general.to() : general.from());
        screen.click("saveAndExitButton");
        ASSERT_EQ(s.arrival().scene, SceneNames::trackLibrary());
        // The ends of the range are -2 and 5 around the standard 10, hence 8 and 15. The second
        // round opens with the -2 saved by the first, but setValue replaces the offset rather than
        // adding to it.
        EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), largest ? 15.0 : 8.0);
        const QString size = largest ? QStringLiteral("largest") : QStringLiteral("smallest");
        showLibrary();
        screen.screenshot(QStringLiteral("library-") + size);
        // The settings screen itself at that size, which is where the user comes back to.
        showSettings();
        screen.screenshot(QStringLiteral("main-") + size);
    }
}

// The suffix becomes the end of the test's name, where googletest accepts only letters, digits and
// underscores; that is why it is written 1280x720.
INSTANTIATE_TEST_SUITE_P(Sizes, AppSettModSceneView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
