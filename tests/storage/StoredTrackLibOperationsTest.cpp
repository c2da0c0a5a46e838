// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibOperations.h"
#include "LibraryFolder.h"
#include "QtPrinters.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Runs the library's changes (adding and removing tracks and playlists) against real files and
// checks what each leaves on disk, what it returns and which callbacks it fires. An operation
// reads the stored index, changes it and writes it back, and a track removal goes on to the
// setlists after that. The result tells a change from a no-op, a refusal and a failure. The
// callbacks are counted, because the screens have to be refreshed after a change and left alone
// otherwise.
class StoredTrackLibOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // The operations fail where there is no index, so each test starts with an empty one.
        folder.writeIndex({});
        ops.refreshList = [this] { ++refreshes; };
        ops.closeNewPlaylistPopup = [this] { ++popupCloses; };
    }

    static StoredTrackLibRuntimeRep rep(std::initializer_list<std::pair<QString, QString>> entries)
    {
        return LibraryFolder::makeIndex(entries);
    }

    // Declared before ops, whose initialiser asks it for the data folder. Members are built in the
    // order of declaration, so swapping the two would use the folder before it exists.
    LibraryFolder folder;
    StoredTrackLibOperations ops{StoredTrackLibAccess(folder.dataDir()),
                                 TrackLibraryScanDirType::PersistentDataPath};
    int refreshes = 0;
    int popupCloses = 0;
};

// ---- adding tracks ----

TEST_F(StoredTrackLibOperationsTest, AddingATrackAppendsItAndRefreshesUnlessASubStep)
{
    // A playlist is there first, which shows that a new track goes to the end and not in front of
    // it or among the tracks.
    folder.writeIndex(rep({{"Playlist", "P"}}));
    EXPECT_EQ(ops.AddNewTrackToStorTrackLib("/m/a.mp3", false), StoredTrackLibChange::Changed);
    EXPECT_EQ(refreshes, 1);
    // The second argument marks a step of a larger change: the index is written all the same, and
    // the refresh is left to whoever runs the whole.
    EXPECT_EQ(ops.AddNewTrackToStorTrackLib("/m/b.mp3", true), StoredTrackLibChange::Changed);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(folder.index(), rep({{"Playlist", "P"}, {"Track", "/m/a.mp3"}, {"Track", "/m/b.mp3"}}));
}

TEST_F(StoredTrackLibOperationsTest, AddingATrackAlreadyListedWritesNothingAndDoesNotRefresh)
{
    folder.writeIndex(rep({{"Track", "/m/a.mp3"}}));
    folder.ageAllFiles();
    // A path already listed is no failure, but nothing has changed, so neither a write nor a
    // refresh follows. No such file exists, and the index is not asked to check that.
    EXPECT_EQ(ops.AddNewTrackToStorTrackLib("/m/a.mp3", false), StoredTrackLibChange::Unchanged);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
}

TEST_F(StoredTrackLibOperationsTest, PathsThatDifferOnlyInCaseAreTwoTracks)
{
    // Paths are compared by exact case, in the folders as in the file name, since on a
    // case-sensitive file system these are three files.
    ASSERT_EQ(ops.AddNewTrackToStorTrackLib("/m/Song.mp3", false), StoredTrackLibChange::Changed);
    ASSERT_EQ(ops.AddNewTrackToStorTrackLib("/m/song.mp3", false), StoredTrackLibChange::Changed);
    ASSERT_EQ(ops.AddNewTrackToStorTrackLib("/M/song.mp3", false), StoredTrackLibChange::Changed);
    EXPECT_EQ(folder.index(),
              rep({{"Track", "/m/Song.mp3"}, {"Track", "/m/song.mp3"}, {"Track", "/M/song.mp3"}}));
}

TEST_F(StoredTrackLibOperationsTest, ANewTrackGetsABlankConfigurationThatReadsBack)
{
    const QString audio = folder.audioPath("new.mp3");
    // Four bytes are enough here: the audio has to exist, but the submission does not depend on it
    // being playable.
    folder.put(audio, "RIFF");
    ASSERT_EQ(ops.SubmitNewPendingTrackFromPath(audio, "new.mp3", false), StoredTrackLibChange::Changed);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(folder.index(), rep({{"Track", audio}}));

    StoredFileReadReport report;
    const auto config = TrackPlayJSONConfConverter::ReadTrackPlayConfig(
        QString::fromUtf8(folder.contents(StoredDataPaths::trackConfigFile(audio))), &report);
    ASSERT_TRUE(config.has_value()) << report.error.toStdString();
    EXPECT_FALSE(report.damaged);
    // Fields not set here must equal the defaults of the type. The name comes from the second
    // argument, the tempo is the text "0", and the two display flags are on.
    TrackPlayConfig expected;
    expected.targName = "new.mp3";
    expected.targBPM = "0";
    expected.shouldShowTimelineVisDivs = true;
    expected.shouldShowLyrics = true;
    EXPECT_EQ(*config, expected);
}

TEST_F(StoredTrackLibOperationsTest, ATrackThatComesBackKeepsItsConfiguration)
{
    // The values differ from those of a blank configuration, so writing a blank one over them
    // would show.
    TrackPlayConfig old;
    old.targName = "Old name";
    old.targTags = {"kept"};
    old.targLyricsActStrArr = {"line"};
    old.targLyricsTrigTimeArr = {4.f};
    const QString audio = folder.addTrack("back.mp3", old);
    const QByteArray before = folder.contents(StoredDataPaths::trackConfigFile(audio));

    ASSERT_EQ(ops.SubmitNewPendingTrackFromPath(audio, "back.mp3", true), StoredTrackLibChange::Changed);
    EXPECT_EQ(refreshes, 0);
    // Compared as bytes, which also rules out reading the file and storing it again in another
    // form.
    EXPECT_EQ(folder.contents(StoredDataPaths::trackConfigFile(audio)), before);
    EXPECT_EQ(folder.index(), rep({{"Track", audio}}));
}

// ---- adding playlists ----

TEST_F(StoredTrackLibOperationsTest, ABlankPlaylistGetsItsFileAndAnEntry)
{
    ASSERT_EQ(ops.SubmitBlankPlaylistFromOnlyName("Friday Set", true), StoredTrackLibChange::Changed);
    EXPECT_EQ(folder.index(), rep({{"Playlist", "Friday Set"}}));
    // The file has to hold exactly what the converter gives for a blank playlist, so the name
    // stands both in the file and in the index.
    EXPECT_EQ(QString::fromUtf8(folder.contents(folder.playlistPath("Friday Set"))),
              TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
                  TrackLibraryPlaylistConfig::blank("Friday Set"), true));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(popupCloses, 1);
}

TEST_F(StoredTrackLibOperationsTest, ABlankPlaylistOverAnUnlistedFileKeepsTheFileAndAddsAnEntry)
{
    // The file is there, but the index does not name it, as after a playlist has been removed from
    // the library. Taking the name again brings the old contents back.
    folder.writePlaylist("Set", {"/m/a.mp3"});
    folder.writeIndex(rep({{"Track", "/m/a.mp3"}}));
    const QByteArray before = folder.contents(folder.playlistPath("Set"));

    ASSERT_EQ(ops.SubmitBlankPlaylistFromOnlyName("Set", false), StoredTrackLibChange::Changed);
    EXPECT_EQ(folder.contents(folder.playlistPath("Set")), before);
    EXPECT_EQ(folder.index(), rep({{"Track", "/m/a.mp3"}, {"Playlist", "Set"}}));
    // The second argument asks for the popup to be closed, and with false it is left alone
    // although the playlist was added.
    EXPECT_EQ(popupCloses, 0);
}

TEST_F(StoredTrackLibOperationsTest, ABlankPlaylistWithANameTheIndexHasIsRefusedAndWritesNothing)
{
    // Two entries of one name would share one file: removing either would remove both.
    folder.writePlaylist("Set", {"/m/a.mp3"});
    folder.writeIndex(rep({{"Track", "/m/a.mp3"}, {"Playlist", "Set"}}));
    folder.ageAllFiles();

    // Refused is neither Failed nor Unchanged: the name is the reason, and lastNameVerdict() says
    // which rule it broke. The popup stays open so that another name can be typed.
    EXPECT_EQ(ops.SubmitBlankPlaylistFromOnlyName("Set", true), StoredTrackLibChange::Refused);
    EXPECT_EQ(ops.lastNameVerdict(), PlaylistNameVerdict::AlreadyTaken);
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
    EXPECT_EQ(folder.index(), rep({{"Track", "/m/a.mp3"}, {"Playlist", "Set"}}));
    EXPECT_EQ(popupCloses, 0);
    EXPECT_EQ(refreshes, 0);
}

TEST_F(StoredTrackLibOperationsTest, OutsideThePersistentDataPathNoPlaylistIsStoredButThePopupCloses)
{
    // Works on the same folder with another scan directory type, so only that type can make the
    // difference.
    StoredTrackLibOperations elsewhere(StoredTrackLibAccess(folder.dataDir()),
                                       TrackLibraryScanDirType::WindowsDesktopDevTestFolder);
    bool closed = false;
    elsewhere.closeNewPlaylistPopup = [&] { closed = true; };
    folder.ageAllFiles();
    // The result is Unchanged and not Refused, as the name is fine. Asking for the popup to close
    // still works without anything being stored.
    EXPECT_EQ(elsewhere.SubmitBlankPlaylistFromOnlyName("Set", true), StoredTrackLibChange::Unchanged);
    EXPECT_TRUE(closed);
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
    EXPECT_EQ(folder.dataFiles(), QStringList({"QuavolinTrackLib_Main.qvtl"}));
}

// A name that must not become a playlist, with the verdict that goes with it.
struct RefusedNameCase
{
    const char* name;
    QString playlistName;
    PlaylistNameVerdict verdict;
};

// gtest finds this by argument-dependent lookup and uses it in its messages. It prints the case's
// short name, since the playlist names hold a NUL or run to hundreds of characters.
void PrintTo(const RefusedNameCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredTrackLibRefusedNameTest : public StoredTrackLibOperationsTest,
                                      public ::testing::WithParamInterface<RefusedNameCase>
{
};

TEST_P(StoredTrackLibRefusedNameTest, WritesNoFileAndKeepsThePopupOpen)
{
    // Where a name with a separator would put its file, if it were let through.
    ASSERT_TRUE(QDir(folder.dataDir()).mkdir("QuavolinTrackPlaylist_a"));
    // Comes after the folder is made, so that the setup does not count as a write.
    folder.ageAllFiles();
    EXPECT_EQ(ops.SubmitBlankPlaylistFromOnlyName(GetParam().playlistName, true),
              StoredTrackLibChange::Refused);
    EXPECT_EQ(ops.lastNameVerdict(), GetParam().verdict);
    EXPECT_EQ(popupCloses, 0);
    EXPECT_EQ(refreshes, 0);
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
    // The full list is compared, so a file under an unexpected name would show as well.
    EXPECT_EQ(folder.dataFiles(), QStringList({"QuavolinTrackLib_Main.qvtl"}));
    EXPECT_EQ(QDir(folder.dataDir() + "/QuavolinTrackPlaylist_a").entryList(QDir::Files), QStringList());
}

// The empty name is refused while its verdict reads Accepted, so the verdict alone does not tell
// whether a playlist was made: look at the returned change first. The NUL is appended as a QChar
// because a string literal would end at it, leaving the plain name "a".
INSTANTIATE_TEST_SUITE_P(
    Names, StoredTrackLibRefusedNameTest,
    ::testing::Values(RefusedNameCase{"Empty", "", PlaylistNameVerdict::Accepted},
                      RefusedNameCase{"Slash", "a/b", PlaylistNameVerdict::HasPathSeparator},
                      RefusedNameCase{"Backslash", "a\\b", PlaylistNameVerdict::HasPathSeparator},
                      RefusedNameCase{"Nul", QString("a") + QChar(0), PlaylistNameVerdict::HasNulCharacter},
                      RefusedNameCase{"TooLong", QString(229, 'x'), PlaylistNameVerdict::TooLong}),
    [](const auto& info) { return info.param.name; });

// ---- removing tracks ----

TEST_F(StoredTrackLibOperationsTest, RemovingATrackTakesItOutOfEveryPlaylist)
{
    const QString a = folder.addTrack("a.mp3");
    const QString b = folder.addTrack("b.mp3");
    folder.writePlaylist("One", {a, b, a});
    folder.writePlaylist("Two", {b, a});
    folder.writeIndex(rep({{"Track", a}, {"Playlist", "One"}, {"Track", b}, {"Playlist", "Two"}}));

    // "One" goes from a, b, a to b alone, as each occurrence is taken out and not just the first.
    ASSERT_EQ(ops.RemoveTrackFromStorTrackLib(a), StoredTrackLibChange::Changed)
        << ops.lastError().toStdString();
    EXPECT_EQ(folder.index(), rep({{"Playlist", "One"}, {"Track", b}, {"Playlist", "Two"}}));
    EXPECT_EQ(folder.playlistTracks("One"), QStringList({b}));
    EXPECT_EQ(folder.playlistTracks("Two"), QStringList({b}));
    // Left open at the top: a removal may refresh more than once, but at least one refresh has to
    // happen.
    EXPECT_GE(refreshes, 1);
    // Only the library forgets the track.
    EXPECT_TRUE(QFile::exists(a));
    EXPECT_TRUE(QFile::exists(StoredDataPaths::trackConfigFile(a)));
}

// Only the user removes setlists: neither one emptied by the removal nor a blank one just made
// with "New" leaves the library.
TEST_F(StoredTrackLibOperationsTest, SetlistsLeftEmptyOrMadeBlankSurviveATrackRemoval)
{
    const QString a = folder.addTrack("a.mp3");
    const QString b = folder.addTrack("b.mp3");
    folder.writePlaylist("Only A", {a, a});
    folder.writePlaylist("Only B", {b});
    folder.writeIndex(rep({{"Playlist", "Only A"}, {"Track", a}, {"Playlist", "Only B"}, {"Track", b}}));
    // Made through the operation itself and not by writing a file, so the blank setlist is in the
    // state a user would leave it in. It is added last and stays last in the index checked below.
    ASSERT_EQ(ops.SubmitBlankPlaylistFromOnlyName("Just Made", true), StoredTrackLibChange::Changed);
    const QByteArray onlyBBefore = folder.contents(folder.playlistPath("Only B"));

    ASSERT_EQ(ops.RemoveTrackFromStorTrackLib(a), StoredTrackLibChange::Changed)
        << ops.lastError().toStdString();
    EXPECT_EQ(folder.index(),
              rep({{"Playlist", "Only A"}, {"Playlist", "Only B"}, {"Track", b}, {"Playlist", "Just Made"}}));
    EXPECT_EQ(folder.playlistTracks("Only A"), QStringList());
    EXPECT_EQ(folder.playlistTracks("Just Made"), QStringList());
    // This setlist never named the track, so its bytes must be the same as before.
    EXPECT_EQ(folder.contents(folder.playlistPath("Only B")), onlyBBefore);
}

TEST_F(StoredTrackLibOperationsTest, RemovalCascadeSkipsPlaylistsItCannotRead)
{
    const QString a = folder.addTrack("a.mp3");
    // The second track has no file on disk and still has to stay. A removal takes out the path it
    // was given and does no clean-up on the side.
    folder.writePlaylist("Good", {a, "/m/other.mp3"});
    folder.put(folder.playlistPath("Broken"), "{\"targTrackFileLocPathsStringTexts\": [");
    // The two playlists that cannot be read come before "Good", so a cascade that stopped at the
    // first of them would leave the track in "Good".
    folder.writeIndex(
        rep({{"Playlist", "Vanished"}, {"Playlist", "Broken"}, {"Track", a}, {"Playlist", "Good"}}));

    ASSERT_EQ(ops.RemoveTrackFromStorTrackLib(a), StoredTrackLibChange::Changed)
        << ops.lastError().toStdString();
    EXPECT_EQ(folder.index(), rep({{"Playlist", "Vanished"}, {"Playlist", "Broken"}, {"Playlist", "Good"}}));
    EXPECT_EQ(folder.contents(folder.playlistPath("Broken")), "{\"targTrackFileLocPathsStringTexts\": [");
    // Skipping means that no file appears either: a blank one written here would turn the missing
    // playlist into an empty one.
    EXPECT_FALSE(QFile::exists(folder.playlistPath("Vanished")));
    EXPECT_EQ(folder.playlistTracks("Good"), QStringList({"/m/other.mp3"}));
}

// Removals go by kind: a playlist entry never matches a track's path, even one that is
// empty or that a hand-edited index put into the playlist's path field, and vice versa.
TEST_F(StoredTrackLibOperationsTest, RemovingATrackLeavesEveryPlaylistEntry)
{
    folder.writePlaylist("P", {"/m/a.mp3"});
    StoredTrackLibRuntimeRep index = rep({{"Playlist", "P"}, {"Track", "/m/a.mp3"}, {"Playlist", "Q"}});
    // A playlist entry whose path field holds a path that the track added next has too. Matching
    // by path alone would remove both.
    index.append("Playlist", "/m/b.mp3", "R");
    index.appendTrack("/m/b.mp3");
    folder.writeIndex(index);

    // The empty path is what the playlists "P" and "Q" have in their path field. Whether the call
    // reports a change is left open, and what counts is that the index stays as it was.
    ASSERT_NE(ops.RemoveTrackFromStorTrackLib(""), StoredTrackLibChange::Failed);
    EXPECT_EQ(folder.index(), index);
    ASSERT_NE(ops.RemoveTrackFromStorTrackLib("/m/b.mp3"), StoredTrackLibChange::Failed);
    // The track was appended last, so its removal takes the last element from each array. The
    // three have to shrink together to stay one entry per position.
    index.entTypes.removeLast();
    index.trackTypeFileLocs.removeLast();
    index.playlistTypeNames.removeLast();
    EXPECT_EQ(folder.index(), index);
}

TEST_F(StoredTrackLibOperationsTest, AFailedIndexWriteStopsTheRemovalBeforeThePlaylists)
{
    const QString a = folder.addTrack("a.mp3");
    folder.writePlaylist("P", {a, "/m/b.mp3"});
    folder.writeIndex(rep({{"Track", a}, {"Playlist", "P"}}));
    const QByteArray indexBefore = folder.contents(folder.indexPath());
    const QByteArray playlistBefore = folder.contents(folder.playlistPath("P"));

    // Declared outside the block so that the checks run after the limit is lifted. It starts as
    // Changed, so it cannot match the expected Failed unless the call sets it.
    StoredTrackLibChange change = StoredTrackLibChange::Changed;
    {
        // Sixteen bytes are too few for any index, as the names of its three arrays alone take
        // more.
        const FileSizeLimit diskFull(16);
        change = ops.RemoveTrackFromStorTrackLib(a);
    }
    EXPECT_EQ(change, StoredTrackLibChange::Failed);
    EXPECT_FALSE(ops.lastError().isEmpty());
    // The index is written before the setlists, so a failure here leaves both as they were. In the
    // other order the track could be gone from the setlists and still be listed.
    EXPECT_EQ(folder.contents(folder.indexPath()), indexBefore);
    EXPECT_EQ(folder.contents(folder.playlistPath("P")), playlistBefore);
    EXPECT_EQ(refreshes, 0);
}

// ---- removing playlists ----

TEST_F(StoredTrackLibOperationsTest, RemovingAPlaylistRemovesEveryEntryOfItsNameAndKeepsItsFile)
{
    folder.writePlaylist("Set", {"/m/a.mp3"});
    folder.writeIndex(
        rep({{"Playlist", "Set"}, {"Track", "/m/a.mp3"}, {"Playlist", "Other"}, {"Playlist", "Set"}}));
    // Entries of one name share one file, so they go together, and "Other" and the track keep
    // their order.
    ASSERT_EQ(ops.RemovePlaylistFromStorTrackLib("Set"), StoredTrackLibChange::Changed);
    EXPECT_EQ(folder.index(), rep({{"Track", "/m/a.mp3"}, {"Playlist", "Other"}}));
    // Only the entry goes. A playlist made later under this name would find the file and its
    // tracks again.
    EXPECT_TRUE(QFile::exists(folder.playlistPath("Set")));
    EXPECT_EQ(refreshes, 1);
}

TEST_F(StoredTrackLibOperationsTest, RemovingAPlaylistLeavesEveryTrackEntry)
{
    StoredTrackLibRuntimeRep index = rep({{"Track", "/m/a.mp3"}, {"Playlist", "P"}});
    // A track entry with a name in the field that playlists use. Removing the playlist "P" must
    // not take it along.
    index.append("Track", "/m/b.mp3", "P");
    folder.writeIndex(index);

    ASSERT_NE(ops.RemovePlaylistFromStorTrackLib(""), StoredTrackLibChange::Failed);
    EXPECT_EQ(folder.index(), index);
    ASSERT_EQ(ops.RemovePlaylistFromStorTrackLib("P"), StoredTrackLibChange::Changed);
    StoredTrackLibRuntimeRep expected = rep({{"Track", "/m/a.mp3"}});
    expected.append("Track", "/m/b.mp3", "P");
    EXPECT_EQ(folder.index(), expected);
}

TEST_F(StoredTrackLibOperationsTest, AnIndexReadDamagedIsKeptAsideBeforeTheOperationWritesIt)
{
    // Two kinds but one path: the second path reads as empty, which suits a playlist, so both
    // entries survive and the new track becomes the third.
    const QByteArray damaged = R"({"entTypes": ["Track", "Playlist"], "trackTypeFileLocs": ["/m/a.mp3"],
        "playlistTypeNames": ["", "P"]})";
    folder.put(folder.indexPath(), damaged);
    ASSERT_EQ(ops.AddNewTrackToStorTrackLib("/m/b.mp3", false), StoredTrackLibChange::Changed);
    // The copy holds the bytes from before the change, so the new track is not in it.
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), damaged);
    EXPECT_EQ(folder.index(), rep({{"Track", "/m/a.mp3"}, {"Playlist", "P"}, {"Track", "/m/b.mp3"}}));
}

// A truncated index no longer makes every change fail: it is made again from the setlists first.
TEST_F(StoredTrackLibOperationsTest, ChangesWorkOverAnIndexThatDoesNotParse)
{
    const QString a = folder.addTrack("a.mp3");
    folder.writePlaylist("Set", {a});
    folder.writeIndex(rep({{"Track", a}, {"Playlist", "Set"}}));
    const QByteArray whole = folder.contents(folder.indexPath());
    // Half of the text is cut away, so the entries have to come from the setlist "Set" and not
    // from the index. Its one track goes before it, which here is also the old order.
    folder.put(folder.indexPath(), whole.left(whole.size() / 2));

    ASSERT_EQ(ops.AddNewTrackToStorTrackLib("/m/b.mp3", false), StoredTrackLibChange::Changed)
        << ops.lastError().toStdString();
    EXPECT_EQ(folder.index(), rep({{"Track", a}, {"Playlist", "Set"}, {"Track", "/m/b.mp3"}}));
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), whole.left(whole.size() / 2));
}

TEST_F(StoredTrackLibOperationsTest, OperationsWithoutAnIndexFailWithAReason)
{
    // SetUp has written an index, so it is taken away again.
    ASSERT_TRUE(QFile::remove(folder.indexPath()));
    EXPECT_EQ(ops.AddNewTrackToStorTrackLib("/m/a.mp3", false), StoredTrackLibChange::Failed);
    EXPECT_FALSE(ops.lastError().isEmpty());
    EXPECT_EQ(ops.RemovePlaylistFromStorTrackLib("P"), StoredTrackLibChange::Failed);
    EXPECT_EQ(refreshes, 0);
    // An operation starts by reading the index and stops when there is none, so it never gets to
    // the write that would create one. An index made here would list only the new track.
    EXPECT_EQ(folder.dataFiles(), QStringList());
}

} // namespace
