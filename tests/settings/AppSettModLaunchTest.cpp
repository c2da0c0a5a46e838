// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen in the app's own flow, through the real scene host and navigation: the
// library's settings button opens it, its definition makes its QML and controller, the
// navigation initialises it, and what it saves rescales the library it returns to.
#include "SettingsServices.h"
#include "support/LogCatcher.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

TEST(AppSettModLaunch, TheLibraryOpensTheSettingsWhoseSavedSizeTheLibraryIsThenDrawnWith)
{
    LogCatcher log;
    test::SettingsServices s;
    test::ShownScreens shown(s, s.layout, s.canvas, {1280, 720});
    s.defineRealScreens(shown);
    shown.nav.LoadInitScene(true);
    ASSERT_TRUE(shown.settle());

    auto* library = shown.controller<TrackLibrarySysController>(SceneNames::trackLibrary());
    ASSERT_NE(library, nullptr);
    library->GoToAppSettings();
    ASSERT_TRUE(shown.settle());
    EXPECT_EQ(shown.nav.lastLoadedSceneName(), SceneNames::appSettMod());
    auto* settings = shown.controller<AppSettModSysController>(SceneNames::appSettMod());
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isInitialized());

    settings->appWideScale()->setValue(2.0);
    settings->GenSaveAndExit();
    ASSERT_TRUE(shown.settle());
    EXPECT_EQ(shown.nav.lastLoadedSceneName(), SceneNames::trackLibrary());
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 12.0);
    library = shown.controller<TrackLibrarySysController>(SceneNames::trackLibrary());
    ASSERT_NE(library, nullptr);
    EXPECT_DOUBLE_EQ(library->unit(), 12.0 * test::SettingsServices::kPixelsPerUnitPerFactor);

    EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList());
}

} // namespace
