// SPDX-License-Identifier: GPL-3.0-or-later
// Pointing the library at the place a music folder has moved to.
#include "storage/StoredTrackLibRelocation.h"
#include "LibraryFolder.h"
#include "QtPrinters.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quavolin;
using Outcome = StoredTrackLibRelocation::Outcome;

namespace {

// Moves a music folder on disk and checks that StoredTrackLibRelocation rewrites the index, the
// playlist and the track settings to the new place, or leaves them alone. The fixture builds a
// library in the old folder and then renames that folder, so a test begins with stored paths that
// lead nowhere. The tests relocate to a chosen folder and read the files back. Some then run the
// index clean-up, to show which entries survive it.
class StoredTrackLibRelocationTest : public ::testing::Test
{
protected:
    StoredTrackLibRelocationTest()
    {
        TrackPlayConfig withPaths;
        withPaths.targName = QStringLiteral("A");
        // One picture lies under the folder and the other does not, so a rewrite of these settings
        // must change the first path and keep the second.
        withPaths.targThumbMainFileLoc = folder.musicDir() + "/cover.jpg";
        withPaths.targThumbBackFileLoc = QStringLiteral("/elsewhere/back.jpg");
        a = folder.addTrack("a.mp3", withPaths);
        b = folder.addTrack("live/b.mp3");
        // Begins with the same letters as the old folder without lying inside it: a bare prefix
        // comparison would re-point it as well.
        lookalike = folder.root() + "/music2/c.mp3";
        TrackLibraryPlaylistConfig set = TrackLibraryPlaylistConfig::blank(QStringLiteral("Set"));
        // a is listed twice, so both entries have to change and the order has to stay.
        set.targTrackFileLocPaths = {a, lookalike, b, a};
        set.targThumbMainFileLoc = folder.musicDir() + "/set.jpg";
        folder.put(
            folder.playlistPath("Set"),
            TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(set, true)
                .toUtf8());
        folder.writeIndex(
            LibraryFolder::makeIndex({{"Track", a}, {"Track", lookalike}, {"Playlist", "Set"}}));
        // Written before the rename, so that both pictures move along with the folder.
        folder.put(withPaths.targThumbMainFileLoc, "JPEG placeholder");
        folder.put(set.targThumbMainFileLoc, "JPEG placeholder");
        // Comes last, as everything above is stored under the old folder. An ASSERT cannot be used
        // in a constructor, because it returns from the function.
        EXPECT_TRUE(QDir().rename(folder.musicDir(), moved));
    }

    [[nodiscard]] StoredTrackLibRelocation::Result relocateTo(const QString& to) const
    {
        return StoredTrackLibRelocation::Relocate(StoredTrackLibAccess(folder.dataDir()), folder.musicDir(),
                                                  to);
    }
    [[nodiscard]] QString inMoved(const QString& path) const
    {
        // Keeps what follows the old folder, slash included: music/live/b.mp3 becomes Moved
        // Music/live/b.mp3.
        return moved + path.mid(folder.musicDir().size());
    }

    LibraryFolder folder;
    // Must stay below folder: members are initialised in the order of declaration, and this one
    // reads the folder's root.
    const QString moved = folder.root() + "/Moved Music";
    QString a;
    QString b;
    QString lookalike;
};

TEST_F(StoredTrackLibRelocationTest, RePointsEveryPathUnderTheOldFolderAndKeepsTheOldTexts)
{
    const QByteArray indexBefore = folder.contents(folder.indexPath());
    const QByteArray setBefore = folder.contents(folder.playlistPath("Set"));
    // The settings file has moved along with its track, so it is rewritten at the new place.
    const QString configA = StoredDataPaths::trackConfigFile(inMoved(a));
    const QByteArray configBefore = folder.contents(configA);

    // The slash at the end must not show up doubled in the new paths, which are compared below
    // with paths built without it.
    const auto result = relocateTo(moved + '/');
    ASSERT_EQ(result.outcome, Outcome::Relocated) << result.error.toStdString();
    // Tracks are counted, not entries: a counts once though the playlist has it twice, b counts
    // though only the playlist names it, and the look-alike is left out.
    EXPECT_EQ(result.trackCount, 2);
    EXPECT_EQ(result.foundCount, 2);
    EXPECT_EQ(result.rewritten, (QStringList{configA, folder.playlistPath("Set"), folder.indexPath()}))
        << "b's settings name no path under the folder";

    EXPECT_EQ(folder.index(),
              LibraryFolder::makeIndex({{"Track", inMoved(a)}, {"Track", lookalike}, {"Playlist", "Set"}}));
    const auto set = TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(
        QString::fromUtf8(folder.contents(folder.playlistPath("Set"))));
    ASSERT_TRUE(set.has_value());
    EXPECT_EQ(set->targTrackFileLocPaths, (QStringList{inMoved(a), lookalike, inMoved(b), inMoved(a)}));
    EXPECT_EQ(set->targThumbMainFileLoc, moved + "/set.jpg");
    const auto config =
        TrackPlayJSONConfConverter::ReadTrackPlayConfig(QString::fromUtf8(folder.contents(configA)));
    ASSERT_TRUE(config.has_value());
    EXPECT_EQ(config->targThumbMainFileLoc, moved + "/cover.jpg");
    EXPECT_EQ(config->targThumbBackFileLoc, "/elsewhere/back.jpg");

    // Each rewritten file leaves its former text beside it, under its own name plus this suffix.
    const QString kept = StoredTrackLibRelocation::keptCopySuffix();
    EXPECT_EQ(folder.contents(folder.indexPath() + kept), indexBefore);
    EXPECT_EQ(folder.contents(folder.playlistPath("Set") + kept), setBefore);
    EXPECT_EQ(folder.contents(configA + kept), configBefore);

    // The library now finds the tracks where they are; the look-alike folder is another one.
    const auto cleaned = StoredTrackLibAccess(folder.dataDir()).CleanUpIndex();
    EXPECT_EQ(cleaned.kept, LibraryFolder::makeIndex({{"Track", inMoved(a)}, {"Playlist", "Set"}}));
    // The look-alike stands in the index and in the playlist, yet counts as one track of its
    // absent folder.
    EXPECT_EQ(cleaned.absentFolders, (QList<StoredTrackLibAbsentFolder>{{folder.root() + "/music2", 1}}));
}

TEST_F(StoredTrackLibRelocationTest, AFolderWithoutTheTracksChangesNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder.root() + "/empty"));
    // Sets the mark for the last check, which lists the files written from here on.
    folder.ageAllFiles();
    const auto result = relocateTo(folder.root() + "/empty");
    EXPECT_EQ(result.outcome, Outcome::NoTrackFound);
    EXPECT_EQ(result.trackCount, 2);
    EXPECT_EQ(result.foundCount, 0);
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
}

// What the new folder lacks of a track: either file keeps it from playing there.
class StoredTrackLibRelocationPartly : public StoredTrackLibRelocationTest,
                                       public ::testing::WithParamInterface<bool>
{
};

TEST_P(StoredTrackLibRelocationPartly, TracksNotInTheNewFolderKeepTheirOldPathsAndAreNotForgotten)
{
    const bool lacksAudio = GetParam();
    // True takes b's audio and false its settings file; in both cases a is the one track left to
    // find.
    ASSERT_TRUE(QFile::remove(lacksAudio ? inMoved(b) : StoredDataPaths::trackConfigFile(inMoved(b))));
    const auto result = relocateTo(moved);
    ASSERT_EQ(result.outcome, Outcome::Relocated);
    EXPECT_EQ(result.foundCount, 1);
    EXPECT_EQ(folder.playlistTracks("Set"), (QStringList{inMoved(a), lookalike, b, inMoved(a)}));

    // Pointed at the new folder, which is there, the pass would have forgotten it for good.
    const auto cleaned = StoredTrackLibAccess(folder.dataDir()).CleanUpIndex();
    ASSERT_TRUE(cleaned.ok);
    EXPECT_EQ(folder.playlistTracks("Set"), (QStringList{inMoved(a), lookalike, b, inMoved(a)}));
    // b is still listed under the old folder, which is away, so it is reported there instead of
    // being dropped.
    EXPECT_EQ(cleaned.absentFolders,
              (QList<StoredTrackLibAbsentFolder>{{folder.root() + "/music2", 1}, {folder.musicDir(), 1}}));
}

INSTANTIATE_TEST_SUITE_P(Cases, StoredTrackLibRelocationPartly, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "AudioMissing" : "SettingsMissing"; });

TEST_F(StoredTrackLibRelocationTest, AFolderThatIsBackOrAFolderInsideItChangesNothing)
{
    // Undoes the fixture's rename, so the stored paths lead to files again.
    ASSERT_TRUE(QDir().rename(moved, folder.musicDir()));
    folder.ageAllFiles();
    // The second target lies inside the old folder; re-pointing to it would turn music/a.mp3 into
    // music/live/a.mp3.
    for (const QString& to : {folder.musicDir(), folder.musicDir() + "/live"}) {
        const auto result = relocateTo(to);
        EXPECT_EQ(result.outcome, Outcome::NothingAway) << to.toStdString();
        EXPECT_EQ(result.rewritten, QStringList());
    }
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
}

TEST_F(StoredTrackLibRelocationTest, ATrackAddedAgainFromTheNewFolderIsNotListedTwice)
{
    // The new path of a already stands before the old one. Re-pointing the old entry makes the two
    // equal, and one of them has to go.
    folder.writeIndex(LibraryFolder::makeIndex(
        {{"Track", inMoved(a)}, {"Track", a}, {"Track", lookalike}, {"Playlist", "Set"}}));
    ASSERT_EQ(relocateTo(moved).outcome, Outcome::Relocated);
    EXPECT_EQ(folder.index(),
              LibraryFolder::makeIndex({{"Track", inMoved(a)}, {"Track", lookalike}, {"Playlist", "Set"}}));
}

TEST_F(StoredTrackLibRelocationTest, AFailedWriteChangesNothingAndATryAgainFinishes)
{
    const QByteArray indexBefore = folder.contents(folder.indexPath());
    StoredTrackLibRelocation::Result failed;
    {
        // The inner block ends the limit before the second attempt, which has to be able to write.
        const FileSizeLimit diskFull(16);
        failed = relocateTo(moved);
    }
    EXPECT_EQ(failed.outcome, Outcome::Failed);
    EXPECT_FALSE(failed.error.isEmpty());
    EXPECT_EQ(failed.rewritten, QStringList());
    // The index still names the old folder, so the second attempt finds the same paths to replace.
    EXPECT_EQ(folder.contents(folder.indexPath()), indexBefore);

    EXPECT_EQ(relocateTo(moved).outcome, Outcome::Relocated);
    EXPECT_EQ(folder.index().trackTypeFileLocs.first(), inMoved(a));
}

} // namespace
