// SPDX-License-Identifier: GPL-3.0-or-later
// The quick library picker: opening tidies the library, the list follows the index and the
// search, a tap chooses, OK delivers to the screen that asked, and closing ends the request.
#include "pickers/QuickTrackLibFixture.h"
#include "support/LogCatcher.h"

#include <QDir>
#include <QFile>

using namespace quavolin;
using namespace quavolin::test;
using Type = QuickTrackLibContTargEntryType;
using Dest = QuickTrackLibContTargEntryDest;
using Origin = QuickTrackLibContTargReqOrigin;

namespace {

using QuickTrackLib = QuickTrackLibFixture;

// The index order counts, not the alphabet: b comes before a. The setlist between them gets no
// row, so row 1 is already a, and the height is two rows of 15 units, 30.
TEST_F(QuickTrackLib, ListsTheIndexTracksInOrderByTheirConfiguredNames)
{
    const QString b = addTrack("b.wav", "Second Song");
    const QString a = addTrack("a.mp3", "First Song");
    writePlaylist("Gig", {a, b});
    writeIndex({b, "Playlist:Gig", a});
    open();
    EXPECT_TRUE(picker.isActive());
    EXPECT_TRUE(picker.isCurrActive());
    EXPECT_EQ(listed(), (Strings{"Second Song", "First Song"}));
    EXPECT_EQ(picker.entries()->rows().at(1).audioPath, a);
    EXPECT_DOUBLE_EQ(picker.listContentHeight(), 2 * 15.0);
}

// Which of a track's two files vanished before the picker opens.
class QuickTrackLibVanishedTrack : public QuickTrackLibFixture, public ::testing::WithParamInterface<bool>
{
};

// One missing file of the pair is enough to drop the track. It stands twice in "Both", and both
// places must go while the order of the rest holds. "OnlyGone" ends up empty but keeps its file
// and its index entry.
TEST_P(QuickTrackLibVanishedTrack, IsDroppedFromTheIndexAndEverySetlistAndNotListed)
{
    const QString keep = addTrack("keep.wav", "Keeper");
    const QString gone = addTrack("gone.wav", "Gone Song");
    const QString later = addTrack("later.ogg", "Later");
    writePlaylist("Both", {gone, keep, gone, later});
    writePlaylist("OnlyGone", {gone});
    writeIndex({keep, gone, "Playlist:Both", later, "Playlist:OnlyGone"});
    const bool audioGone = GetParam();
    ASSERT_TRUE(QFile::remove(audioGone ? gone : StoredDataPaths::trackConfigFile(gone)));

    open();
    EXPECT_EQ(indexNames(), (Strings{"keep.wav", "Playlist:Both", "later.ogg", "Playlist:OnlyGone"}));
    EXPECT_EQ(playlistTracks("Both"), (Strings{"keep.wav", "later.ogg"}));
    EXPECT_EQ(playlistTracks("OnlyGone"), Strings{});
    EXPECT_EQ(listed(), (Strings{"Keeper", "Later"}));
}

INSTANTIATE_TEST_SUITE_P(Pickers, QuickTrackLibVanishedTrack, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AudioFile" : "Configuration"; });

// A sub-folder renamed: its track is neither listed nor forgotten, and is back once restored.
TEST_F(QuickTrackLib, ATrackOnAFolderThatIsAwayIsNotListedButKept)
{
    // The track needs a folder of its own, so that renaming it takes away the folder and not just
    // the file.
    ASSERT_TRUE(QDir().mkpath(musicPath("live")));
    const QString away = addTrack("live/away.wav", "Away");
    const QString here = addTrack("here.wav", "Here");
    writePlaylist("Both", {away, here});
    writeIndex({away, here, "Playlist:Both"});
    ASSERT_TRUE(QDir().rename(musicPath("live"), musicPath("live (old)")));

    open();
    EXPECT_EQ(listed(), Strings{"Here"});
    // Unlike a file deleted from a folder that is still there, a missing folder must not cost the
    // user any entries: index and setlist stay as they were, and a notice tells of it.
    EXPECT_EQ(indexNames(), (Strings{"away.wav", "here.wav", "Playlist:Both"}));
    EXPECT_EQ(playlistTracks("Both"), (Strings{"away.wav", "here.wav"}));
    EXPECT_EQ(notice.title(), "A music folder is missing");

    ASSERT_TRUE(QDir().rename(musicPath("live (old)"), musicPath("live")));
    // An empty search rebuilds the list from what is on disk now, so the track returns without the
    // picker being reopened.
    search({});
    EXPECT_EQ(listed(), (Strings{"Away", "Here"}));
}

// No file is ever written for "Missing", so its index entry goes on opening. "Here" has its file
// and stays.
TEST_F(QuickTrackLib, DropsASetlistEntryWhoseFileIsMissing)
{
    const QString a = addTrack("a.wav", "Alpha");
    writePlaylist("Here", {a});
    writeIndex({"Playlist:Missing", a, "Playlist:Here"});
    open();
    EXPECT_EQ(indexNames(), (Strings{"a.wav", "Playlist:Here"}));
    EXPECT_EQ(listed(), Strings{"Alpha"});
}

TEST_F(QuickTrackLib, WithoutAnIndexIsOnlyMarkedOpenAndCreatesNothing)
{
    ASSERT_TRUE(QFile::remove(StoredDataPaths::indexFileForCreation(dataDir())));
    open(Type::OnlyTrack, Dest::TrackLibPlayEdTrackListAddChoi, Origin::TrackLibPlayEd);
    // The two flags part here: the request counts as open for the asking screen, yet the picker
    // itself never becomes active.
    EXPECT_TRUE(picker.isCurrActive());
    EXPECT_FALSE(picker.isActive());
    EXPECT_TRUE(listed().empty());
    // The request was not stored either.
    EXPECT_EQ(picker.currQuickTrackLibContTargReqOrigin(), Origin::ContWizard);
    // Opening must not create a new, empty index in place of the removed one.
    EXPECT_TRUE(StoredDataPaths::findIndexFile(dataDir()).isEmpty());

    // The asking screen can still end it.
    picker.CancelQuickTrackLib();
    step();
    EXPECT_FALSE(picker.isCurrActive());
}

// The search reads the index again instead of filtering rows kept from opening; otherwise "Alpha"
// would still be listed.
TEST_F(QuickTrackLib, AnIndexGoneWhileOpenGivesAnEmptyList)
{
    writeIndex({addTrack("a.wav", "Alpha")});
    open();
    ASSERT_EQ(listed().size(), 1u);
    ASSERT_TRUE(QFile::remove(StoredDataPaths::indexFileForCreation(dataDir())));
    search({});
    EXPECT_TRUE(listed().empty());
    EXPECT_DOUBLE_EQ(picker.listContentHeight(), 0.0);
}

TEST_F(QuickTrackLib, LeavesOutAndLogsAConfigurationThatDoesNotParseAndKeepsItsFile)
{
    const QString broken = addTrack("broken.wav", "Broken");
    const QString fine = addTrack("fine.wav", "Fine");
    // JSON cut off inside a string value, as a half-written file would leave it.
    const QByteArray damaged = QByteArrayLiteral("{\"targNameStringText\": \"Bro");
    ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(broken), damaged));
    writeIndex({broken, fine});
    // Has to exist before open(), which is when the configuration is read and the warning logged.
    LogCatcher log;
    open();
    EXPECT_EQ(listed(), Strings{"Fine"});
    EXPECT_TRUE(log.warnings().filter(QStringLiteral("broken.wav")).size() == 1)
        << log.warnings().join('\n').toStdString();
    // The damaged file must stay byte for byte the same, so that its contents can still be
    // recovered.
    EXPECT_EQ(files::readWholeFile(StoredDataPaths::trackConfigFile(broken)), damaged);
    // Its files are there, so the index keeps it for the library to deal with.
    EXPECT_EQ(indexNames(), (Strings{"broken.wav", "fine.wav"}));
}

struct SearchCase
{
    const char* term;
    Strings listed;
};

class QuickTrackLibSearch : public QuickTrackLibFixture, public ::testing::WithParamInterface<SearchCase>
{
};

// "live" finds "live set" and "Alive", where it stands inside the word, but neither "Live at Home"
// nor "LIVE". The height follows the matches: two rows give 30. A single space is a real term and
// is not trimmed away, so it finds the two names that contain one.
TEST_P(QuickTrackLibSearch, MatchesPartsOfNamesCaseSensitively)
{
    QStringList entries;
    // File names get underscores for spaces, so the one-space case tests the configured names and
    // not the file names.
    for (const char* name : {"Live at Home", "live set", "Alive", "LIVE", "Studio"})
        entries << addTrack(QString::fromLatin1(name).replace(' ', '_') + ".wav", QString::fromLatin1(name));
    writeIndex(entries);
    open();
    search(QString::fromUtf8(GetParam().term));
    EXPECT_EQ(listed(), GetParam().listed);
    EXPECT_DOUBLE_EQ(picker.listContentHeight(), double(GetParam().listed.size()) * 15.0);
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, QuickTrackLibSearch,
    ::testing::Values(SearchCase{"live", {"live set", "Alive"}}, SearchCase{"Live", {"Live at Home"}},
                      SearchCase{"", {"Live at Home", "live set", "Alive", "LIVE", "Studio"}},
                      SearchCase{" ", {"Live at Home", "live set"}}, SearchCase{"nothing", {}}));

TEST_F(QuickTrackLib, ATapChoosesTheRowAndRebuildsTheListWithoutTheSearch)
{
    const QString home = addTrack("home.wav", "Live at Home");
    const QString set = addTrack("set.wav", "live set");
    writeIndex({home, set, addTrack("alive.wav", "Alive")});
    open();
    search("live");
    ASSERT_EQ(listed(), (Strings{"live set", "Alive"}));
    // Row 0 counts in the filtered list, so this is "live set". Looked up in the full list, the
    // same number would give "Live at Home".
    tap(0);
    EXPECT_EQ(picker.currEntryChoiName(), "live set");
    EXPECT_EQ(picker.currEntryChoiAudPathIfApp(), set);
    EXPECT_EQ(picker.currEntryChoiQVTPPathIfApp(), "");
    // The star marks the chosen row, which has moved from row 0 to row 1 now that the search is
    // gone.
    EXPECT_EQ(listed(), (Strings{"Live at Home", "live set*", "Alive"}));
}

// The names are equal, so just the path can tell the rows apart. A choice kept by name would star
// both rows or deliver take1.wav.
TEST_F(QuickTrackLib, ListsTwoSameNamedTracksAndDeliversTheTappedOneByPath)
{
    const QString first = addTrack("take1.wav", "Intro");
    const QString second = addTrack("take2.wav", "Intro");
    writeIndex({first, second});
    registerReceiver(SceneNames::contWizard());
    open();
    ASSERT_EQ(listed(), (Strings{"Intro", "Intro"}));
    tap(1);
    EXPECT_EQ(listed(), (Strings{"Intro", "Intro*"}));
    picker.SubmitCurrQuickTrackLibData();
    EXPECT_EQ(receiver.calls, Strings{"SetCrea FilePath|" + second.toStdString() + "|Intro|close"});
}

// These types differ from a missing index: the picker becomes fully active and simply has no rows.
TEST_F(QuickTrackLib, OtherEntryTypesListNothing)
{
    writeIndex({addTrack("a.wav", "Alpha")});
    for (Type type : {Type::OnlyPlaylist, Type::TrackAndPlaylist}) {
        open(type);
        EXPECT_TRUE(picker.isActive());
        EXPECT_TRUE(listed().empty());
        EXPECT_DOUBLE_EQ(picker.listContentHeight(), 0.0);
        picker.CancelQuickTrackLib();
        // Closing ends on the next frame; without this step the next open() would meet a request
        // that is still closing.
        step();
    }
}

// One request and the calls it should cause. The origin and destination must belong together, and
// a receiver must be registered, for a call to be expected.
struct DeliveryCase
{
    Origin origin;
    Dest dest;
    const char* receiverScene; // "" for none
    Strings calls;             // with "<path>" for the chosen audio path
};

class QuickTrackLibDelivery : public QuickTrackLibFixture, public ::testing::WithParamInterface<DeliveryCase>
{
};

TEST_P(QuickTrackLibDelivery, GoesToTheAskingScreenOnlyAndClosesInEveryCase)
{
    const QString path = addTrack("song.wav", "Song");
    writeIndex({path});
    if (*GetParam().receiverScene)
        registerReceiver(QString::fromLatin1(GetParam().receiverScene));
    open(Type::OnlyTrack, GetParam().dest, GetParam().origin);
    tap(0);
    picker.SubmitCurrQuickTrackLibData();
    // A second OK while closing must not deliver again.
    picker.SubmitCurrQuickTrackLibData();

    Strings expected;
    // The path is known only at run time, so it replaces the six characters of "<path>" in a copy
    // of each call. A call written without that mark would make replace throw, since find then
    // returns npos.
    for (std::string call : GetParam().calls)
        expected.push_back(call.replace(call.find("<path>"), 6, path.toStdString()));
    EXPECT_EQ(receiver.calls, expected);
    step();
    EXPECT_FALSE(picker.isCurrActive());
    EXPECT_FALSE(picker.isActive());
}

// In the two mismatched cases the receiver sits at the destination's scene, so a picker that went
// by the destination alone would deliver and fail them.
INSTANTIATE_TEST_SUITE_P(
    Pickers, QuickTrackLibDelivery,
    ::testing::Values(
        DeliveryCase{Origin::ContWizard,
                     Dest::ContWizardSetCreaChoi,
                     "ContWizardScene",
                     {"SetCrea FilePath|<path>|Song|close"}},
        DeliveryCase{Origin::TrackLibPlayEd,
                     Dest::TrackLibPlayEdTrackListAddChoi,
                     "TrackLibraryPlaylistEdScene",
                     {"PlayEd <path>"}},
        // The playlist editor does not exist yet: nobody takes the track.
        DeliveryCase{Origin::TrackLibPlayEd, Dest::TrackLibPlayEdTrackListAddChoi, "", {}},
        // A destination that does not belong to the origin goes nowhere, even with a taker.
        DeliveryCase{
            Origin::ContWizard, Dest::TrackLibPlayEdTrackListAddChoi, "TrackLibraryPlaylistEdScene", {}},
        DeliveryCase{Origin::TrackLibPlayEd, Dest::ContWizardSetCreaChoi, "ContWizardScene", {}}));

TEST_F(QuickTrackLib, OkWithoutAChoiceDeliversNothingAndCloses)
{
    writeIndex({addTrack("a.wav", "Alpha")});
    // With a receiver in place, the empty call list can be put down to the missing choice and not
    // to a missing taker.
    registerReceiver(SceneNames::contWizard());
    open();
    picker.SubmitCurrQuickTrackLibData();
    EXPECT_TRUE(receiver.calls.empty());
    step();
    EXPECT_FALSE(picker.isCurrActive());
}

// Closing has two stages. Cancelling clears the rows and the choice at once, while both flags and
// the slight overlay hold until the next frame and then fall together.
TEST_F(QuickTrackLib, ClosingForgetsTheChoiceUnderTheSlightOverlayUntilItsLastFrame)
{
    writeIndex({addTrack("a.wav", "Alpha")});
    open();
    tap(0);
    picker.CancelQuickTrackLib();
    // Closing: still open for the asking screen, the rows and the choice gone at once.
    EXPECT_TRUE(picker.isCurrActive());
    EXPECT_TRUE(picker.isActive());
    EXPECT_TRUE(overlay.isActiveSlightObsBack());
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(picker.currEntryChoiName(), "");
    EXPECT_EQ(picker.currEntryChoiAudPathIfApp(), "");
    // A search brings no rows back while closing.
    picker.UpdateEntryListUIRep({});
    step();
    EXPECT_TRUE(listed().empty());
    EXPECT_FALSE(picker.isCurrActive());
    EXPECT_FALSE(picker.isActive());
    EXPECT_FALSE(overlay.isActiveSlightObsBack());
}

// The second request must call off the pending close. A close takes one frame, so after three
// steps a leftover one would have shut the picker. The overlay still goes, and the new destination
// replaces the old.
TEST_F(QuickTrackLib, ANewRequestWhileClosingOpensAgainWithoutTheOverlay)
{
    writeIndex({addTrack("a.wav", "Alpha")});
    open();
    picker.CancelQuickTrackLib();
    open(Type::OnlyTrack, Dest::TrackLibPlayEdTrackListAddChoi, Origin::TrackLibPlayEd);
    step(3);
    EXPECT_TRUE(picker.isCurrActive());
    EXPECT_TRUE(picker.isActive());
    EXPECT_FALSE(overlay.isActiveSlightObsBack());
    EXPECT_EQ(listed(), Strings{"Alpha"});
    EXPECT_EQ(picker.currQuickTrackLibContTargEntryDest(), Dest::TrackLibPlayEdTrackListAddChoi);
}

} // namespace
