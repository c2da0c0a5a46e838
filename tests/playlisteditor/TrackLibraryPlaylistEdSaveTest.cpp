// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and renaming a setlist through the real screens: the library opens the editor, the
// editor writes, and the library shows the result. A save that cannot be made changes no file
// and keeps the user on the editor with their edits and a notice.
#include "PlaylistEdServices.h"
#include "library/QtPrinters.h"
#include "support/FileSizeLimit.h"
#include "support/LogCatcher.h"

#include "engine/FileHelpers.h"
#include "storage/StoredTrackLibJSONConverter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

using namespace quavolin;

namespace {

// Starts each test with "Friday", three tracks and one tag, listed in a running library. A test
// opens the editor, renames or edits, and saves; nothing is expected on disk before the save.
// Success shows as the library screen with the new file and index, failure as the editor still
// open while the files are compared byte by byte with copies taken beforehand. The failures are
// brought about by a folder in the file's place, a file size limit or a damaged index. Tests that
// change the index after the launch must refresh the library if they depend on its rows.
class PlaylistEdSave : public ::testing::Test
{
protected:
    PlaylistEdSave()
    {
        // The paths come back in setlist order, so tests compare saved files and rows with
        // `tracks` directly.
        tracks = s.writeSetlist(QStringLiteral("Friday"), 3, {QStringLiteral("gig")});
        s.launchLibrary();
    }

    TrackLibraryPlaylistEdSysController* open()
    {
        TrackLibraryPlaylistEdSysController* ed = s.openEditor(QStringLiteral("Friday"));
        // Records the failure and still returns null, so each caller asserts on the pointer before
        // using it.
        EXPECT_NE(ed, nullptr);
        return ed;
    }
    // Changes just the name held by the editor. The name may also be refused, which opens the
    // conflict popup, so callers check the outcome themselves.
    void rename(TrackLibraryPlaylistEdSysController& ed, const QString& to)
    {
        ed.TriggerEditNamePopup();
        ASSERT_TRUE(ed.isEditNamePopupActive());
        ed.CheckPlaylistNameCompatThenSub(to);
    }
    // Not for use under a FileSizeLimit: settling would then run with the limit still on. Those
    // tests save and settle separately.
    void saveAndSettle(TrackLibraryPlaylistEdSysController& ed)
    {
        ed.SaveTrackLibPlayConfAndExit();
        s.settle();
    }
    [[nodiscard]] QByteArray bytes(const QString& path) const
    {
        // A file that cannot be read gives empty bytes, so tests that care whether a file is there
        // ask files::exists().
        return files::readWholeFile(path).value_or("");
    }
    // The editor is still up with the edits in view and a notice says why.
    void expectStillEditing(const QString& nameShown)
    {
        EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());
        ASSERT_NE(s.editor(), nullptr);
        // The label shows the edited name: after a failed rename it reads "Saturday" while the
        // disk still holds "Friday".
        EXPECT_EQ(s.editor()->nameLabel(), nameShown);
        EXPECT_TRUE(s.notice.isActive());
    }

    LogCatcher log;
    test::PlaylistEdServices s;
    QStringList tracks;
};

TEST_F(PlaylistEdSave, RenameWritesTheNewFileRenamesTheEntryAndDropsTheOldFile)
{
    s.writePlaylist(QStringLiteral("Sunday"), {tracks[0]});
    // The setlists sit between tracks, which makes the place of the renamed entry visible: it must
    // stay at entry 1.
    s.writeIndex(
        {tracks[0], QStringLiteral("Playlist:Friday"), tracks[1], QStringLiteral("Playlist:Sunday")});
    // The index was rewritten after the launch, so the library has to read it again before the
    // editor opens.
    s.library()->RefreshTrackLibrary({});
    s.settle();
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    rename(*ed, QStringLiteral("Saturday"));
    EXPECT_FALSE(ed->isEditNamePopupActive());
    EXPECT_TRUE(ed->hasChangedPlaylistName());
    saveAndSettle(*ed);

    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_FALSE(files::exists(s.playlistPath(QStringLiteral("Friday"))));
    const auto saved = s.storedPlaylist(QStringLiteral("Saturday"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->targName, QStringLiteral("Saturday"));
    EXPECT_EQ(saved->targTrackFileLocPaths, tracks);
    EXPECT_EQ(saved->targTags, QStringList{QStringLiteral("gig")});
    // The list has one slot for each index entry, and tracks have an empty name in theirs: entries
    // 0 and 2 are tracks.
    EXPECT_EQ(s.index().playlistTypeNames, (QStringList{"", "Saturday", "", "Sunday"}));
    EXPECT_EQ(s.libraryNames(), (QStringList{"Track 01", "Saturday", "Track 02", "Sunday"}))
        << "the renamed setlist keeps its place";
}

TEST_F(PlaylistEdSave, RenameToItsOwnNameIsNoRenameAndLeavesTheIndexAlone)
{
    const QByteArray indexBefore = bytes(StoredDataPaths::indexFileForCreation(s.dataDir()));
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    // Goes to another name first, so that typing "Friday" is a way back from a pending rename.
    // "Friday" is in the index, but as this setlist's own entry it is no conflict.
    rename(*ed, QStringLiteral("Other"));
    rename(*ed, QStringLiteral("Friday"));
    EXPECT_FALSE(ed->isNameConflictPopupActive());
    EXPECT_FALSE(ed->hasChangedPlaylistName());
    ed->TriggerEditTagsPopup();
    // Gives the save something to write, so an unchanged index cannot be explained by a save that
    // did nothing. The text is split at the space into two tags.
    ed->SubmitEditTagsPopup(QStringLiteral("late show"));
    saveAndSettle(*ed);

    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(bytes(StoredDataPaths::indexFileForCreation(s.dataDir())), indexBefore);
    const auto saved = s.storedPlaylist(QStringLiteral("Friday"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->targTags, (QStringList{"late", "show"}));
    EXPECT_FALSE(files::exists(s.playlistPath(QStringLiteral("Other"))));
}

// What the name popup refuses, with the index it is checked against.
struct RefusedName
{
    const char* what;
    const char* typed;
    // The setlist opened is in the index; else the index holds only other setlists.
    bool openedIsListed;
};

// Takes the running library and the helpers from the save fixture; the parameter adds the typed
// name and the kind of index.
class PlaylistEdRefusedName : public PlaylistEdSave, public ::testing::WithParamInterface<RefusedName>
{
};

TEST_P(PlaylistEdRefusedName, OpensTheConflictPopupAndKeepsTheName)
{
    const RefusedName& c = GetParam();
    s.writePlaylist(QStringLiteral("Sunday"), {tracks[0]});
    TrackLibraryPlaylistEdSysController* ed = nullptr;
    if (c.openedIsListed) {
        s.writeIndex({QStringLiteral("Playlist:Sunday"), tracks[0], QStringLiteral("Playlist:Friday")});
        ed = open();
    } else {
        // Entry 0 is another setlist, and the one opened is not listed at all.
        s.writeIndex({QStringLiteral("Playlist:Sunday"), tracks[0]});
        // The library has no row for an unlisted setlist, so its entry is filled from the stored
        // setlist and handed to the editor directly.
        auto entry = StoredTrackLibAccess(s.dataDir()).FillPlaylistEntry(QStringLiteral("Friday"));
        ASSERT_TRUE(entry.has_value());
        ed = s.openEditorFor(*entry);
    }
    ASSERT_NE(ed, nullptr);
    // Had "Sunday" been accepted, the save at the end would write over that setlist; these bytes
    // show that it did not.
    const QByteArray sundayBefore = bytes(s.playlistPath(QStringLiteral("Sunday")));

    rename(*ed, QString::fromUtf8(c.typed));
    EXPECT_TRUE(ed->isNameConflictPopupActive());
    EXPECT_FALSE(ed->isEditNamePopupActive());
    EXPECT_FALSE(ed->nameConflictText().isEmpty());
    EXPECT_EQ(ed->nameLabel(), QStringLiteral("Friday"));
    EXPECT_FALSE(ed->hasChangedPlaylistName());

    ed->RemNameConflictPopup();
    EXPECT_TRUE(ed->isEditNamePopupActive()) << "OK leads back to the name";
    // The input starts again from the name still in force, not from the refused text.
    EXPECT_EQ(ed->nameInputText(), QStringLiteral("Friday"));
    // Closes the name popup that OK has opened again, so that the save runs with the old name.
    ed->RemDescPopups();
    saveAndSettle(*ed);
    EXPECT_EQ(bytes(s.playlistPath(QStringLiteral("Sunday"))), sundayBefore);
    EXPECT_TRUE(files::exists(s.playlistPath(QStringLiteral("Friday"))));
}

// A setlist's own entry is exempt from the conflict check. With the opened setlist unlisted and
// "Sunday" at entry 0, a "not found" taken for position 0 would pass Sunday off as its own. "a/b"
// is refused because the name becomes part of a file path.
INSTANTIATE_TEST_SUITE_P(Names, PlaylistEdRefusedName,
                         ::testing::Values(RefusedName{"InUse", "Sunday", true},
                                           RefusedName{"InUseAtEntry0WhenNotListed", "Sunday", false},
                                           RefusedName{"Empty", "", true},
                                           RefusedName{"EmptyWhenNotListed", "", false},
                                           RefusedName{"PathSeparator", "a/b", true}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlaylistEdSave, AFailedWriteOfTheNewFileChangesNothingAndStays)
{
    // A folder where the new file should go: no write can replace it, not even as root.
    ASSERT_TRUE(QDir().mkpath(s.playlistPath(QStringLiteral("Saturday"))));
    const QByteArray fridayBefore = bytes(s.playlistPath(QStringLiteral("Friday")));
    // Compared as a whole after the save: an index that already named "Saturday" would point to a
    // setlist that was never written.
    const StoredTrackLibRuntimeRep indexBefore = s.index();
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    rename(*ed, QStringLiteral("Saturday"));
    // Up from the top row wraps around to the end: tracks 0, 1, 2 become 1, 2, 0. The editor must
    // still show that order after the failed save.
    ed->MoveTrackListEntUpOne(0);
    saveAndSettle(*ed);

    expectStillEditing(QStringLiteral("Saturday"));
    EXPECT_EQ(bytes(s.playlistPath(QStringLiteral("Friday"))), fridayBefore);
    EXPECT_EQ(s.index(), indexBefore);
    EXPECT_EQ(s.editor()->rows()->paths(), (QStringList{tracks[1], tracks[2], tracks[0]}));
}

TEST_F(PlaylistEdSave, AFailedIndexWriteTakesTheNewFileBackAndStays)
{
    // An index longer than the setlist's file: the setlist can be written, the index cannot.
    QStringList many = tracks;
    // Thirty more tracks lengthen the index while the setlist's file stays as it is.
    for (int i = 0; i < 30; ++i)
        many << s.addTrack(QStringLiteral("extra%1.wav").arg(i), QStringLiteral("Extra %1").arg(i));
    s.writeIndex(many + QStringList{QStringLiteral("Playlist:Friday")});
    const QByteArray indexBefore = bytes(StoredDataPaths::indexFileForCreation(s.dataDir()));
    const QByteArray fridayBefore = bytes(s.playlistPath(QStringLiteral("Friday")));
    // The limit below is twice the size of Friday's file. If that were 300 bytes, the new setlist
    // would fit under 600 while an index of more than 900 could not be written. The factor of 3
    // leaves a margin on both sides.
    ASSERT_GT(indexBefore.size(), 3 * fridayBefore.size());
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    rename(*ed, QStringLiteral("Saturday"));
    {
        // The inner scope lifts the limit right after the save, before anything else runs.
        FileSizeLimit limit(rlim_t(2 * fridayBefore.size()));
        ed->SaveTrackLibPlayConfAndExit();
    }
    s.settle();

    expectStillEditing(QStringLiteral("Saturday"));
    // The setlist is small enough to have been written, so its absence means it was removed again
    // when the index failed.
    EXPECT_FALSE(files::exists(s.playlistPath(QStringLiteral("Saturday"))));
    EXPECT_EQ(bytes(s.playlistPath(QStringLiteral("Friday"))), fridayBefore);
    EXPECT_EQ(bytes(StoredDataPaths::indexFileForCreation(s.dataDir())), indexBefore);
}

// The index written here is valid JSON with a number where a list belongs. The save has to refuse
// it, whereas text that does not parse at all is made again, as a later test shows.
TEST_F(PlaylistEdSave, ADamagedIndexIsNotRenamedInto)
{
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    rename(*ed, QStringLiteral("Saturday"));
    // Damaged after the name was checked: the save reads it again.
    ASSERT_TRUE(
        files::writeWholeFile(StoredDataPaths::indexFileForCreation(s.dataDir()),
                              QByteArrayLiteral("{\"entTypes\": [\"Playlist\"], \"trackTypeFileLocs\": 7}")));
    saveAndSettle(*ed);

    expectStillEditing(QStringLiteral("Saturday"));
    EXPECT_TRUE(files::exists(s.playlistPath(QStringLiteral("Friday"))));
    // Neither a new setlist file nor a removal of the old one may remain from a rename that the
    // index could not take.
    EXPECT_FALSE(files::exists(s.playlistPath(QStringLiteral("Saturday"))));
}

// On a case-insensitive file system "Friday" and "friday" are one file; a link from the new
// name to the old file is the same case on any file system.
TEST_F(PlaylistEdSave, ARenameOntoTheSameFileKeepsIt)
{
    ASSERT_TRUE(
        QFile::link(s.playlistPath(QStringLiteral("Friday")), s.playlistPath(QStringLiteral("friday"))));
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    rename(*ed, QStringLiteral("friday"));
    // Names that differ only in case count as a rename, so the save goes through the steps that
    // normally end with deleting the old file.
    ASSERT_TRUE(ed->hasChangedPlaylistName());
    saveAndSettle(*ed);

    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    // Had the save put a new file in the link's place, the two names would no longer share one
    // file and the case would not be tested. Deleting "Friday" would leave the link pointing at
    // nothing.
    ASSERT_TRUE(QFileInfo(s.playlistPath(QStringLiteral("friday"))).isSymLink())
        << "written through the link";
    const auto saved = s.storedPlaylist(QStringLiteral("friday"));
    ASSERT_TRUE(saved.has_value()) << "the setlist's one file must not be deleted";
    EXPECT_EQ(saved->targName, QStringLiteral("friday"));
    EXPECT_EQ(saved->targTrackFileLocPaths, tracks);
    EXPECT_EQ(s.index().playlistTypeNames.last(), QStringLiteral("friday"));
    EXPECT_EQ(s.libraryNames().last(), QStringLiteral("friday"));
}

TEST_F(PlaylistEdSave, AFailedSaveUnderTheSameNameStays)
{
    const QByteArray fridayBefore = bytes(s.playlistPath(QStringLiteral("Friday")));
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    // An edit that must survive the failed save as an unsaved change.
    ed->MoveTrackListEntDownOne(0);
    {
        // Sixteen bytes cannot hold a setlist with three paths, so the write fails partway.
        FileSizeLimit limit(16);
        ed->SaveTrackLibPlayConfAndExit();
    }
    s.settle();

    expectStillEditing(QStringLiteral("Friday"));
    // The old content is complete, so the failed write did not cut the file short.
    EXPECT_EQ(bytes(s.playlistPath(QStringLiteral("Friday"))), fridayBefore);
    // The edit still counts as unsaved, which lets the user save again or be asked before leaving.
    EXPECT_TRUE(s.editor()->hasUnsavedChanges());
}

// The library reads the index through this run's view, which makes a damaged one again from
// the setlists and tells the user; the rename reads it the same way.
TEST_F(PlaylistEdSave, AnIndexThatNoLongerParsesIsMadeAgainAndToldThenRenamedInto)
{
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    const QString indexPath = StoredDataPaths::indexFileForCreation(s.dataDir());
    // Cut off in the middle of a string, so it cannot be parsed. The editor is already open, which
    // makes the name check the first step of the rename to meet it.
    ASSERT_TRUE(files::writeWholeFile(indexPath, QByteArrayLiteral("{\"entTypes\": [\"Pla")));
    rename(*ed, QStringLiteral("Saturday"));
    EXPECT_FALSE(ed->isNameConflictPopupActive());
    EXPECT_EQ(s.notice.title(), QStringLiteral("The library was repaired"));
    // The unreadable bytes are kept next to the index before a new one takes its place.
    EXPECT_EQ(bytes(indexPath + QStringLiteral(".broken")), QByteArrayLiteral("{\"entTypes\": [\"Pla"));
    saveAndSettle(*ed);

    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(s.index().playlistTypeNames.last(), QStringLiteral("Saturday"));
    // The three tracks are back because the setlist names them, and the rebuilt index was then
    // renamed into, so Saturday stands where Friday would be.
    EXPECT_EQ(s.libraryNames(), (QStringList{"Track 01", "Track 02", "Track 03", "Saturday"}));
}

// The file read damaged after the library listed it: its bytes are kept before it goes.
struct DamagedSetlistCase
{
    const char* what;
    // "Friday" means a save under the same name with no rename step.
    const char* renameTo;
};

void PrintTo(const DamagedSetlistCase& c, std::ostream* os)
{
    *os << c.what;
}

class PlaylistEdDamagedSetlist : public PlaylistEdSave,
                                 public ::testing::WithParamInterface<DamagedSetlistCase>
{
};

TEST_P(PlaylistEdDamagedSetlist, IsKeptAsideBeforeTheSaveReplacesIt)
{
    QStringList quoted;
    for (const QString& t : tracks)
        quoted << QLatin1Char('"') + t + QLatin1Char('"');
    // Put together as text because the tags have to be of the wrong type, a number in place of a
    // list. The name and the paths stay readable.
    const QByteArray damaged =
        QStringLiteral("{\"targNameStringText\": \"Friday\", \"targTagsStringTexts\": 7, "
                       "\"targTrackFileLocPathsStringTexts\": [%1]}")
            .arg(quoted.join(QLatin1Char(',')))
            .toUtf8();
    const QString fridayPath = s.playlistPath(QStringLiteral("Friday"));
    ASSERT_TRUE(files::writeWholeFile(fridayPath, damaged));
    TrackLibraryPlaylistEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    // The damage is limited to the tags, so the editor still opens with all tracks. The save
    // therefore has good rows to write over a file it could not fully read.
    ASSERT_EQ(ed->rows()->paths(), tracks);
    const QString name = QString::fromUtf8(GetParam().renameTo);
    if (name != QStringLiteral("Friday"))
        rename(*ed, name);
    saveAndSettle(*ed);

    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    // The copy is named after the old file in both cases. With the rename, "Friday" itself goes
    // away, and this copy is what remains of its exact bytes.
    EXPECT_EQ(bytes(fridayPath + QStringLiteral(".broken")), damaged);
    const auto saved = s.storedPlaylist(name);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->targTrackFileLocPaths, tracks);
}

// The two ways in which the damaged file is lost: overwritten by a save under its name, or dropped
// after a rename.
INSTANTIATE_TEST_SUITE_P(Saves, PlaylistEdDamagedSetlist,
                         ::testing::Values(DamagedSetlistCase{"UnderItsName", "Friday"},
                                           DamagedSetlistCase{"Renamed", "Saturday"}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
