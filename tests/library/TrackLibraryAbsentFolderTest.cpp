// SPDX-License-Identifier: GPL-3.0-or-later
// A music folder renamed between two launches, then restored, and one located where it moved:
// the library shows what is there without forgetting what is away.
#include "LibraryTestBase.h"

#include "storage/StoredDataPaths.h"

#include <QDir>

using namespace quavolin;
using test::LibraryTestBase;

namespace {

// Renames the music folder under a library of two tracks and a setlist, and checks both the list
// and the stored files. SetUp builds the library, launches once and keeps the bytes of the index
// and the setlist. launch() then stands for a restart: a new run and a new controller over the
// same folder. One test brings the folder back, where the files must be unchanged; the other
// points the app to the new place, where the index must follow.
class LibraryAbsentFolder : public LibraryTestBase
{
protected:
    void SetUp() override
    {
        a = s.addTrack(QStringLiteral("a.wav"), QStringLiteral("Alpha"));
        b = s.addTrack(QStringLiteral("b.wav"), QStringLiteral("Bravo"));
        s.writePlaylist(QStringLiteral("Friday"), {a, b});
        s.writeIndex({a, b, QStringLiteral("Playlist:Friday")});
        launch();
        ASSERT_EQ(shownNames(), (QStringList{"Alpha", "Bravo", "Friday"}));
        // Read after the first launch, so that what a launch itself may write is already part of
        // the reference.
        indexBytes = files::readWholeFile(StoredDataPaths::indexFileForCreation(s.dataDir())).value_or("");
        setlistBytes =
            files::readWholeFile(StoredDataPaths::playlistFile(s.dataDir(), "Friday")).value_or("");
    }
    // The app started again over the same files: a new run, a new library screen.
    void launch()
    {
        // The old controller goes before the run it was made from is replaced.
        controller.reset();
        run = std::make_unique<TrackLibRunView>(
            TrackLibRunView::Services{s.platform, &s.notice, &s.folderDialog});
        controller = s.makeController(run.get());
        controller->InitTrackLibrary();
        ASSERT_TRUE(s.settle(*controller));
    }
    [[nodiscard]] QString music() const { return s.dir.path() + QStringLiteral("/music"); }
    [[nodiscard]] bool filesUnchanged() const
    {
        // A file that can't be read compares unequal to the kept bytes, so a deleted one counts as
        // changed.
        return files::readWholeFile(StoredDataPaths::indexFileForCreation(s.dataDir())) == indexBytes &&
               files::readWholeFile(StoredDataPaths::playlistFile(s.dataDir(), "Friday")) == setlistBytes;
    }

    QString a, b;
    QByteArray indexBytes, setlistBytes;
    std::unique_ptr<TrackLibRunView> run;
};

TEST_F(LibraryAbsentFolder, RenamedBetweenLaunchesItsTracksAreHiddenThenBackWhenRestored)
{
    ASSERT_TRUE(QDir().rename(music(), music() + " old"));
    launch();
    EXPECT_EQ(shownNames(), QStringList{"Friday"});
    // The count covers the tracks that are present; the setlist file still names both.
    EXPECT_EQ(rowNamed("Friday").countText, "0 Tracks");
    EXPECT_TRUE(filesUnchanged());
    ASSERT_EQ(s.notice.title(), "A music folder is missing");
    EXPECT_TRUE(s.notice.text().contains(music())) << s.notice.text().toStdString();
    EXPECT_TRUE(s.notice.text().contains("2 tracks"));
    s.notice.dismiss();
    // Setlist play gets the setlist as the list shows it.
    controller->TrigContexTrackSelPopupForRow(0);
    // Row 0 is the setlist, because the two absent tracks take up no row above it.
    controller->EntryPopupPlay();
    // An empty scene name means no scene change followed: playing was refused with a notice.
    EXPECT_EQ(s.arrival().scene, QString());
    EXPECT_EQ(s.notice.title(), "The tracks of this setlist are away");
    s.notice.dismiss();
    // Its editor saves what it shows, so it gets the file with the tracks that are away.
    controller->TrigContexTrackSelPopupForRow(0);
    controller->EntryPopupEdit();
    ASSERT_EQ(s.arrival().scene, SceneNames::trackLibPlaylistEd());
    // If the editor got the shortened setlist, saving there would drop both tracks from the file
    // for good.
    EXPECT_EQ(s.scenes.screen(SceneNames::trackLibPlaylistEd())->lastEntry.playlistTypePlaylistQVTPCont,
              QString::fromUtf8(setlistBytes));
    launch();
    s.notice.dismiss();

    ASSERT_TRUE(QDir().rename(music() + " old", music()));
    // No restart here: building the list again is enough to find the restored folder.
    refresh({});
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Bravo", "Friday"})) << "back at the next list build";
    EXPECT_EQ(rowNamed("Friday").countText, "2 Tracks");
    launch();
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Bravo", "Friday"}));
    EXPECT_TRUE(filesUnchanged());
    EXPECT_FALSE(s.notice.isActive());
}

TEST_F(LibraryAbsentFolder, LocatedWhereItMovedTheListShowsItsTracksFromThere)
{
    const QString moved = s.dir.path() + QStringLiteral("/Music on the new drive");
    ASSERT_TRUE(QDir().rename(music(), moved));
    launch();
    ASSERT_EQ(shownNames(), QStringList{"Friday"});
    // The action of the missing-folder notice is what opens the folder dialog answered below.
    s.notice.runAction();
    ASSERT_TRUE(s.folderDialog.isOpen());
    s.folderDialog.answer(moved);
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_EQ(shownNames(), (QStringList{"Alpha", "Bravo", "Friday"}));
    EXPECT_EQ(rowNamed("Friday").countText, "2 Tracks");
    // The list has one entry per index row, and the setlist's row has an empty file location. Both
    // track paths now start with the new folder.
    EXPECT_EQ(s.index().trackTypeFileLocs, (QStringList{moved + "/a.wav", moved + "/b.wav", ""}));
    EXPECT_EQ(s.notice.title(), "Folder located");
}

} // namespace
