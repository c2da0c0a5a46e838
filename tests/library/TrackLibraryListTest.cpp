// SPDX-License-Identifier: GPL-3.0-or-later
// Building the list from the index and the files, the sample row, the search, the refreshes,
// the entry popup and the top bar's two layouts.
#include "LibraryTestBase.h"

#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"

#include <QFile>
#include <QSignalSpy>

using namespace quavolin;
using test::LibraryTestBase;

namespace {

// Drives the library controller from the stored index, track and setlist files to the rows on
// screen, and from a row through its popup to the scene it leads to. The usual order is to write a
// library, call open() for the first build, then change files, search text or canvas. Refreshes
// are built in later frames, so the controller has to settle before its rows are read. rows() also
// holds the entries a search has hidden, while shownNames() gives the visible ones.
class LibraryList : public LibraryTestBase
{
protected:
    // Tracks and setlists in index order: a live track, one whose audio is gone, a setlist
    // with a vanished track, a setlist whose file is gone and a second live track.
    void writeMixedLibrary()
    {
        a = s.addTrack(QStringLiteral("a.wav"), QStringLiteral("Alpha"), QStringLiteral("120"), QString(),
                       {QStringLiteral("<red>Rock")});
        gone = s.addTrack(QStringLiteral("gone.wav"), QStringLiteral("Gone"));
        b = s.addTrack(QStringLiteral("b.wav"), QStringLiteral("Bravo"), QStringLiteral("0"),
                       QStringLiteral("C# Major"));
        s.writePlaylist(QStringLiteral("Friday"), {a, gone, b});
        // Five entries, of which three survive a build: gone loses its audio below, and no file is
        // written for the setlist Lost.
        s.writeIndex({a, gone, QStringLiteral("Playlist:Friday"), QStringLiteral("Playlist:Lost"), b});
        // The audio goes only after the index and Friday have been written with its path, so both
        // still name it when the library opens.
        QFile::remove(gone);
    }

    // Audio paths as returned by addTrack, which also serve as index entries. They stay unset
    // until writeMixedLibrary() runs.
    QString a, gone, b;
};

TEST_F(LibraryList, ListsExactlyTheLiveEntriesAndCleansTheIndexAndSetlists)
{
    writeMixedLibrary();
    open();
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Friday", "Bravo"}));
    // Friday was written with three tracks, and the one without audio is dropped from the count.
    EXPECT_EQ(rowNamed("Friday").countText, "2 Tracks");
    EXPECT_EQ(controller->containerHeight(), 3 * 25.0);
    EXPECT_TRUE(controller->isListShown());
    const auto index = s.index();
    // The index keeps tracks and setlists in parallel lists with one slot for each entry, so
    // Friday's slot 1 is present in both.
    EXPECT_EQ(index.trackTypeFileLocs, (QStringList{a, "", b}));
    EXPECT_EQ(index.playlistTypeNames, (QStringList{"", "Friday", ""}));
    const auto friday = files::readWholeText(StoredDataPaths::playlistFile(s.dataDir(), "Friday"));
    ASSERT_TRUE(friday);
    EXPECT_FALSE(friday->contains(gone));
}

TEST_F(LibraryList, AnEntryWhoseFileDoesNotParseIsLeftOutButNeverOverwritten)
{
    writeMixedLibrary();
    const QByteArray damaged = QByteArrayLiteral("{ this is not json");
    // These files exist but cannot be read, unlike those of gone and Lost. A missing file costs an
    // entry its place in the index, an unreadable one only its row.
    ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(b), damaged));
    ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(s.dataDir(), "Friday"), damaged));
    open();
    EXPECT_EQ(shownNames(), QStringList{"Alpha"});
    EXPECT_EQ(rows().front().entryIndex, 0);
    EXPECT_EQ(files::readWholeFile(StoredDataPaths::trackConfigFile(b)), damaged);
    EXPECT_EQ(files::readWholeFile(StoredDataPaths::playlistFile(s.dataDir(), "Friday")), damaged);
    EXPECT_EQ(s.index().playlistTypeNames, (QStringList{"", "Friday", ""})) << "the index keeps both";
    // The setlist does not vanish without a word, said once however often the list is built.
    ASSERT_EQ(s.notice.title(), "A setlist could not be read");
    EXPECT_TRUE(s.notice.text().contains(StoredDataPaths::playlistFile(s.dataDir(), "Friday")));
    // With the first notice dismissed, an active one after the refresh could only be a repeat.
    s.notice.dismiss();
    refresh({});
    EXPECT_FALSE(s.notice.isActive());
}

TEST_F(LibraryList, TheSampleRowComesFirstAndIsNeverFiltered)
{
    writeMixedLibrary();
    showSample(true);
    open();
    ASSERT_EQ(rows().size(), 4);
    // Refers into the current list, so it must not be used after the refresh below, which replaces
    // the rows.
    const TrackLibraryRow& sample = rows().front();
    EXPECT_TRUE(sample.isSample);
    EXPECT_EQ(sample.name, "Sample Track");
    EXPECT_EQ(sample.tempoText, "82 BPM");
    EXPECT_EQ(sample.keyText, "C# Major");
    EXPECT_TRUE(sample.isOddBackShown);
    EXPECT_FALSE(sample.isEvenBackShown);
    ASSERT_EQ(sample.tags.size(), 1);
    EXPECT_EQ(sample.tags.front().text, "sample");
    EXPECT_FALSE(sample.isMoreTagsMarkerShown);
    EXPECT_EQ(controller->containerHeight(), 4 * 25.0);

    refresh("no such thing");
    EXPECT_EQ(shownNames(), QStringList{"Sample Track"});
    // Height counts shown rows only: one of four is left, so 25 in place of 100.
    EXPECT_EQ(controller->containerHeight(), 25.0);
    EXPECT_TRUE(controller->isNoMatchMessageShown()) << "the sample row is no match";
}

TEST_F(LibraryList, ATermThatHidesEveryRowLeavesNoHeight)
{
    writeMixedLibrary();
    open();
    refresh("no such thing");
    // A search hides rows, whereas cleaning removes them: Alpha, Friday and Bravo are all still in
    // the list but not shown.
    EXPECT_EQ(rows().size(), 3) << "hidden rows stay in the list";
    EXPECT_EQ(shownNames(), QStringList());
    EXPECT_EQ(controller->containerHeight(), 0.0);
    EXPECT_TRUE(controller->isNoMatchMessageShown());
}

TEST_F(LibraryList, TheNoMatchMessageSaysOnlyThatASearchHidEverything)
{
    writeMixedLibrary();
    open();
    EXPECT_FALSE(controller->isNoMatchMessageShown()) << "no search yet";
    // Bravo's key, C# Major, holds the term.
    refresh("C#");
    EXPECT_FALSE(controller->isNoMatchMessageShown()) << "one entry matches";
    refresh("no such thing");
    EXPECT_TRUE(controller->isNoMatchMessageShown());
    // The field's text alone changes nothing until the search is made.
    controller->setSearchText("");
    EXPECT_TRUE(controller->isNoMatchMessageShown());
    refresh("");
    EXPECT_FALSE(controller->isNoMatchMessageShown());
}

TEST_F(LibraryList, SearchingFindsKeysAndColourTagsInAnyCaseAndStripesKeepTheirEntry)
{
    writeMixedLibrary();
    open();
    refresh("C#");
    EXPECT_EQ(shownNames(), QStringList{"Bravo"});
    // The cleaned index is Alpha 0, Friday 1, Bravo 2, and the stripe comes from that number, not
    // from the place among the matches.
    EXPECT_TRUE(rowNamed("Bravo").isEvenBackShown) << "entry 2 keeps its stripe";
    // Matches the colour mark in front of Rock in Alpha's tag, lower case there and upper case
    // here.
    refresh("RED");
    EXPECT_EQ(shownNames(), QStringList{"Alpha"});
}

TEST_F(LibraryList, ThreeRefreshesInOneFrameMakeOneListWithTheLatestTerm)
{
    writeMixedLibrary();
    open();
    // Made after open(), so the first build is not counted.
    QSignalSpy built(controller.get(), &TrackLibrarySysController::listChanged);
    controller->RefreshTrackLibrary("alpha");
    controller->RefreshTrackLibrary("");
    controller->RefreshTrackLibrary("bravo");
    EXPECT_TRUE(rows().isEmpty()) << "the old rows go at once";
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_EQ(built.count(), 1);
    EXPECT_EQ(rows().size(), 3);
    EXPECT_EQ(shownNames(), QStringList{"Bravo"});
}

TEST_F(LibraryList, RefreshDoesNothingBeforeTheFirstBuild)
{
    controller = s.makeController();
    controller->RefreshTrackLibrary("");
    // Gives a build time to start, had the call queued one.
    s.step(3);
    EXPECT_FALSE(controller->isInitialized());
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
}

TEST_F(LibraryList, ComingBackToTheForegroundRebuildsWithTheSearchText)
{
    writeMixedLibrary();
    open();
    controller->setSearchText("bravo");
    // With Bravo gone, no row matches the field's text. Had the rebuild ignored that text, Alpha
    // and Friday would be shown.
    QFile::remove(b);
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_EQ(shownNames(), QStringList());
    EXPECT_EQ(rows().size(), 2);
}

TEST_F(LibraryList, ASecondInitialisationOnlyRepeatsTheLayout)
{
    writeMixedLibrary();
    open();
    QSignalSpy built(controller.get(), &TrackLibrarySysController::listChanged);
    // A portrait canvas makes the second call's layout visible in shouldUseSmallUIVars(), while
    // listChanged must stay silent.
    s.canvas.setPixelWidth(720);
    s.canvas.setPixelHeight(1280);
    controller->InitTrackLibrary();
    s.step(3);
    EXPECT_EQ(built.count(), 0);
    EXPECT_TRUE(controller->shouldUseSmallUIVars());
}

// ---- Entry popup -----------------------------------------------------------------------------

struct PopupCase
{
    const char* row;
    bool play;
    const char* title;
    const char* playLabel;
    const char* editLabel;
    const char* scene;
    // The recorded call with its arguments, which shows that the tapped entry was handed over and
    // not just that the right scene came up.
    const char* call;
};

class EntryPopup : public LibraryList, public ::testing::WithParamInterface<PopupCase>
{
};

TEST_P(EntryPopup, OpensForTheTappedRowAndNavigatesWithItsEntry)
{
    const PopupCase& c = GetParam();
    writeMixedLibrary();
    showSample(true);
    open();
    // Rows are looked up by name because the sample row shifts the others down: Alpha is at 1
    // here. A name that is not listed leaves -1 and stops the test.
    int row = -1;
    for (int i = 0; i < rows().size(); ++i) {
        if (rows()[i].name == QString::fromUtf8(c.row))
            row = i;
    }
    ASSERT_GE(row, 0);
    controller->TrigContexTrackSelPopupForRow(row);
    EXPECT_TRUE(controller->isEntryPopupActive());
    EXPECT_EQ(controller->entryPopupTitle(), QString::fromUtf8(c.title));
    EXPECT_EQ(controller->entryPopupPlayLabel(), QString::fromUtf8(c.playLabel));
    EXPECT_EQ(controller->entryPopupEditLabel(), QString::fromUtf8(c.editLabel));

    if (c.play)
        controller->EntryPopupPlay();
    else
        controller->EntryPopupEdit();
    EXPECT_FALSE(controller->isEntryPopupActive());
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, QString::fromUtf8(c.scene));
    EXPECT_EQ(arrival.calls, QStringList{QString::fromUtf8(c.call)});
}

INSTANTIATE_TEST_SUITE_P(
    Library, EntryPopup,
    ::testing::Values(PopupCase{"Alpha", true, "Alpha", "Play Track", "Edit Track Settings", "TrackPlayScene",
                                "InitTrackPlay Alpha"},
                      PopupCase{"Alpha", false, "Alpha", "Play Track", "Edit Track Settings",
                                "TrackPlayConfEdScene", "InitTrackPlayConfEd Alpha"},
                      PopupCase{"Sample Track", true, "Sample Track", "Play Track", "View Track Settings",
                                "TrackPlayScene", "Sample Sample Track"},
                      PopupCase{"Sample Track", false, "Sample Track", "Play Track", "View Track Settings",
                                "TrackPlayConfEdScene", "InitTrackPlayConfEdSampleTrackAlt Sample Track"},
                      PopupCase{"Friday", true, "Friday", "Play Playlist", "Edit Playlist Settings",
                                "TrackPlayScene", "InitTrackPlayFromTrackLibPlaylist Friday 0"},
                      PopupCase{"Friday", false, "Friday", "Play Playlist", "Edit Playlist Settings",
                                "TrackLibraryPlaylistEdScene", "InitTrackLibraryPlaylistEd Friday"}));

TEST_F(LibraryList, CancellingThePopupGoesNowhere)
{
    writeMixedLibrary();
    open();
    controller->TrigContexTrackSelPopupForRow(0);
    controller->RemoveContexTrackSelPopup();
    EXPECT_FALSE(controller->isEntryPopupActive());
    // Cancelling must also forget the entry, or this call would still navigate.
    controller->EntryPopupPlay();
    EXPECT_EQ(s.arrival().scene, QString());
}

TEST_F(LibraryList, APopupOpenDuringARefreshStillActsOnItsOwnEntry)
{
    writeMixedLibrary();
    open();
    controller->TrigContexTrackSelPopupForRow(2);
    ASSERT_EQ(controller->entryPopupTitle(), "Bravo");
    // Alpha's audio goes while the app is away: Bravo's index in the rebuilt list changes.
    QFile::remove(a);
    // Leaving and returning triggers a rebuild, after which the rows are Friday 0 and Bravo 1.
    // Index 2, which opened the popup, is then out of range, so Play has to use the entry the
    // popup kept.
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    ASSERT_TRUE(s.settle(*controller));
    ASSERT_TRUE(controller->isEntryPopupActive());
    controller->EntryPopupPlay();
    EXPECT_EQ(s.arrival().calls, QStringList{"InitTrackPlay Bravo"});
}

TEST_F(LibraryList, TheTopBarButtonsGoToTheWizardAndTheSettings)
{
    open();
    controller->AddNewPendingTrackOrPlaylistInContWiz();
    auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, "ContWizardScene");
    // The lists are compared in order: the choice of starting section must reach the wizard before
    // it is initialised.
    EXPECT_EQ(arrival.calls, (QStringList{"EnableShouldStartAtTrackOrPlaylistChoiSect", "InitContWizard"}));
    controller->GoToAppSettings();
    arrival = s.arrival();
    EXPECT_EQ(arrival.scene, "AppSettModScene");
    EXPECT_EQ(arrival.calls, QStringList{"InitAppSettMod"});
}

// ---- Top bar ---------------------------------------------------------------------------------

struct TopBarCase
{
    int width;
    int height;
    bool hideFilterButton;
    bool small;
    bool filterShown;
    bool filterLabelShown;
    double filterWidth;
    // Minus the button's width while the button is shown, and -5.4 in both layouts once it is
    // hidden.
    double searchInset;
};

class TopBarLayout : public LibraryList, public ::testing::WithParamInterface<TopBarCase>
{
};

TEST_P(TopBarLayout, FollowsTheCanvasShape)
{
    const TopBarCase& c = GetParam();
    open();
    controller->setHideSearFiltButton(c.hideFilterButton);
    s.canvas.setPixelWidth(c.width);
    s.canvas.setPixelHeight(c.height);
    // Sent after both sides are set, so that the layout is taken from the final shape.
    controller->RespUIContChanDir(RespUIContEventType::TargMainUICanvasSizeChange);
    EXPECT_EQ(controller->shouldUseSmallUIVars(), c.small);
    EXPECT_EQ(controller->isSearchFilterButtonShown(), c.filterShown);
    EXPECT_EQ(controller->isSearchFilterButtonLabelShown(), c.filterLabelShown);
    EXPECT_DOUBLE_EQ(controller->searchFilterButtonWidth(), c.filterWidth);
    EXPECT_DOUBLE_EQ(controller->searchFieldRightInset(), c.searchInset);
}

// Small means taller than wide, so the 800 by 800 square keeps the wide layout. Hiding the button
// changes neither its width nor the label's own flag: 1280 by 720 still gives 46 and a shown
// label.
INSTANTIATE_TEST_SUITE_P(Library, TopBarLayout,
                         ::testing::Values(TopBarCase{1280, 720, false, false, true, true, 46.0, -46.0},
                                           TopBarCase{720, 1280, false, true, true, false, 12.5, -12.5},
                                           TopBarCase{800, 800, false, false, true, true, 46.0, -46.0},
                                           TopBarCase{1280, 720, true, false, false, true, 46.0, -5.4},
                                           TopBarCase{720, 1280, true, true, false, false, 12.5, -5.4}));

TEST_F(LibraryList, TagsKeepTheLimitOfTheLayoutTheListWasBuiltIn)
{
    // Tags of 20 and 10 characters: both fit the wide layout, but the second goes over the small
    // one's limit.
    const QString t20(20, QLatin1Char('t'));
    s.addTrack("long.wav", "Long", "0", "", {t20, "abcdefghij"});
    s.writeIndex({s.musicPath("long.wav")});
    open();
    ASSERT_EQ(rows().front().tags.size(), 2);
    EXPECT_TRUE(rows().front().tags[1].isShown);
    s.canvas.setPixelWidth(720);
    s.canvas.setPixelHeight(1280);
    // Changes the layout without a build, so rows made earlier keep the tags they were given.
    controller->RespUIContChanDir(RespUIContEventType::TargMainUICanvasSizeChange);
    EXPECT_TRUE(rows().front().tags[1].isShown);
    refresh("");
    EXPECT_FALSE(rows().front().tags[1].isShown) << "the next build uses the small limit";
    EXPECT_TRUE(rows().front().isMoreTagsMarkerShown);
    EXPECT_EQ(rows().front().hiddenTagCount, 1);
}

} // namespace
