// SPDX-License-Identifier: GPL-3.0-or-later
// The setlist path of the wizard without its screen: the chosen tracks and their popup, the
// next-button rule, the name check, the record handed to the library.
#include "WizardServices.h"
#include "library/QtPrinters.h"

#include "core/GlobalStatics.h"
#include "storage/StoredDataPaths.h"
#include "wizard/ContWizardSetlistCrea.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

using namespace quavolin;

namespace {

using Kind = ContWizardSetCreaTrackTypes;

// The setlist path runs here against the test services but without QML; the tests call the
// controller's methods directly. The popup's rows are a working copy of the chosen tracks: changes
// reach the record when the popup closes, and a close or a removal needs one step() to finish.
class SetlistCrea : public ::testing::Test
{
protected:
    // A track the picker delivers, named after its file.
    void add(const QString& name, bool closepopupinp = true)
    {
        // With closepopupinp false the track is still added and counted, but the next button's
        // rule is not evaluated again.
        setlist.AddTrackFilePathToSetCreaPlaylist(Kind::FilePath, pathOf(name), name, closepopupinp);
    }
    [[nodiscard]] QString pathOf(const QString& name) const
    {
        return s.musicPath(name + QStringLiteral(".wav"));
    }
    [[nodiscard]] QStringList pathsOf(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& n : names)
            paths << pathOf(n);
        return paths;
    }
    // What the popup's rows read, "#n name" each.
    [[nodiscard]] QStringList shownRows()
    {
        // Read through the model's roles, as a view would, so a row with the right name but a
        // stale number is caught.
        QStringList out;
        ContWizardSetCreaSetListViewModel& rows = *setlist.rows();
        for (int i = 0; i < rows.rowCount(); ++i) {
            const QModelIndex at = rows.index(i);
            out << at.data(ContWizardSetCreaSetListViewModel::NumberTextRole).toString() + QLatin1Char(' ') +
                       at.data(ContWizardSetCreaSetListViewModel::NameRole).toString();
        }
        return out;
    }
    [[nodiscard]] QList<bool> highlights()
    {
        QList<bool> out;
        for (int i = 0; i < setlist.rows()->rowCount(); ++i)
            out << setlist.rows()->index(i).data(ContWizardSetCreaSetListViewModel::IsSelectedRole).toBool();
        return out;
    }
    // Closing finishes on the following step, so a test that looks at the frame in between calls
    // the setlist directly.
    void close()
    {
        setlist.CloseAddSetlistViewSetlistPopup();
        s.step();
    }
    // Needs a selected row. The row goes at once; the step ends the overlay's frame, after which
    // numbers and height are up to date.
    void removeSelected()
    {
        setlist.RemoveSetCreaSetlistViewEnt();
        s.step();
    }

    // The order of these members matters: the services work in the home folder, the setlist takes
    // their clock and the tester watches the setlist's rows, so each must outlive the ones below
    // it.
    QTemporaryDir home;
    test::WizardServices s{home.path()};
    ContWizardSetlistCrea setlist{s.clock};
    // Checks the model's consistency whenever it signals a change, and aborts the run on the first
    // breach, because the mode is Fatal.
    QAbstractItemModelTester tester{setlist.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SetlistCrea, TheSameTrackAddedTwiceIsListedAndStoredTwice)
{
    add("Intro");
    add("Intro");
    setlist.TrigAddSetlistViewSetlistPopup();
    EXPECT_EQ(shownRows(), (QStringList{"#1 Intro", "#2 Intro"}));
    close();
    EXPECT_EQ(setlist.NewPlaylistConfig().targTrackFileLocPaths, pathsOf({"Intro", "Intro"}));
    EXPECT_EQ(setlist.trackCountText(), "2 Tracks Chosen");
}

TEST_F(SetlistCrea, TheTrackCountHasNoSingularAndFollowsEveryAdd)
{
    EXPECT_EQ(setlist.trackCountText(), "No Tracks Chosen");
    // Even a delivery that does not re-evaluate the next button updates the count.
    add("One", false);
    EXPECT_EQ(setlist.trackCountText(), "1 Tracks Chosen");
    for (int i = 0; i < 11; ++i)
        add(QStringLiteral("T%1").arg(i));
    EXPECT_EQ(setlist.trackCountText(), "12 Tracks Chosen");
}

// ---- Moving rows -------------------------------------------------------------------------------

struct MoveCase
{
    const char* label;
    // gtest finds this by argument-dependent lookup and prints the label when a case fails, in
    // place of the struct's raw bytes.
    friend void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.label; }
    int selected;
    bool up;
    QStringList order; // names after the move
    int selectedAfter;
};

// WithParamInterface adds a parameter to the plain fixture, so these TEST_P cases use the same
// helpers as the TEST_F ones.
class SetlistMove : public SetlistCrea, public ::testing::WithParamInterface<MoveCase>
{
};

TEST_P(SetlistMove, TheRowMovesWrappingAtTheEndsAndTheNumbersFollow)
{
    const MoveCase& c = GetParam();
    setlist.setSetlistName("Set");
    add("A");
    add("B");
    add("C");
    setlist.TrigAddSetlistViewSetlistPopup();
    setlist.TrigContexContButsForSetViewTargEnt(c.selected);
    if (c.up)
        setlist.MoveSetCreaSetlistViewEntUpOne();
    else
        setlist.MoveSetCreaSetlistViewEntDownOne();

    QStringList expected;
    // Row numbers start at 1 and belong to the position, not to the track: after A, B, C becomes
    // B, C, A, the list reads #1 B, #2 C, #3 A.
    for (int i = 0; i < c.order.size(); ++i)
        expected << QStringLiteral("#%1 %2").arg(i + 1).arg(c.order[i]);
    EXPECT_EQ(shownRows(), expected);
    EXPECT_EQ(setlist.rows()->selectedRow(), c.selectedAfter) << "the selection stays on the moved row";
    EXPECT_EQ(setlist.NewPlaylistConfig().targTrackFileLocPaths, pathsOf({"A", "B", "C"}))
        << "the setlist changes only when the popup closes";

    close();
    EXPECT_EQ(setlist.NewPlaylistConfig().targTrackFileLocPaths, pathsOf(c.order));
    // Reopening lists the rows from the setlist again, which would show a name left behind by its
    // path.
    setlist.TrigAddSetlistViewSetlistPopup();
    EXPECT_EQ(shownRows(), expected) << "names travel with their paths";
}

// At the ends the row wraps and the others shift; it does not swap with the far end. Moving A up
// from row 0 gives B, C, A with the selection on row 2, where a swap would give C, B, A.
INSTANTIATE_TEST_SUITE_P(ThreeTracks, SetlistMove,
                         ::testing::Values(MoveCase{"UpOnTheFirstMakesItLast", 0, true, {"B", "C", "A"}, 2},
                                           MoveCase{
                                               "DownOnTheLastMakesItFirst", 2, false, {"C", "A", "B"}, 0},
                                           MoveCase{"UpInTheMiddle", 1, true, {"B", "A", "C"}, 0},
                                           MoveCase{"DownOnTheFirst", 0, false, {"B", "A", "C"}, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SetlistCrea, MovingWithoutASelectionOrWithOneRowChangesNothing)
{
    add("A");
    add("B");
    setlist.TrigAddSetlistViewSetlistPopup();
    // Nothing is selected after opening, so both moves have no row to work on.
    setlist.MoveSetCreaSetlistViewEntUpOne();
    setlist.MoveSetCreaSetlistViewEntDownOne();
    EXPECT_EQ(shownRows(), (QStringList{"#1 A", "#2 B"}));
    close();

    setlist.TrigAddSetlistViewSetlistPopup();
    setlist.TrigContexContButsForSetViewTargEnt(0);
    removeSelected();
    // After A is removed, B is the single row at index 0. Moving it either way leaves it in place,
    // and the selection stays.
    setlist.TrigContexContButsForSetViewTargEnt(0);
    setlist.MoveSetCreaSetlistViewEntUpOne();
    setlist.MoveSetCreaSetlistViewEntDownOne();
    EXPECT_EQ(shownRows(), QStringList{"#1 B"});
    EXPECT_EQ(setlist.rows()->selectedRow(), 0);
}

// ---- Selecting and deleting ------------------------------------------------------------------

TEST_F(SetlistCrea, OneRowAtATimeIsHighlightedAndOpeningStartsWithoutSelection)
{
    add("A");
    add("B");
    add("C");
    setlist.TrigAddSetlistViewSetlistPopup();
    EXPECT_FALSE(setlist.hasSelection());
    setlist.TrigContexContButsForSetViewTargEnt(1);
    EXPECT_EQ(highlights(), (QList<bool>{false, true, false}));
    EXPECT_TRUE(setlist.hasSelection());
    // Selecting row 2 without cancelling first has to clear row 1, or two rows would be
    // highlighted.
    setlist.TrigContexContButsForSetViewTargEnt(2);
    EXPECT_EQ(highlights(), (QList<bool>{false, false, true}));
    setlist.CancelContexContButsForSetViewTargEnt();
    EXPECT_EQ(highlights(), (QList<bool>{false, false, false}));
    EXPECT_FALSE(setlist.hasSelection());

    // The popup is closed with row 0 still selected, to show that the selection does not outlast
    // it.
    setlist.TrigContexContButsForSetViewTargEnt(0);
    close();
    setlist.TrigAddSetlistViewSetlistPopup();
    EXPECT_FALSE(setlist.hasSelection()) << "a reopened popup has nothing selected";
}

TEST_F(SetlistCrea, DeletingShowsTheOverlayForAFrameThenRenumbersAndShrinksTheList)
{
    add("A");
    add("B");
    add("C");
    setlist.TrigAddSetlistViewSetlistPopup();
    // The list is 12.5 units high per row: 37.5 for three rows, 25 once one is gone.
    EXPECT_DOUBLE_EQ(setlist.listHeight(), 3 * 12.5);
    setlist.TrigContexContButsForSetViewTargEnt(0);
    // Called without the helper's step, so the frame with the overlay can be looked at: the row
    // and the selection are already gone, while the overlay is still up.
    setlist.RemoveSetCreaSetlistViewEnt();
    EXPECT_TRUE(s.overlay.isActiveSlightObsBack());
    EXPECT_FALSE(setlist.hasSelection());
    EXPECT_EQ(setlist.rows()->rowCount(), 2);

    s.step();
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
    EXPECT_EQ(shownRows(), (QStringList{"#1 B", "#2 C"}));
    EXPECT_DOUBLE_EQ(setlist.listHeight(), 2 * 12.5);
    EXPECT_EQ(setlist.trackCountText(), "3 Tracks Chosen") << "the count changes when the popup closes";
}

TEST_F(SetlistCrea, DeletingEveryRowAndClosingLeavesNoTracksAndNoNext)
{
    setlist.setSetlistName("Friday");
    add("A");
    add("B");
    ASSERT_TRUE(setlist.isNextAvailable());
    setlist.TrigAddSetlistViewSetlistPopup();
    for (int i = 0; i < 2; ++i) {
        // Index 0 both times, since the remaining row moves up after the first removal; index 1
        // would no longer exist.
        setlist.TrigContexContButsForSetViewTargEnt(0);
        removeSelected();
    }
    EXPECT_TRUE(setlist.isNextAvailable()) << "the rule waits for the close";

    // Again without the step: the popup stays active under the overlay for one frame, and the
    // emptied list counts for the text and the next button once the step has run.
    setlist.CloseAddSetlistViewSetlistPopup();
    EXPECT_TRUE(s.overlay.isActiveSlightObsBack());
    EXPECT_TRUE(setlist.isPopupActive());
    s.step();
    EXPECT_FALSE(setlist.isPopupActive());
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
    EXPECT_EQ(setlist.trackCountText(), "No Tracks Chosen");
    EXPECT_FALSE(setlist.isNextAvailable());
    EXPECT_TRUE(setlist.NewPlaylistConfig().targTrackFileLocPaths.isEmpty());
}

TEST_F(SetlistCrea, AClosedPopupNeitherClosesAgainNorLosesTheTracks)
{
    add("A");
    // The popup was never opened, so no tracks have been listed in it. A close that copied its
    // rows back would wipe the track just added.
    setlist.CloseAddSetlistViewSetlistPopup();
    s.step();
    EXPECT_EQ(setlist.NewPlaylistConfig().targTrackFileLocPaths, pathsOf({"A"}));
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());

    setlist.TrigAddSetlistViewSetlistPopup();
    setlist.TrigAddSetlistViewSetlistPopup();
    EXPECT_EQ(shownRows(), QStringList{"#1 A"}) << "opening twice does not list the tracks twice";
}

// ---- The next button ---------------------------------------------------------------------------

enum class Step
{
    // What a case may do, in the order it lists. AddShut and AddOpen differ in whether the added
    // track also makes the next button's rule run.
    Name,
    Unname,
    AddShut,
    AddOpen,
    OpenClose
};

struct NextCase
{
    const char* label;
    friend void PrintTo(const NextCase& c, std::ostream* os) { *os << c.label; }
    std::vector<Step> steps;
    bool available;
};

class SetlistNext : public SetlistCrea, public ::testing::WithParamInterface<NextCase>
{
};

TEST_P(SetlistNext, IsAvailableWithANameAndATrackAtTheMomentsItIsEvaluated)
{
    for (const Step step : GetParam().steps) {
        switch (step) {
        case Step::Name:
            setlist.setSetlistName("Set");
            break;
        case Step::Unname:
            setlist.setSetlistName("");
            break;
        case Step::AddShut:
            add("A", true);
            break;
        case Step::AddOpen:
            add("A", false);
            break;
        case Step::OpenClose:
            setlist.TrigAddSetlistViewSetlistPopup();
            close();
            break;
        }
    }
    EXPECT_EQ(setlist.isNextAvailable(), GetParam().available);
}

// Availability changes at the moments the rule is evaluated. Name then AddOpen leaves it false
// although both are there; the OpenClose that follows evaluates the rule again and makes it true.
// Clearing the name, by contrast, takes effect at once.
INSTANTIATE_TEST_SUITE_P(
    Moments, SetlistNext,
    ::testing::Values(NextCase{"NothingYet", {}, false}, NextCase{"NameOnly", {Step::Name}, false},
                      NextCase{"TrackOnly", {Step::AddShut}, false},
                      NextCase{"NameThenTrack", {Step::Name, Step::AddShut}, true},
                      NextCase{"TrackThenName", {Step::AddShut, Step::Name}, true},
                      NextCase{"ATrackThatSkipsTheRuleWaits", {Step::Name, Step::AddOpen}, false},
                      NextCase{"TheCloseCatchesUp", {Step::Name, Step::AddOpen, Step::OpenClose}, true},
                      NextCase{"ANameClearedAgain", {Step::Name, Step::AddShut, Step::Unname}, false}),
    [](const auto& info) { return std::string(info.param.label); });

// ---- The name check ----------------------------------------------------------------------------

struct NameCase
{
    const char* label;
    friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.label; }
    const char* name;
    bool refused;
};

class SetlistName : public SetlistCrea, public ::testing::WithParamInterface<NameCase>
{
};

TEST_P(SetlistName, IsRefusedWhenTakenExactlyOrUnfitForAFileName)
{
    // The index holds two setlists, so that a search stopping at the first would let "Acoustic"
    // through.
    StoredTrackLibRuntimeRep index;
    index.appendTrack(pathOf("A"));
    index.appendPlaylist("Friday Set");
    index.appendPlaylist("Acoustic");
    setlist.setSetlistName(QString::fromUtf8(GetParam().name));
    const std::optional<QString> problem = setlist.SetlistNameProblem(index);
    EXPECT_EQ(problem.has_value(), GetParam().refused);
    // A name that passes has no value and falls back to "?", which satisfies the check; it can
    // fail only for a refusal with an empty text.
    EXPECT_FALSE(problem.value_or(QStringLiteral("?")).isEmpty()) << "a refusal explains itself";
}

// The comparison is exact, with neither case nor spaces evened out: "friday set" and "Friday Set "
// both pass beside "Friday Set". Either slash is refused without any match in the library.
INSTANTIATE_TEST_SUITE_P(AgainstALibrary, SetlistName,
                         ::testing::Values(NameCase{"Taken", "Friday Set", true},
                                           NameCase{"DiffersInCaseOnly", "friday set", false},
                                           NameCase{"TakenByTheSecondSetlist", "Acoustic", true},
                                           NameCase{"AlmostTaken", "Friday Set ", false},
                                           NameCase{"New", "Sunday", false}, NameCase{"Slash", "a/b", true},
                                           NameCase{"Backslash", "a\\b", true}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(SetlistCrea, ATakenNameIsNamedInTheExplanation)
{
    StoredTrackLibRuntimeRep index;
    index.appendPlaylist("Friday Set");
    setlist.setSetlistName("Friday Set");
    EXPECT_TRUE(setlist.SetlistNameProblem(index).value_or(QString()).contains("Friday Set"));
}

// ---- The record and the files behind it ------------------------------------------------------

TEST_F(SetlistCrea, TheRecordHoldsNameSplitTagsNoThumbnailsAndThePathsInOrder)
{
    setlist.setSetlistName("Friday Set");
    // Tags are split at each space, so the double space yields an empty tag between the two.
    setlist.setSetlistTags("rock  live");
    add("B");
    add("A");
    add("B");
    const TrackLibraryPlaylistConfig p = setlist.NewPlaylistConfig();
    EXPECT_EQ(p.targName, "Friday Set");
    EXPECT_EQ(p.targTags, (QStringList{"rock", "", "live"}));
    EXPECT_FALSE(p.shouldUseThumbBack);
    EXPECT_FALSE(p.shouldUseThumbMain);
    EXPECT_EQ(p.targThumbBackFileLoc, "");
    EXPECT_EQ(p.targThumbMainFileLoc, "");
    EXPECT_EQ(p.targTrackFileLocPaths, pathsOf({"B", "A", "B"}));

    // An empty text has to give no tags at all; a plain QString::split would give a list with one
    // empty string.
    setlist.setSetlistTags("");
    EXPECT_TRUE(setlist.NewPlaylistConfig().targTags.isEmpty());
}

struct VanishCase
{
    const char* label;
    friend void PrintTo(const VanishCase& c, std::ostream* os) { *os << c.label; }
    // Applied to the second of two tracks, and separately, so each kind of loss is seen alone.
    bool removeAudio;
    bool removeConfig;
};

class SetlistVanish : public SetlistCrea, public ::testing::WithParamInterface<VanishCase>
{
};

TEST_P(SetlistVanish, ATrackIsGoneWhenItsAudioOrItsConfigurationIs)
{
    // This track stays whole in each case, so a check that looked at the first entry alone would
    // miss the loss.
    setlist.AddTrackFilePathToSetCreaPlaylist(Kind::FilePath, s.addTrack("a.wav", "A"), "A", true);
    const QString kept = s.addTrack("b.wav", "B");
    setlist.AddTrackFilePathToSetCreaPlaylist(Kind::FilePath, kept, "B", true);
    if (GetParam().removeAudio) {
        ASSERT_TRUE(QFile::remove(kept));
    }
    if (GetParam().removeConfig) {
        ASSERT_TRUE(QFile::remove(StoredDataPaths::trackConfigFile(kept)));
    }
    EXPECT_EQ(setlist.HasVanishedTrack(), GetParam().removeAudio || GetParam().removeConfig);
}

INSTANTIATE_TEST_SUITE_P(Files, SetlistVanish,
                         ::testing::Values(VanishCase{"BothThere", false, false},
                                           VanishCase{"AudioGone", true, false},
                                           VanishCase{"ConfigurationGone", false, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- The picker ----------------------------------------------------------------------------------

TEST_F(SetlistCrea, AddTracksAsksThePickerForOneTrackForThisSetlist)
{
    s.writeIndex({});
    QuickTrackLibController& picker = s.quickTrackLib;
    // The setlist reaches the picker through this static, so it has to be set before
    // OpenQuickTrackLibForSetlist() runs.
    GlobalStatics::targQuickTrackLibController = &picker;
    // The picker's request kinds start at other values, so a request that is not made shows.
    picker.InitQuickTrackLib(QuickTrackLibContTargEntryType::TrackAndPlaylist,
                             QuickTrackLibContTargEntryDest::TrackLibPlayEdTrackListAddChoi,
                             QuickTrackLibContTargReqOrigin::TrackLibPlayEd);
    setlist.OpenQuickTrackLibForSetlist();
    EXPECT_TRUE(picker.isCurrActive());
    EXPECT_EQ(picker.currQuickTrackLibContTargEntryType(), QuickTrackLibContTargEntryType::OnlyTrack);
    EXPECT_EQ(picker.currQuickTrackLibContTargEntryDest(),
              QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi);
    EXPECT_EQ(picker.currQuickTrackLibContTargReqOrigin(), QuickTrackLibContTargReqOrigin::ContWizard);
}

} // namespace
