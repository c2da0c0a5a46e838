// SPDX-License-Identifier: GPL-3.0-or-later
// The settings screen in the app's own flow, through the real scene host and navigation: the
// library's settings button opens it, its definition makes its QML and controller, the
// navigation initialises it, and what it saves rescales the library it returns to.
#include "SettingsServices.h"
#include "support/LogCatcher.h"

#include "core/GlobalStatics.h"
#include "engine/SceneHost.h"
#include "library/TrackLibraryScene.h"
#include "settings/AppSettModScene.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

TEST(AppSettModLaunch, TheLibraryOpensTheSettingsWhoseSavedSizeTheLibraryIsThenDrawnWith)
{
    LogCatcher log;
    test::SettingsServices s;
    s.tags.remove(SceneNames::controllerTag(SceneNames::trackLibrary()),
                  s.scenes.screen(SceneNames::trackLibrary()));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ScreenRegistry screens;
    SceneHost host(engine, s.clock, s.tags, screens);
    screens.define(SceneNames::trackLibrary(),
                   TrackLibraryScene::definition(s.clock, s.tags, &host, &s.fileChooser));
    screens.define(SceneNames::appSettMod(),
                   AppSettModScene::definition(s.tags, test::SettingsServices::kPixelsPerUnitPerFactor));
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    host.setLayer(SceneLayer::Content, window.contentItem());

    SceneChangeController nav({&s.clock, &host, &s.tags, &s.platform, &s.overlay, &s.layout, {}});
    GlobalStatics::targSceneChangeController = &nav;
    const auto settled = [&] {
        return nav.hasLoadedInitScene() && nav.mainState() == SceneChangeContState::Idle;
    };
    nav.initSceneLoadFinAllow = true;
    nav.LoadInitScene(true);
    ASSERT_TRUE(s.stepUntil(settled, 30));

    auto* library =
        s.tags.find<TrackLibrarySysController>(SceneNames::controllerTag(SceneNames::trackLibrary()));
    ASSERT_NE(library, nullptr);
    library->GoToAppSettings();
    s.step();
    ASSERT_TRUE(s.stepUntil(settled, 30));
    EXPECT_EQ(nav.lastLoadedSceneName(), SceneNames::appSettMod());
    auto* settings =
        s.tags.find<AppSettModSysController>(SceneNames::controllerTag(SceneNames::appSettMod()));
    ASSERT_NE(settings, nullptr);
    EXPECT_TRUE(settings->isInitialized());

    settings->appWideScale()->setValue(2.0);
    settings->GenSaveAndExit();
    s.step();
    ASSERT_TRUE(s.stepUntil(settled, 30));
    EXPECT_EQ(nav.lastLoadedSceneName(), SceneNames::trackLibrary());
    EXPECT_DOUBLE_EQ(s.canvas.scaleFactor(), 12.0);
    library = s.tags.find<TrackLibrarySysController>(SceneNames::controllerTag(SceneNames::trackLibrary()));
    ASSERT_NE(library, nullptr);
    EXPECT_DOUBLE_EQ(library->unit(), 12.0 * test::SettingsServices::kPixelsPerUnitPerFactor);

    GlobalStatics::targSceneChangeController = &s.nav;
    EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList());
}

} // namespace
