// SPDX-License-Identifier: GPL-3.0-or-later
// The explanation route and the new-features popup, remembered in the settings file.
#include "LibraryTestBase.h"

#include "core/BuildSettings.h"
#include "engine/FileHelpers.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"

using namespace quavolin;
using test::LibraryTestBase;

namespace {

// Checks which of two layers, the explanation route or the new-features popup, a library visit
// brings up, and that finishing or closing one is remembered. Tests set the two flags in the
// shared settings record before open(), because the layer is picked from them while the controller
// initialises. What was saved is then read back from disk through stored(). A second controller
// made over the same services plays the next visit.
class Guidance : public LibraryTestBase
{
protected:
    Guidance()
    {
        // The record is static and outlives the fixture, so both flags are put back to a first
        // visit before a test changes them.
        GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = false;
        GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = false;
    }
    // The settings file as stored.
    [[nodiscard]] StoredAppSettingsRuntimeRepJSONFormAlt stored() const
    {
        const auto text = files::readWholeText(StoredDataPaths::settingsFileForWriting(s.dataDir()));
        const auto form =
            StoredAppSettingsRuntimeRepJSONConverter::GetStoredAppSettingsRuntimeRepJSONFormAltFromString(
                text.value_or(QString()));
        // A fatal assertion cannot stand in a function that returns a value, so this check lets
        // the test run on with the default form below.
        EXPECT_TRUE(form.has_value()) << "the settings file is there and parses";
        return form.value_or(StoredAppSettingsRuntimeRepJSONFormAlt{});
    }
    TrackLibraryGuidance& g() { return *controller->guidance(); }
};

struct VisitCase
{
    // Becomes the last part of the test's name, so it must be unique in the suite and hold no
    // spaces.
    const char* name;
    bool hasDoneRoute;
    bool hasSeenPopup;
    bool showsPopup;
    bool showsRoute;
};

class Visit : public Guidance, public ::testing::WithParamInterface<VisitCase>
{
};

// A first visit gets the route alone, the popup marked as seen for good: the two layers at
// once bury each other, and a new user has no earlier version to compare with.
TEST_P(Visit, ShowsThePopupOnlyToSomeoneWhoHasBeenShownRound)
{
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = GetParam().hasDoneRoute;
    GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = GetParam().hasSeenPopup;
    open();
    EXPECT_EQ(g().isNewFeaturesPopupActive(), GetParam().showsPopup);
    EXPECT_EQ(g().isUserTutActive(), GetParam().showsRoute);
    // Panels count from 1, and 0 means that no route is running.
    EXPECT_EQ(g().currLibExplRoutePanel(), GetParam().showsRoute ? 1 : 0);
    if (!GetParam().hasDoneRoute) {
        EXPECT_TRUE(GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup);
        EXPECT_EQ(stored().hasSeen1Point1NewFeaturesPopupBinBool, 1);

        // Leaving mid-route brings the route back, but not the popup.
        controller = s.makeController();
        // The new controller reads the same record, now with the route undone and the popup seen,
        // which is the RouteLeftHalfway case.
        controller->InitTrackLibrary();
        EXPECT_TRUE(g().isUserTutActive());
        EXPECT_FALSE(g().isNewFeaturesPopupActive());
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, Visit,
                         ::testing::Values(VisitCase{"FirstVisit", false, false, false, true},
                                           VisitCase{"RouteLeftHalfway", false, true, false, true},
                                           VisitCase{"EarlierUser", true, false, true, false},
                                           VisitCase{"BothDone", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Guidance, TheRouteRunsItsFourPanelsAndIsSavedAsDone)
{
    open();
    for (int panel = 2; panel <= 4; ++panel) {
        g().NextLibExplRoutePanel();
        EXPECT_EQ(g().currLibExplRoutePanel(), panel);
        EXPECT_TRUE(g().isUserTutActive());
    }
    // Reaching panel 4 does not count as done. Only the fourth call, which steps past it, ends the
    // route and saves the flag.
    EXPECT_FALSE(GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute);
    g().NextLibExplRoutePanel();
    EXPECT_FALSE(g().isUserTutActive());
    EXPECT_EQ(stored().hasDoneUserTutTrackLibraryLibExplRouteBinBool, 1);

    // The next visit shows no route.
    controller = s.makeController();
    controller->InitTrackLibrary();
    EXPECT_FALSE(g().isUserTutActive());
}

TEST_F(Guidance, AnyPanelNumberOutsideTheRouteLeavesThePanelsAsTheyAre)
{
    open();
    g().ChanLibExplRouteActScrNum(3, false, false);
    // 7 lies past the last panel, 4, so the 3 set just before stays. The 0 further down is
    // accepted and means no panel.
    g().ChanLibExplRouteActScrNum(7, false, false);
    EXPECT_EQ(g().currLibExplRoutePanel(), 3);
    g().ChanLibExplRouteActScrNum(0, false, true);
    EXPECT_EQ(g().currLibExplRoutePanel(), 0);
}

struct PopupExit
{
    bool moreInfo;
    // Must stay true when moreInfo is false: the test expects a notice wherever this is false, and
    // plain closing opens no address that could fail.
    bool browserOpens = true;
};

class NewFeatures : public Guidance, public ::testing::WithParamInterface<PopupExit>
{
};

TEST_P(NewFeatures, CloseForGoodEitherWay)
{
    s.platform.openUrlSucceeds = GetParam().browserOpens;
    // With the route still undone, open() would bring up the route instead and mark the popup as
    // seen.
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = true;
    open();
    ASSERT_TRUE(g().isNewFeaturesPopupActive());
    if (GetParam().moreInfo)
        g().OpenVer1Point1NewFeatMoreInfo();
    else
        g().CloseVer1Point1NewFeatPopup();
    EXPECT_FALSE(g().isNewFeaturesPopupActive());
    // The address is recorded even when the browser fails to open, so the last case expects it
    // too.
    EXPECT_EQ(s.platform.openedUrls,
              GetParam().moreInfo ? QStringList{build::releaseNotesUrl()} : QStringList());
    EXPECT_EQ(stored().hasSeen1Point1NewFeaturesPopupBinBool, 1);
    EXPECT_FALSE(g().isUserTutActive()) << "the route stays done";
    // Without a browser the address is shown to be copied, so the tap does something visible.
    EXPECT_EQ(s.notice.isActive(), !GetParam().browserOpens);
    if (!GetParam().browserOpens) {
        EXPECT_TRUE(s.notice.text().contains(build::releaseNotesUrl())) << s.notice.text().toStdString();
        EXPECT_EQ(s.notice.actionLabel(), "Copy address");
    }
}

INSTANTIATE_TEST_SUITE_P(Library, NewFeatures,
                         ::testing::Values(PopupExit{false}, PopupExit{true}, PopupExit{true, false}));

} // namespace
