// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScenes.h"
#include "support/ConfigurablePlatform.h"

#include "core/GlobalStatics.h"
#include "core/InitLoadController.h"
#include "core/SceneChangeController.h"
#include "engine/FileHelpers.h"
#include "engine/FrameAnimationPlayer.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredTrackLibJSONConverter.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;
using S = InitLoadContLoadState;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform.dataPath = dir.path();
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::currActStorAppSettRuntRep = {};
        tags.add("CurrActSceneChangeContForGlobStat", &nav);
    }
    void TearDown() override
    {
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targSceneChangeController = nullptr;
    }

    // Runs start-up until the first screen has been asked for, recording each state once.
    QList<S> run()
    {
        QList<S> visited;
        QObject::connect(&init, &InitLoadController::stateChanged, [&](S s) { visited << s; });
        init.Start();
        for (int i = 0; i < 600 && init.mainInitLoadContLoadState() != S::LoadedAndInitialized; ++i)
            clock.step(kFrame);
        return visited;
    }

    QString settingsPath() const { return dir.filePath("QuavolinAppSettings_Main.qvas"); }

    void writeSettings(const QString& name, const StoredAppSettingsRuntimeRep& rep)
    {
        ASSERT_TRUE(files::writeWholeFile(
            dir.filePath(name),
            StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(rep, true).toUtf8()));
    }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    fakes::FakeScenes scenes{clock, tags};
    SceneChangeController nav{{&clock, &scenes, &tags, &platform, nullptr, nullptr, {}}};
    GlobalStaticsLaunchSetter setter{tags, platform};
    UiCanvas initCanvas{1.0};
    UiCanvas overlayCanvas{1.0};
    FrameAnimationPlayer intro{clock, 2.0f, false};
    InitLoadController init{{&clock, &platform, &scenes, &setter, &intro, &initCanvas, &overlayCanvas}};
};

TEST_F(StartUp, VisitsTheStatesInOrderAndCreatesBothFilesOnFirstLaunch)
{
    const QList<S> expected{S::LoadingIntroAnimVidAndGenLoadAnimVid,
                            S::WaitForLoadingIntroAnimVidAndGenLoadAnimVid,
                            S::PlayingIntroAnimVid,
                            S::LoadingPersistOvScene,
                            S::WaitForLoadingPersistOvScene,
                            S::SettingGlobalStatics,
                            S::WaitForSettingGlobalStatics,
                            S::DetAppAppSettAction,
                            S::CreaAndPopAppSett,
                            S::WaitForCreaAndPopAppSett,
                            S::DetAppTrackLibAction,
                            S::CreaTrackLib,
                            S::WaitForCreaTrackLib,
                            S::FinalLoadInitOps,
                            S::WaitForFinalLoadInitOps,
                            S::LoadedAndInitialized};
    EXPECT_EQ(run(), expected);
    EXPECT_EQ(scenes.log.value(0), "load PersistOvScene");
    EXPECT_TRUE(GlobalStatics::isInitialized);
    EXPECT_EQ(GlobalStatics::targTrackLibraryScanDirType, TrackLibraryScanDirType::PersistentDataPath);
    ASSERT_NE(GlobalStatics::GetCurrColorScheme(), nullptr);
    EXPECT_EQ(GlobalStatics::GetCurrColorScheme()->colSchName, "StandardDark");
    EXPECT_EQ(GlobalStatics::targSceneChangeController, &nav);

    const auto settings = files::readWholeText(settingsPath());
    ASSERT_TRUE(settings);
    EXPECT_EQ(*settings, StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep({}, true))
        << "desktop: base offsets 0, only the sample track flag set";
    const auto index = files::readWholeFile(dir.filePath("QuavolinTrackLib_Main.qvtl"));
    ASSERT_TRUE(index);
    EXPECT_EQ(*index, "{\n    \"entTypes\": [],\n    \"trackTypeFileLocs\": [],\n    \"playlistTypeNames\": []\n}");

    clock.step(kFrame);
    EXPECT_TRUE(nav.initSceneLoadFinAllow);
    EXPECT_EQ(nav.mainState(), SceneChangeContState::InitSceneLoadProc) << "the first screen was asked for";
}

TEST_F(StartUp, AfterTheFirstScreenTheStoredRateCounterReadsOne)
{
    run();
    for (int i = 0; i < 600 && !nav.hasLoadedInitScene(); ++i)
        clock.step(kFrame);
    ASSERT_TRUE(nav.hasLoadedInitScene());
    const auto text = files::readWholeText(settingsPath());
    ASSERT_TRUE(text);
    const auto stored = StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currUserSceneChangeCountBeforeRateRevPrompt, 1);
}

struct IntroCase
{
    const char* name;
    float length;
    float secondsToOverlayLoad; // from the start of playback
    friend void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.name; }
};

class IntroEnd : public StartUp, public ::testing::WithParamInterface<IntroCase>
{
};

TEST_P(IntroEnd, TheOverlayLoadsOneSecondAfterTheIntroIsWithinItsLastFifthOfASecond)
{
    intro.setLength(GetParam().length);
    int frame = 0;
    int playFrame = -1;
    int overlayFrame = -1;
    QObject::connect(&init, &InitLoadController::stateChanged, [&](S s) {
        if (s == S::PlayingIntroAnimVid)
            playFrame = frame;
        if (s == S::LoadingPersistOvScene)
            overlayFrame = frame;
    });
    init.Start();
    for (; frame < 600 && overlayFrame < 0; ++frame)
        clock.step(kFrame);
    ASSERT_GE(playFrame, 0);
    ASSERT_GE(overlayFrame, 0);
    EXPECT_NEAR((overlayFrame - playFrame) * kFrame, GetParam().secondsToOverlayLoad, 3 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Lengths, IntroEnd,
                         ::testing::Values(IntroCase{"TwoSeconds", 2.0f, 1.8f + 1.0f},
                                           // Shorter than the margin: the wait starts at once.
                                           IntroCase{"ShorterThanTheMargin", 0.1f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, ALaterLaunchReadsTheSettingsAndCreatesNothing)
{
    StoredAppSettingsRuntimeRep stored;
    stored.isNotFirstRun = true;
    stored.currUserSceneChangeCountBeforeRateRevPrompt = 5;
    writeSettings("Other.qvas", stored);
    ASSERT_TRUE(files::writeWholeFile(dir.filePath("Mine.qvtl"), StoredTrackLibJSONConverter::ToJSON({}, true)));
    const QList<S> visited = run();
    EXPECT_TRUE(visited.contains(S::LoadingAppSett));
    EXPECT_FALSE(visited.contains(S::CreaAndPopAppSett));
    EXPECT_FALSE(visited.contains(S::CreaTrackLib));
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Mine.qvtl", "Other.qvas"}));
}

TEST_F(StartUp, AnUnreadableSettingsFileIsKeptAsideAndReplaced)
{
    ASSERT_TRUE(files::writeWholeFile(settingsPath(), "{ not json"));
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, StoredAppSettingsRuntimeRep{});
    EXPECT_EQ(files::readWholeFile(settingsPath() + ".broken").value_or(""), "{ not json");
    EXPECT_TRUE(files::exists(settingsPath()));
}

TEST_F(StartUp, AfterKeepingAnUnreadableSettingsFileAsideTheNextOneIsRead)
{
    ASSERT_TRUE(files::writeWholeFile(dir.filePath("A.qvas"), "{ not json"));
    StoredAppSettingsRuntimeRep stored;
    stored.currUserSceneChangeCountBeforeRateRevPrompt = 7;
    writeSettings("B.qvas", stored);
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored);
    EXPECT_EQ(QDir(dir.path()).entryList({"*.qvas*"}, QDir::Files), QStringList({"A.qvas.broken", "B.qvas"}));
}

struct ScreenCase
{
    const char* name;
    QSize pixels;
    float dpi;
    bool large;
    float baseGen;
    float baseTrackPlay;
    double canvas;
};

class DeviceScreens : public StartUp, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(DeviceScreens, LargeScreenRuleSetsBaseOffsetsAndCanvases)
{
    const ScreenCase& c = GetParam();
    EXPECT_EQ(InitLoadController::IsLargeScreen(c.pixels, c.dpi), c.large);
    platform.platformKind = PlatformKind::Android;
    platform.pixelSize = c.pixels;
    platform.dpi = c.dpi;
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen, c.baseGen);
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay,
              c.baseTrackPlay);
    EXPECT_DOUBLE_EQ(initCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor + c.canvas);
    EXPECT_DOUBLE_EQ(overlayCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor + c.canvas);
    EXPECT_EQ(GlobalStatics::targFileLoadScanRootDirType, FileLoadScanRootDirType::AndroidEnviroDirDocs);
}

TEST_F(StartUp, ALaterLaunchOnADeviceKeepsTheStoredBaseOffsetsAndStillAdjustsBothCanvases)
{
    StoredAppSettingsRuntimeRep stored;
    stored.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = -4.5f;
    stored.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = -8.0f;
    writeSettings("QuavolinAppSettings_Main.qvas", stored);
    platform.platformKind = PlatformKind::Android;
    platform.pixelSize = {1600, 2560};
    platform.dpi = 320;
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored) << "not recomputed for this large screen";
    EXPECT_DOUBLE_EQ(initCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor - 1);
    EXPECT_DOUBLE_EQ(overlayCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor - 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, DeviceScreens,
                         ::testing::Values(ScreenCase{"tablet", {1600, 2560}, 320, true, -1, -2.5f, -1},
                                           ScreenCase{"tallPhone", {1080, 2340}, 400, false, -4.5f, -8, -4.5},
                                           ScreenCase{"phone", {1080, 1920}, 480, false, -4.5f, -8, -4.5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
