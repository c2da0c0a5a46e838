// SPDX-License-Identifier: GPL-3.0-or-later
// Launches through the real start-up into the wizard: the first run's consent, welcome and
// explanation route, and what later launches start with.
#include "WizardServices.h"

#include "core/BuildSettings.h"
#include "core/GlobalStatics.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

// Starts the app's services over a temporary home folder, drives the wizard through its controller
// and checks both the section shown and the settings stored. launch() can be called again within a
// test to stand for the next start of the app, with only the folder's contents carried over. Tests
// that need particular settings beforehand build the services themselves and pass the settings to
// start(). After a step that changes the section, settleTransit() has to run before the shown
// section is read.
class ContWizardFirstRun : public ::testing::Test
{
protected:
    // A fresh process over the same home folder.
    void launch()
    {
        // The old services must be gone before new ones open the same folder; assigning directly
        // would build the new ones first. From here until it is fetched again, `wizard` dangles.
        app.reset();
        app = std::make_unique<test::WizardServices>(home.path());
        // An ASSERT that fails inside start() returns only from start(), so this wrapper is what
        // stops the launch here.
        ASSERT_NO_FATAL_FAILURE(app->start());
        ASSERT_EQ(app->nav.lastLoadedSceneName(), SceneNames::contWizard());
        wizard = app->wizard();
        ASSERT_NE(wizard, nullptr);
        ASSERT_TRUE(wizard->isInitialized());
        ASSERT_NO_FATAL_FAILURE(app->settleTransit());
    }
    void finishRoute()
    {
        // The part is checked before each step. The third step finds no further part and ends the
        // route, leaving the number at 3.
        for (int part = 1; part <= 3; ++part) {
            ASSERT_EQ(wizard->currInitScrExplRoutePart(), part);
            wizard->NextInitScrExplRoutePart();
        }
    }

    // Declared before `app`, so it is destroyed after it and the folder outlasts the services that
    // use it.
    QTemporaryDir home;
    std::unique_ptr<test::WizardServices> app;
    // Belongs to `app` and is valid only until the next launch.
    ContWizardSysController* wizard = nullptr;
};

TEST_F(ContWizardFirstRun, AFirstLaunchInAnEmptyDataFolderOpensAtTheConsent)
{
    launch();
    EXPECT_EQ(wizard->shownSect(), S::PreFTUReqRead);
    EXPECT_FALSE(wizard->isInitScrExplRouteActive());
    const auto stored = app->storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_FALSE(stored->isNotFirstRun);
    EXPECT_FALSE(stored->hasAgreedWithReqRead);

    wizard->ViewReqReadDocs();
    // Compares the whole list, so a second opening or another address would fail as well.
    EXPECT_EQ(app->platform.openedUrls, QStringList{build::requiredReadingUrl()});
    EXPECT_EQ(wizard->shownSect(), S::PreFTUReqRead) << "reading leaves the page as it is";
    EXPECT_FALSE(app->notice.isActive());

    // Without a browser the address is shown to be copied, so the tap does something visible.
    app->platform.openUrlSucceeds = false;
    wizard->ViewReqReadDocs();
    ASSERT_TRUE(app->notice.isActive());
    EXPECT_TRUE(app->notice.text().contains(build::requiredReadingUrl())) << app->notice.text().toStdString();
    EXPECT_EQ(app->notice.actionLabel(), "Copy address");
    EXPECT_EQ(wizard->shownSect(), S::PreFTUReqRead);
}

TEST_F(ContWizardFirstRun, AgreeingContinuingAndTheRouteEndAtTheStartWithAllThreeFlagsSaved)
{
    launch();
    wizard->AgreeWithReqRead();
    // value_or() lets missing settings fail the check instead of dereferencing an empty optional.
    EXPECT_TRUE(app->storedSettings().value_or(StoredAppSettingsRuntimeRep{}).hasAgreedWithReqRead)
        << "saved at once";
    app->settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::FirstTimeUser);

    wizard->MarkNoLongerFirstTimeRunConfValAndContinue();
    EXPECT_TRUE(app->storedSettings().value_or(StoredAppSettingsRuntimeRep{}).isNotFirstRun);
    // The route is already active at its first part before the move to the start section has
    // settled.
    EXPECT_TRUE(wizard->isInitScrExplRouteActive());
    EXPECT_EQ(wizard->currInitScrExplRoutePart(), 1);
    app->settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::Init);

    finishRoute();
    EXPECT_FALSE(wizard->isInitScrExplRouteActive());
    EXPECT_EQ(wizard->currInitScrExplRoutePart(), 3) << "the last part fades out with its layer";
    const auto stored = app->storedSettings();
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isNotFirstRun);
    EXPECT_TRUE(stored->hasAgreedWithReqRead);
    EXPECT_TRUE(stored->hasDoneUserTutContWizInitScrExplRoute);

    // Nothing in memory survives this, so what follows can come only from the settings saved in
    // the home folder.
    launch();
    EXPECT_EQ(wizard->shownSect(), S::Init) << "a second launch starts at the start section";
    EXPECT_FALSE(wizard->isInitScrExplRouteActive()) << "and without the route";
}

TEST_F(ContWizardFirstRun, ALaunchAfterTheWelcomeButBeforeTheRouteEndedRunsTheRouteAgain)
{
    launch();
    wizard->AgreeWithReqRead();
    app->settleTransit();
    wizard->MarkNoLongerFirstTimeRunConfValAndContinue();
    app->settleTransit();
    // Moves on to part 2, so that part 1 after the relaunch shows that the position within the
    // route isn't kept, only whether it was finished.
    wizard->NextInitScrExplRoutePart();

    launch();
    EXPECT_EQ(wizard->shownSect(), S::Init);
    EXPECT_TRUE(wizard->isInitScrExplRouteActive());
    EXPECT_EQ(wizard->currInitScrExplRoutePart(), 1) << "from its first part";
}

TEST_F(ContWizardFirstRun, AWelcomeAfterTheRouteWasDoneOnceGoesStraightToTheStart)
{
    // As after the settings screen's restart of the tutorials: first run again, route done.
    StoredAppSettingsRuntimeRep stored;
    stored.hasDoneUserTutContWizInitScrExplRoute = true;
    // Built by hand because launch() starts without settings of the test's choosing.
    app = std::make_unique<test::WizardServices>(home.path());
    ASSERT_NO_FATAL_FAILURE(app->start(stored));
    wizard = app->wizard();
    ASSERT_NE(wizard, nullptr);
    app->settleTransit();
    wizard->AgreeWithReqRead();
    app->settleTransit();
    wizard->MarkNoLongerFirstTimeRunConfValAndContinue();
    app->settleTransit();
    EXPECT_EQ(wizard->shownSect(), S::Init);
    EXPECT_FALSE(wizard->isInitScrExplRouteActive());
}

// Route parts: 0 hides them all, 1 to 3 show one, anything else changes nothing.
struct RoutePartCase
{
    int asked;
    int shown;
    friend void PrintTo(const RoutePartCase& c, std::ostream* os) { *os << "part " << c.asked; }
};

class ContWizardRoutePart : public ContWizardFirstRun, public ::testing::WithParamInterface<RoutePartCase>
{
};

TEST_P(ContWizardRoutePart, ShowsOnlyPartsThatExist)
{
    StoredAppSettingsRuntimeRep stored;
    // With the first run over but the route not marked as done, the launch leads to the route
    // instead of the consent.
    stored.isNotFirstRun = true;
    app = std::make_unique<test::WizardServices>(home.path());
    ASSERT_NO_FATAL_FAILURE(app->start(stored));
    wizard = app->wizard();
    ASSERT_NE(wizard, nullptr);
    // Starts from part 2, which none of the cases asks for, so a refused number shows up as an
    // unchanged 2: asking for 4 or -1 leaves 2, while 0, 1 and 3 take effect.
    wizard->ChanInitScrExplRouteActScrNum(2, false);
    wizard->ChanInitScrExplRouteActScrNum(GetParam().asked, false);
    EXPECT_EQ(wizard->currInitScrExplRoutePart(), GetParam().shown);
    // Holds for part 0 too: hiding the parts neither ends the route nor, as the next check shows,
    // marks it as done.
    EXPECT_TRUE(wizard->isInitScrExplRouteActive());
    EXPECT_FALSE(
        app->storedSettings().value_or(StoredAppSettingsRuntimeRep{}).hasDoneUserTutContWizInitScrExplRoute);
}

INSTANTIATE_TEST_SUITE_P(Parts, ContWizardRoutePart,
                         ::testing::Values(RoutePartCase{0, 0}, RoutePartCase{1, 1}, RoutePartCase{3, 3},
                                           RoutePartCase{4, 2}, RoutePartCase{-1, 2}),
                         [](const auto& info) {
                             // Test names can't contain a minus sign, so -1 becomes "PartMinus1".
                             // Any other negative number would get that same name and clash with
                             // it.
                             return "Part" + std::string(info.param.asked < 0
                                                             ? "Minus1"
                                                             : std::to_string(info.param.asked));
                         });

} // namespace
