// SPDX-License-Identifier: GPL-3.0-or-later
// What one run of the app tells the user about its library, whichever screen read it: a music
// folder that is away (with the way to show where it went), setlists that cannot be read and
// an index made again, each once per run.
#include "core/FolderChoiDialogStub.h"
#include "core/LibraryFiles.h"
#include "support/ConfigurablePlatform.h"

#include "core/NoticeController.h"
#include "core/TrackLibRunView.h"
#include "storage/StoredTrackLibRelocation.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;

namespace {

// Keeps a small music library in a temporary folder, damages it on disk (a folder renamed away, a
// setlist or index that does not parse), then runs passes over it and checks which notices come up
// and what the index holds afterwards. launch() must come before pass(), which goes through the
// view it makes. The view remembers what it has told, so a new one tells it again, while the
// notices and the dialog stub last for the whole test. A notice's action opens the dialog, the
// test answers it, and the index is read back from disk.
class TrackLibRunViewTest : public ::testing::Test
{
protected:
    // The platform must name the same data folder that `files` writes to, or the view would read
    // another library than the one a test set up.
    TrackLibRunViewTest() : files(dir.path()) { platform.dataPath = files.dataDir(); }

    // A launch of the app: a fresh view of the same files.
    void launch()
    {
        // The new view is built before the old one is destroyed, and both refer to the same
        // notices and dialog.
        run = std::make_unique<TrackLibRunView>(TrackLibRunView::Services{platform, &notice, &dialog});
    }
    // A failed ASSERT here returns from this helper only; the test is marked failed but goes on.
    void pass() { ASSERT_TRUE(run->access().CleanUpIndex().ok); }
    // The titles of the notices up and waiting, read and dismissed in turn.
    QStringList readNotices()
    {
        QStringList titles;
        // Dismissing one notice lets the next waiting one up. The loop leaves none behind, so a
        // later call returns only what was told since.
        while (notice.isActive()) {
            titles << notice.title();
            notice.dismiss();
        }
        return titles;
    }
    [[nodiscard]] QString music() const { return dir.path() + QStringLiteral("/music"); }

    // Declared first because `files` takes its path, and destroyed last. `run` stands at the end
    // so that it goes before the notices and dialog it refers to.
    QTemporaryDir dir;
    test::LibraryFiles files;
    ConfigurablePlatform platform;
    NoticeController notice;
    test::FolderChoiDialogStub dialog;
    std::unique_ptr<TrackLibRunView> run;
};

TEST_F(TrackLibRunViewTest, EachFindingIsToldOncePerRunAndAgainAtTheNextLaunch)
{
    const QString a = files.addTrack("a.wav", "A");
    const QString b = files.addTrack("b.wav", "B");
    files.writePlaylist("Set", {a, b});
    ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(files.dataDir(), "Broken"), "{"));
    files.writeIndex({a, "Playlist:Set", "Playlist:Broken"});
    // One rename takes both tracks away, while the index and the setlist go on naming the old
    // paths.
    ASSERT_TRUE(QDir().rename(music(), music() + "-away"));

    launch();
    pass();
    ASSERT_TRUE(notice.isActive());
    EXPECT_EQ(notice.title(), "A music folder is missing");
    EXPECT_TRUE(notice.text().contains(QString::fromUtf8("\u201C") + music() + QString::fromUtf8("\u201D")))
        << notice.text().toStdString();
    // a.wav is in the index and in the setlist but counts once; b.wav is only in the setlist. That
    // makes 2, not 1 or 3.
    EXPECT_TRUE(notice.text().contains("2 tracks")) << "the setlist's track counts as well";
    EXPECT_EQ(notice.actionLabel(), QString::fromUtf8("Locate folder\u2026"));
    // This second pass runs with the first notice still up, so a repeated finding would show as an
    // extra title below.
    pass();
    EXPECT_EQ(readNotices(), (QStringList{"A music folder is missing", "A setlist could not be read"}));
    pass();
    EXPECT_EQ(readNotices(), QStringList()) << "not at every list build";

    // The folder comes back, then goes again in the same run.
    ASSERT_TRUE(QDir().rename(music() + "-away", music()));
    // The view has to see the folder present once before its next absence counts as new. The
    // broken setlist never recovered, so it is not told again in this run.
    pass();
    ASSERT_TRUE(QDir().rename(music(), music() + "-away"));
    pass();
    EXPECT_EQ(readNotices(), QStringList{"A music folder is missing"});

    launch();
    pass();
    EXPECT_EQ(readNotices(), (QStringList{"A music folder is missing", "A setlist could not be read"}));
}

TEST_F(TrackLibRunViewTest, ADamagedIndexIsToldOnceWithWhereItWasKept)
{
    const QString a = files.addTrack("a.wav", "A");
    files.writePlaylist("Set", {a});
    const QString index = StoredDataPaths::indexFileForCreation(files.dataDir());
    // The text stops inside a string, so it cannot be parsed. The track and the setlist are
    // intact, and the index is made again from them.
    ASSERT_TRUE(files::writeWholeFile(index, "{\"entTypes\": [\"Tra"));
    launch();
    pass();
    ASSERT_EQ(notice.title(), "The library was repaired");
    EXPECT_TRUE(notice.text().contains(index + ".broken")) << notice.text().toStdString();
    EXPECT_TRUE(notice.text().contains("1 track and 1 setlist")) << notice.text().toStdString();
    pass();
    EXPECT_EQ(readNotices(), QStringList{"The library was repaired"});
}

class TrackLibRunViewLocate : public TrackLibRunViewTest
{
protected:
    // Every test of this fixture starts with the dialog already open from the notice's action. A
    // fatal failure here keeps the test body from running.
    void SetUp() override
    {
        a = files.addTrack("a.wav", "A");
        files.writeIndex({a});
        ASSERT_TRUE(QDir().rename(music(), moved));
        launch();
        pass();
        ASSERT_EQ(notice.title(), "A music folder is missing");
        notice.runAction();
        ASSERT_TRUE(dialog.isOpen());
    }

    const QString moved = dir.path() + QStringLiteral("/Music on USB");
    QString a;
};

TEST_F(TrackLibRunViewLocate, PointsTheLibraryAtTheFolderShownAndSaysSo)
{
    EXPECT_FALSE(notice.isActive()) << "the notice makes way for the dialog";
    ASSERT_EQ(dialog.requests.size(), 1);
    EXPECT_EQ(dialog.requests.first().initialFolder, dir.path()) << "as near the old place as there is";
    EXPECT_TRUE(dialog.requests.first().title.contains("music"));
    // The spy has to exist before the answer, which is what makes the view emit the signal.
    QSignalSpy changed(run.get(), &TrackLibRunView::libraryChanged);

    dialog.answer(moved);
    // Only the folder part of the path changes; the file name is kept.
    EXPECT_EQ(files.index().trackTypeFileLocs, QStringList{moved + "/a.wav"});
    EXPECT_EQ(changed.count(), 1);
    ASSERT_EQ(notice.title(), "Folder located");
    EXPECT_TRUE(notice.text().contains(StoredTrackLibRelocation::keptCopySuffix()))
        << notice.text().toStdString();
    notice.dismiss();
    pass();
    EXPECT_EQ(readNotices(), QStringList()) << "nothing is away any more";
}

TEST_F(TrackLibRunViewLocate, AFolderWithoutTheTracksIsRefusedAndTheUserMayTryAgain)
{
    QSignalSpy changed(run.get(), &TrackLibRunView::libraryChanged);
    // The folder exists but holds no a.wav, so the refusal comes from the missing track and not
    // from a bad path.
    ASSERT_TRUE(QDir().mkpath(dir.path() + "/empty"));
    dialog.answer(dir.path() + "/empty");
    EXPECT_EQ(notice.title(), "The tracks are not in that folder");
    EXPECT_EQ(files.index().trackTypeFileLocs, QStringList{a});
    EXPECT_EQ(changed.count(), 0);
    notice.runAction();
    EXPECT_TRUE(dialog.isOpen());
    // An empty answer is a cancelled dialog: no notice follows and the index keeps the old path.
    dialog.answer(std::nullopt);
    EXPECT_FALSE(notice.isActive()) << "a cancel says nothing";
    EXPECT_EQ(files.index().trackTypeFileLocs, QStringList{a});
}

TEST_F(TrackLibRunViewTest, TracksTheShownFolderLacksStayHiddenAndTheUserMayShowWhereTheyWent)
{
    const QString a = files.addTrack("a.wav", "A");
    const QString b = files.addTrack("b.wav", "B");
    files.writeIndex({a, b});
    const QString moved = dir.path() + QStringLiteral("/Music on USB");
    ASSERT_TRUE(QDir().rename(music(), moved));
    ASSERT_TRUE(QFile::remove(moved + "/b.wav"));
    launch();
    pass();
    notice.runAction();
    dialog.answer(moved);

    // Each track is looked for by itself: a.wav is found and gets its new path, b.wav was deleted
    // and keeps its old path and its place in the list.
    EXPECT_EQ(files.index().trackTypeFileLocs, (QStringList{moved + "/a.wav", b}));
    ASSERT_EQ(notice.title(), "Folder located");
    EXPECT_TRUE(notice.text().contains("not removed")) << notice.text().toStdString();
    EXPECT_EQ(notice.actionLabel(), QString::fromUtf8("Locate folder\u2026"));
    notice.runAction();
    EXPECT_TRUE(dialog.isOpen());
}

} // namespace
