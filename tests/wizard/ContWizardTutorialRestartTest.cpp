// SPDX-License-Identifier: GPL-3.0-or-later
// From the library to the settings screen, where the tutorials are restarted, and on into the
// wizard, which runs its explanation route again: the real navigation between the real screens'
// controllers.
#include "WizardServices.h"

#include "settings/AppSettModSysController.h"

#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

TEST(ContWizardTutorialRestart, RestartingTheTutorialsInTheSettingsShowsTheWizardsRouteAgain)
{
    QTemporaryDir home;
    test::WizardServices app(home.path());
    // The settings screen gets its real controller as it loads, as the scene host would make it.
    QPointer<AppSettModSysController> settingsScreen;
    app.scenes.onCreated = [&app, &settingsScreen, real = app.scenes.onCreated](const QString& name,
                                                                                fakes::FakeScreen& fake) {
        real(name, fake);
        if (name != SceneNames::appSettMod())
            return;
        settingsScreen = new AppSettModSysController({&app.tags}, &fake);
        app.tags.remove(SceneNames::controllerTag(name), &fake);
        app.tags.add(SceneNames::controllerTag(name), settingsScreen.data());
    };

    // A user who has seen everything and starts in the library.
    StoredAppSettingsRuntimeRep stored;
#define QUAVOLIN_SET(name, init) stored.name = true;
#define QUAVOLIN_OTHER(name, init)
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_SET, QUAVOLIN_OTHER, QUAVOLIN_OTHER)
#undef QUAVOLIN_SET
#undef QUAVOLIN_OTHER
    stored.currUserSceneChangeCountBeforeRateRevPrompt = -1;
    ASSERT_NO_FATAL_FAILURE(app.start(stored));
    ASSERT_EQ(app.nav.lastLoadedSceneName(), SceneNames::trackLibrary());
    ASSERT_NE(app.library(), nullptr);

    app.library()->GoToAppSettings();
    ASSERT_EQ(app.settleNavigation(), SceneNames::appSettMod());
    ASSERT_NE(settingsScreen, nullptr);
    ASSERT_TRUE(settingsScreen->isInitialized());

    settingsScreen->ResAppAndTutPopups();
    ASSERT_EQ(app.settleNavigation(), SceneNames::contWizard());
    ContWizardSysController* wizard = app.wizard();
    ASSERT_NE(wizard, nullptr);
    EXPECT_TRUE(wizard->isInitialized());
    EXPECT_TRUE(wizard->isInitScrExplRouteActive());
    EXPECT_EQ(wizard->currInitScrExplRoutePart(), 1) << "from its first part";
    const auto saved = app.storedSettings();
    ASSERT_TRUE(saved);
    EXPECT_FALSE(saved->hasDoneUserTutContWizInitScrExplRoute);
    EXPECT_TRUE(saved->isNotFirstRun) << "a returning user sees the route, not the welcome";

    for (int part = 1; part <= 3; ++part)
        wizard->NextInitScrExplRoutePart();
    EXPECT_FALSE(wizard->isInitScrExplRouteActive());
    EXPECT_TRUE(
        app.storedSettings().value_or(StoredAppSettingsRuntimeRep{}).hasDoneUserTutContWizInitScrExplRoute)
        << "the route done again is saved again";
}

} // namespace
