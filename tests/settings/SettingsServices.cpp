// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsServices.h"

#include "core/GlobalStatics.h"
#include "library/TrackLibraryScene.h"
#include "settings/AppSettModScene.h"

#include <gtest/gtest.h>

namespace quavolin::test {

// Sets up test services around the layout watcher and brings the settings screen up in two ways.
// openSettings() navigates, checks what the arrival reports and then builds a controller itself,
// while defineRealScreens() hands real definitions to a ShownScreens. The watcher is shared
// through a global pointer that lasts as long as this object.
SettingsServices::SettingsServices()
{
    GlobalStatics::targMainResponsiveUIController = &layout;
    // The first screen is up already; from now on each load is rescaled as it arrives.
    layout.InitAndBecomeActive();
    scenes.onCreated = [this](const QString&, fakes::FakeScreen&) { layout.InitAndBecomeActive(); };
}

SettingsServices::~SettingsServices()
{
    // `layout` is a member and dies right after this body, so the global would dangle if it stayed
    // set.
    GlobalStatics::targMainResponsiveUIController = nullptr;
}

std::unique_ptr<AppSettModSysController> SettingsServices::openSettings()
{
    nav.SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::Nothing);
    nav.ChangeScene(SceneChangeContSceneAlias::AppSettMod);
    const Arrival there = arrival();
    EXPECT_EQ(there.scene, SceneNames::appSettMod());
    EXPECT_EQ(there.calls, QStringList{QStringLiteral("InitAppSettMod")});
    auto controller = std::make_unique<AppSettModSysController>(
        AppSettModSysController::Services{&tags, kPixelsPerUnitPerFactor});
    // The arrival was checked before this controller existed, so its own initialisation has to be
    // run here.
    controller->InitAppSettMod();
    return controller;
}

void SettingsServices::defineRealScreens(ShownScreens& shown)
{
    // The library screen already up gives back its tag before the real definition takes over.
    tags.remove(SceneNames::controllerTag(SceneNames::trackLibrary()),
                scenes.screen(SceneNames::trackLibrary()));
    shown.screens.define(SceneNames::trackLibrary(),
                         TrackLibraryScene::definition(clock, tags, &shown.host, &fileChooser, libRunView));
    shown.screens.define(SceneNames::appSettMod(),
                         AppSettModScene::definition(tags, kPixelsPerUnitPerFactor));
}

void SettingsServices::saveSettings() const
{
    EXPECT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile());
}

} // namespace quavolin::test
