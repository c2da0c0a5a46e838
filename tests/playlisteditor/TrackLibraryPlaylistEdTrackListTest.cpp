// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's description and track rows through the real screens: tags, thumbnails chosen in
// the file chooser, rows moved, deleted and added through the quick library picker, the empty
// setlist, leaving with and without changes, and the check on return from the background.
#include "PlaylistEdServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"

#include "engine/FileHelpers.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;

namespace {

// Drives the editor's controller against setlists stored on disk and checks three things: the rows
// its model shows, the scene the app ends up in, and the file left behind. A test writes a
// setlist, launches the library and opens the editor, then edits through controller calls or
// through the library and file pickers. Leaving the editor changes the scene over several frames,
// so the stored file is read after settling. The paths in tracks keep the order in which they were
// written, and expected orders are given as indexes into that list.
class PlaylistEdTrackList : public ::testing::Test
{
protected:
    // A failed ASSERT leaves just this function, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // keep from going on with a null ed.
    void open(int trackCount, const QStringList& tags = {})
    {
        tracks = s.writeSetlist(QStringLiteral("Friday"), trackCount, tags);
        s.launchLibrary();
        ed = s.openEditor(QStringLiteral("Friday"));
        ASSERT_NE(ed, nullptr);
        // Watches the model's signals and indexes through all later edits. In Fatal mode, the
        // first breach of the item model contract ends the process.
        tester = std::make_unique<QAbstractItemModelTester>(
            ed->rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // Reads through data() and its roles, as a view does, so the position labels are tested
    // together with the names. The first of three rows comes out as "Track #1 Track 01".
    [[nodiscard]] QStringList shownRows() const
    {
        QStringList out;
        const QList<TrackLibraryPlaylistEdTrackListModel::TracLibPlayEdEntEdListRep>& rows =
            ed->rows()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            const QModelIndex at = ed->rows()->index(i);
            out << ed->rows()->data(at, TrackLibraryPlaylistEdTrackListModel::PositionTextRole).toString() +
                       " " + ed->rows()->data(at, TrackLibraryPlaylistEdTrackListModel::NameRole).toString();
        }
        return out;
    }
    // Saving leaves the editor, so a test that wants to edit again has to open it anew and take
    // the new pointer.
    void saveAndSettle()
    {
        ed->SaveTrackLibPlayConfAndExit();
        s.settle();
    }
    // Goes through the picker as a user would: open, wait for the entries to load, choose, submit,
    // wait for it to close. It does not check that a row was added, since choosing a track already
    // in the list is a case of its own.
    void pickInQuickLibrary(const QString& name)
    {
        ed->OpenQuickTrackLibForTrackList();
        ASSERT_TRUE(s.stepUntil([this] { return s.quickTrackLib.entries()->rowCount() > 0; }));
        const auto& rows = s.quickTrackLib.entries()->rows();
        int row = -1;
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].name == name)
                row = i;
        }
        ASSERT_GE(row, 0) << name.toStdString();
        s.quickTrackLib.ChooseEntry(row);
        s.step(2);
        s.quickTrackLib.SubmitCurrQuickTrackLibData();
        ASSERT_TRUE(s.stepUntil([this] { return !s.quickTrackLib.isCurrActive(); }));
    }

    LogCatcher log;
    test::PlaylistEdServices s;
    QStringList tracks;
    TrackLibraryPlaylistEdSysController* ed = nullptr;
    // Declared last and so destroyed first, while the services are still there.
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// A row moved past an end goes to the other end and the rest close up; it does not swap places
// with the row there. From 1 2 3, moving the first up gives 2 3 1, where a swap would give 3 2 1.
// The later pair of moves stays inside the list: 1 2 3 becomes 2 1 3, then 2 3 1.
TEST_F(PlaylistEdTrackList, MovesWrapAtBothEndsAndTheLabelsFollow)
{
    ASSERT_NO_FATAL_FAILURE(open(3));
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 01", "Track #2 Track 02", "Track #3 Track 03"}));
    ed->MoveTrackListEntUpOne(0);
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 02", "Track #2 Track 03", "Track #3 Track 01"}));
    ed->MoveTrackListEntDownOne(2);
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 01", "Track #2 Track 02", "Track #3 Track 03"}));
    ed->MoveTrackListEntDownOne(0);
    ed->MoveTrackListEntUpOne(2);
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 02", "Track #2 Track 03", "Track #3 Track 01"}));
    saveAndSettle();
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths,
              (QStringList{tracks[1], tracks[2], tracks[0]}));
}

TEST_F(PlaylistEdTrackList, DeletingRenumbersAndAnEmptyListOffersRemovalInstead)
{
    ASSERT_NO_FATAL_FAILURE(open(3));
    // The content is one row taller than the list: three tracks take four row heights, and after
    // one is deleted, two take three.
    EXPECT_DOUBLE_EQ(ed->trackListContentHeight(), 4 * TrackLibraryPlaylistEdSysController::kRowHeight);
    ed->RemoveTrackListEntry(1);
    // Deleting a row takes several frames. The rows and the height are read, and the next deletion
    // started, only once it has finished.
    ASSERT_TRUE(s.stepUntil([this] { return !ed->isRemovingRow(); }));
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 01", "Track #2 Track 03"}));
    EXPECT_DOUBLE_EQ(ed->trackListContentHeight(), 3 * TrackLibraryPlaylistEdSysController::kRowHeight);
    for (int i = 0; i < 2; ++i) {
        // Index 0 both times, because the remaining row moves up into the place of the deleted
        // one.
        ed->RemoveTrackListEntry(0);
        ASSERT_TRUE(s.stepUntil([this] { return !ed->isRemovingRow(); }));
    }
    // Taken after the deletions and before the save, so the comparison below shows whether saving
    // touched the file.
    const QByteArray before = files::readWholeFile(s.playlistPath(QStringLiteral("Friday"))).value_or("");

    // With no rows left, saving does not leave the editor but opens the removal popup in its
    // no-tracks form. A few steps are enough here, as no change of scene is expected.
    ed->SaveTrackLibPlayConfAndExit();
    s.step(3);
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());
    EXPECT_TRUE(ed->isRemPlaylistPopupActive());
    EXPECT_TRUE(ed->isRemPlaylistNoTracksVariant());
    EXPECT_EQ(files::readWholeFile(s.playlistPath(QStringLiteral("Friday"))).value_or(""), before)
        << "an empty list is not saved";

    // Confirming takes the setlist out of the index and returns to the library, where its three
    // tracks are still listed.
    ed->ConfRemPlaylist();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(s.libraryNames(), (QStringList{"Track 01", "Track 02", "Track 03"}));
    EXPECT_FALSE(s.index().playlistTypeNames.contains(QStringLiteral("Friday")));
    EXPECT_TRUE(files::exists(s.playlistPath(QStringLiteral("Friday")))) << "the library keeps the file";
}

TEST_F(PlaylistEdTrackList, TheRemoveButtonAsksWithTheNormalTextAndCancelKeepsEverything)
{
    ASSERT_NO_FATAL_FAILURE(open(2));
    ed->TriggerRemPlaylistPopup(false);
    EXPECT_TRUE(ed->isRemPlaylistPopupActive());
    EXPECT_FALSE(ed->isRemPlaylistNoTracksVariant());
    // Closes the popup without removing anything, so the editor stays on screen.
    ed->RemRemPlaylistPopup();
    EXPECT_FALSE(ed->isRemPlaylistPopupActive());
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());
}

// Duplicates are treated by where they come from: those already in the file are kept, while a
// track chosen in the picker is added only if the list does not hold it yet. Here Track 03 is
// added once for two picks and Track 01 not at all, which makes four rows.
TEST_F(PlaylistEdTrackList, ATrackAddedTwiceIsOneRowAndATrackTwiceInTheFileStaysTwice)
{
    // Written out instead of calling open(), because the setlist has to be replaced before the
    // library starts. All three tracks are created, so Track 03 can be picked although the setlist
    // leaves it out.
    tracks = s.writeSetlist(QStringLiteral("Friday"), 3);
    s.writePlaylist(QStringLiteral("Friday"), {tracks[0], tracks[1], tracks[0]});
    s.launchLibrary();
    ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    EXPECT_EQ(ed->rows()->paths(), (QStringList{tracks[0], tracks[1], tracks[0]}));

    ASSERT_NO_FATAL_FAILURE(pickInQuickLibrary(QStringLiteral("Track 03")));
    ASSERT_NO_FATAL_FAILURE(pickInQuickLibrary(QStringLiteral("Track 03")));
    ASSERT_NO_FATAL_FAILURE(pickInQuickLibrary(QStringLiteral("Track 01")));
    EXPECT_EQ(ed->rows()->paths(), (QStringList{tracks[0], tracks[1], tracks[0], tracks[2]}));
    EXPECT_EQ(shownRows().last(), QStringLiteral("Track #4 Track 03"));
    EXPECT_DOUBLE_EQ(ed->trackListContentHeight(), 5 * TrackLibraryPlaylistEdSysController::kRowHeight);

    // Rows are told apart by position: the second copy moves, the first stays.
    ed->MoveTrackListEntUpOne(2);
    // The move turns 0 1 0 2 into 0 0 1 2. Had the row been looked up by its path, the first copy
    // would have wrapped to the end and given 1 0 2 0.
    saveAndSettle();
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths,
              (QStringList{tracks[0], tracks[0], tracks[1], tracks[2]}));
}

TEST_F(PlaylistEdTrackList, ARowWhoseSettingsCannotBeReadSurvivesASave)
{
    tracks = s.writeSetlist(QStringLiteral("Friday"), 3);
    s.launchLibrary();
    // Damaged after the launch, so the library has already listed the track and it is the editor
    // that meets the unreadable settings.
    ASSERT_TRUE(
        files::writeWholeFile(StoredDataPaths::trackConfigFile(tracks[1]), QByteArrayLiteral("{not json")));
    ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    // With no readable settings there is no title, so the row falls back to the audio file's name.
    EXPECT_EQ(shownRows(), (QStringList{"Track #1 Track 01", "Track #2 t02.wav", "Track #3 Track 03"}));
    EXPECT_EQ(ed->rows()->rows()[1].entMark, TrackLibraryPlaylistEdTrackListModel::EntMark::ConfUnreadable);

    // Moving the damaged row makes the saved order differ from the original. The file then shows
    // that the row was written out again, and not just that an old file was left in place.
    ed->MoveTrackListEntDownOne(1);
    saveAndSettle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths,
              (QStringList{tracks[0], tracks[2], tracks[1]}));
}

struct TagsCase
{
    // Used unchanged as the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    const char* typed;
    // Empty entries count: two spaces in a row, or one at the end, each leave an empty tag in the
    // list.
    QStringList saved;
};

// Takes the parameter through WithParamInterface because the base fixture already derives from
// Test; TestWithParam would bring in a second Test base.
class PlaylistEdTags : public PlaylistEdTrackList, public ::testing::WithParamInterface<TagsCase>
{
};

// The label shows the text exactly as typed, and the split shows in the saved file. "rock  live"
// with two spaces is cut at both and gives rock, an empty tag and live. Empty input is the
// exception: it gives no tags at all, not one empty tag.
TEST_P(PlaylistEdTags, AreSplitAtEverySingleSpace)
{
    ASSERT_NO_FATAL_FAILURE(open(1, {QStringLiteral("old"), QStringLiteral("tags")}));
    ed->TriggerEditTagsPopup();
    EXPECT_EQ(ed->tagsInputText(), QStringLiteral("old tags"));
    ed->SubmitEditTagsPopup(QString::fromUtf8(GetParam().typed));
    EXPECT_EQ(ed->tagsLabel(), QString::fromUtf8(GetParam().typed));
    saveAndSettle();
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTags, GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(Tags, PlaylistEdTags,
                         ::testing::Values(TagsCase{"Two", "rock live", {"rock", "live"}},
                                           TagsCase{"None", "", {}},
                                           TagsCase{"DoubleSpace", "rock  live", {"rock", "", "live"}},
                                           TagsCase{"TrailingSpace", "rock ", {"rock", ""}}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlaylistEdTrackList, ThumbnailsComeFromTheFileChooserAndGoWithRemove)
{
    ASSERT_NO_FATAL_FAILURE(open(1));
    const QString image = s.writeImage(QStringLiteral("cover.jpg"), 8, 8, Qt::red);
    ed->OpenFileChoiForMainThumb();
    ASSERT_TRUE(s.fileChooser.isCurrActive());
    // The chooser fills its list over several steps, so the search for the image has to wait for
    // the entries.
    ASSERT_TRUE(s.stepUntil([this] { return s.fileChooser.entries()->rowCount() > 0; }));
    const auto& rows = s.fileChooser.entries()->rows();
    int row = -1;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].label == QStringLiteral("cover.jpg"))
            row = i;
    }
    ASSERT_GE(row, 0);
    s.fileChooser.ChooseEntry(row);
    s.step(2);
    s.fileChooser.SubmitCurrFileChoiPath();
    ASSERT_TRUE(s.stepUntil([this] { return !s.fileChooser.isCurrActive(); }));
    EXPECT_TRUE(ed->isMainThumbChosen());
    // Compared as QFileInfo, so two spellings of the path to the same file count as equal.
    EXPECT_TRUE(QFileInfo(ed->mainThumbFilePath()) == QFileInfo(image))
        << ed->mainThumbFilePath().toStdString();
    EXPECT_FALSE(ed->isBackThumbChosen());

    // Set directly, as the chooser has been covered by the main thumbnail. Removing the main one
    // afterwards shows that the two are stored independently.
    ed->SetTargTracLibBackThumbFilePathProp(image);
    ed->RemTargTracLibMainThumbFilePathProp();
    EXPECT_FALSE(ed->isMainThumbChosen());
    saveAndSettle();
    const auto saved = s.storedPlaylist(QStringLiteral("Friday"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_FALSE(saved->shouldUseThumbMain);
    EXPECT_EQ(saved->targThumbMainFileLoc, QStringLiteral(""));
    EXPECT_TRUE(saved->shouldUseThumbBack);
    EXPECT_EQ(saved->targThumbBackFileLoc, image);
}

TEST_F(PlaylistEdTrackList, LeavingWithoutChangesGoesAtOnce)
{
    ASSERT_NO_FATAL_FAILURE(open(2));
    // A change undone is no change.
    ed->MoveTrackListEntUpOne(0);
    // In a list of two, the first move wraps row 0 to the end and this one wraps it back to the
    // top. The order then equals the stored one, and the editor leaves without asking even though
    // edits were made.
    ed->MoveTrackListEntDownOne(1);
    ed->ExitTrackLibPlayEdWithoutSave();
    EXPECT_FALSE(ed->isLeavePopupActive());
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
}

// Covers the popup's three answers in turn: cancel stays in the editor, discard leaves the file's
// bytes as they were, and save writes the new order.
TEST_F(PlaylistEdTrackList, LeavingWithChangesAsksFirst)
{
    ASSERT_NO_FATAL_FAILURE(open(2));
    const QByteArray before = files::readWholeFile(s.playlistPath(QStringLiteral("Friday"))).value_or("");
    ed->MoveTrackListEntUpOne(0);
    ed->ExitTrackLibPlayEdWithoutSave();
    ASSERT_TRUE(ed->isLeavePopupActive());
    ed->RemLeavePopup();
    s.step(3);
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd()) << "cancel stays";

    ed->ExitTrackLibPlayEdWithoutSave();
    ed->DiscardFromLeavePopup();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(files::readWholeFile(s.playlistPath(QStringLiteral("Friday"))).value_or(""), before);

    // Discarding left the editor, so it is opened again for a new pointer. It starts from the
    // stored order, and the same single move is once more a change.
    ed = s.openEditor(QStringLiteral("Friday"));
    ASSERT_NE(ed, nullptr);
    ed->MoveTrackListEntUpOne(0);
    ed->ExitTrackLibPlayEdWithoutSave();
    ed->SaveFromLeavePopup();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths,
              (QStringList{tracks[1], tracks[0]}));
}

// The check runs on the return to the foreground. With all files in place the editor stays open,
// unsaved move included. With a track's settings file gone it closes, and takes the open library
// picker with it.
TEST_F(PlaylistEdTrackList, BackFromTheBackgroundLeavesOnlyWhenAFileIsGone)
{
    ASSERT_NO_FATAL_FAILURE(open(3));
    ed->MoveTrackListEntUpOne(0);
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    s.step(3);
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());

    ed->OpenQuickTrackLibForTrackList();
    ASSERT_TRUE(s.quickTrackLib.isCurrActive());
    // The last track is the one to go: every track is checked, not just the first.
    ASSERT_TRUE(QFile::remove(StoredDataPaths::trackConfigFile(tracks[2])));
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    s.settle();
    EXPECT_FALSE(s.quickTrackLib.isCurrActive());
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    // Not the moved order: nothing is saved on the way out (the library drops the vanished track).
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths,
              (QStringList{tracks[0], tracks[1]}));
}

TEST_F(PlaylistEdTrackList, ASetlistThatCannotBeReadLeadsBackToTheLibraryWithANotice)
{
    tracks = s.writeSetlist(QStringLiteral("Friday"), 1);
    s.launchLibrary();
    // Listed at launch, cut short since: the editor reads the file, not the library's text.
    const QByteArray cut = QByteArrayLiteral("{\"targNameStringText\": ");
    ASSERT_TRUE(files::writeWholeFile(s.playlistPath(QStringLiteral("Friday")), cut));
    TrackLibraryEntryInfo entry;
    entry.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    entry.playlistTypeName = QStringLiteral("Friday");
    // Valid text for the setlist, unlike the file. An editor that trusted the entry would open
    // normally, and the checks below would fail.
    entry.playlistTypePlaylistQVTPCont = QStringLiteral("{\"targNameStringText\": \"Friday\"}");
    // The returned controller is dropped on purpose, since this editor is expected to close again
    // by itself.
    static_cast<void>(s.openEditorFor(entry));
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_EQ(files::readWholeFile(s.playlistPath(QStringLiteral("Friday"))), cut)
        << "its file is left alone";
}

} // namespace
