// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScenes.h"
#include "support/CasePrinter.h"
#include "support/ConfigurablePlatform.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"
#include "core/ResponsiveUIController.h"
#include "core/SceneChangeController.h"
#include "engine/FileHelpers.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;
using quavolin::fakes::FakeScenes;
using D = SceneChangeContNewSceneDirective;
using A = SceneChangeContSceneAlias;

namespace {

// Drives the scene navigation over fake scenes, one frame of 1/60 s at a time, from the start-up
// load through later changes. A test usually calls launch(), may set a directive with its payload,
// asks for a change and then lets settle() step the clock until the navigation is idle. The log of
// the fake scenes gives the order of loads and unloads, and the calls recorded by a fake screen
// tell which initialiser ran and with what. Platform and settings are reached through
// GlobalStatics, so SetUp resets them for each test.
constexpr float kFrame = 1.0f / 60.0f;

class Navigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform.dataPath = dir.path();
        platform.orientation = ScreenOrientation::Portrait;
        GlobalStatics::targPlatform = &platform;
        GlobalStatics::currActStorAppSettRuntRep = {};
        // Lets the start-up load finish by itself; a test of the held-back activation sets this to
        // false again before loading.
        nav.initSceneLoadFinAllow = true;
    }
    // The platform is a member of the fixture, so the global pointer must be cleared before it is
    // destroyed.
    void TearDown() override { GlobalStatics::targPlatform = nullptr; }

    // Frames until the navigation is idle again; returns the seconds that took.
    float settle(int maxFrames = 2000)
    {
        int n = 0;
        // At least one frame passes even if the navigation is already idle. The limit of 2000
        // frames, about 33 s of clock time, ends the loop when a change never completes.
        do {
            clock.step(kFrame);
            ++n;
        } while (nav.mainState() != SceneChangeContState::Idle && n < maxFrames);
        return n * kFrame;
    }

    void launch(bool library = true)
    {
        nav.LoadInitScene(library);
        settle();
    }

    fakes::FakeScreen* loaded() { return scenes.screen(nav.lastLoadedSceneName()); }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    FakeScenes scenes{clock, tags};
    GenLoadOvController overlay{clock, nullptr};
    ResponsiveUIController responsive{clock, tags, platform, nullptr};
    // Declared before the navigation, whose callback increments it. The navigation comes last
    // because it is given the addresses of the members above.
    int clipReleases = 0;
    SceneChangeController nav{
        {&clock, &scenes, &tags, &platform, &overlay, &responsive, [this] { ++clipReleases; }}};
};

TEST_F(Navigation, FirstScreenWaitsForStartUpAndUnloadsTheStartUpScene)
{
    nav.initSceneLoadFinAllow = false;
    nav.LoadInitScene(false);
    EXPECT_TRUE(overlay.isActiveFullObsBack());
    int frames = 0;
    // Counts frames up to the first scene operation: 90 frames are 1.5 s, with two frames of
    // tolerance. The cap of 600 frames ends the loop if no load starts.
    for (; scenes.log.isEmpty() && frames < 600; ++frames)
        clock.step(kFrame);
    EXPECT_NEAR(frames * kFrame, 1.5f, 2 * kFrame);
    // Another 200 frames, over 3 s, show that time alone does not end the start-up: it waits for
    // initSceneLoadFinAllow.
    for (int i = 0; i < 200; ++i)
        clock.step(kFrame);
    EXPECT_EQ(nav.mainState(), SceneChangeContState::InitSceneLoadProc) << "activation is held back";
    nav.initSceneLoadFinAllow = true;
    settle();
    EXPECT_EQ(nav.lastLoadedSceneName(), SceneNames::contWizard());
    // The new scene is loaded before InitScene is unloaded, so the order in this list matters.
    EXPECT_EQ(scenes.log, QStringList({"load ContWizardScene", "unload InitScene"}));
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->calls, QStringList{"InitContWizard"});
    EXPECT_TRUE(nav.hasLoadedInitScene());
    EXPECT_FALSE(overlay.isActiveFullObsBack());
}

TEST_F(Navigation, ChangeSceneIsIgnoredUntilTheFirstScreenHasLoaded)
{
    // No launch() here: the request is dropped, not kept for later, and leaves neither a state
    // change nor a log entry.
    nav.ChangeScene(A::TrackPlay);
    EXPECT_EQ(nav.mainState(), SceneChangeContState::Idle);
    EXPECT_TRUE(scenes.log.isEmpty());
}

struct DirectiveCase
{
    D directive;
    A alias;
    QString expectedCall; // "" = no initialiser
};

class Directives : public Navigation, public ::testing::WithParamInterface<DirectiveCase>
{
};

TEST_P(Directives, CallTheInitialiserOfTheLoadedScreenWithThePayload)
{
    launch();
    TrackLibraryEntryInfo entry;
    entry.trackTypeName = "Song";
    entry.playlistTypeName = "Set";
    TrackPlayConfig config;
    config.targName = "New";
    TrackLibraryPlaylistConfig playlist;
    playlist.targName = "Friday";
    // Every case gets the full payload, and the recorded call shows which part was passed on:
    // TrackPlayPlayPlaylist yields "Set 2", the playlist name and the index, while
    // TrackLibraryRemoveTrack yields only the path.
    nav.SetNextSceneChangeDirective(GetParam().directive, entry, 2, "/music/a.mp3", config, playlist);
    nav.ChangeScene(GetParam().alias);
    settle();
    ASSERT_TRUE(loaded());
    const QStringList expected =
        GetParam().expectedCall.isEmpty() ? QStringList() : QStringList{GetParam().expectedCall};
    // The filter keeps calls with these prefixes, so other calls a screen may record do not
    // disturb the comparison. An empty result is what a case without an initialiser expects.
    EXPECT_EQ(loaded()->calls.filter(QRegularExpression("^Init|^Rem|^Sub|^Preview|^Sample")), expected);
    EXPECT_EQ(nav.GetCurrNextSceneLoadDirIns(), D::Nothing) << "the directive is used once";
}

// With Nothing, the destination decides which initialiser runs, and TrackPlay gets none. For
// tracks and playlists from the wizard, the last digit separates the alternatives: 0 for
// ThenEdAlt, 1 for ThenTracLibResAlt.
INSTANTIATE_TEST_SUITE_P(
    Table, Directives,
    ::testing::Values(
        DirectiveCase{D::Nothing, A::TrackLibrary, "InitTrackLibrary"},
        DirectiveCase{D::Nothing, A::ContWizard, "InitContWizard"},
        DirectiveCase{D::Nothing, A::AppSettMod, "InitAppSettMod"},
        DirectiveCase{D::Nothing, A::TrackPlay, ""},
        DirectiveCase{D::TrackPlayPlayTrack, A::TrackPlay, "InitTrackPlay Song"},
        DirectiveCase{D::TrackPlayPlayPlaylist, A::TrackPlay, "InitTrackPlayFromTrackLibPlaylist Set 2"},
        DirectiveCase{D::TrackPlayConfEdLoadConf, A::TrackPlayConfEd, "InitTrackPlayConfEd Song"},
        DirectiveCase{D::TrackLibPlaylistEdLoadConf, A::TrackLibPlaylistEd, "InitTrackLibraryPlaylistEd Set"},
        DirectiveCase{D::TrackLibraryRemoveTrack, A::TrackLibrary, "RemTrack /music/a.mp3"},
        DirectiveCase{D::TrackLibraryAddTrackFromContWizThenEdAlt, A::TrackLibrary,
                      "SubTrack New /music/a.mp3 0"},
        DirectiveCase{D::TrackLibraryAddTrackFromContWizThenTracLibResAlt, A::TrackLibrary,
                      "SubTrack New /music/a.mp3 1"},
        DirectiveCase{D::TrackLibraryAddPlaylistFromContWizThenEdAlt, A::TrackLibrary,
                      "SubPlaylist Friday 0"},
        DirectiveCase{D::TrackLibraryAddPlaylistFromContWizThenTracLibResAlt, A::TrackLibrary,
                      "SubPlaylist Friday 1"},
        DirectiveCase{D::TrackPlayPlayEdPrevTrack, A::TrackPlay, "Preview Song"},
        DirectiveCase{D::ContWizardAddNewTrackOrPlaylist, A::ContWizard, "InitContWizard"},
        DirectiveCase{D::TrackPlayPlaySampleTrack, A::TrackPlay, "Sample Song"},
        DirectiveCase{D::TrackPlayConfEdLoadSampleTrackConf, A::TrackPlayConfEd,
                      "InitTrackPlayConfEdSampleTrackAlt Song"},
        DirectiveCase{D::TrackLibraryRemovePlaylist, A::TrackLibrary, "RemPlaylist /music/a.mp3"},
        // A directive paired with another screen initialises nothing.
        DirectiveCase{D::TrackPlayPlayTrack, A::AppSettMod, ""},
        DirectiveCase{D::TrackLibraryRemoveTrack, A::TrackPlay, ""}));

TEST_F(Navigation, ThePayloadOfOneChangeDoesNotReachTheNext)
{
    launch();
    TrackLibraryEntryInfo entry;
    entry.trackTypeName = "Song";
    nav.SetNextSceneChangeDirective(D::TrackPlayPlayTrack, entry);
    nav.ChangeScene(A::TrackPlay);
    settle();
    // Set without a payload, so the name must come out empty: "Sample " with nothing after the
    // space. "Sample Song" would mean the entry of the previous change was still held.
    nav.SetNextSceneChangeDirective(D::TrackPlayPlaySampleTrack);
    nav.ChangeScene(A::TrackPlay);
    settle();
    EXPECT_EQ(loaded()->calls, QStringList{"Sample "});
}

TEST_F(Navigation, ADirectiveOutsideTheTableChangesNothing)
{
    launch();
    TrackLibraryEntryInfo entry;
    entry.trackTypeName = "Song";
    nav.SetNextSceneChangeDirective(D::TrackPlayPlayTrack, entry);
    TrackLibraryEntryInfo other;
    other.trackTypeName = "Other";
    // 15 and -1 lie on either side of the table. Such a call is ignored as a whole, payload
    // included, so "Other" must not replace "Song" under the directive that is still pending.
    nav.SetNextSceneChangeDirective(static_cast<D>(15), other, 1, "x");
    nav.SetNextSceneChangeDirective(static_cast<D>(-1), other, 1, "x");
    EXPECT_EQ(nav.GetCurrNextSceneLoadDirIns(), D::TrackPlayPlayTrack);
    nav.ChangeScene(A::TrackPlay);
    settle();
    EXPECT_EQ(loaded()->calls, QStringList{"InitTrackPlay Song"});
}

TEST_F(Navigation, TheLayoutWatcherIsOffDuringAChangeAndOnAgainBeforeTheInitialiser)
{
    launch();
    EXPECT_TRUE(responsive.isActive());
    bool activeInInitialiser = false;
    // The state has to be read while the initialiser runs, since after settle() it would not show
    // the order. The hook on creation plants a callback in the new screen for that.
    scenes.onCreated = [&](const QString&, fakes::FakeScreen& screen) {
        screen.onInit = [&](fakes::FakeScreen&) { activeInInitialiser = responsive.isActive(); };
    };
    nav.ChangeScene(A::TrackLibrary);
    // Checked before any frame has passed: ChangeScene itself switches the watcher off and raises
    // the overlay.
    EXPECT_FALSE(responsive.isActive());
    EXPECT_TRUE(overlay.isActiveFullObsBack());
    settle();
    EXPECT_TRUE(activeInInitialiser);
    EXPECT_FALSE(overlay.isActiveFullObsBack()) << "the completion step cancels the overlay";
}

struct RotationCase
{
    // Also used as the suffix of the test name, where GoogleTest accepts only letters, digits and
    // underscores.
    const char* what;
    PlatformKind kind;
    float waitBeforeTrackPlay; // seconds from the change until the load starts
};
using test::PrintTo;

class RotationWait : public Navigation, public ::testing::WithParamInterface<RotationCase>
{
protected:
    // Frames from the change until the first scene operation, in seconds.
    float secondsUntilTheLoad(A alias)
    {
        // Cleared first, so the loop ends at an operation of this change and not at one left from
        // the launch. The loop has no frame limit, so the change asked for must really start.
        scenes.log.clear();
        nav.ChangeScene(alias);
        int frames = 0;
        while (scenes.log.isEmpty()) {
            clock.step(kFrame);
            ++frames;
        }
        return frames * kFrame;
    }
};

// A device gets 2 s to turn before track play; a desktop window, which cannot turn, none.
TEST_P(RotationWait, TrackPlayLocksLandscapeAndWaitsOnlyWhereTheScreenTurns)
{
    platform.platformKind = GetParam().kind;
    launch();
    scenes.framesToLoad = 1;
    // The expected waits contain the 0.5 s that any change takes before loading: 0.5 + 2 = 2.5 s
    // on Android and iOS, 0.5 s on the desktops.
    EXPECT_NEAR(secondsUntilTheLoad(A::TrackPlay), GetParam().waitBeforeTrackPlay, 2 * kFrame);
    EXPECT_EQ(platform.orientation, ScreenOrientation::LandscapeLeft);
    EXPECT_FALSE(platform.autorotateToPortrait);
    settle();

    // Leaving track play takes the plain 0.5 s on every platform, because the time for turning
    // applies only on the way in.
    EXPECT_NEAR(secondsUntilTheLoad(A::TrackLibrary), 0.5f, 2 * kFrame);
    EXPECT_TRUE(platform.autorotateToPortrait) << "leaving track play lifts the limits at once";
    settle();
    EXPECT_EQ(scenes.log, QStringList({"load TrackLibraryScene", "unload TrackPlayScene", "release"}));
}

INSTANTIATE_TEST_SUITE_P(Platforms, RotationWait,
                         ::testing::Values(RotationCase{"Android", PlatformKind::Android, 2.5f},
                                           RotationCase{"IOS", PlatformKind::IOS, 2.5f},
                                           RotationCase{"LinuxDesktop", PlatformKind::LinuxDesktop, 0.5f},
                                           RotationCase{"WindowsDesktop", PlatformKind::WindowsDesktop,
                                                        0.5f}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(Navigation, LibraryLoadsReleaseBothAudioClips)
{
    launch();
    EXPECT_EQ(clipReleases, 0) << "the first screen is not a change";
    nav.ChangeScene(A::TrackLibrary);
    settle();
    EXPECT_EQ(clipReleases, 1);
    // A change to a screen other than the library leaves the count at 1.
    nav.ChangeScene(A::AppSettMod);
    settle();
    EXPECT_EQ(clipReleases, 1);
}

TEST_F(Navigation, ASecondChangeWhileOneRunsIsIgnored)
{
    launch();
    nav.ChangeScene(A::AppSettMod);
    clock.step(kFrame);
    // One frame into the first change, this request is dropped, not queued: the navigation ends
    // idle on the settings screen.
    nav.ChangeScene(A::TrackPlay);
    settle();
    EXPECT_EQ(nav.lastLoadedSceneName(), SceneNames::appSettMod());
    EXPECT_EQ(nav.mainState(), SceneChangeContState::Idle);
}

TEST_F(Navigation, AChangeAskedForByAnInitialiserStartsAfterTheCompletionStep)
{
    // The library reloads itself from its initialiser, as it does when the wizard hands it a
    // track that is already listed.
    int libraries = 0;
    scenes.onCreated = [&](const QString& name, fakes::FakeScreen& screen) {
        // The name is tested first, so the counter moves only for library screens. Only the first
        // of them asks for a reload; if each did, the navigation would go on reloading.
        if (name == SceneNames::trackLibrary() && libraries++ == 0)
            screen.onInit = [this](fakes::FakeScreen&) { nav.ChangeScene(A::TrackLibrary); };
    };
    launch();
    // launch() returns at the first idle state seen after a frame, so a count of 2 means the
    // second change began before the navigation was seen idle.
    EXPECT_EQ(libraries, 2);
    EXPECT_EQ(scenes.log.filter(QRegularExpression("^load TrackLibraryScene")).size(), 2);
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->calls, QStringList{"InitTrackLibrary"});
}

TEST_F(Navigation, RatePromptAfterTheSeventeenthChangeThenNeverAgain)
{
    // The first load counts too: 14 becomes 15 at launch and 16 after one change. The next would
    // be the seventeenth, which shows the prompt and sets the counter to -1 instead.
    GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt = 14;
    launch();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt, 15);
    nav.ChangeScene(A::TrackLibrary);
    settle();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt, 16);
    EXPECT_FALSE(nav.isRateReviewPromptShown());
    nav.ChangeScene(A::TrackLibrary);
    settle();
    EXPECT_TRUE(nav.isRateReviewPromptShown());
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt, -1);

    // The data path is the temporary folder, so the settings are saved there. Reading them back
    // shows that the -1 reached the disk and not just the settings in memory.
    const auto text = files::readWholeText(dir.filePath("QuavolinAppSettings_Main.qvas"));
    ASSERT_TRUE(text);
    const auto stored = StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currUserSceneChangeCountBeforeRateRevPrompt, -1);

    nav.storePageUrl = "https://example.org/store";
    nav.supportEmail = "help@example.org";
    nav.rateAndReview();
    nav.contactSupport();
    EXPECT_EQ(platform.openedUrls, QStringList({"https://example.org/store", "mailto:help@example.org"}));
    EXPECT_TRUE(nav.isRateReviewPromptShown()) << "both leave the panel open";

    // Where nothing opens them, each address is shown to be copied; the panel stays.
    NoticeController notice;
    // The global points at a local object, so it is set back to null below before the notice goes
    // out of scope.
    GlobalStatics::targNoticeController = &notice;
    platform.openUrlSucceeds = false;
    nav.rateAndReview();
    EXPECT_TRUE(notice.text().contains("https://example.org/store")) << notice.text().toStdString();
    notice.dismiss();
    nav.contactSupport();
    EXPECT_TRUE(notice.text().contains("help@example.org")) << notice.text().toStdString();
    EXPECT_EQ(notice.actionLabel(), "Copy address");
    GlobalStatics::targNoticeController = nullptr;
    EXPECT_TRUE(nav.isRateReviewPromptShown());
    nav.cancelRateReviewPrompt();
    EXPECT_FALSE(nav.isRateReviewPromptShown());

    // The file exists from the save above. With it removed, its absence after one more change
    // proves that nothing was written.
    ASSERT_TRUE(QFile::remove(dir.filePath("QuavolinAppSettings_Main.qvas")));
    nav.ChangeScene(A::TrackLibrary);
    settle();
    EXPECT_FALSE(nav.isRateReviewPromptShown());
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt, -1);
    EXPECT_FALSE(files::exists(dir.filePath("QuavolinAppSettings_Main.qvas")))
        << "a negative counter saves nothing";
}

} // namespace

namespace {

TEST_F(Navigation, OpenTrackLibraryIsAPlainChangeToTheLibrary)
{
    launch(false);
    TrackLibraryEntryInfo entry;
    entry.trackTypeName = "Song";
    // Left pending on purpose: paired with the library it would initialise nothing. That
    // InitTrackLibrary still runs shows OpenTrackLibrary drops a waiting directive. The launch
    // into the wizard makes this a change to a different screen.
    nav.SetNextSceneChangeDirective(D::TrackPlayPlayTrack, entry);
    nav.OpenTrackLibrary();
    settle();
    EXPECT_EQ(nav.lastLoadedSceneName(), SceneNames::trackLibrary());
    ASSERT_TRUE(loaded());
    EXPECT_EQ(loaded()->calls, QStringList{"InitTrackLibrary"});
}

} // namespace
