// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's explanation routes: each is offered where it explains something until it has
// been finished once, and the settings file keeps it finished; a section's route hands over at
// once to the one for its list as the list stands.
#include "ConfEdServices.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

using namespace quavolin;

namespace {

using Route = TrackPlayConfEdExplRoutes::Route;
using Popup = TrackPlayConfEdContexPopupType;
using Sect = TrackPlayConfEdUISectChoiType;
using Flag = bool StoredAppSettingsRuntimeRep::*;
using S = StoredAppSettingsRuntimeRep;

StoredAppSettingsRuntimeRep& settings()
{
    // A reference to the process-wide settings, so writing through it changes what the editor
    // reads. The values outlast a test, which is why the tests below set the whole list of flags
    // before opening an editor.
    return GlobalStatics::currActStorAppSettRuntRep;
}

// Pointers to members let the tests set or clear the flags in a loop and name single ones in the
// case tables. A flag missing here would keep whatever an earlier test left in it, and its route
// could then start where a test expects another or none.
const std::vector<Flag> kEditorFlags{&S::hasDoneUserTutTrackPlayConfEdEdGenExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdChordExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRoute,
                                     &S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute};

void submitOneLyric(TrackPlayConfEdSysController& ed)
{
    // Submits the pending lyric as it opens, without typing anything. That is enough to reach the
    // route for a list with lyrics.
    ed.AddNewPendingLyricEntry();
    ed.SubmitPendingLyricEntry();
}

// A one-shot landmark at 0 with the popups' defaults.
void submitOneEvent(TrackPlayConfEdSysController& ed)
{
    // An event takes two popups. The second call moves the pending event from the add popup to the
    // details popup, from which it is submitted.
    ed.AddNewPendingTimelineEventEntry();
    ed.ChangePendTimEvPopToEdit();
    ed.SubmitPendingTimelineEventEntry();
}

// A chord from 50 s to 52 s, clear of the fixture's.
void submitOneChord(TrackPlayConfEdSysController& ed)
{
    // The default range of 0 to 2 would run into the stored chord at 1 to 3 and be refused, and
    // the route under test starts after an accepted chord. So both times are typed.
    ed.AddNewPendingChordEntry();
    ed.SetCurrPendChordEntryValue(TrackPlayConfEdPendNewChordEntValSetType::ChordStartTime,
                                  QStringLiteral("50"), true);
    ed.SetCurrPendChordEntryValue(TrackPlayConfEdPendNewChordEntValSetType::ChordEndTime,
                                  QStringLiteral("52"), true);
    ed.SubmitPendingChordEntry();
}

struct RouteCase
{
    // Also becomes the test's name through the generator at the end of the table, so it must be
    // unique and made of letters and digits.
    const char* what;
    Route route;
    // The number of presses on Next that finish the route, which is also the part count it
    // reports.
    int screens;
    // What reaches the route's place once the editor is open.
    std::function<void(TrackPlayConfEdSysController&)> reach;
    // Cleared before (every other editor flag is set), set and saved once it is finished.
    std::vector<Flag> flags;
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be printed
// as the raw bytes of the struct.
void PrintTo(const RouteCase& c, std::ostream* os)
{
    *os << c.what;
}

// Prepares the settings so that a single route is still to be done, then walks through it over
// three visits to the editor.
class ConfEdExplRoute : public ::testing::TestWithParam<RouteCase>
{
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam can be used
    // here.
    ConfEdExplRoute()
    {
        audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig());
        // Set the whole list first, then clear the case's own flags in the second loop. In the
        // other order the cleared flags would be set again and no route would be offered.
        for (Flag f : kEditorFlags)
            settings().*f = true;
        for (Flag f : GetParam().flags)
            settings().*f = false;
    }

    std::unique_ptr<TrackPlayConfEdSysController> visit()
    {
        // Opening comes first, as the general route starts with the editor itself. The case's step
        // then brings up the section, popup or submitted entry where its route belongs. The caller
        // owns the editor and ends the visit by releasing it.
        auto ed = s.openEditor(audio);
        GetParam().reach(*ed);
        return ed;
    }
    [[nodiscard]] std::vector<bool> flagsIn(const StoredAppSettingsRuntimeRep& rep) const
    {
        // Reads the case's flags in table order from either copy of the settings, the live one or
        // the saved one, so both can be compared with the same expected lists.
        std::vector<bool> out;
        for (Flag f : GetParam().flags)
            out.push_back(rep.*f);
        return out;
    }

    test::ConfEdServices s;
    QString audio;
};

TEST_P(ConfEdExplRoute, IsOfferedUntilFinishedAndNeverAfter)
{
    const RouteCase& c = GetParam();
    // Sized to the case, because some routes settle two flags at once.
    const std::vector<bool> none(c.flags.size(), false);
    const std::vector<bool> all(c.flags.size(), true);

    // Left on its first screen: offered again at the next visit.
    auto ed = visit();
    // This pointer comes from the current editor, so it is fetched again after the next visit.
    TrackPlayConfEdExplRoutes* routes = ed->explRoutes();
    EXPECT_TRUE(routes->genIsActive());
    EXPECT_EQ(routes->route(), c.route);
    EXPECT_EQ(routes->part(), 1);
    // Closes the editor while the route is on its first screen. Being shown is not enough: the
    // flags must still be clear, so that the second visit offers the route again.
    ed.reset();
    EXPECT_EQ(flagsIn(settings()), none);

    ed = visit();
    routes = ed->explRoutes();
    ASSERT_EQ(routes->route(), c.route);
    // Counts the screens actually walked through. Parts are numbered from 1, so the first pass
    // compares part 1 with a count of 0 plus one.
    int screens = 0;
    // There are two ordinary ways out: the route closes, or a section's route has handed over to
    // its follow-up and route() differs. The limit of 10 ends the loop if Next does not advance,
    // and the count below then fails.
    while (routes->genIsActive() && routes->route() == c.route && screens < 10) {
        EXPECT_EQ(routes->part(), screens + 1);
        EXPECT_EQ(routes->partCount(), c.screens);
        ++screens;
        routes->NextExplRoutePart();
    }
    EXPECT_EQ(screens, c.screens);
    // Gone, or handed over to a section's follow-up.
    EXPECT_FALSE(routes->genIsActive() && routes->route() == c.route);
    // Both flags have to be set for the cases that list two, such as a submitted lyric, which
    // settles the route for an empty list as well.
    EXPECT_EQ(flagsIn(settings()), all);
    // Finishing also writes the settings out. The ASSERT guards the dereference on the next line
    // when nothing has been saved.
    ASSERT_TRUE(s.savedSettings().has_value());
    EXPECT_EQ(flagsIn(*s.savedSettings()), all);

    // The right-hand side runs first, so the new editor opens while the old one still exists. The
    // routes pointer belongs to the earlier visit, and for that reason the check asks the new
    // editor.
    ed = visit();
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
}

// The general case needs no step, since opening the editor is enough. The popup cases trigger the
// popup directly, without a pending entry. Some places share a route and its flag: the single-line
// and edit popups for lyrics, and the add and edit popups for chords. The cases that submit an
// entry clear two flags and expect both to be set by the five screens.
INSTANTIATE_TEST_SUITE_P(
    Routes, ConfEdExplRoute,
    ::testing::Values(
        RouteCase{
            "General", Route::EdGen, 3, [](auto&) {}, {&S::hasDoneUserTutTrackPlayConfEdEdGenExplRoute}},
        // The section routes' follow-ups are done already; what follows is tested below.
        RouteCase{"Lyrics",
                  Route::EdLyr,
                  1,
                  [](auto& ed) { ed.ChangeCurrUISectChoi(Sect::Lyrics); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrExplRoute}},
        RouteCase{"Chords",
                  Route::EdChord,
                  1,
                  [](auto& ed) { ed.ChangeCurrUISectChoi(Sect::Chords); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdChordExplRoute}},
        RouteCase{"Timeline",
                  Route::EdTimeline,
                  1,
                  [](auto& ed) { ed.ChangeCurrUISectChoi(Sect::Timeline); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute}},
        RouteCase{"LyricSubmitted",
                  Route::EdLyrIfExLyr,
                  5,
                  submitOneLyric,
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute,
                   &S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute}},
        RouteCase{"ChordAccepted",
                  Route::EdChordIfExChord,
                  5,
                  submitOneChord,
                  {&S::hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute,
                   &S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute}},
        RouteCase{"EventAccepted",
                  Route::EdTimelineIfExTimeline,
                  5,
                  submitOneEvent,
                  {&S::hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute,
                   &S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute}},
        RouteCase{"AddLyricPopup",
                  Route::EdLyrEdPop1,
                  2,
                  [](auto& ed) { ed.TrigContexPopup(Popup::AddNewLyric); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute}},
        RouteCase{"SingleLinePopup",
                  Route::EdLyrEdPop2IfIndLine,
                  1,
                  [](auto& ed) { ed.TrigContexPopup(Popup::AddNewLyricIndLine); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute}},
        RouteCase{"EditLyricPopup",
                  Route::EdLyrEdPop2IfIndLine,
                  1,
                  [](auto& ed) { ed.TrigContexPopup(Popup::EditLyric); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute}},
        RouteCase{"DocumentPopup",
                  Route::EdLyrEdPop2IfDoc,
                  1,
                  [](auto& ed) { ed.TrigContexPopup(Popup::AddNewLyricFromDoc); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute}},
        RouteCase{"AddChordPopup",
                  Route::EdChordEdPop,
                  1,
                  [](auto& ed) { ed.TrigContexPopup(Popup::AddNewChord); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute}},
        RouteCase{"ChordPopup",
                  Route::EdChordEdPop,
                  1,
                  [](auto& ed) { ed.TrigContexPopup(Popup::EditChord); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute}},
        RouteCase{"AddEventPopup",
                  Route::EdTimelineEdPop1,
                  2,
                  [](auto& ed) { ed.TrigContexPopup(Popup::AddNewTimEv); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRoute}},
        RouteCase{"EventDetailsPopup",
                  Route::EdTimelineEdPop2,
                  2,
                  [](auto& ed) { ed.TrigContexPopup(Popup::EditTimEv); },
                  {&S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- Follow-ups of the section routes ----------------------------------------------------------

struct FollowUpCase
{
    const char* what;
    Sect sect;
    // Whether the track is opened with the full config or with empty lists, which decides the
    // follow-up that is expected.
    bool withRows;
    Route followUp;
    // Screens of the follow-up alone. The section's own screen comes before them and is not
    // counted here.
    int screens;
    // Set once the follow-up is finished.
    std::vector<Flag> flags;
};

void PrintTo(const FollowUpCase& c, std::ostream* os)
{
    *os << c.what;
}

class ConfEdExplRouteFollowUp : public ::testing::TestWithParam<FollowUpCase>
{
protected:
    // Has no constructor like the fixture above, as the stored config depends on the case and the
    // flags are changed at several points of the test.
    test::ConfEdServices s;
};

// Finishing a section's route starts the one that fits its list, without leaving the section. The
// list is empty or filled from the start, so the choice depends on the rows and not on something
// done in the editor.
TEST_P(ConfEdExplRouteFollowUp, StartsAtOnceWhateverItsOwnFlagSays)
{
    const FollowUpCase& c = GetParam();
    TrackPlayConfig config = test::ConfEdServices::fullConfig();
    if (!c.withRows) {
        // A default config has empty lists. The name is carried over, so the track still has one.
        TrackPlayConfig empty;
        empty.targName = config.targName;
        config = empty;
    }
    const QString audio = s.addTrack(QStringLiteral("blue.wav"), config);
    for (Flag f : kEditorFlags)
        settings().*f = true;
    // Picks the flag of the section's own route. The last branch stands for the timeline, the
    // remaining section in the table.
    const Flag sectFlag = c.sect == Sect::Lyrics   ? &S::hasDoneUserTutTrackPlayConfEdEdLyrExplRoute
                          : c.sect == Sect::Chords ? &S::hasDoneUserTutTrackPlayConfEdEdChordExplRoute
                                                   : &S::hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute;
    // The follow-up's own flags stay set. If it starts all the same, its flag was not asked.
    settings().*sectFlag = false;

    auto ed = s.openEditor(audio);
    ed->ChangeCurrUISectChoi(c.sect);
    TrackPlayConfEdExplRoutes* routes = ed->explRoutes();
    // The single press on Next below finishes the section's route only if it has one screen. With
    // more screens the later counts would be off, so the test stops here.
    ASSERT_EQ(routes->partCount(), 1);
    routes->NextExplRoutePart();
    EXPECT_TRUE(settings().*sectFlag);
    EXPECT_TRUE(routes->genIsActive());
    EXPECT_EQ(routes->route(), c.followUp);
    EXPECT_EQ(routes->part(), 1);
    EXPECT_EQ(routes->partCount(), c.screens);

    // Clears the follow-up's flags now that it is running. They were set beforehand, so without
    // this step finding them set at the end would prove nothing.
    for (Flag f : c.flags)
        settings().*f = false;
    // Exactly as many presses as there are screens must close the route, with no further route
    // taking over.
    for (int i = 0; i < c.screens; ++i)
        routes->NextExplRoutePart();
    EXPECT_FALSE(routes->genIsActive());
    for (Flag f : c.flags)
        EXPECT_TRUE(settings().*f);
    // Once the section's own route is done, entering the section offers nothing.
    ed->ChangeCurrUISectChoi(Sect::Description);
    // The step through the description section makes this a real change of section, the same event
    // that offered the route the first time.
    ed->ChangeCurrUISectChoi(c.sect);
    EXPECT_FALSE(routes->genIsActive());
}

// An empty list leads to a single screen and settles one flag. A filled list leads to five screens
// and settles two, so the explanation for the empty list counts as done as well. The names are
// unique across the table because they become the test names.
INSTANTIATE_TEST_SUITE_P(
    Sections, ConfEdExplRouteFollowUp,
    ::testing::Values(FollowUpCase{"EmptyLyrics",
                                   Sect::Lyrics,
                                   false,
                                   Route::EdLyrIfNoLyr,
                                   1,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute}},
                      FollowUpCase{"Lyrics",
                                   Sect::Lyrics,
                                   true,
                                   Route::EdLyrIfExLyr,
                                   5,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute,
                                    &S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute}},
                      FollowUpCase{"EmptyChords",
                                   Sect::Chords,
                                   false,
                                   Route::EdChordIfNoChord,
                                   1,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute}},
                      FollowUpCase{"Chords",
                                   Sect::Chords,
                                   true,
                                   Route::EdChordIfExChord,
                                   5,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute,
                                    &S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute}},
                      FollowUpCase{"EmptyTimeline",
                                   Sect::Timeline,
                                   false,
                                   Route::EdTimelineIfNoTimeline,
                                   1,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute}},
                      FollowUpCase{"Timeline",
                                   Sect::Timeline,
                                   true,
                                   Route::EdTimelineIfExTimeline,
                                   5,
                                   {&S::hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute,
                                    &S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute}}),
    [](const auto& info) { return std::string(info.param.what); });

// A route started over another replaces it: every screen is hidden first.
TEST(ConfEdExplRoutes, APopupRouteReplacesTheGeneralRouteInView)
{
    test::ConfEdServices s;
    const QString audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig());
    // With the flags cleared, both the general route and the popup's route are due, so one can run
    // into the other.
    for (Flag f : kEditorFlags)
        settings().*f = false;
    auto ed = s.openEditor(audio);
    TrackPlayConfEdExplRoutes* routes = ed->explRoutes();
    ASSERT_EQ(routes->route(), Route::EdGen);
    // Moves to the second screen, so that a replaced route starting at part 1 can be told from one
    // that merely kept the part number.
    routes->NextExplRoutePart();
    ASSERT_EQ(routes->part(), 2);
    ed->TrigContexPopup(Popup::AddNewLyric);
    EXPECT_EQ(routes->route(), Route::EdLyrEdPop1);
    EXPECT_EQ(routes->part(), 1);
    // Being replaced is not being finished. The general route's flag stays clear, and the route
    // remains due.
    EXPECT_FALSE(settings().hasDoneUserTutTrackPlayConfEdEdGenExplRoute);
}

// The details popup comes back after a time notification the way it first opened.
TEST(ConfEdExplRoutes, APopupReopenedAfterATimeNotificationStartsItsRouteAgain)
{
    using ValSet = TrackPlayConfEdPendNewTimEvValSetType;
    test::ConfEdServices s;
    const QString audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig());
    // The comparison is the value assigned: true for the other flags and false for the one of the
    // details popup, which leaves that route as the only one due.
    for (Flag f : kEditorFlags)
        settings().*f = f != &S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute;
    auto ed = s.openEditor(audio);
    TrackPlayConfEdExplRoutes* routes = ed->explRoutes();

    // Goes through both popups as a user would. The add popup's route is already done, so the
    // details popup is the first to start one.
    ed->AddNewPendingTimelineEventEntry();
    ed->ChangePendTimEvPopToEdit();
    ASSERT_EQ(routes->route(), Route::EdTimelineEdPop2);
    // Leaves the first screen without finishing the two-screen route, so that a restart is visible
    // as a step from part 2 back to part 1.
    routes->NextExplRoutePart();
    ASSERT_EQ(routes->part(), 2);
    // A region over the stored one from 10.1 s to 20.7 s.
    ed->SetCurrPendTimelineEventValue(ValSet::EventDurationType, 0,
                                      int(TrackPlayTimelineEventDurationType::Region), 0.f, {}, 0, 0, true);
    // The event was switched to a region just above, and these two calls give its start and end.
    // With 12 to 14 it lies wholly within the stored region from 10.1 to 20.7, so the submit must
    // be refused for overlap.
    ed->SetCurrPendTimelineEventValue(ValSet::EventRegDurTypeTrigStartTime, 0, 0, 0.f, QStringLiteral("12"),
                                      0, 0, true);
    ed->SetCurrPendTimelineEventValue(ValSet::EventRegDurTypeTrigEndTime, 0, 0, 0.f, QStringLiteral("14"), 0,
                                      0, true);
    ed->SubmitPendingTimelineEventEntry();
    ASSERT_TRUE(ed->popups()->timeOverlapNotifIsActive());
    // Answers the notification, which reopens the details popup with the event still pending.
    ed->ConfirmDeviTimeOverlapNotifContexPopupDir();

    EXPECT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_TRUE(routes->genIsActive());
    EXPECT_EQ(routes->route(), Route::EdTimelineEdPop2);
    // The route was left on its second screen and its flag is still clear, so the reopened popup
    // begins it anew instead of resuming at part 2.
    EXPECT_EQ(routes->part(), 1);
}

} // namespace
