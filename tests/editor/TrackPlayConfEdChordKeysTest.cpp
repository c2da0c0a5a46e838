// SPDX-License-Identifier: GPL-3.0-or-later
// Timing chord rows from the keyboard through the editor: Enter starts the selected chord,
// Shift+Enter ends it and moves on, Left and Right nudge its start; each stamp passes the time
// checks or is refused with its notification, and a chord left open by Enter is ended just
// before the next one starts.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/CasePrinter.h"

#include "editor/TrackPlayConfEdContexPopups.h"

#include <gtest/gtest.h>
#include <optional>

using namespace quavolin;

namespace {

using Flag = TrackPlayConfEdContexPopups::Flag;
using Sect = TrackPlayConfEdUISectChoiType;
using test::PrintTo;

// Sends keys to the editor's transport handler over a track with three chords and checks the chord
// rows, the selection, the notifications and the recorded flashes. The table runs each case as a
// list of presses: a press may select a row, sets the player's time, then sends the key. The tests
// after it cover what a list of presses cannot say: no clip, real playback, an edit between two
// keys, the section in view, a pending record button and removed rows. open() comes first in each
// test, since it makes the editor, brings the Chords section up and starts recording flashes.
constexpr double kClipSeconds = 120.0;
constexpr int kShift = Qt::ShiftModifier;

// One key press: the chord row selected first (-1: the selection stays as it is) and where the
// transport stands.
struct Press
{
    int select;
    float at;
    int key;
    int modifiers = 0;
};

// A chord's expected times in seconds.
struct Span
{
    float start;
    float end;
};

// The chords Am 1-3, G 3.3-5.55 and C 20-22, with the Chords section in view.
class ConfEdChordKeys : public ::testing::Test
{
protected:
    // A chord is one index across three arrays, so all three have to grow together. The free
    // stretch from 5.55 to 20 gives the cases room to move Am and G without meeting C.
    ConfEdChordKeys()
    {
        TrackPlayConfig c = test::ConfEdServices::fullConfig();
        c.targChordsActStrArr << QStringLiteral("C");
        c.targChordsTrigStartTimeArr << 20.f;
        c.targChordsTrigEndTimeArr << 22.f;
        audio = s.addTrack(QStringLiteral("blue.wav"), c);
    }

    std::unique_ptr<TrackPlayConfEdSysController> open(bool withClip = true)
    {
        auto ed = s.openEditor(audio);
        ed->ChangeCurrUISectChoi(Sect::Chords);
        // The clip goes in after the editor is open, because opening lets go of a clip already
        // there. At 120 seconds it outlasts the latest time used in these tests, 40.
        if (withClip)
            s.holdClip(kClipSeconds, 0.f);
        // The signal carries a row id, which is turned into an index at once, while the row is
        // still where it was stamped. The connection has no context object and writes to the
        // fixture, so an editor must not outlive its test.
        QObject::connect(ed.get(), &TrackPlayConfEdSysController::chordTrigTimeRecorded,
                         [this, rows = ed->chordRows()](int id) { flashed << rows->indexOfId(id); });
        return ed;
    }

    bool press(TrackPlayConfEdSysController& ed, const Press& p)
    {
        // Leaving the selection alone matters after Shift+Enter, which has moved it to the next
        // row by itself: the following press then shows where it went.
        if (p.select >= 0)
            ed.SelectChordRow(ed.chordRows()->idAt(p.select));
        s.players.GetTrackPlayConfEdAudSrc().setTime(p.at);
        return ed.HandleTransportKey(p.key, p.modifiers);
    }

    static void expectSpans(TrackPlayConfEdSysController& ed, const QList<Span>& spans)
    {
        const QList<TracPlChordEvEdListRep>& rows = ed.chordRows()->rows();
        // The sizes are compared first so that the loop stays inside both lists. On a mismatch
        // only this helper returns, and the test goes on.
        ASSERT_EQ(rows.size(), spans.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // The tolerance covers float rounding in sums such as 12 - 0.01, and is far smaller
            // than the 10 ms step that has to be told apart.
            EXPECT_NEAR(rows[i].eventChordTrigStartTime, spans[i].start, 1e-4) << "start of row " << i;
            EXPECT_NEAR(rows[i].eventChordTrigEndTime, spans[i].end, 1e-4) << "end of row " << i;
        }
        EXPECT_EQ(rows.value(0).eventChordActText, QStringLiteral("Am")) << "texts are not the keys'";
    }

    static int selectedIndex(TrackPlayConfEdSysController& ed)
    {
        // With nothing selected the selected id is 0, which no row has, so the index comes out as
        // -1.
        return ed.chordRows()->indexOfId(ed.selectedChordRowId());
    }

    test::ConfEdServices s;
    QString audio;
    // The row index of every flash, in order.
    QList<int> flashed;
};

// The fixture's three chords written out again; they must agree with fullConfig() and the C added
// in the constructor.
const QList<Span> kAsStored{{1.f, 3.f}, {3.3f, 5.55f}, {20.f, 22.f}};

// Takes the list by value, so the stored spans stay as they are and a case names only the row it
// changes.
QList<Span> with(int index, Span span, QList<Span> spans = kAsStored)
{
    spans[index] = span;
    return spans;
}

// One case of the table. The presses run in order; `used` and `refused` are about the last one,
// while the spans and flashes are the result of all of them.
struct ChordKeyCase
{
    const char* what;
    QList<Press> presses;
    // Whether the last press was used.
    bool used;
    QList<Span> spans;
    // The row selected at the end (-1: none), the refusal the last press earned.
    int selectedAfter;
    std::optional<Flag> refused;
    // One entry for each row stamped, not for each press: an Enter that also ends the open chord
    // above adds two. Enter on row 0 and then on row 1 gives 0, 0, 1.
    QList<int> flashed;
};

class ConfEdChordKeysTable : public ConfEdChordKeys, public ::testing::WithParamInterface<ChordKeyCase>
{
};

TEST_P(ConfEdChordKeysTable, StampsTheSelectedChordOrRefusesAndChangesNothing)
{
    const ChordKeyCase& c = GetParam();
    auto ed = open();
    bool used = false;
    for (const Press& p : c.presses)
        used = press(*ed, p);
    EXPECT_EQ(used, c.used);
    expectSpans(*ed, c.spans);
    EXPECT_EQ(selectedIndex(*ed), c.selectedAfter);
    EXPECT_EQ(flashed, c.flashed);
    // The session counts as changed exactly when some row flashed, so a refused press on its own
    // must leave the editor with nothing to save.
    EXPECT_EQ(ed->hasMadeChangeInCurrSess(), !c.flashed.isEmpty());
    TrackPlayConfEdContexPopups& popups = *ed->popups();
    if (!c.refused) {
        EXPECT_FALSE(popups.genIsActive());
        return;
    }
    EXPECT_TRUE(popups.flag(*c.refused));
    // A key press has no popup to bring back.
    ed->ConfirmDeviTimeOverlapNotifContexPopupDir();
    EXPECT_FALSE(popups.genIsActive());
}

// G runs 3.3-5.55, a length of 2.25. Enter at 4 is before its end, so only the start moves; at 10
// it is past it, so the end becomes 10 + 2.25 = 12.25. Am started at 8 gets 8 + 2 = 10 as its end
// until Enter on G at 12 ends it at 12 - 0.01 = 11.99. At 8.005 that end would be 7.995, before
// its start, so neither row takes the press. A nudge is 0.05, with Shift 0.5. An end at exactly
// 3.3 touches G and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdChordKeysTable,
    ::testing::Values(
        ChordKeyCase{"enter starts the chord now and its end stays",
                     {{1, 4.f, Qt::Key_Return}},
                     true,
                     with(1, {4.f, 5.55f}),
                     1,
                     std::nullopt,
                     {1}},
        ChordKeyCase{"keypad enter does the same",
                     {{1, 4.f, Qt::Key_Enter, Qt::KeypadModifier}},
                     true,
                     with(1, {4.f, 5.55f}),
                     1,
                     std::nullopt,
                     {1}},
        ChordKeyCase{"enter past the end keeps the chord's length",
                     {{1, 10.f, Qt::Key_Return}},
                     true,
                     with(1, {10.f, 12.25f}),
                     1,
                     std::nullopt,
                     {1}},
        ChordKeyCase{"enter below a chord started by enter ends it 10 ms before",
                     {{0, 8.f, Qt::Key_Return}, {1, 12.f, Qt::Key_Return}},
                     true,
                     {{8.f, 11.99f}, {12.f, 14.25f}, {20.f, 22.f}},
                     1,
                     std::nullopt,
                     {0, 0, 1}},
        ChordKeyCase{
            "a chord ended with shift+enter is not ended again",
            {{0, 8.f, Qt::Key_Return}, {-1, 9.f, Qt::Key_Return, kShift}, {-1, 12.f, Qt::Key_Return}},
            true,
            {{8.f, 9.f}, {12.f, 14.25f}, {20.f, 22.f}},
            1,
            std::nullopt,
            {0, 0, 1}},
        ChordKeyCase{"a chord above that enter did not start stays",
                     {{2, 30.f, Qt::Key_Return}},
                     true,
                     with(2, {30.f, 32.f}),
                     2,
                     std::nullopt,
                     {2}},
        ChordKeyCase{"shift+enter ends the chord now and selects the next",
                     {{0, 2.5f, Qt::Key_Return, kShift}},
                     true,
                     with(0, {1.f, 2.5f}),
                     1,
                     std::nullopt,
                     {0}},
        ChordKeyCase{"shift+enter on the last chord selects none",
                     {{2, 21.f, Qt::Key_Return, kShift}},
                     true,
                     with(2, {20.f, 21.f}),
                     -1,
                     std::nullopt,
                     {2}},
        ChordKeyCase{"right nudges the start later",
                     {{1, 0.f, Qt::Key_Right}},
                     true,
                     with(1, {3.35f, 5.55f}),
                     1,
                     std::nullopt,
                     {1}},
        ChordKeyCase{"shift+left nudges it half a second earlier",
                     {{2, 0.f, Qt::Key_Left, kShift}},
                     true,
                     with(2, {19.5f, 22.f}),
                     2,
                     std::nullopt,
                     {2}},
        ChordKeyCase{"a nudge after enter keeps the chord open",
                     {{0, 8.f, Qt::Key_Return}, {-1, 0.f, Qt::Key_Left}, {1, 12.f, Qt::Key_Return}},
                     true,
                     {{7.95f, 11.99f}, {12.f, 14.25f}, {20.f, 22.f}},
                     1,
                     std::nullopt,
                     {0, 0, 0, 1}},
        // Refused: the notification, and the rows as they were.
        ChordKeyCase{"a start whose chord runs into the next",
                     {{0, 3.2f, Qt::Key_Return}},
                     true,
                     kAsStored,
                     0,
                     Flag::TimeOverlapNotif,
                     {}},
        ChordKeyCase{"a start inside another chord",
                     {{2, 4.f, Qt::Key_Return}},
                     true,
                     kAsStored,
                     2,
                     Flag::TimeOverlapNotif,
                     {}},
        ChordKeyCase{"an end inside the next chord",
                     {{0, 4.f, Qt::Key_Return, kShift}},
                     true,
                     kAsStored,
                     0,
                     Flag::TimeOverlapNotif,
                     {}},
        ChordKeyCase{"an end before the start",
                     {{2, 15.f, Qt::Key_Return, kShift}},
                     true,
                     kAsStored,
                     2,
                     Flag::TimeEndsBeforeNotif,
                     {}},
        ChordKeyCase{"an end touching the next chord",
                     {{0, 3.3f, Qt::Key_Return, kShift}},
                     true,
                     kAsStored,
                     0,
                     Flag::TimeOverlapNotif,
                     {}},
        ChordKeyCase{"a nudge into the chord above",
                     {{1, 0.f, Qt::Key_Left, kShift}},
                     true,
                     kAsStored,
                     1,
                     Flag::TimeOverlapNotif,
                     {}},
        ChordKeyCase{"ending the open chord before its own start takes neither row",
                     {{0, 8.f, Qt::Key_Return}, {1, 8.005f, Qt::Key_Return}},
                     true,
                     with(0, {8.f, 10.f}),
                     1,
                     Flag::TimeEndsBeforeNotif,
                     {0}},
        // Not the chord keys'.
        ChordKeyCase{"enter with no chord selected",
                     {{-1, 4.f, Qt::Key_Return}},
                     false,
                     kAsStored,
                     -1,
                     std::nullopt,
                     {}},
        ChordKeyCase{"control enter is someone else's",
                     {{1, 4.f, Qt::Key_Return, Qt::ControlModifier}},
                     false,
                     kAsStored,
                     1,
                     std::nullopt,
                     {}},
        ChordKeyCase{"another key", {{1, 4.f, Qt::Key_A}}, false, kAsStored, 1, std::nullopt, {}}));

// Without a clip every key is turned down, Space included. The first press still selects row 1, so
// the later ones fail for want of a clip and not of a selection.
TEST_F(ConfEdChordKeys, NothingIsTimedBeforeTheTransportIsReady)
{
    auto ed = open(false);
    EXPECT_FALSE(press(*ed, {1, 0.f, Qt::Key_Return}));
    EXPECT_FALSE(press(*ed, {-1, 0.f, Qt::Key_Right}));
    EXPECT_FALSE(press(*ed, {-1, 0.f, Qt::Key_Space}));
    expectSpans(*ed, kAsStored);
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    EXPECT_FALSE(ed->popups()->genIsActive());
}

TEST_F(ConfEdChordKeys, PlayingOrPausedTheStampIsTheTransportsTime)
{
    auto ed = open();
    // C is the last chord, so a start past 30 has nothing after it to run into.
    ed->SelectChordRow(ed->chordRows()->idAt(2));
    s.players.GetTrackPlayConfEdAudSrc().setTime(30.f);
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Space, Qt::NoModifier));
    ASSERT_TRUE(ed->transport()->isPlayingTrackPlayPreview());
    s.playFrames(60);
    const auto now = float(ed->transport()->currTime());
    // Playback has to have moved at least half a second past the 30 set by hand, or the stamp
    // below could not be told from that time.
    ASSERT_GT(now, 30.5f);
    // No frame passes between reading `now` and this key, so the stamp must equal it even while
    // playing.
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Return, Qt::NoModifier));
    // Space pauses again, so the 40 set next stands still and the end can be compared exactly.
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Space, Qt::NoModifier));
    EXPECT_FLOAT_EQ(ed->chordRows()->rows()[2].eventChordTrigStartTime, now);
    s.players.GetTrackPlayConfEdAudSrc().setTime(40.f);
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Return, Qt::ShiftModifier));
    EXPECT_EQ(ed->chordRows()->rows()[2].eventChordTrigEndTime, 40.f);
}

TEST_F(ConfEdChordKeys, AChordChangedOtherwiseAfterEnterIsNoLongerOpen)
{
    auto ed = open();
    // Leaves Am at 8-10 and open, so that an Enter on the next row would end it.
    ASSERT_TRUE(press(*ed, {0, 8.f, Qt::Key_Return}));
    ed->EditExistingChordEntry(ed->chordRows()->idAt(0));
    // The end goes to 9 through the entry form and not through a key. Had Am stayed open, Enter on
    // G at 12 would have moved that end to 11.99.
    ed->SetCurrPendChordEntryValue(TrackPlayConfEdPendNewChordEntValSetType::ChordEndTime,
                                   QStringLiteral("9"), true);
    ed->SubmitPendingChordEntry();
    ASSERT_TRUE(press(*ed, {1, 12.f, Qt::Key_Return}));
    expectSpans(*ed, {{8.f, 9.f}, {12.f, 14.25f}, {20.f, 22.f}});
}

TEST_F(ConfEdChordKeys, TheKeysTimeOnlyTheSectionInView)
{
    auto ed = open();
    ed->SelectChordRow(ed->chordRows()->idAt(1));
    // Both lists have a selected row, so the section in view alone decides which one a key
    // reaches, if either.
    ed->SelectLyricRow(ed->lyricRows()->idAt(0));
    s.players.GetTrackPlayConfEdAudSrc().setTime(4.f);
    for (const Sect sect : {Sect::Description, Sect::Timeline}) {
        ed->ChangeCurrUISectChoi(sect);
        EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Return, Qt::NoModifier));
        EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Right, Qt::NoModifier));
    }
    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Return, Qt::NoModifier));
    expectSpans(*ed, kAsStored);
    // The lyric's time is held as text, so 4 seconds reads as "4".
    EXPECT_EQ(ed->lyricRows()->rows()[0].lyricTrigTime, QStringLiteral("4"));
    EXPECT_EQ(ed->selectedChordRowId(), ed->chordRows()->idAt(1)) << "each list keeps its own selection";
    // The recorded signal is the chords' own; stamping a lyric must not send it.
    EXPECT_TRUE(flashed.isEmpty());
}

TEST_F(ConfEdChordKeys, TheRecordButtonAwaitingItsEndKeepsTheKeysOff)
{
    auto ed = open();
    s.players.GetTrackPlayConfEdAudSrc().setTime(10.f);
    // The first use of the button at 10 waits for an end time. The stored rows do not show the new
    // start yet, which is why the spans below are still the old ones.
    ed->ChanChordTrigTimeFromRecTimeButTogg(ed->chordRows()->idAt(2));
    ASSERT_TRUE(ed->isCurrPendTimingButtonTimingChords());
    // The press selects G and would be a valid start after C's pending one is left aside, so it is
    // the pending button alone that turns it down.
    EXPECT_FALSE(press(*ed, {1, 11.f, Qt::Key_Return}));
    expectSpans(*ed, kAsStored);
    EXPECT_TRUE(press(*ed, {-1, 11.f, Qt::Key_Space})) << "the transport still plays";
}

TEST_F(ConfEdChordKeys, TheSelectionFollowsItsRowAndGoesWithIt)
{
    auto ed = open();
    int told = 0;
    QObject::connect(ed.get(), &TrackPlayConfEdSysController::selectedChordRowChanged, [&] { ++told; });
    // The id is kept and not the index: once Am is removed, G moves from index 1 to 0 but keeps
    // its id.
    const int g = ed->chordRows()->idAt(1);
    ed->SelectChordRow(g);
    // Selecting the row that is already selected sends no second signal.
    ed->SelectChordRow(g);
    EXPECT_EQ(told, 1);
    ed->RemoveChordEntry(ed->chordRows()->idAt(0));
    EXPECT_EQ(ed->selectedChordRowId(), g) << "a row deleted above does not move the selection";
    ed->RemoveChordEntry(g);
    EXPECT_EQ(ed->selectedChordRowId(), 0);
    // One signal for selecting G and one for removing it; removing Am above it sent none.
    EXPECT_EQ(told, 2);
    // An id that belongs to no row must not become the selection, or later keys would act on a row
    // that does not exist.
    ed->SelectChordRow(12345);
    EXPECT_EQ(ed->selectedChordRowId(), 0) << "no row has that id";
}

} // namespace
