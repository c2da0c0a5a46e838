// SPDX-License-Identifier: GPL-3.0-or-later
// Chord rows through the editor: the chord popup, the time notifications that turn a range
// back to it, the record button's two presses, and what a save leaves on disk.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdPendChord.h"
#include "editor/TrackPlayConfEdTimeNotifPopups.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>
#include <optional>

using namespace quavolin;

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using Flag = TrackPlayConfEdContexPopups::Flag;
using SetType = TrackPlayConfEdPendNewChordEntValSetType;
using test::PrintTo;

// The stored chords are Am 1-3 and G 3.3-5.55.
class ConfEdChords : public ::testing::Test
{
protected:
    // The base track that each test starts from: a full config stored beside blue.wav. A test that
    // needs another starting state calls addTrack again with the same file name, and audio then
    // still names the track to open.
    ConfEdChords() { audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig()); }

    // What OK of the chord popup passes: each field's text as it stands, then the submit.
    static void type(TrackPlayConfEdSysController& ed, const QString& text, const QString& start,
                     const QString& end)
    {
        // Nothing is compared between the fields here. With the defaults 0 and 2, typing a start
        // of 62.5 makes the range reversed until the end is typed as well, so order and overlap
        // can be judged only at the submit.
        ed.SetCurrPendChordEntryValue(SetType::ChordActText, text, true);
        ed.SetCurrPendChordEntryValue(SetType::ChordStartTime, start, true);
        ed.SetCurrPendChordEntryValue(SetType::ChordEndTime, end, true);
    }
    static void addChord(TrackPlayConfEdSysController& ed, const QString& text, const QString& start,
                         const QString& end)
    {
        // Takes the same three steps as the popup: open a pending chord, fill it, submit it. The
        // result is not checked here, so the caller has to pass a range that is free. A refused
        // range would add no row and leave a notification open.
        ed.AddNewPendingChordEntry();
        type(ed, text, start, end);
        ed.SubmitPendingChordEntry();
    }
    static QVariant role(const TrackPlayConfEdChordListModel& rows, int rowId, const char* name)
    {
        // Looks the role number up by the name that the views use, so the tests depend on the
        // names and not on the enum. An unknown name makes QHash::key return 0, which is
        // Qt::DisplayRole, so a misspelt name shows up as a wrong value and not as an error. Rows
        // are addressed by id because positions shift when a row is removed.
        return rows.data(rows.index(rows.indexOfId(rowId)), rows.roleNames().key(name));
    }
    TrackPlayConfig saved(TrackPlayConfEdSysController& ed)
    {
        // Saves through the editor and then reads the stored config back, so the assertions see
        // what was kept and not what the editor holds in memory. A function that returns a value
        // cannot use ASSERT, hence the EXPECT and the default config as a fallback: the caller's
        // comparisons then fail instead of dereferencing an empty optional.
        ed.SaveTrackPlayConfAndExit(false);
        std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
        EXPECT_TRUE(stored.has_value());
        return stored.value_or(TrackPlayConfig{});
    }
    static QList<TracPlChordEvEdListRep> storedRows()
    {
        // The untouched rows, built by the model's own conversion from the config that the
        // constructor stored. Comparing with this list covers text, start and end of both rows at
        // once.
        return TrackPlayConfEdChordListModel::FromConfig(test::ConfEdServices::fullConfig());
    }

    // A fixture member outlives the test body, so the editor that a test holds in a local variable
    // is destroyed before the services it was opened from.
    test::ConfEdServices s;
    QString audio;
};

// One session that adds two chords, edits one and deletes one, then compares the three parallel
// arrays of the config. The same index has to mean the same chord in all three: G7 is 3.3 to 5.55,
// C is 62.5 to 70 and D is 6 to 8.
TEST_F(ConfEdChords, AddedEditedAndDeletedChordsAreSavedInListOrder)
{
    auto ed = s.openEditor(audio);
    ed->AddNewPendingChordEntry();
    EXPECT_TRUE(ed->popups()->addNewChordIsActive());
    EXPECT_TRUE(ed->isPendingNewChord());
    EXPECT_FALSE(ed->pendNewChordIsEditBool());
    // A new pending chord starts with no text and the range 0 to 2. That range would meet Am at 1
    // to 3, so the times have to be typed before this submit can pass.
    EXPECT_EQ(ed->currPendChordActText(), QStringLiteral(""));
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("0"));
    EXPECT_EQ(ed->currPendChordTrigEndTimeText(), QStringLiteral("2"));
    type(*ed, QStringLiteral("C"), QStringLiteral("62.5"), QStringLiteral("70"));
    ed->SubmitPendingChordEntry();
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_FALSE(ed->isPendingNewChord());
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    const TrackPlayConfEdChordListModel& rows = *ed->chordRows();
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(role(rows, rows.idAt(2), "chordText"), QStringLiteral("C"));
    // The display drops the fraction: 62.5 s is one minute and 2.5 s and reads 1:02, while 70 s
    // reads 1:10.
    EXPECT_EQ(role(rows, rows.idAt(2), "trigTimeDispText"), QStringLiteral("1:02 - 1:10"));

    // Added later with an earlier time, it stays below.
    addChord(*ed, QStringLiteral("<b>D</b>"), QStringLiteral("6"), QStringLiteral("8"));
    // G keeps its times: its own range is no overlap.
    const int g = rows.idAt(1);
    // Editing loads the row into the same pending fields that adding uses. What tells the two
    // apart is pendNewChordIsEditBool, which makes the submit write to the row instead of
    // appending one.
    ed->EditExistingChordEntry(g);
    EXPECT_TRUE(ed->popups()->addNewChordIsActive());
    EXPECT_TRUE(ed->pendNewChordIsEditBool());
    EXPECT_EQ(ed->currPendChordActText(), QStringLiteral("G"));
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("3.3"));
    EXPECT_EQ(ed->currPendChordTrigEndTimeText(), QStringLiteral("5.55"));
    // Only the text is replaced. The loaded times 3.3 and 5.55 go through the range check again at
    // the submit, with Am still in the list and ending at 3.
    ed->SetCurrPendChordEntryValue(SetType::ChordActText, QStringLiteral("G7"), true);
    ed->SubmitPendingChordEntry();
    EXPECT_FALSE(ed->popups()->genIsActive());
    // Am goes last, after the edit, so the saved lists begin with the edited G and the rows below
    // have moved up by one.
    ed->RemoveChordEntry(rows.idAt(0));

    const TrackPlayConfig stored = saved(*ed);
    // The order is that of the list, not of time: the chord at 62.5 s stands before the one at 6
    // s. The markup in the last text is stored as typed.
    EXPECT_EQ(stored.targChordsActStrArr,
              (QStringList{QStringLiteral("G7"), QStringLiteral("C"), QStringLiteral("<b>D</b>")}));
    EXPECT_EQ(stored.targChordsTrigStartTimeArr, (QList<float>{3.3f, 62.5f, 6.f}));
    EXPECT_EQ(stored.targChordsTrigEndTimeArr, (QList<float>{5.55f, 70.f, 8.f}));
    EXPECT_TRUE(stored.shouldShowChords);
}

TEST_F(ConfEdChords, AddingTheFirstChordToAHiddenEmptyListShowsChords)
{
    // Hides the chords and empties the three arrays together, since they are read as parallel
    // lists and must keep equal lengths.
    TrackPlayConfig opened = test::ConfEdServices::fullConfig();
    opened.shouldShowChords = false;
    opened.targChordsActStrArr.clear();
    opened.targChordsTrigStartTimeArr.clear();
    opened.targChordsTrigEndTimeArr.clear();
    s.addTrack(QStringLiteral("blue.wav"), opened);
    auto ed = s.openEditor(audio);
    // The defaults, 0 to 2, meet nothing here.
    ed->AddNewPendingChordEntry();
    // Submits the defaults without typing. An empty text is accepted, so the list gains a row from
    // 0 to 2 with no text.
    ed->SubmitPendingChordEntry();
    const TrackPlayConfig stored = saved(*ed);
    // Adding to an empty, hidden list turns the display on. Compare the save during a recording
    // further down, where a filled hidden list stays hidden.
    EXPECT_TRUE(stored.shouldShowChords);
    // This is a list holding one empty string, which is not equal to an empty list.
    EXPECT_EQ(stored.targChordsActStrArr, QStringList{QStringLiteral("")});
    EXPECT_EQ(stored.targChordsTrigStartTimeArr, QList<float>{0.f});
    EXPECT_EQ(stored.targChordsTrigEndTimeArr, QList<float>{2.f});
}

TEST_F(ConfEdChords, ATypedTimeThatIsNoTimeKeepsTheOneBeforeAndTheFieldShowsIt)
{
    auto ed = s.openEditor(audio);
    ed->AddNewPendingChordEntry();
    type(*ed, QStringLiteral("E"), QStringLiteral("7"), QStringLiteral("9"));
    // Two different ways of being no time: "soon" is no number at all, while "nan" is a text that
    // Qt's own number parsing accepts. The second has to be turned away after parsing, or the
    // range comparisons would work on a value that is neither less nor greater than another.
    ed->SetCurrPendChordEntryValue(SetType::ChordStartTime, QStringLiteral("soon"), true);
    ed->SetCurrPendChordEntryValue(SetType::ChordEndTime, QStringLiteral("nan"), true);
    // The fields return to the last accepted texts, 7 and 9, and not to the popup's defaults of 0
    // and 2.
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("7"));
    EXPECT_EQ(ed->currPendChordTrigEndTimeText(), QStringLiteral("9"));
    ed->SubmitPendingChordEntry();
    // QList::value gives a default row when index 2 does not exist, so a chord that was not added
    // fails the comparison instead of reading past the end.
    EXPECT_EQ(ed->chordRows()->rows().value(2), (TracPlChordEvEdListRep{QStringLiteral("E"), 7.f, 9.f}));
}

TEST_F(ConfEdChords, CancelLeavesTheRowsAsTheyWere)
{
    auto ed = s.openEditor(audio);
    // Both ways into the popup are cancelled in turn, first an edit and then a new chord. The
    // typed ranges, 20 to 21 and 30 to 31, are free, so it is the cancel and not a range check
    // that keeps them out of the rows.
    ed->EditExistingChordEntry(ed->chordRows()->idAt(0));
    type(*ed, QStringLiteral("Dm"), QStringLiteral("20"), QStringLiteral("21"));
    ed->CancelNewPendingChordEntry();
    ed->AddNewPendingChordEntry();
    type(*ed, QStringLiteral("F"), QStringLiteral("30"), QStringLiteral("31"));
    ed->CancelNewPendingChordEntry();
    EXPECT_FALSE(ed->isPendingNewChord());
    EXPECT_FALSE(ed->popups()->genIsActive());
    // Typing into the pending fields does not count as a change. The session is marked as changed
    // when a row is written or removed.
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    EXPECT_EQ(ed->chordRows()->rows(), storedRows());
    // OK after a cancel has no pending chord to add.
    ed->SubmitPendingChordEntry();
    EXPECT_EQ(ed->chordRows()->rowCount(), 2);
}

// ---- A range the checks turn back ---------------------------------------------------------

struct RejectCase
{
    const char* what;
    // Texts and not numbers, because they are typed into the fields as they stand and a case may
    // leave one empty.
    const char* start;
    const char* end;
    // Serves twice: it is the notification expected after the submit, and it selects which confirm
    // call answers it.
    Flag notification;
};

// ConfEdChords is a ::testing::Test already, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class ConfEdChordRejected : public ConfEdChords, public ::testing::WithParamInterface<RejectCase>
{
};

// A refused submit keeps the pending chord alive. The notification takes the popup's place, the
// editor remembers which popup to return to, and the confirm reopens it over the same pending
// values.
TEST_P(ConfEdChordRejected, TheNotificationBringsThePopupBackWithWhatWasTyped)
{
    const RejectCase& c = GetParam();
    auto ed = s.openEditor(audio);
    ed->AddNewPendingChordEntry();
    type(*ed, QStringLiteral("Bb"), QString::fromUtf8(c.start), QString::fromUtf8(c.end));
    ed->SubmitPendingChordEntry();
    TrackPlayConfEdContexPopups& popups = *ed->popups();
    EXPECT_TRUE(popups.flag(c.notification));
    EXPECT_FALSE(popups.addNewChordIsActive());
    // This remembered popup is what the confirm call reads to know where to go back to. It is
    // cleared again once the popup is open.
    EXPECT_EQ(ed->lastActContexPopupForTimeIssNotifContexPopups(), Popup::AddNewChord);
    EXPECT_EQ(ed->chordRows()->rows(), storedRows());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());

    // The three notifications have a confirm call of their own. The default branch stands for the
    // one about overlap and order together.
    switch (c.notification) {
    case Flag::TimeOverlapNotif:
        ed->ConfirmDeviTimeOverlapNotifContexPopupDir();
        break;
    case Flag::TimeEndsBeforeNotif:
        ed->ConfirmDeviTimeEndsBeforeNotifContexPopupDir();
        break;
    default:
        ed->ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir();
        break;
    }
    EXPECT_FALSE(popups.flag(c.notification));
    EXPECT_TRUE(popups.addNewChordIsActive());
    EXPECT_EQ(ed->lastActContexPopupForTimeIssNotifContexPopups(), Popup::Nothing);
    EXPECT_TRUE(ed->isPendingNewChord());
    EXPECT_EQ(ed->currPendChordActText(), QStringLiteral("Bb"));
    // The typed texts come back unchanged. An empty end stays empty in the field even though the
    // check counted it as 2.
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QString::fromUtf8(c.start));
    EXPECT_EQ(ed->currPendChordTrigEndTimeText(), QString::fromUtf8(c.end));

    // Drops the pending chord before saving, so the stored list shows that the refused range left
    // nothing behind.
    ed->CancelNewPendingChordEntry();
    EXPECT_EQ(saved(*ed).targChordsActStrArr, (QStringList{QStringLiteral("Am"), QStringLiteral("G")}));
}

// The stored ranges count with both their ends: 3 to 3.2 fits before G at 3.3 but touches Am's end
// at 3. The range 0.5 to 6 has neither end inside a chord, so testing the ends alone would miss
// it. With an empty end, 0.5 becomes 0.5 to 2 and meets Am at 1. The pairs 8, 8 and 9, 8 lie
// beyond G's end at 5.55 and fail on order alone, while 5 and 2 are reversed and lie on both
// chords.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdChordRejected,
    ::testing::Values(RejectCase{"starts where another ends", "3", "3.2", Flag::TimeOverlapNotif},
                      RejectCase{"ends where another starts", "0", "1", Flag::TimeOverlapNotif},
                      RejectCase{"encloses both", "0.5", "6", Flag::TimeOverlapNotif},
                      RejectCase{"the defaults meet the first chord", "0", "2", Flag::TimeOverlapNotif},
                      RejectCase{"an empty end is two seconds", "0.5", "", Flag::TimeOverlapNotif},
                      RejectCase{"start equals end", "8", "8", Flag::TimeEndsBeforeNotif},
                      RejectCase{"reversed", "9", "8", Flag::TimeEndsBeforeNotif},
                      RejectCase{"reversed across a chord", "5", "2", Flag::TimeOverlapAndEndsBeforeNotif}));

TEST_F(ConfEdChords, ARejectedEditIsCorrectedOnTheSameRow)
{
    auto ed = s.openEditor(audio);
    const int g = ed->chordRows()->idAt(1);
    ed->EditExistingChordEntry(g);
    // The end keeps its loaded 5.55, so the range becomes 2 to 5.55 and runs into Am, which ends
    // at 3. G's own old range plays no part in the refusal.
    ed->SetCurrPendChordEntryValue(SetType::ChordStartTime, QStringLiteral("2"), true);
    ed->SubmitPendingChordEntry();
    EXPECT_TRUE(ed->popups()->timeOverlapNotifIsActive());
    ed->ConfirmDeviTimeOverlapNotifContexPopupDir();
    // The popup has to return in edit mode. Otherwise the corrected submit would append a third
    // row beside the old G.
    EXPECT_TRUE(ed->pendNewChordIsEditBool());
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("2"));
    // Just past Am's end. A start of exactly 3 would still be refused, because a shared end counts
    // as an overlap.
    ed->SetCurrPendChordEntryValue(SetType::ChordStartTime, QStringLiteral("3.01"), true);
    ed->SubmitPendingChordEntry();
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_EQ(ed->chordRows()->rowCount(), 2);
    EXPECT_EQ(*ed->chordRows()->find(g), (TracPlChordEvEdListRep{QStringLiteral("G"), 3.01f, 5.55f}));
}

// ---- The record button ---------------------------------------------------------------------

TEST_F(ConfEdChords, TwoPressesRecordTheStartAndThenTheEnd)
{
    auto ed = s.openEditor(audio);
    const TrackPlayConfEdChordListModel& rows = *ed->chordRows();
    // Watches the model during the whole test and aborts at the first inconsistent change signal,
    // so the row updates made by recording are checked as well as their results.
    QAbstractItemModelTester tester(ed->chordRows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    const int am = rows.idAt(0);
    const int g = rows.idAt(1);
    // No clip yet: the transport has no time to give.
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    EXPECT_FALSE(ed->isCurrPendTimingButtonTimingChords());

    // From here the transport has a time to give, 10 s, which the next press takes as the start.
    s.holdClip(120.0, 10.f);
    // Opens the row's menu first, so that the press below can be seen to close it.
    ed->ToggleExpandSmallWidVarChordEvEntryMenu(g);
    EXPECT_TRUE(role(rows, g, "expandBoxIsActive").toBool());
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    EXPECT_TRUE(ed->isCurrPendTimingButtonTimingChords());
    EXPECT_FALSE(role(rows, g, "expandBoxIsActive").toBool());
    EXPECT_TRUE(role(rows, g, "isRecTimeButtonRecording").toBool());
    // The recording row itself must stay free, as its button has to take the second press. The
    // other row is blocked until then.
    EXPECT_FALSE(role(rows, g, "isRecTimeButtonBlocked").toBool());
    EXPECT_TRUE(role(rows, am, "isRecTimeButtonBlocked").toBool());
    // The new start is shown at once beside the old end: 10 reads 0:10 and 5.55 reads 0:05. The
    // range is reversed for the time being, so it cannot be judged before the second press.
    EXPECT_EQ(role(rows, g, "trigTimeDispText"), QStringLiteral("0:10 - 0:05"));
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess()) << "nothing is kept until the end is taken";

    // Another row's button is covered meanwhile.
    s.players.GetTrackPlayConfEdAudSrc().setTime(11.f);
    // The press on Am has no effect. Am keeps 1 to 3, and the recording on G goes on, as the press
    // at 12 s completes it.
    ed->ChanChordTrigTimeFromRecTimeButTogg(am);
    EXPECT_EQ(*rows.find(am), storedRows()[0]);

    s.players.GetTrackPlayConfEdAudSrc().setTime(12.f);
    // The second press completes the range 10 to 12, which is clear of Am, so it is written to the
    // row and counts as a change.
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    EXPECT_FALSE(ed->isCurrPendTimingButtonTimingChords());
    EXPECT_FALSE(role(rows, g, "isRecTimeButtonRecording").toBool());
    EXPECT_FALSE(role(rows, am, "isRecTimeButtonBlocked").toBool());
    EXPECT_EQ(role(rows, g, "trigTimeDispText"), QStringLiteral("0:10 - 0:12"));
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());

    const TrackPlayConfig stored = saved(*ed);
    EXPECT_EQ(stored.targChordsTrigStartTimeArr, (QList<float>{1.f, 10.f}));
    EXPECT_EQ(stored.targChordsTrigEndTimeArr, (QList<float>{3.f, 12.f}));
}

struct RecordCase
{
    const char* what;
    // The clip's time in seconds at the first press, which is taken as the start.
    float first;
    // Nothing: the first press is already refused.
    std::optional<float> second;
    Flag notification;
};

class ConfEdChordRecordRefused : public ConfEdChords, public ::testing::WithParamInterface<RecordCase>
{
};

// G is recorded; Am (1-3) is the other chord.
TEST_P(ConfEdChordRecordRefused, TheRowKeepsItsTimesAndOkOnlyCloses)
{
    const RecordCase& c = GetParam();
    auto ed = s.openEditor(audio);
    const int g = ed->chordRows()->idAt(1);
    s.holdClip(120.0, c.first);
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    // The second press means an end only while a recording runs. Had the first been refused, this
    // press would begin a new recording, so the test stops here in that case.
    if (c.second) {
        ASSERT_TRUE(ed->isCurrPendTimingButtonTimingChords());
        s.players.GetTrackPlayConfEdAudSrc().setTime(*c.second);
        ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    }
    EXPECT_FALSE(ed->isCurrPendTimingButtonTimingChords());
    EXPECT_TRUE(ed->popups()->flag(c.notification));
    // No popup is remembered, since recording starts from the row and not from the chord popup.
    // The confirm therefore has nothing to reopen.
    EXPECT_EQ(ed->lastActContexPopupForTimeIssNotifContexPopups(), Popup::Nothing);
    // A refused end throws away the start that was shown meanwhile: G is back at 3.3 to 5.55 and
    // not left at 10 to 5.55.
    EXPECT_EQ(ed->chordRows()->rows(), storedRows());
    EXPECT_FALSE(role(*ed->chordRows(), ed->chordRows()->idAt(0), "isRecTimeButtonBlocked").toBool());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    // One confirm call answers whichever of the three notifications the case has raised.
    ed->ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir();
    EXPECT_FALSE(ed->popups()->genIsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdChordRecordRefused,
    ::testing::Values(
        RecordCase{"first press inside another chord", 2.f, std::nullopt, Flag::TimeOverlapNotif},
        RecordCase{"first press at another's end", 3.f, std::nullopt, Flag::TimeOverlapNotif},
        RecordCase{"end before the start", 10.f, 9.f, Flag::TimeEndsBeforeNotif},
        RecordCase{"end at the start", 10.f, 10.f, Flag::TimeEndsBeforeNotif},
        RecordCase{"end inside another chord", 0.5f, 2.f, Flag::TimeOverlapNotif},
        RecordCase{"range around another chord", 0.5f, 6.f, Flag::TimeOverlapNotif},
        RecordCase{"end before the start inside another", 4.f, 2.f, Flag::TimeOverlapAndEndsBeforeNotif}));

TEST_F(ConfEdChords, EditingOrDeletingTheRecordedRowEndsTheRecording)
{
    auto ed = s.openEditor(audio);
    const TrackPlayConfEdChordListModel& rows = *ed->chordRows();
    const int am = rows.idAt(0);
    const int g = rows.idAt(1);
    s.holdClip(120.0, 10.f);

    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    ed->EditExistingChordEntry(g);
    EXPECT_FALSE(ed->isCurrPendTimingButtonTimingChords());
    // Recording ends before the popup is filled, so the field holds the row's kept start and not
    // the 10 just recorded.
    EXPECT_EQ(ed->currPendChordTrigStartTimeText(), QStringLiteral("3.3"));
    ed->CancelNewPendingChordEntry();
    EXPECT_EQ(rows.rows(), storedRows());

    // A row added while an end is awaited is covered like the others.
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    // Adding is allowed during a recording. The range 20 to 22 is clear of the other rows and of
    // the start at 10.
    addChord(*ed, QStringLiteral("F"), QStringLiteral("20"), QStringLiteral("22"));
    ASSERT_EQ(rows.rowCount(), 3);
    const int f = rows.idAt(2);
    EXPECT_TRUE(role(rows, f, "isRecTimeButtonBlocked").toBool());

    // Deleting the recorded row frees the others' buttons.
    ed->RemoveChordEntry(g);
    EXPECT_FALSE(ed->isCurrPendTimingButtonTimingChords());
    EXPECT_FALSE(role(rows, am, "isRecTimeButtonBlocked").toBool());
    // Two presses on F record 30 to 31. This works only if the deleted row has left no recording
    // behind, as a leftover one would block F's button.
    s.players.GetTrackPlayConfEdAudSrc().setTime(30.f);
    ed->ChanChordTrigTimeFromRecTimeButTogg(f);
    s.players.GetTrackPlayConfEdAudSrc().setTime(31.f);
    ed->ChanChordTrigTimeFromRecTimeButTogg(f);
    EXPECT_EQ(*rows.find(f), (TracPlChordEvEdListRep{QStringLiteral("F"), 30.f, 31.f}));
}

TEST_F(ConfEdChords, TheEndIsRefusedWhenAnotherChordWasMovedOverTheRecordedStart)
{
    auto ed = s.openEditor(audio);
    const int g = ed->chordRows()->idAt(1);
    s.holdClip(120.0, 10.f);
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    // The other rows stay editable while the end is awaited.
    ed->EditExistingChordEntry(ed->chordRows()->idAt(0));
    // Am moves to 9 to 11, over the recorded start at 10, and the edit is accepted while the
    // recording keeps running.
    type(*ed, QStringLiteral("Am"), QStringLiteral("9"), QStringLiteral("11"));
    ed->SubmitPendingChordEntry();
    ASSERT_TRUE(ed->isCurrPendTimingButtonTimingChords());
    s.players.GetTrackPlayConfEdAudSrc().setTime(12.f);
    // The end at 12 lies outside 9 to 11, and the start at 10 was free when it was taken. The
    // second press must therefore check the whole range against the rows as they are now: 10 to 12
    // meets 9 to 11.
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    EXPECT_TRUE(ed->popups()->timeOverlapNotifIsActive());
    EXPECT_EQ(*ed->chordRows()->find(g), storedRows()[1]);
}

TEST_F(ConfEdChords, ASaveDuringARecordingKeepsTheRowsTimesAndHiddenChordsHidden)
{
    TrackPlayConfig opened = test::ConfEdServices::fullConfig();
    opened.shouldShowChords = false;
    s.addTrack(QStringLiteral("blue.wav"), opened);
    auto ed = s.openEditor(audio);
    s.holdClip(120.0, 10.f);
    // G now shows 10 as its start with its old end. The save must write the kept times instead of
    // this half-finished range.
    ed->ChanChordTrigTimeFromRecTimeButTogg(ed->chordRows()->idAt(1));
    ASSERT_TRUE(ed->isCurrPendTimingButtonTimingChords());
    const TrackPlayConfig stored = saved(*ed);
    EXPECT_EQ(stored.targChordsTrigStartTimeArr, opened.targChordsTrigStartTimeArr);
    EXPECT_EQ(stored.targChordsTrigEndTimeArr, opened.targChordsTrigEndTimeArr);
    // The list was not empty when it was opened, so saving it does not turn the display on.
    EXPECT_FALSE(stored.shouldShowChords);
}

// ---- A chord dropped on the transport --------------------------------------------------------

struct DropCase
{
    const char* what;
    // The texts that arrive with the drop. They may be unreadable as times, which is why the
    // expected numbers are given separately.
    TrackPlayConfEdPendChord::Dropped dropped;
    float start;
    float end;
    // Given on its own because an unreadable start is replaced in the field. The end text is
    // compared with the dropped one directly.
    const char* startText;
};

class ConfEdChordDrop : public ::testing::TestWithParam<DropCase>
{
};

TEST_P(ConfEdChordDrop, TheDroppedTimesFillThePopup)
{
    const DropCase& c = GetParam();
    // Builds the pending chord on an empty model without an editor. The notifications refer to the
    // popups and the pending chord refers to all three, so this order of declaration also destroys
    // them after their users.
    TrackPlayConfEdChordListModel rows;
    TrackPlayConfEdContexPopups popups;
    TrackPlayConfEdTimeNotifPopups notifs(popups);
    TrackPlayConfEdPendChord pending(rows, popups, notifs);
    pending.AddNew(c.dropped);
    EXPECT_TRUE(popups.addNewChordIsActive());
    // Exact comparison is fine for these floats: 4.5, 6 and 0 have exact binary forms.
    EXPECT_EQ(pending.currPendChordTrigStartTime(), c.start);
    EXPECT_EQ(pending.currPendChordTrigEndTime(), c.end);
    EXPECT_EQ(pending.currPendChordTrigStartTimeText(), QString::fromUtf8(c.startText));
    EXPECT_EQ(pending.currPendChordTrigEndTimeText(), c.dropped.end);
    // With no other rows there is nothing to overlap, so the submit succeeds. The drop carries
    // times and no text, hence the empty string in the expected row.
    EXPECT_TRUE(pending.Submit());
    EXPECT_EQ(rows.rows(), (QList<TracPlChordEvEdListRep>{{QString(), c.start, c.end}}));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdChordDrop,
    ::testing::Values(
        DropCase{"two times", {QStringLiteral("4.5"), QStringLiteral("6")}, 4.5f, 6.f, "4.5"},
        DropCase{"a start that is no time is 0", {QStringLiteral("x"), QStringLiteral("6")}, 0.f, 6.f, "0"}));

} // namespace
