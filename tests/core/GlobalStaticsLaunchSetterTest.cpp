// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ConfigurablePlatform.h"

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/GlobalStaticsLaunchSetter.h"
#include "core/NoticeController.h"
#include "core/ResponsiveUIController.h"
#include "core/SceneChangeController.h"
#include "core/TextureLoader.h"
#include "engine/AudioMixer.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Runs the setter against a platform and a tag registry that belong to the test, and puts the
// statics back afterwards.
class LaunchSetter : public ::testing::Test
{
protected:
    // The statics outlive the test, while the services a test body registers are locals that are
    // already gone when this runs. Without the reset, the next test would start with dangling
    // pointers, and the check for empty services could not hold.
    void TearDown() override
    {
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targAudioClipLoader = nullptr;
        GlobalStatics::targTextureLoader = nullptr;
        GlobalStatics::targGenLoadOvCont = nullptr;
        GlobalStatics::targMainResponsiveUIController = nullptr;
        GlobalStatics::targSceneChangeController = nullptr;
        GlobalStatics::targAudioPlaySysController = nullptr;
        GlobalStatics::targNoticeController = nullptr;
        GlobalStatics::mainColorSchemeSet = {};
        // Both directory types go back to the desktop test folder, so a later test that finds
        // PersistentDataPath knows that the setter put it there.
        GlobalStatics::targTrackLibraryScanDirType = TrackLibraryScanDirType::WindowsDesktopDevTestFolder;
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
    }

    ConfigurablePlatform platform;
    Tags tags;
    // Declared after the platform and the tags because members are built in declaration order and
    // the setter is constructed from both.
    GlobalStaticsLaunchSetter setter{tags, platform};
};

// Registers one object per tag and then compares addresses, so a tag that is mixed up with another
// service's shows as a wrong pointer.
TEST_F(LaunchSetter, FindsEachServiceByItsTag)
{
    FrameClock clock;
    AudioDecoder decoder;
    AudioClipLoader audioLoader{decoder};
    TextureLoader textureLoader;
    GenLoadOvController overlay{clock, nullptr};
    ResponsiveUIController responsive{clock, tags, platform, nullptr};
    SceneChangeController navigation{{&clock, nullptr, &tags, &platform, nullptr, nullptr, {}}};
    AudioMixer mixer{48000};
    AudioPlaySysController players{mixer};
    NoticeController notice;
    // The tag strings are the contract with the setter: a service added under any other text would
    // not be found. They must be added before SetGlobalStatics() runs, since that call does the
    // looking up.
    tags.add("CurrActAudioClipLoaderForGlobStat", &audioLoader);
    tags.add("CurrActTextureLoaderForGlobStat", &textureLoader);
    tags.add("CurrActGenLoadOvContForGlobStat", &overlay);
    tags.add("CurrActRespUIContForGlobStat", &responsive);
    tags.add("CurrActSceneChangeContForGlobStat", &navigation);
    tags.add("CurrActAudPlaySysContForGlobStat", &players);
    tags.add("CurrActNoticeContForGlobStat", &notice);

    setter.SetGlobalStatics();
    EXPECT_TRUE(setter.GetHasTrigSetCommBoolState());
    EXPECT_TRUE(GlobalStatics::isInitialized);
    EXPECT_EQ(GlobalStatics::appVerInfo, "0");
    EXPECT_EQ(GlobalStatics::targAudioClipLoader, &audioLoader);
    EXPECT_EQ(GlobalStatics::targTextureLoader, &textureLoader);
    EXPECT_EQ(GlobalStatics::targGenLoadOvCont, &overlay);
    EXPECT_EQ(GlobalStatics::targMainResponsiveUIController, &responsive);
    EXPECT_EQ(GlobalStatics::targSceneChangeController, &navigation);
    EXPECT_EQ(GlobalStatics::targAudioPlaySysController, &players);
    EXPECT_EQ(GlobalStatics::targNoticeController, &notice);
    // A scheme is in force although the test has chosen none. The assertion stops the test on
    // null, before the next line dereferences the pointer.
    ASSERT_NE(GlobalStatics::GetCurrColorScheme(), nullptr);
    EXPECT_EQ(GlobalStatics::GetCurrColorScheme()->colSchName, "StandardDark");
}

// With an empty registry the setter still finishes and reports itself initialised, so
// isInitialized does not promise that the service pointers are set.
TEST_F(LaunchSetter, ServicesThatDoNotExistYetAreLeftEmpty)
{
    setter.SetGlobalStatics();
    EXPECT_TRUE(GlobalStatics::isInitialized);
    EXPECT_EQ(GlobalStatics::targAudioClipLoader, nullptr);
    EXPECT_EQ(GlobalStatics::targSceneChangeController, nullptr);
    EXPECT_EQ(GlobalStatics::targNoticeController, nullptr);
}

// One platform and the root its file chooser should get. The library directory is not a column
// because it is the same in each row.
struct ScanDirCase
{
    const char* name;
    PlatformKind kind;
    FileLoadScanRootDirType fileChooserRoot;
};

// Adds the parameter to the plain fixture, so the same reset runs after each platform and the
// tests above stay unparameterised.
class LaunchSetterScanDirs : public LaunchSetter, public ::testing::WithParamInterface<ScanDirCase>
{
};

// The library lives in the data directory on every platform, or it would never list anything.
TEST_P(LaunchSetterScanDirs, TheLibraryLivesInTheDataDirectoryEverywhere)
{
    // Has to come before SetGlobalStatics(), which chooses the directories while it runs.
    platform.platformKind = GetParam().kind;
    setter.SetGlobalStatics();
    EXPECT_EQ(GlobalStatics::targTrackLibraryScanDirType, TrackLibraryScanDirType::PersistentDataPath);
    EXPECT_EQ(GlobalStatics::targFileLoadScanRootDirType, GetParam().fileChooserRoot);
}

// The three desktop rows expect the value that TearDown() also leaves behind; Android is the row
// where the chooser root has to change.
INSTANTIATE_TEST_SUITE_P(Platforms, LaunchSetterScanDirs,
                         ::testing::Values(ScanDirCase{"Windows", PlatformKind::WindowsDesktop,
                                                       FileLoadScanRootDirType::WindowsDesktopDevTestFolder},
                                           ScanDirCase{"Linux", PlatformKind::LinuxDesktop,
                                                       FileLoadScanRootDirType::WindowsDesktopDevTestFolder},
                                           ScanDirCase{"Mac", PlatformKind::MacDesktop,
                                                       FileLoadScanRootDirType::WindowsDesktopDevTestFolder},
                                           ScanDirCase{"Android", PlatformKind::Android,
                                                       FileLoadScanRootDirType::AndroidEnviroDirDocs}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
