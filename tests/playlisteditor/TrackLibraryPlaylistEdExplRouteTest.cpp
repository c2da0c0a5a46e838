// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's five explanation routes through the real screens: each is offered until it has
// been finished once, then never again, also after a new launch has read the settings file,
// and all come back after the settings screen's tutorial restart.
#include "PlaylistEdServices.h"
#include "support/LogCatcher.h"

#include "settings/AppSettModSysController.h"
#include "wizard/ContWizardSysController.h"

#include <gtest/gtest.h>
#include <vector>

using namespace quavolin;

namespace {

using Route = TrackLibraryPlaylistEdExplRoutes::Route;
using Flag = bool StoredAppSettingsRuntimeRep::*;

// Every flag the tests change in memory goes through this reference to one global object that
// belongs to no fixture. A cleared flag lets the editor offer its route, a set one keeps it quiet,
// so the tests prepare the flags before they open the editor, step through the route, and then
// read the flags here and in the saved file. The follow-up and restart tests use the same flags to
// see which route comes next.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

// Pointers to members, applied with `.*` to either the settings in memory or a copy read from the
// file. The order does not matter to the loops that use them.
const std::vector<Flag> kEditorFlags{
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdGenExplRoute,
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute,
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute,
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute,
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute};

// What makes the editor offer a route once it is open.
enum class Trigger
{
    Opening,
    TrackListTab,
    // visit() adds the track without switching the tab first.
    TrackAdded
};

struct RouteCase
{
    const char* what;
    Route route;
    // How many NextExplRoutePart() calls finish the route.
    int screens;
    Trigger trigger;
    bool portrait;
    // Decides between the track list routes: 0 leads to the one for an empty list, 2 to those that
    // need a track.
    int setlistTracks;
    // Cleared before, set (and saved) once the route is finished.
    std::vector<Flag> flags;
};

class PlaylistEdExplRoute : public ::testing::TestWithParam<RouteCase>
{
protected:
    // The window size goes in at construction because it picks the portrait or the landscape
    // route: 720 by 1280 is portrait.
    PlaylistEdExplRoute() : s(GetParam().portrait ? QSize(720, 1280) : QSize(1280, 720))
    {
        s.writeSetlist(QStringLiteral("Friday"), GetParam().setlistTracks);
        extra = s.addTrack(QStringLiteral("extra.wav"), QStringLiteral("Extra"));
        // Clears the flags of this case alone. The other routes must already count as done, or one
        // of them could be offered in its place.
        for (Flag f : GetParam().flags)
            settings().*f = false;
        // Saved before the launch, so the file starts with these flags false and a true value
        // found there later can only come from finishing the route.
        s.saveSettings();
        s.launchLibrary();
    }

    // Opens the editor and does what offers the route; the editor.
    TrackLibraryPlaylistEdSysController* visit()
    {
        TrackLibraryPlaylistEdSysController* ed = s.openEditor(QStringLiteral("Friday"));
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and the caller asserts on the null result.
        EXPECT_NE(ed, nullptr);
        if (!ed)
            return nullptr;
        if (GetParam().trigger == Trigger::TrackListTab)
            ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::TrackList);
        else if (GetParam().trigger == Trigger::TrackAdded)
            ed->SubmitNewPendTrackListEntFromTrackLib(extra);
        return ed;
    }
    // Discards, so that a track added by visit() never reaches the file: with two stored tracks,
    // each TrackAdded visit starts from two again. The assertion ends just this helper, so callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    void leave(TrackLibraryPlaylistEdSysController& ed)
    {
        ed.ExitTrackLibPlayEdWithoutSave();
        ed.DiscardFromLeavePopup();
        s.settle();
        ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    }
    // Keeps the order of the case's flags, so the result can be compared with the `none` and `all`
    // lists of the same length.
    [[nodiscard]] static std::vector<bool> flagsIn(const StoredAppSettingsRuntimeRep& rep)
    {
        std::vector<bool> out;
        for (Flag f : GetParam().flags)
            out.push_back(rep.*f);
        return out;
    }

    // Constructed before the services and destroyed after them.
    LogCatcher log;
    test::PlaylistEdServices s;
    QString extra;
};

TEST_P(PlaylistEdExplRoute, IsOfferedUntilFinishedAndNeverAfter)
{
    const RouteCase& c = GetParam();
    // The parentheses matter: they ask for a count and a value, so two flags give {false, false}.
    // Braces would be read as a list of elements.
    const std::vector<bool> none(c.flags.size(), false);
    const std::vector<bool> all(c.flags.size(), true);

    // Left after its first screen: offered again next time.
    TrackLibraryPlaylistEdSysController* ed = visit();
    ASSERT_NE(ed, nullptr);
    TrackLibraryPlaylistEdExplRoutes* routes = ed->explRoutes();
    EXPECT_TRUE(routes->genIsActive());
    EXPECT_EQ(routes->route(), c.route);
    EXPECT_EQ(routes->part(), 1);
    ASSERT_NO_FATAL_FAILURE(leave(*ed));
    // Leaving on part 1 must set nothing, or the second visit would have no route to show.
    EXPECT_EQ(flagsIn(settings()), none);

    ed = visit();
    ASSERT_NE(ed, nullptr);
    routes = ed->explRoutes();
    ASSERT_EQ(routes->route(), c.route);
    int screens = 0;
    // The limit of 10 makes a route that never ends fail the count below instead of hanging the
    // test.
    while (routes->genIsActive() && screens < 10) {
        // Parts count from 1. For the general route the loop sees parts 1, 2 and 3; the third call
        // ends the route and leaves `screens` at 3.
        EXPECT_EQ(routes->part(), screens + 1);
        EXPECT_EQ(routes->partCount(), c.screens);
        ++screens;
        routes->NextExplRoutePart();
    }
    EXPECT_EQ(screens, c.screens);
    EXPECT_EQ(flagsIn(settings()), all);
    ASSERT_TRUE(s.savedSettings().has_value());
    // The file must hold the flags as soon as the route ends, before the editor is left.
    EXPECT_EQ(flagsIn(*s.savedSettings()), all);
    ASSERT_NO_FATAL_FAILURE(leave(*ed));

    ed = visit();
    ASSERT_NE(ed, nullptr);
    // Third visit in the same run: the flags in memory are enough to keep the route away.
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
    ASSERT_NO_FATAL_FAILURE(leave(*ed));

    // A new launch reads the flags from the file.
    settings() = {};
    // The settings in memory were just reset, so what keeps the route away now has to come from
    // the file.
    ASSERT_NO_FATAL_FAILURE(s.relaunchSettings());
    ed = visit();
    ASSERT_NE(ed, nullptr);
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
}

const Flag kGen = &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdGenExplRoute;
const Flag kTrackList = &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute;
const Flag kNoTrack = &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute;
// The two with-track flags are set together, so both with-track cases list this one and kLand.
const Flag kPort =
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute;
const Flag kLand =
    &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute;

// TrackList relies on the follow-up flags being set: were they cleared as well, the next route
// would start right after its single screen and the count of 1 would not hold. The with-track
// cases add a third track to two stored ones and differ in the window's shape.
INSTANTIATE_TEST_SUITE_P(
    Routes, PlaylistEdExplRoute,
    ::testing::Values(
        RouteCase{"General", Route::EdGen, 3, Trigger::Opening, false, 2, {kGen}},
        RouteCase{"TrackList", Route::EdTrackList, 1, Trigger::TrackListTab, false, 2, {kTrackList}},
        RouteCase{
            "TrackListNoTracks", Route::EdTrackListIfNoTrack, 1, Trigger::TrackListTab, false, 0, {kNoTrack}},
        // Finishing either with-track route sets both flags.
        RouteCase{"WithTracksPortrait",
                  Route::EdTrackListIfExTrackIfPortAsp,
                  2,
                  Trigger::TrackAdded,
                  true,
                  2,
                  {kPort, kLand}},
        RouteCase{"WithTracksLandscape",
                  Route::EdTrackListIfExTrackIfLandAsp,
                  2,
                  Trigger::TrackAdded,
                  false,
                  2,
                  {kPort, kLand}}),
    [](const auto& info) { return std::string(info.param.what); });

// The number of tracks alone decides which route follows the track list route.
struct FollowUpCase
{
    const char* what;
    int setlistTracks;
    Route followUp;
};

class PlaylistEdExplRouteFollowUp : public ::testing::TestWithParam<FollowUpCase>
{
protected:
    LogCatcher log;
    test::PlaylistEdServices s;
};

TEST_P(PlaylistEdExplRouteFollowUp, ComesRightAfterTheTrackListRoute)
{
    s.writeSetlist(QStringLiteral("Friday"), GetParam().setlistTracks);
    // True for the general route and false for the other four. The general route then cannot come
    // first, and the follow-up is chosen by the tracks rather than by what has been done.
    for (Flag f : kEditorFlags)
        settings().*f = f == kGen;
    s.launchLibrary();
    TrackLibraryPlaylistEdSysController* ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::TrackList);
    TrackLibraryPlaylistEdExplRoutes* routes = ed->explRoutes();
    ASSERT_EQ(routes->route(), Route::EdTrackList);
    // The track list route has one screen, so a single call finishes it and starts the next, with
    // no new visit or tab change.
    routes->NextExplRoutePart();
    EXPECT_TRUE(settings().hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute);
    EXPECT_TRUE(routes->genIsActive());
    EXPECT_EQ(routes->route(), GetParam().followUp);
    EXPECT_EQ(routes->part(), 1);
}

INSTANTIATE_TEST_SUITE_P(FollowUps, PlaylistEdExplRouteFollowUp,
                         ::testing::Values(FollowUpCase{"Empty", 0, Route::EdTrackListIfNoTrack},
                                           FollowUpCase{"WithTracks", 2,
                                                        Route::EdTrackListIfExTrackIfLandAsp}),
                         [](const auto& info) { return std::string(info.param.what); });

// Runs from "nothing offered" through the settings screen and the wizard back to the editor. The
// empty-list and portrait routes are covered by their cleared flags, since a landscape window and
// two tracks cannot show them.
TEST(PlaylistEdExplRouteRestart, EveryRouteComesBackAfterTheSettingsScreensRestart)
{
    LogCatcher log;
    test::PlaylistEdServices s;
    s.writeSetlist(QStringLiteral("Friday"), 2);
    s.launchLibrary();
    TrackLibraryPlaylistEdSysController* ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    // The starting point: without it, a route seen at the end might have been due all along.
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
    // Nothing was edited, so there is no popup to answer, unlike in leave().
    ed->ExitTrackLibPlayEdWithoutSave();
    s.settle();

    s.library()->GoToAppSettings();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::appSettMod());
    s.shown.controller<AppSettModSysController>(SceneNames::appSettMod())->ResAppAndTutPopups();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::contWizard());
    // Reads the file, not the memory: the restart must have saved the cleared flags by the time
    // the wizard is up.
    for (Flag f : kEditorFlags)
        EXPECT_FALSE(s.savedSettings().value().*f);
    s.shown.controller<ContWizardSysController>(SceneNames::contWizard())->GoToTrackLibraryForNormal();
    s.settle();

    ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->explRoutes()->genIsActive());
    EXPECT_EQ(ed->explRoutes()->route(), Route::EdGen);
    // Three calls finish the general route, which has to be out of the way before the tab change
    // can offer the track list route.
    for (int i = 0; i < 3; ++i)
        ed->explRoutes()->NextExplRoutePart();
    ed->ChangeCurrUISectChoi(TrackLibPlaylistEdUISectChoiType::TrackList);
    EXPECT_EQ(ed->explRoutes()->route(), Route::EdTrackList);
    ed->explRoutes()->NextExplRoutePart();
    // The setlist has two tracks and the window is landscape, so this route follows and not the
    // one for an empty list.
    EXPECT_EQ(ed->explRoutes()->route(), Route::EdTrackListIfExTrackIfLandAsp);
}

} // namespace
