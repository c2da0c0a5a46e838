// SPDX-License-Identifier: GPL-3.0-or-later
// Timeline events through the editor: the kind and details popups, the region checks, colours,
// the record buttons, and what a save leaves in the eight event arrays.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include "core/GlobalStatics.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using ValSet = TrackPlayConfEdPendNewTimEvValSetType;
using Main = TrackPlayTimelineEventMainType;
using Dur = TrackPlayTimelineEventDurationType;
using Alt = TrackPlayTimelineEventLyricAltRepType;
using test::PrintTo;

// What the user types into the details popup for one event.
struct Typed
{
    // The defaults match those of a new event, so an empty Typed walks through both popups and
    // ends as a plain one-shot landmark.
    Main main = Main::OnlyLandmark;
    Dur dur = Dur::OneShot;
    // This and the texts below distinguish null from empty. A null string, as {} gives, means the
    // field is not touched and keeps its default; an empty but non-null string is typed into the
    // field.
    QString oneShot;
    QString start;
    QString end;
    QString note;
};

// The editor keeps one pending event, reached through pendTimEv. The helpers fill it by the same
// calls the popups make, and a submit turns it into a row or writes it back to the edited one.
// Changes go through the controller, since it also tracks popups and the changed flag.
class ConfEdTimEv : public ::testing::Test
{
protected:
    // The stored events: a region 10.1 - 20.7 with a note, and a one-shot at 42.125.
    ConfEdTimEv() { audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig()); }

    // The setter has one slot per kind of value, and the type says which of them is read. Times
    // are passed as text, as typed, so the editor's own parsing is part of what is tested; the
    // other slots are fillers.
    static void set(TrackPlayConfEdSysController& ed, ValSet type, const QString& text)
    {
        ed.SetCurrPendTimelineEventValue(type, 0, 0, 0.f, text, 0, 0, true);
    }
    // The enum type of the argument selects between this overload and the next, so a kind cannot
    // end up in the duration's slot.
    static void choose(TrackPlayConfEdSysController& ed, Main main)
    {
        ed.SetCurrPendTimelineEventValue(ValSet::EventMainType, int(main), 0, 0.f, {}, 0, 0, true);
    }
    static void choose(TrackPlayConfEdSysController& ed, Dur dur)
    {
        ed.SetCurrPendTimelineEventValue(ValSet::EventDurationType, 0, int(dur), 0.f, {}, 0, 0, true);
    }
    // The tint passed along is the one used when the toggle switches on; when a tint is already
    // set, the same call switches it off.
    static void toggleTint(TrackPlayConfEdSysController& ed)
    {
        ed.SetCurrPendTimelineEventValue(ValSet::EventLyricAltRepTypeBoolToggle, 0, 0, 0.f, {}, 0,
                                         int(Alt::OnlyColoredText), true);
    }
    // Through both popups, up to the details popup's OK (not pressed).
    static void type(TrackPlayConfEdSysController& ed, const Typed& t)
    {
        // Starts the pending event afresh, so what an earlier call typed does not leak in. The
        // order matters: the main kind belongs to the first popup, the duration and the texts to
        // the second.
        ed.AddNewPendingTimelineEventEntry();
        choose(ed, t.main);
        ed.ChangePendTimEvPopToEdit();
        choose(ed, t.dur);
        if (!t.oneShot.isNull())
            set(ed, ValSet::EventOneShotDurTypeTrigTime, t.oneShot);
        // Start and end go in one after the other with no check between them. The region checks
        // come with the submit, so a reversed region can be typed here.
        if (!t.start.isNull())
            set(ed, ValSet::EventRegDurTypeTrigStartTime, t.start);
        if (!t.end.isNull())
            set(ed, ValSet::EventRegDurTypeTrigEndTime, t.end);
        if (!t.note.isNull())
            ed.SetCurrPendTimelineEventValue(ValSet::EventLandmarkWithNoteMainTypeNoteText, 0, 0, 0.f, t.note,
                                             0, 0, true);
    }
    // Saving leaves the editor, so tests call this last. ASSERT cannot be used in a function that
    // returns a value; if nothing is stored, the failed EXPECT is reported and the empty
    // configuration lets the caller's comparisons fail without a crash.
    TrackPlayConfig saved(TrackPlayConfEdSysController& ed)
    {
        ed.SaveTrackPlayConfAndExit(false);
        const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(TrackPlayConfig{});
    }
    // Looks a role up by the name that QML uses. QHash::key gives 0 for a name it does not find,
    // which is the display role, so a misspelt name shows up as a wrong value and not as an error.
    static QVariant role(const TrackPlayConfEdTimEvListModel& rows, int row, const char* name)
    {
        return rows.data(rows.index(row, 0), rows.roleNames().key(name));
    }

    test::ConfEdServices s;
    QString audio;
};

// Goes through both popups without entering anything, to pin down each default and the popup that
// is open at each step.
TEST_F(ConfEdTimEv, ANewEventWithAllDefaultsIsAOneShotLandmarkAtZeroInTheFirstTint)
{
    auto ed = s.openEditor(audio);
    TrackPlayConfEdPendTimEv& pend = *ed->pendTimEv();
    ed->AddNewPendingTimelineEventEntry();
    EXPECT_TRUE(ed->popups()->addNewTimEvIsActive());
    EXPECT_TRUE(ed->popups()->addNewTimEvScrollViewIsActive());
    EXPECT_FALSE(pend.pendIsWithNote());
    ed->ChangePendTimEvPopToEdit();
    EXPECT_FALSE(ed->popups()->addNewTimEvIsActive());
    EXPECT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_FALSE(pend.pendIsRegion());
    EXPECT_EQ(pend.oneShotTimeText(), QStringLiteral("0"));
    EXPECT_EQ(pend.regStartTimeText(), QStringLiteral("0"));
    // The region times have defaults even while the event is a one-shot: 0 to 2, so that switching
    // to a region gives one with a length.
    EXPECT_EQ(pend.regEndTimeText(), QStringLiteral("2"));
    EXPECT_EQ(pend.currColorDisplayName(), QStringLiteral("Red"));
    EXPECT_FALSE(pend.lyricAltRepToggleIsOn());
    ed->SubmitPendingTimelineEventEntry();
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_FALSE(pend.isPendingNewTimelineEvent());
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());

    ASSERT_EQ(ed->timEvRows()->rowCount(), 3);
    // The row keeps these unused region times as well, which is why a one-shot carries an end of 2
    // here and in the saved arrays.
    EXPECT_EQ(ed->timEvRows()->rows()[2],
              (TracPlTimEvEdListRep{Main::OnlyLandmark, Dur::OneShot, 0.f, 0.f, 2.f, QStringLiteral(""),
                                    QStringLiteral("(HC)HCRed"), Alt::None}));
    EXPECT_EQ(role(*ed->timEvRows(), 2, "mainTypeDispText"), QStringLiteral("Landmark"));
    EXPECT_EQ(role(*ed->timEvRows(), 2, "timeDispText"), QStringLiteral("0:00"));
    EXPECT_EQ(role(*ed->timEvRows(), 0, "mainTypeDispText"), QStringLiteral("Landmark (With Note)"));
    // Whole seconds are shown with the fraction cut off: the end at 20.7 reads 0:20, where
    // rounding would give 0:21.
    EXPECT_EQ(role(*ed->timEvRows(), 0, "timeDispText"), QStringLiteral("0:10 - 0:20"));
}

// Adds the four combinations of main kind and duration to the two stored events. Index i has to
// mean the same event in each of the arrays, so the expected lists below are to be read as
// columns.
TEST_F(ConfEdTimEv, EventsOfEveryKindAreSavedInTheEightArraysInListOrderNeverSorted)
{
    auto ed = s.openEditor(audio);
    type(*ed, {Main::LandmarkWithNote,
               Dur::Region,
               {},
               QStringLiteral("75.5"),
               QStringLiteral("80"),
               QStringLiteral("Bridge")});
    // The toggle and the colour choice act on the pending event, so they belong between typing and
    // submitting. After the submit they would no longer reach this row.
    toggleTint(*ed);
    ed->SubmitPendingTimelineEventEntry();
    type(*ed, {Main::OnlyLandmark, Dur::OneShot, QStringLiteral("3.25"), {}, {}, {}});
    ed->SubmitPendingTimelineEventEntry();
    type(*ed, {Main::LandmarkWithNote, Dur::OneShot, QStringLiteral("61"), {}, {}, QStringLiteral("Cue")});
    ed->TrigQuickColorChoiPopup();
    ed->SetCurrPendTimEvColChoi(QStringLiteral("(HC)HCBlue"), QColor(0x00, 0x75, 0xF3), true);
    ed->SubmitPendingTimelineEventEntry();
    type(*ed, {Main::OnlyLandmark, Dur::Region, {}, QStringLiteral("30"), QStringLiteral("40"), {}});
    ed->SubmitPendingTimelineEventEntry();
    ASSERT_EQ(ed->timEvRows()->rowCount(), 6);
    // 75.5 is one minute and 15.5 seconds, shown as 1:15.
    EXPECT_EQ(role(*ed->timEvRows(), 2, "timeDispText"), QStringLiteral("1:15 - 1:20"));
    EXPECT_EQ(role(*ed->timEvRows(), 4, "timeDispText"), QStringLiteral("1:01"));

    const TrackPlayConfig c = saved(*ed);
    EXPECT_EQ(c.targEventMainTypes, (QList{Main::LandmarkWithNote, Main::OnlyLandmark, Main::LandmarkWithNote,
                                           Main::OnlyLandmark, Main::LandmarkWithNote, Main::OnlyLandmark}));
    EXPECT_EQ(c.targEventDurationTypes,
              (QList{Dur::Region, Dur::OneShot, Dur::Region, Dur::OneShot, Dur::OneShot, Dur::Region}));
    // The arrays have an entry for each event whatever its duration, so regions hold a 0 here. The
    // added one-shot at 3.25 stands after 42.125, which sorting would have reversed.
    EXPECT_EQ(c.targEventOneShotDurTypeTrigTimes, (QList<float>{0.f, 42.125f, 0.f, 3.25f, 61.f, 0.f}));
    EXPECT_EQ(c.targEventRegDurTypeTrigStartTimes, (QList<float>{10.1f, 0.f, 75.5f, 0.f, 0.f, 30.f}));
    // The one-shots added through the popup, at index 3 and 4, carry the default end of 2. The
    // stored one-shot at index 1 keeps the 0 it had in the file, because loading does not fill in
    // defaults.
    EXPECT_EQ(c.targEventRegDurTypeTrigEndTimes, (QList<float>{20.7f, 0.f, 80.f, 2.f, 2.f, 40.f}));
    EXPECT_EQ(
        c.targEventRegDurTypeLyricAltRepTypes,
        (QList{Alt::OnlyColoredText, Alt::None, Alt::OnlyColoredText, Alt::None, Alt::None, Alt::None}));
    EXPECT_EQ(c.targEventLandmarkWithNoteMainTypeNoteText,
              (QStringList{"Solo", "", "Bridge", "", "Cue", ""}));
    // Additions without a colour choice take the first tint, red; the one where blue was picked is
    // at index 4, and the pick does not carry over to the event after it.
    EXPECT_EQ(c.targEventLandmarkMainTypeNoteColorSpecFormats,
              (QStringList{"(HC)HCRed", "", "(HC)HCRed", "(HC)HCRed", "(HC)HCBlue", "(HC)HCRed"}));
    EXPECT_TRUE(c.shouldShowTimelineVisDivs);
}

// Times that the new duration does not use stay in the row, so switching a region to a one-shot
// loses nothing.
TEST_F(ConfEdTimEv, EditingCopiesTheRowAndSwitchingARegionToOneShotKeepsItsRegionTimes)
{
    auto ed = s.openEditor(audio);
    TrackPlayConfEdPendTimEv& pend = *ed->pendTimEv();
    const int region = ed->timEvRows()->idAt(0);
    ed->EditExistingTimelineEventEntry(region);
    // An edit goes straight to the details popup; the popup for the main kind is part of adding.
    EXPECT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_TRUE(pend.pendNewTimEvIsEditBool());
    EXPECT_TRUE(pend.pendIsRegion());
    EXPECT_TRUE(pend.pendIsWithNote());
    EXPECT_TRUE(pend.lyricAltRepToggleIsOn());
    EXPECT_EQ(pend.regStartTimeText(), QStringLiteral("10.1"));
    EXPECT_EQ(pend.regEndTimeText(), QStringLiteral("20.7"));
    EXPECT_EQ(pend.noteText(), QStringLiteral("Solo"));

    choose(*ed, Dur::OneShot);
    set(*ed, ValSet::EventOneShotDurTypeTrigTime, QStringLiteral("15"));
    ed->SubmitPendingTimelineEventEntry();
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    // The submit replaced the edited row in place instead of adding a third.
    ASSERT_EQ(ed->timEvRows()->rowCount(), 2);
    // The row's record icons follow its duration, so the region icon has to give way at once.
    EXPECT_EQ(role(*ed->timEvRows(), 0, "oneShotRecIconIsShown"), true);
    EXPECT_EQ(role(*ed->timEvRows(), 0, "regionStartRecIconIsShown"), false);
    EXPECT_EQ(role(*ed->timEvRows(), 0, "timeDispText"), QStringLiteral("0:15"));

    const TrackPlayConfig c = saved(*ed);
    EXPECT_EQ(c.targEventDurationTypes, (QList{Dur::OneShot, Dur::OneShot}));
    EXPECT_EQ(c.targEventOneShotDurTypeTrigTimes, (QList<float>{15.f, 42.125f}));
    // Index 0 is a one-shot at 15 now, yet its old 10.1 and 20.7 are still written.
    EXPECT_EQ(c.targEventRegDurTypeTrigStartTimes, (QList<float>{10.1f, 0.f}));
    EXPECT_EQ(c.targEventRegDurTypeTrigEndTimes, (QList<float>{20.7f, 0.f}));
}

// Covers two leftovers a cancel could leave behind: a changed row, and a pending event whose kind
// shows up in the next addition.
TEST_F(ConfEdTimEv, CancelLeavesTheRowsAsTheyWereAndTheNextAdditionStartsAfresh)
{
    auto ed = s.openEditor(audio);
    // A copy of the rows, not of the model, so later changes to the list cannot alter what is
    // compared.
    const QList<TracPlTimEvEdListRep> before = ed->timEvRows()->rows();
    ed->EditExistingTimelineEventEntry(ed->timEvRows()->idAt(1));
    set(*ed, ValSet::EventOneShotDurTypeTrigTime, QStringLiteral("99"));
    ed->CancelNewPendingTimelineEventEntry();
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_EQ(ed->timEvRows()->rows(), before);
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());

    // The kind buttons show what the new event is, not what the last one was.
    ed->AddNewPendingTimelineEventEntry();
    // The kind is changed and then cancelled just so the next addition has something to inherit if
    // the reset were missing.
    choose(*ed, Main::LandmarkWithNote);
    ed->CancelNewPendingTimelineEventEntry();
    ed->AddNewPendingTimelineEventEntry();
    EXPECT_FALSE(ed->pendTimEv()->pendIsWithNote());
    EXPECT_EQ(ed->pendTimEv()->currPendNewTargEventMainType(), int(Main::OnlyLandmark));
}

TEST_F(ConfEdTimEv, ATimeThatIsNoTimeKeepsTheTimeBeforeAndTheFieldShowsIt)
{
    auto ed = s.openEditor(audio);
    type(*ed, {Main::OnlyLandmark, Dur::Region, {}, QStringLiteral("30"), QStringLiteral("40"), {}});
    set(*ed, ValSet::EventRegDurTypeTrigStartTime, QStringLiteral("soon"));
    set(*ed, ValSet::EventRegDurTypeTrigEndTime, QStringLiteral("nan"));
    // "soon" is no number, and "nan" parses as one but is no time. Both are refused, and the
    // fields fall back to the 30 and 40 typed before, not to the defaults.
    EXPECT_EQ(ed->pendTimEv()->regStartTimeText(), QStringLiteral("30"));
    EXPECT_EQ(ed->pendTimEv()->regEndTimeText(), QStringLiteral("40"));
    // An empty end is the default end.
    set(*ed, ValSet::EventRegDurTypeTrigEndTime, QStringLiteral(""));
    EXPECT_EQ(ed->pendTimEv()->currPend().eventRegDurTypeTrigEndTime, 2.f);
}

// The toggle does not remember which tint was set. Starting from a coloured background, the first
// press gives no tint and the second gives coloured text, not the background again.
TEST_F(ConfEdTimEv, TheTintingToggleTurnsAnyTintOffAndThenTintsTheText)
{
    TrackPlayConfig c = test::ConfEdServices::fullConfig();
    c.targEventRegDurTypeLyricAltRepTypes[0] = Alt::OnlyColoredBackground;
    s.addTrack(QStringLiteral("blue.wav"), c);
    auto ed = s.openEditor(audio);
    ed->EditExistingTimelineEventEntry(ed->timEvRows()->idAt(0));
    EXPECT_TRUE(ed->pendTimEv()->lyricAltRepToggleIsOn());
    toggleTint(*ed);
    EXPECT_EQ(ed->pendTimEv()->currPendNewTargEventLyricAltRepType(), int(Alt::None));
    toggleTint(*ed);
    EXPECT_EQ(ed->pendTimEv()->currPendNewTargEventLyricAltRepType(), int(Alt::OnlyColoredText));
}

// ---- Region checks -----------------------------------------------------------------------------

struct CheckCase
{
    const char* what;
    // After a refusal the fields are compared with these texts, so a refused case must write its
    // times the way the editor formats them, such as "20.7".
    Typed typed;
    // Nothing: accepted.
    Popup expected;
    // Edit the stored region instead of adding.
    bool editRegion = false;
};

class ConfEdTimEvCheck : public ConfEdTimEv, public ::testing::WithParamInterface<CheckCase>
{
};

// A refused region passes through three states: the notification replaces the details popup,
// confirming it brings the popup back with the texts as typed, and cancelling then leaves the list
// as it was.
TEST_P(ConfEdTimEvCheck, ARefusedRegionShowsItsNotificationAndComesBackAsTyped)
{
    const CheckCase& c = GetParam();
    auto ed = s.openEditor(audio);
    TrackPlayConfEdPendTimEv& pend = *ed->pendTimEv();
    const QList<TracPlTimEvEdListRep> before = ed->timEvRows()->rows();
    // An edit keeps the stored start and types just the end. The case must therefore give the
    // stored start, "10.1", as its start text for the comparison after a refusal to hold.
    if (c.editRegion) {
        ed->EditExistingTimelineEventEntry(ed->timEvRows()->idAt(0));
        choose(*ed, c.typed.dur);
        if (!c.typed.end.isNull())
            set(*ed, ValSet::EventRegDurTypeTrigEndTime, c.typed.end);
    } else {
        type(*ed, c.typed);
    }
    ed->SubmitPendingTimelineEventEntry();

    if (c.expected == Popup::Nothing) {
        EXPECT_FALSE(ed->popups()->genIsActive());
        // Two events are stored, so an accepted addition makes three and an accepted edit leaves
        // two. Submitting an edit counts as a change even when the values are the same.
        EXPECT_EQ(ed->timEvRows()->rowCount(), c.editRegion ? 2 : 3);
        EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
        return;
    }
    // The three flags are checked together, so a wrong notification fails the case as well as a
    // missing one.
    EXPECT_EQ(ed->popups()->timeOverlapNotifIsActive(), c.expected == Popup::TimeOverlapNotif);
    EXPECT_EQ(ed->popups()->timeEndsBeforeNotifIsActive(), c.expected == Popup::TimeEndsBeforeNotif);
    EXPECT_EQ(ed->popups()->timeOverlapAndEndsBeforeNotifIsActive(),
              c.expected == Popup::TimeOverlapAndEndsBeforeNotif);
    EXPECT_FALSE(ed->popups()->editTimEvIsActive());
    EXPECT_EQ(ed->timEvRows()->rows(), before);
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());

    // Each notification has its own confirming call. The default branch is the combined one, as
    // accepted cases have already returned.
    switch (c.expected) {
    case Popup::TimeOverlapNotif:
        ed->ConfirmDeviTimeOverlapNotifContexPopupDir();
        break;
    case Popup::TimeEndsBeforeNotif:
        ed->ConfirmDeviTimeEndsBeforeNotifContexPopupDir();
        break;
    default:
        ed->ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir();
        break;
    }
    EXPECT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_FALSE(ed->popups()->timeOverlapNotifIsActive() || ed->popups()->timeEndsBeforeNotifIsActive() ||
                 ed->popups()->timeOverlapAndEndsBeforeNotifIsActive());
    // The event has to stay pending behind the notification, or there would be nothing to bring
    // back.
    EXPECT_TRUE(pend.isPendingNewTimelineEvent());
    EXPECT_TRUE(pend.pendIsRegion());
    EXPECT_EQ(pend.regStartTimeText(), c.typed.start);
    EXPECT_EQ(pend.regEndTimeText(), c.typed.end);
    ed->CancelNewPendingTimelineEventEntry();
    EXPECT_EQ(ed->timEvRows()->rows(), before);
}

// Builds a region case; the null one-shot time and note leave those fields at their defaults.
Typed region(const char* start, const char* end)
{
    return {Main::OnlyLandmark, Dur::Region, {}, QString::fromLatin1(start), QString::fromLatin1(end), {}};
}

// The stored region is 10.1 to 20.7. Touching counts as overlap, so 5 to 10.1 is refused while 21
// to 25 passes, and an end equal to the start counts as ending before it. Regions are compared
// with regions alone: 40 to 45 may cover the one-shot at 42.125. An edited region is left out of
// its own comparison, or saving it unchanged would be impossible.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdTimEvCheck,
    ::testing::Values(
        CheckCase{"ending where the stored region starts touches it", region("5", "10.1"),
                  Popup::TimeOverlapNotif},
        CheckCase{"starting where it ends touches it", region("20.7", "25"), Popup::TimeOverlapNotif},
        CheckCase{"enclosing it", region("5", "30"), Popup::TimeOverlapNotif},
        CheckCase{"inside it", region("12", "13"), Popup::TimeOverlapNotif},
        CheckCase{"equal start and end", region("5", "5"), Popup::TimeEndsBeforeNotif},
        CheckCase{"reversed", region("30", "25"), Popup::TimeEndsBeforeNotif},
        CheckCase{"reversed and inside it", region("15", "12"), Popup::TimeOverlapAndEndsBeforeNotif},
        CheckCase{"clear of it", region("21", "25"), Popup::Nothing},
        CheckCase{"over the stored one-shot", region("40", "45"), Popup::Nothing},
        CheckCase{"a one-shot inside the region",
                  {Main::OnlyLandmark, Dur::OneShot, QStringLiteral("15"), {}, {}, {}},
                  Popup::Nothing},
        CheckCase{"the default one-shot with the default 0-2 region times", {}, Popup::Nothing},
        CheckCase{"the edited region is not compared with itself", region("10.1", "20.7"), Popup::Nothing,
                  true},
        CheckCase{"the edited region made reversed", region("10.1", "5"), Popup::TimeEndsBeforeNotif, true}));

// ---- Colours -----------------------------------------------------------------------------------

TEST_F(ConfEdTimEv, TheSwatchesAreTheTintSetInOrderAndPickingOneNamesItInItsColour)
{
    auto ed = s.openEditor(audio);
    TrackPlayConfEdPendTimEv& pend = *ed->pendTimEv();
    type(*ed, {});
    ed->TrigQuickColorChoiPopup();
    // The swatch list exists just while its popup is open, so the loop below depends on this; with
    // an empty list, taking the last swatch would not be valid.
    ASSERT_TRUE(pend.quickColorChoiPopupIsActive());
    QStringList specs, names;
    for (const QVariant& swatch : pend.colorSwatches()) {
        specs << swatch.toMap().value(QStringLiteral("spec")).toString();
        names << swatch.toMap().value(QStringLiteral("displayName")).toString();
    }
    // A colour is stored as "(HC)" followed by the tint's name, while the names shown to the user
    // leave out the whole "(HC)HC" prefix.
    EXPECT_EQ(specs, (QStringList{"(HC)HCRed", "(HC)HCGreen", "(HC)HCYellow", "(HC)HCOrange", "(HC)HCPink",
                                  "(HC)HCBlue"}));
    EXPECT_EQ(names, (QStringList{"Red", "Green", "Yellow", "Orange", "Pink", "Blue"}));
    const QVariantMap blue = pend.colorSwatches().last().toMap();
    EXPECT_EQ(blue.value(QStringLiteral("color")).value<QColor>(), QColor(0x00, 0x75, 0xF3));

    // Uses the spec and colour of the swatch itself, as the popup does, so the saved value is
    // checked against what was offered.
    ed->SetCurrPendTimEvColChoi(blue.value(QStringLiteral("spec")).toString(),
                                blue.value(QStringLiteral("color")).value<QColor>(), true);
    EXPECT_FALSE(pend.quickColorChoiPopupIsActive());
    EXPECT_TRUE(pend.colorSwatches().isEmpty());
    EXPECT_TRUE(ed->popups()->editTimEvIsActive()) << "the details popup stays under the swatches";
    EXPECT_EQ(pend.currColorLabel(),
              QStringLiteral("Current Color: <b><font color=\"#0075F3\">Blue</font></b>"));
    EXPECT_EQ(pend.currColor(), QColor(0x00, 0x75, 0xF3));
    ed->SubmitPendingTimelineEventEntry();
    // The new event follows the two stored ones, at index 2.
    EXPECT_EQ(saved(*ed).targEventLandmarkMainTypeNoteColorSpecFormats.value(2),
              QStringLiteral("(HC)HCBlue"));
}

struct LabelCase
{
    const char* what;
    QString spec;
    // The label's text as Text.StyledText shows it, and its colour.
    QString shown;
    QColor color;
};

class ConfEdTimEvLabel : public ConfEdTimEv, public ::testing::WithParamInterface<LabelCase>
{
};

// The colour text of a stored event can be anything, and it ends up inside a label with markup.
// The label must show it character by character and still use a valid colour, and the file must
// get the text back unchanged.
TEST_P(ConfEdTimEvLabel, AColourFromTheFileIsNamedAsPlainTextInItsTintOrWhite)
{
    const LabelCase& c = GetParam();
    TrackPlayConfig config = test::ConfEdServices::fullConfig();
    // Replaces the colour of the first event, the stored region, which is then opened for editing.
    config.targEventLandmarkMainTypeNoteColorSpecFormats[0] = c.spec;
    s.addTrack(QStringLiteral("blue.wav"), config);
    auto ed = s.openEditor(audio);
    ed->EditExistingTimelineEventEntry(ed->timEvRows()->idAt(0));
    TrackPlayConfEdPendTimEv& pend = *ed->pendTimEv();

    // Rendering the label and reading it as plain text shows what a user would see. Markup that
    // was not escaped would be interpreted and be absent from this text.
    QTextDocument label;
    label.setHtml(pend.currColorLabel());
    EXPECT_EQ(label.toPlainText(), QStringLiteral("Current Color: ") + c.shown);
    EXPECT_EQ(pend.currColorDisplayName(), c.shown);
    EXPECT_EQ(pend.currColor(), c.color);
    EXPECT_TRUE(pend.currColorLabel().contains(QStringLiteral("color=\"%1\"").arg(c.color.name().toUpper())));
    // An explicit colour is kept unless another is picked.
    ed->SubmitPendingTimelineEventEntry();
    // Submitting with no colour picked keeps the stored text, even one that names no known tint
    // and is shown in white.
    EXPECT_EQ(saved(*ed).targEventLandmarkMainTypeNoteColorSpecFormats.value(0), c.spec);
}

// The colour shown for a text that is not the exact spec of a tint in the set.
const QColor white(255, 255, 255);

// Matching is exact: "(HC)HCGreen" is a tint, while a missing prefix, text after the name or a
// longer name such as "(HC)HCBlue2" is not. Those are shown in full and in white, and so is an
// explicit RGBA colour.
INSTANTIATE_TEST_SUITE_P(
    Specs, ConfEdTimEvLabel,
    ::testing::Values(
        LabelCase{"a standard tint", QStringLiteral("(HC)HCGreen"), QStringLiteral("Green"),
                  QColor(0x1B, 0xC3, 0x1E)},
        LabelCase{"a name the tint set lacks", QStringLiteral("(HC)Teal"), QStringLiteral("(HC)Teal"), white},
        LabelCase{"an explicit colour", QStringLiteral("(RGBA)255, 0, 0, 255"),
                  QStringLiteral("(RGBA)255, 0, 0, 255"), white},
        LabelCase{"a tint name without its prefix", QStringLiteral("HCRed"), QStringLiteral("HCRed"), white},
        LabelCase{"a tint name with text after it", QStringLiteral("(HC)HCBlue(x)"),
                  QStringLiteral("(HC)HCBlue(x)"), white},
        LabelCase{"a tint name in a longer name", QStringLiteral("(HC)HCBlue2"),
                  QStringLiteral("(HC)HCBlue2"), white},
        LabelCase{"an image", QStringLiteral("(HC)<img src=\"http://127.0.0.1:9/x.png\">"),
                  QStringLiteral("(HC)<img src=\"http://127.0.0.1:9/x.png\">"), white},
        LabelCase{"markup and entities", QStringLiteral("</font></b><font color=\"#00FF00\">&amp;"),
                  QStringLiteral("</font></b><font color=\"#00FF00\">&amp;"), white}));

// The tints come from the scheme that is current when they are needed, so a new event starts with
// that scheme's first tint and the swatches show its colours under its names.
TEST_F(ConfEdTimEv, TheCurrentSchemesTintsAreOfferedAndNewEventsTakeItsFirst)
{
    ColorScheme stage;
    stage.colSchName = QStringLiteral("Stage");
    // Colours and names are two lists matched by position: "Deep" is 123456 and "HCBlue" is
    // ABCDEF. Reusing a standard name with another colour shows which of the two sets is asked.
    stage.colSchLinTrackPlayTimEvLandmarkColTintSet = {{{0x12, 0x34, 0x56, 0xFF}, {0xAB, 0xCD, 0xEF, 0xFF}},
                                                       {QStringLiteral("Deep"), QStringLiteral("HCBlue")}};
    // The scheme has to be in the set before it can be made current by its name.
    GlobalStatics::mainColorSchemeSet.colSchArr.append(stage);
    GlobalStatics::SetCurrColorScheme(QStringLiteral("Stage"));
    auto ed = s.openEditor(audio);
    type(*ed, {});
    EXPECT_EQ(ed->pendTimEv()->currPend().eventLandmarkMainTypeNoteColor, QStringLiteral("(HC)Deep"));
    // The name is not one of the standard tints, so it is shown with its prefix, yet its colour
    // below is found in the current scheme.
    EXPECT_EQ(ed->pendTimEv()->currColorDisplayName(), QStringLiteral("(HC)Deep"));
    EXPECT_EQ(ed->pendTimEv()->currColor(), QColor(0x12, 0x34, 0x56));
    ed->TrigQuickColorChoiPopup();
    EXPECT_EQ(ed->pendTimEv()->colorSwatches().size(), 2);
    EXPECT_EQ(ed->pendTimEv()->colorSwatches().last().toMap().value(QStringLiteral("color")).value<QColor>(),
              QColor(0xAB, 0xCD, 0xEF));

    // A scheme without colours leaves the popup the standard ones.
    ColorScheme bare;
    bare.colSchName = QStringLiteral("Bare");
    GlobalStatics::mainColorSchemeSet.colSchArr.append(bare);
    GlobalStatics::SetCurrColorScheme(QStringLiteral("Bare"));
    ed->TrigQuickColorChoiPopup();
    // The six standard tints stand in, so the user is not left with an empty popup.
    EXPECT_EQ(ed->pendTimEv()->colorSwatches().size(), 6);

    // The scheme set and the current scheme are static and outlive this test, so both are put
    // back, the set first. The checks above are EXPECTs, which do not leave the test early, so
    // this point is reached even when one fails.
    GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
    GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
}

// ---- Record buttons ----------------------------------------------------------------------------

class ConfEdTimEvRecord : public ConfEdTimEv
{
protected:
    // Sets up three rows for the record buttons: the stored region 10.1 to 20.7, the one-shot at
    // 42.125 and an added region 50 to 60. The clip is 120 long, so the times pressed in these
    // tests lie inside it.
    ConfEdTimEvRecord()
    {
        ed = s.openEditor(audio);
        s.holdClip(120.0, 0.f);
        // A second region, 50 - 60, beside the stored one.
        type(*ed, region("50", "60"));
        ed->SubmitPendingTimelineEventEntry();
        // The ids are taken once, after the addition, and stay valid when rows are deleted;
        // positions would not.
        storedRegion = ed->timEvRows()->idAt(0);
        oneShot = ed->timEvRows()->idAt(1);
        addedRegion = ed->timEvRows()->idAt(2);
    }
    // The button reads the player's position at the moment it is pressed, so the position has to
    // be set first.
    void pressAt(int rowId, float at)
    {
        s.players.GetTrackPlayConfEdAudSrc().setTime(at);
        ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(rowId);
    }
    // Gives the time text of a row by its id. The row must exist, since the result of find is
    // dereferenced unchecked, and it must differ from the other rows, because indexOf returns the
    // first equal one.
    QString shown(int rowId) const
    {
        const int i = int(ed->timEvRows()->rows().indexOf(*ed->timEvRows()->find(rowId)));
        return role(*ed->timEvRows(), i, "timeDispText").toString();
    }
    // Takes a position in the list, unlike pressAt and shown, which take an id.
    bool covered(int row) const
    {
        return role(*ed->timEvRows(), row, "recTimeButtonBlockerNotRecIsShown").toBool();
    }

    // Being a member of the derived fixture, the editor is destroyed before the services in the
    // base class that it uses.
    std::unique_ptr<TrackPlayConfEdSysController> ed;
    int storedRegion = 0;
    int oneShot = 0;
    int addedRegion = 0;
};

// A one-shot needs a single press: the time is written, the row's id is signalled, and no
// recording stays open afterwards.
TEST_F(ConfEdTimEvRecord, AOneShotRowTakesTheTimeAtOnceAndFlashes)
{
    QSignalSpy flashed(ed->pendTimEv(), &TrackPlayConfEdPendTimEv::timEvTrigTimeRecorded);
    pressAt(oneShot, 15.f);
    EXPECT_EQ(shown(oneShot), QStringLiteral("0:15"));
    ASSERT_EQ(flashed.size(), 1);
    EXPECT_EQ(flashed.at(0).at(0).toInt(), oneShot);
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    EXPECT_FLOAT_EQ(saved(*ed).targEventOneShotDurTypeTrigTimes.value(1), 15.f);
}

// The first press on a region sets its start and leaves a recording open; the second sets the end
// and closes it. In between, the buttons of the other rows are blocked so that no second recording
// can begin.
TEST_F(ConfEdTimEvRecord, ARegionTakesItsStartThenItsEndWhileTheOtherButtonsAreCovered)
{
    // Opened on purpose before the recording, to see that the first press closes it.
    ed->ToggleExpandSmallWidVarTimEvEntryMenu(addedRegion);
    EXPECT_EQ(role(*ed->timEvRows(), 2, "expandBoxIsActive"), true);
    pressAt(addedRegion, 30.f);
    EXPECT_TRUE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    EXPECT_EQ(ed->pendTimEv()->currPendTimingButtonTimingTimEvRowId(), addedRegion);
    EXPECT_EQ(role(*ed->timEvRows(), 2, "expandBoxIsActive"), false);
    // The same button now waits for the end, so its icon changes from start to end, and it stays
    // free while the others are covered.
    EXPECT_EQ(role(*ed->timEvRows(), 2, "regionEndRecIconIsShown"), true);
    EXPECT_EQ(role(*ed->timEvRows(), 2, "regionStartRecIconIsShown"), false);
    EXPECT_EQ(role(*ed->timEvRows(), 2, "pendEndEffIsTriggered"), true);
    EXPECT_EQ(role(*ed->timEvRows(), 2, "recTimeButtonBlockerYesRecIsShown"), true);
    EXPECT_FALSE(covered(2));
    EXPECT_TRUE(covered(0) && covered(1));
    // A covered button does nothing.
    pressAt(oneShot, 31.f);
    // Still the stored 42.125 and not the 31 at which the covered button was pressed.
    EXPECT_EQ(shown(oneShot), QStringLiteral("0:42"));
    // A row added meanwhile is covered like the others.
    type(*ed, {});
    // Adding is allowed during a recording, so the new row has to pick up the blocked state when
    // it is inserted and not just when a recording starts.
    ed->SubmitPendingTimelineEventEntry();
    EXPECT_TRUE(covered(3));

    pressAt(addedRegion, 34.f);
    EXPECT_EQ(shown(addedRegion), QStringLiteral("0:30 - 0:34"));
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    // Includes the row added in the middle, which must be freed along with the others.
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(covered(row)) << row;
    EXPECT_EQ(role(*ed->timEvRows(), 2, "regionStartRecIconIsShown"), true);
    const TrackPlayConfig c = saved(*ed);
    EXPECT_EQ(c.targEventRegDurTypeTrigStartTimes.value(2), 30.f);
    EXPECT_EQ(c.targEventRegDurTypeTrigEndTimes.value(2), 34.f);
}

struct RecordCase
{
    const char* what;
    // The time of the first press, which sets the start. In the case without a second press, this
    // one alone must already be refused.
    float first;
    // Below 0: no second press.
    float second;
    Popup expected;
};

class ConfEdTimEvRecordRefused : public ConfEdTimEvRecord, public ::testing::WithParamInterface<RecordCase>
{
};

// A refused recording gives the region its 50 to 60 back and frees the other buttons, whether the
// first or the second press was refused.
TEST_P(ConfEdTimEvRecordRefused, TheRegionKeepsItsTimesAndTheNotificationOnlyCloses)
{
    const RecordCase& c = GetParam();
    pressAt(addedRegion, c.first);
    if (c.second >= 0.f)
        pressAt(addedRegion, c.second);
    EXPECT_EQ(shown(addedRegion), QStringLiteral("0:50 - 1:00"));
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    EXPECT_FALSE(covered(0));
    EXPECT_EQ(ed->popups()->timeOverlapNotifIsActive(), c.expected == Popup::TimeOverlapNotif);
    EXPECT_EQ(ed->popups()->timeEndsBeforeNotifIsActive(), c.expected == Popup::TimeEndsBeforeNotif);
    EXPECT_EQ(ed->popups()->timeOverlapAndEndsBeforeNotifIsActive(),
              c.expected == Popup::TimeOverlapAndEndsBeforeNotif);
    // One call closes whichever of the three notifications is showing. Unlike after a refused
    // submit, no details popup returns, because nothing was typed that would need correcting.
    ed->ConfirmDeviTimeOverlapNotifContexPopupDir();
    EXPECT_FALSE(ed->popups()->genIsActive());
}

// The other region is 10.1 to 20.7. A start at 15 lies in it and is refused at once. A start at 5
// is accepted, and an end at 12 or 25 is then refused for reaching into or around it. Starting at
// 25 is fine, but ending at 15 is both before the start and inside the region, which gives the
// combined notification.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdTimEvRecordRefused,
    ::testing::Values(RecordCase{"a start inside another region", 15.f, -1.f, Popup::TimeOverlapNotif},
                      RecordCase{"an end inside another region", 5.f, 12.f, Popup::TimeOverlapNotif},
                      RecordCase{"an end that encloses another region", 5.f, 25.f, Popup::TimeOverlapNotif},
                      RecordCase{"an end before the start", 30.f, 25.f, Popup::TimeEndsBeforeNotif},
                      RecordCase{"an end on the start", 30.f, 30.f, Popup::TimeEndsBeforeNotif},
                      RecordCase{"an end before the start inside another region", 25.f, 15.f,
                                 Popup::TimeOverlapAndEndsBeforeNotif}));

// The recorded 40 to 45 spans the one-shot at 42.125. As with typed regions, one-shots are not
// part of the overlap check.
TEST_F(ConfEdTimEvRecord, AOneShotInsideARegionIsNoObstacleToRecording)
{
    pressAt(addedRegion, 40.f);
    pressAt(addedRegion, 45.f);
    EXPECT_EQ(shown(addedRegion), QStringLiteral("0:40 - 0:45"));
    EXPECT_FALSE(ed->popups()->genIsActive());
}

// The open recording refers to its row by id. Deleting that row has to end the recording too, or
// the remaining buttons would stay covered with nothing left to finish it.
TEST_F(ConfEdTimEvRecord, DeletingTheRecordedRowFreesTheOtherButtons)
{
    pressAt(addedRegion, 30.f);
    ed->RemoveTimelineEventEntry(addedRegion);
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    EXPECT_FALSE(covered(0) || covered(1));
    pressAt(oneShot, 33.f);
    EXPECT_EQ(shown(oneShot), QStringLiteral("0:33"));
    // The region's button now starts a recording of its own.
    pressAt(storedRegion, 70.f);
    // The first press on the stored region opens a new recording under its own id, so nothing of
    // the deleted one is left.
    EXPECT_EQ(ed->pendTimEv()->currPendTimingButtonTimingTimEvRowId(), storedRegion);
}

// A region with a new start and its old end is half a recording and may not be saved or edited.
// Both actions first restore the times it had before the first press.
TEST_F(ConfEdTimEvRecord, ASaveOrAnEditMidRecordingPutsTheRegionsTimesBack)
{
    pressAt(addedRegion, 30.f);
    ed->EditExistingTimelineEventEntry(addedRegion);
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    // The popup must open on the restored start, 50, not on the 30 pressed a moment before.
    EXPECT_EQ(ed->pendTimEv()->regStartTimeText(), QStringLiteral("50"));
    ed->CancelNewPendingTimelineEventEntry();

    pressAt(addedRegion, 30.f);
    // While recording, the list already shows the new start beside the old end; the save below
    // must not write this pair.
    EXPECT_EQ(shown(addedRegion), QStringLiteral("0:30 - 1:00"));
    const TrackPlayConfig c = saved(*ed);
    EXPECT_EQ(c.targEventRegDurTypeTrigStartTimes.value(2), 50.f);
    EXPECT_EQ(c.targEventRegDurTypeTrigEndTimes.value(2), 60.f);
}

// With no clip, or one of length 0, there is no position to take. The one-shot keeps its time, and
// the region must not open a recording that could not be finished.
TEST_F(ConfEdTimEv, RecordButtonsWaitForAClipWithALength)
{
    auto ed = s.openEditor(audio);
    const int oneShot = ed->timEvRows()->idAt(1);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(oneShot);
    s.holdClip(0.0, 0.f);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(oneShot);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(ed->timEvRows()->idAt(0));
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    EXPECT_FALSE(ed->pendTimEv()->isCurrPendTimingButtonTimingTimEv());
    EXPECT_EQ(ed->timEvRows()->rows()[1].eventOneShotDurTypeTrigTime, 42.125f);
}

TEST_F(ConfEdTimEv, TheModelKeepsItsContractThroughAddEditRecordAndDelete)
{
    auto ed = s.openEditor(audio);
    // The tester follows the model's signals from here on and aborts at the first breach of the
    // item model rules, so it has to be attached before the changes. The steps below are chosen to
    // insert, change and remove rows.
    QAbstractItemModelTester tester(ed->timEvRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    s.holdClip(120.0, 70.f);
    type(*ed, region("80", "90"));
    ed->SubmitPendingTimelineEventEntry();
    // Opens a recording on the new region at 70, so the removal of that row further down happens
    // in the middle of it.
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(ed->timEvRows()->idAt(2));
    ed->ToggleExpandSmallWidVarTimEvEntryMenu(ed->timEvRows()->idAt(0));
    ed->RespUIContChanDir(RespUIContEventType::TargMainUICanvasSizeChange);
    EXPECT_EQ(role(*ed->timEvRows(), 0, "expandBoxIsActive"), false);
    ed->RemoveTimelineEventEntry(ed->timEvRows()->idAt(2));
    ed->RemoveTimelineEventEntry(ed->timEvRows()->idAt(0));
    EXPECT_EQ(ed->timEvRows()->rowCount(), 1);
}

// ---- Times a drag dropped ----------------------------------------------------------------------

class ConfEdTimEvDrop : public ::testing::Test
{
protected:
    // The pending event is given the list and the popups, so those two are declared first: members
    // are initialised in the order of their declaration.
    TrackPlayConfEdTimEvListModel rows;
    TrackPlayConfEdContexPopups popups;
    // Stands alone, without an editor or services. The first callback returns no time and the
    // other two do nothing, so what the test sees comes from this class, the list and the popups.
    TrackPlayConfEdPendTimEv pend{
        rows, popups, {[] { return std::optional<float>(); }, [] {}, [](TrackPlayConfEdTimeNotif, Popup) {}}};
};

// Dropped times wait beside the pending event and are filled in when the details popup opens. They
// must be used up by that, or forgotten on cancel, so that a later addition starts from the
// defaults.
TEST_F(ConfEdTimEvDrop, TheDroppedTimesFillTheDetailsOnceAndNeverTheNextAddition)
{
    pend.AddNewPendingTimelineEventEntry(TrackPlayConfEdPendTimEv::DroppedTexts{"40", "60.5"});
    // The kind popup comes first, with the defaults.
    EXPECT_EQ(pend.regEndTimeText(), QStringLiteral("2"));
    pend.ChangePendTimEvPopToEdit();
    // The duration is not chosen yet when the times are dropped, so the start fills both the
    // one-shot time and the region's start, and the end goes to the region alone.
    EXPECT_EQ(pend.oneShotTimeText(), QStringLiteral("40"));
    EXPECT_EQ(pend.regStartTimeText(), QStringLiteral("40"));
    EXPECT_EQ(pend.regEndTimeText(), QStringLiteral("60.5"));
    pend.SubmitPendingTimelineEventEntry();
    ASSERT_EQ(rows.rowCount(), 1);
    // The duration was left at one-shot, so the row takes the dropped start as its time.
    EXPECT_EQ(rows.rows()[0].eventOneShotDurTypeTrigTime, 40.f);

    pend.AddNewPendingTimelineEventEntry(std::nullopt);
    pend.ChangePendTimEvPopToEdit();
    // An addition without a drop shows the default 0 again, so the 40 from before is gone.
    EXPECT_EQ(pend.oneShotTimeText(), QStringLiteral("0"));

    // A cancelled popup forgets its drop.
    pend.AddNewPendingTimelineEventEntry(TrackPlayConfEdPendTimEv::DroppedTexts{"7", "9"});
    pend.CancelNewPendingTimelineEventEntry();
    pend.AddNewPendingTimelineEventEntry(std::nullopt);
    pend.ChangePendTimEvPopToEdit();
    EXPECT_EQ(pend.regStartTimeText(), QStringLiteral("0"));
    EXPECT_EQ(pend.regEndTimeText(), QStringLiteral("2"));
}

} // namespace
