// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibAccess.h"
#include "LibraryFolder.h"
#include "QtPrinters.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/StoredTrackLibObserver.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// What the readers tell the run's view.
class HeardFindings : public StoredTrackLibObserver
{
public:
    // Records only the path of the copy and ignores the remade index, so a test counts the entries
    // to learn how often a recovery was told.
    void IndexRecovered(const QString& keptAt, const StoredTrackLibRuntimeRep&) override
    {
        recoveries << keptAt;
    }
    // Each pass adds one element in call order, so the size gives the number of passes and the
    // elements give what each one reported.
    void CleanedUp(const StoredTrackLibCleanUpResult& result) override { cleanUps.append(result); }

    QStringList recoveries;
    QList<StoredTrackLibCleanUpResult> cleanUps;
};

// Each test gets its own library folder and its own observer, as gtest builds a new fixture object
// per test. Tests put files in the folder, act through access(), then check both the returned
// value and the bytes on disk, because the two may differ on purpose: a pass can keep an entry in
// the file and still leave it out of what it returns.
class StoredTrackLibAccessTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a folder
    // that could not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Builds a new reader on each call, so two calls in one test share nothing but the files and
    // the observer. A result that depends on an earlier step has therefore gone through the disk.
    // The observer is a fixture member and outlives these temporaries.
    [[nodiscard]] StoredTrackLibAccess access() { return StoredTrackLibAccess(folder.dataDir(), &heard); }

    // Each pair is a kind and its value, a path for "Track" and a name for "Playlist". The order
    // of the pairs is the order of the index, which the comparisons check too.
    static StoredTrackLibRuntimeRep rep(std::initializer_list<std::pair<QString, QString>> entries)
    {
        return LibraryFolder::makeIndex(entries);
    }

    LibraryFolder folder;
    HeardFindings heard;
};

// ---- entries ----

TEST_F(StoredTrackLibAccessTest, TrackEntryCarriesTheDescriptionAndTheWholeText)
{
    TrackPlayConfig config;
    config.targName = "Song";
    config.targBPM = "120";
    config.targKey = "A Minor";
    config.targStyle = "Rock";
    // The second tag is empty and has to come through: two tags in, two tags out.
    config.targTags = {"live", ""};
    config.shouldUseThumbMain = true;
    config.targThumbMainFileLoc = "/img/main.jpg";
    // A background path without its flag is not shown.
    config.targThumbBackFileLoc = "/img/back.jpg";
    const QString audio = folder.addTrack("song.mp3", config);

    const auto e = access().FillTrackEntry(audio);
    ASSERT_TRUE(e.has_value());
    TrackLibraryEntryInfo expected;
    expected.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    expected.trackTypeName = "Song";
    expected.trackTypeDescBPM = "120";
    expected.trackTypeDescKey = "A Minor";
    expected.trackTypeDescStyle = "Rock";
    expected.trackTypeDescTags = {"live", ""};
    // The entry carries the configuration file's text as well as the fields read from it, so the
    // expected value comes from the stored bytes and not from a text written out here.
    expected.trackTypeTrackQVTCContent =
        QString::fromUtf8(folder.contents(StoredDataPaths::trackConfigFile(audio)));
    expected.trackTypeTrackAudFileLoc = audio;
    expected.trackTypeShouldShowThumbMain = true;
    expected.trackTypeThumbMainFileLoc = "/img/main.jpg";
    EXPECT_EQ(*e, expected);
    // A null and an empty QString compare equal, so the comparison of the whole entry cannot tell
    // them apart. This check pins that the path is null when its flag is off.
    EXPECT_TRUE(e->trackTypeThumbBackFileLoc.isNull());
    EXPECT_TRUE(e->playlistTypeTrackQVTCConts.isEmpty());
}

TEST_F(StoredTrackLibAccessTest, PlaylistEntryCarriesItsTracksConfigurationsOrNullForMissingAudio)
{
    const QString a = folder.addTrack("a.mp3");
    const QString gone = folder.addTrack("gone.mp3");
    // Only the audio goes and the configuration file stays, so a null text further down shows that
    // the missing audio decides.
    ASSERT_TRUE(QFile::remove(gone));
    // The name in the file differs from the name the index uses. "Index Name" finds the file, and
    // the entry then shows "Name Inside".
    TrackLibraryPlaylistConfig playlist = TrackLibraryPlaylistConfig::blank("Name Inside");
    playlist.targTags = {"x"};
    playlist.shouldUseThumbBack = true;
    playlist.targThumbBackFileLoc = "/img/b.jpg";
    // The repeated track keeps both places, and the one without audio stays in the path list.
    playlist.targTrackFileLocPaths = {a, gone, a};
    folder.put(
        folder.playlistPath("Index Name"),
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(playlist, true)
            .toUtf8());

    const auto e = access().FillPlaylistEntry("Index Name");
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->mainTrackLibEntInfType, TrackLibEntInfType::Playlist);
    EXPECT_EQ(e->playlistTypeName, "Name Inside");
    EXPECT_EQ(e->playlistTypeDescTags, QStringList({"x"}));
    EXPECT_TRUE(e->playlistTypeShouldShowThumbBack);
    EXPECT_EQ(e->playlistTypeThumbBackFileLoc, "/img/b.jpg");
    EXPECT_FALSE(e->playlistTypeShouldShowThumbMain);
    EXPECT_EQ(e->playlistTypeAudFileLocPaths, QStringList({a, gone, a}));
    EXPECT_EQ(e->playlistTypePlaylistQVTPCont,
              QString::fromUtf8(folder.contents(folder.playlistPath("Index Name"))));
    const QString aText = QString::fromUtf8(folder.contents(StoredDataPaths::trackConfigFile(a)));
    // The texts run parallel to the paths: three paths give three texts, with a null at index 1
    // for the missing audio. Leaving that one out would shift the second text of a.mp3 to the
    // wrong place. The size is asserted first because the lines below index into the list.
    ASSERT_EQ(e->playlistTypeTrackQVTCConts.size(), 3);
    EXPECT_EQ(e->playlistTypeTrackQVTCConts[0], aText);
    EXPECT_TRUE(e->playlistTypeTrackQVTCConts[1].isNull());
    EXPECT_EQ(e->playlistTypeTrackQVTCConts[2], aText);
    // The track fields stay null in a playlist entry, so the entry type tells which group of
    // fields to read.
    EXPECT_TRUE(e->trackTypeName.isNull());
}

TEST_F(StoredTrackLibAccessTest, EntriesOfFilesThatDoNotParseAreRefusedWithAReason)
{
    const QString audio = folder.addTrack("a.mp3");
    folder.put(StoredDataPaths::trackConfigFile(audio), "not json");
    const QString unplayable = folder.addTrack("b.mp3");
    // This text parses, but it has a lyric line and no trigger times beside it. The reader refuses
    // it as a record instead of filling the gap.
    folder.put(StoredDataPaths::trackConfigFile(unplayable),
               R"({"targNameStringText": "B", "targLyricsActStrArrStringTexts": ["x"]})");
    // An array at the top level is valid JSON too, yet a playlist has to be an object.
    folder.put(folder.playlistPath("P"), "[]");
    QString error;
    EXPECT_FALSE(access().FillTrackEntry(audio, &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    // Cleared before each call, or a reason left by the call before would satisfy the next check.
    error.clear();
    EXPECT_FALSE(access().FillTrackEntry(unplayable, &error).has_value()) << "valid JSON, but no record";
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    EXPECT_FALSE(access().FillPlaylistEntry("P", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
    error.clear();
    // A playlist without a file fails the same way as one that does not parse: no entry, and a
    // reason.
    EXPECT_FALSE(access().FillPlaylistEntry("Missing", &error).has_value());
    EXPECT_FALSE(error.isEmpty());
}

// A setlist's tracks take the texts the track entries read, and files read anew where there is
// no such entry; a file that does not parse leaves its entry out, and nothing is written.
TEST_F(StoredTrackLibAccessTest, AllEntriesShareTheTracksTextsWithTheSetlists)
{
    const QString listed = folder.addTrack("listed.mp3");
    const QString unlisted = folder.addTrack("unlisted.wav");
    const QString broken = folder.addTrack("broken.ogg");
    const QString gone = folder.addTrack("gone.mp3");
    ASSERT_TRUE(QFile::remove(gone));
    folder.put(StoredDataPaths::trackConfigFile(broken), "{\"targNameStringText\": ");
    // The setlist names its tracks in another order than the index and includes two the index does
    // not list, so its texts can only be right if they are matched by path and not by position.
    folder.writePlaylist("Set", {broken, unlisted, gone, listed});
    folder.put(folder.playlistPath("Damaged"), "{");
    // The setlist stands before the tracks whose texts it uses, so the sharing must not depend on
    // the tracks coming first in the index. "Odd" is a kind that is neither track nor playlist.
    const auto index = rep(
        {{"Playlist", "Set"}, {"Track", listed}, {"Track", broken}, {"Playlist", "Damaged"}, {"Odd", "Odd"}});
    // Has to follow the last file the test writes, or the setup itself would count among the files
    // written since.
    folder.ageAllFiles();

    const auto entries = access().FillEntries(index);
    // There is one slot per index entry, filled or not, so a position in the result is also a
    // position in the index. Here slots 0 and 1 are filled, and slots 2 to 4 are empty: a broken
    // configuration, a damaged setlist and an unknown kind.
    ASSERT_EQ(entries.size(), 5);
    ASSERT_TRUE(entries[0].has_value());
    const auto text = [](const QString& audio) {
        return QString::fromUtf8(LibraryFolder::contents(StoredDataPaths::trackConfigFile(audio)));
    };
    const QStringList texts = entries[0]->playlistTypeTrackQVTCConts;
    ASSERT_EQ(texts.size(), 4);
    EXPECT_EQ(texts[0], text(broken)) << "the text as it stands, though the track is out of the list";
    EXPECT_EQ(texts[1], text(unlisted));
    EXPECT_TRUE(texts[2].isNull());
    EXPECT_EQ(texts[3], text(listed));
    ASSERT_TRUE(entries[1].has_value());
    EXPECT_EQ(entries[1]->trackTypeTrackAudFileLoc, listed);
    EXPECT_FALSE(entries[2].has_value());
    EXPECT_FALSE(entries[3].has_value());
    EXPECT_FALSE(entries[4].has_value());
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
}

TEST_F(StoredTrackLibAccessTest, TheIndexInUseIsTheFirstQvtlFileWhateverItsName)
{
    // Neither file has the main index's name. Only the first one lists a playlist, so reading back
    // "P" shows which of the two was chosen.
    folder.put(folder.dataDir() + "/Older.qvtl",
               StoredTrackLibJSONConverter::ToJSON(rep({{"Playlist", "P"}}), true));
    folder.put(folder.dataDir() + "/Zeta.qvtl", StoredTrackLibJSONConverter::ToJSON({}, true));
    const auto index = access().ReadIndex();
    ASSERT_TRUE(index.has_value());
    EXPECT_EQ(index->playlistTypeNames, QStringList({"P"}));

    // A new access object chooses the file again and has to reach the same one. Writing to the
    // main name instead would leave two indexes, with the next read still taking the old one.
    ASSERT_TRUE(access().WriteIndex({}, false));
    EXPECT_EQ(folder.contents(folder.dataDir() + "/Older.qvtl"),
              StoredTrackLibJSONConverter::ToJSON({}, true));
    EXPECT_FALSE(QFile::exists(folder.indexPath()));
}

TEST_F(StoredTrackLibAccessTest, WithoutAnIndexReadingFailsAndWritingCreatesTheMainOne)
{
    StoredFileReadReport report;
    EXPECT_FALSE(access().ReadIndex(&report).has_value());
    EXPECT_FALSE(report.error.isEmpty());
    // A missing file gives an error but does not count as damaged. That flag goes with contents
    // that were read with a loss, and here there are none.
    EXPECT_FALSE(report.damaged);
    ASSERT_TRUE(access().WriteIndex(rep({{"Playlist", "P"}}), false));
    EXPECT_EQ(folder.index(), rep({{"Playlist", "P"}}));
}

// ---- clean-up pass ----

TEST_F(StoredTrackLibAccessTest, CleanUpDropsWhatIsGoneAndKeepsTheRestInOrder)
{
    const QString a = folder.addTrack("a.mp3");
    const QString noAudio = folder.addTrack("no-audio.mp3");
    const QString noConfig = folder.addTrack("no-config.mp3");
    const QString b = folder.addTrack("b.mp3");
    // One track loses its audio and the next its configuration. A track needs both files, so
    // either loss alone drops it from the index and from the setlists.
    ASSERT_TRUE(QFile::remove(noAudio));
    ASSERT_TRUE(QFile::remove(StoredDataPaths::trackConfigFile(noConfig)));
    // Traced through the pass: the first and third paths go, which leaves b, a, b. The repeated b
    // stays, as a setlist may play a track twice.
    folder.writePlaylist("Set", {noAudio, b, noConfig, a, b});
    folder.writePlaylist("Emptied", {noAudio});
    // Eight entries become four. The two incomplete tracks, the unknown kind "Mystery" and the
    // playlist without a file go, and the others keep their order.
    folder.writeIndex(rep({{"Track", a},
                           {"Playlist", "Set"},
                           {"Track", noAudio},
                           {"Mystery", "whatever"},
                           {"Playlist", "Vanished"},
                           {"Track", noConfig},
                           {"Playlist", "Emptied"},
                           {"Track", b}}));

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    const StoredTrackLibRuntimeRep expected =
        rep({{"Track", a}, {"Playlist", "Set"}, {"Playlist", "Emptied"}, {"Track", b}});
    // Here the returned index and the stored one agree. They part only where an entry stays in the
    // file but is not shown, as with an unreadable setlist or a folder that is away.
    EXPECT_EQ(result.kept, expected);
    EXPECT_EQ(folder.index(), expected);
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({b, a, b}));
    // The clean-up pass keeps a playlist that lost all its tracks; only a track removal drops it.
    EXPECT_EQ(folder.playlistTracks("Emptied"), QStringList());
    // Dropping entries is no damage: the files read intact, so they are rewritten without a copy
    // being kept aside.
    EXPECT_FALSE(folder.dataFiles().join(' ').contains(".broken"));
}

TEST_F(StoredTrackLibAccessTest, CleanUpOverAnUnchangedLibraryWritesNothing)
{
    const QString a = folder.addTrack("a.mp3");
    const QString b = folder.addTrack("b.mp3");
    // The repeated track matters here: a pass that merged duplicates would have something to
    // write.
    folder.writePlaylist("Set", {a, b, a});
    folder.writeIndex(rep({{"Track", a}, {"Playlist", "Set"}, {"Track", b}}));
    folder.ageAllFiles();

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.kept.size(), 3);
    // The pass has to compare before it writes. Writing back equal contents would also show up in
    // this list.
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList());
}

TEST_F(StoredTrackLibAccessTest, CleanUpNeverCostsDataOfFilesThatDoNotParse)
{
    const QString a = folder.addTrack("a.mp3");
    const QString unparseable = folder.addTrack("unparseable.mp3");
    folder.put(StoredDataPaths::trackConfigFile(unparseable), "{\"targNameStringText\": ");
    // The path is complete, but the array and the object are never closed. The track is there to
    // be seen in the bytes, yet the file does not parse.
    const QByteArray brokenSet = "{\"targTrackFileLocPathsStringTexts\": [\"" + a.toUtf8() + "\"";
    folder.put(folder.playlistPath("Broken"), brokenSet);
    folder.writePlaylist("Set", {unparseable, a});
    folder.writeIndex(rep({{"Track", unparseable}, {"Playlist", "Broken"}, {"Playlist", "Set"}}));

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The stored index keeps all three entries, while the returned one has two. Writing the
    // returned index back to disk would drop the setlist "Broken" for good.
    EXPECT_EQ(folder.index(), rep({{"Track", unparseable}, {"Playlist", "Broken"}, {"Playlist", "Set"}}));
    EXPECT_EQ(result.kept, rep({{"Track", unparseable}, {"Playlist", "Set"}})) << "the setlist is not shown";
    ASSERT_EQ(result.unreadableSetlists.size(), 1);
    EXPECT_EQ(result.unreadableSetlists.first().name, "Broken");
    EXPECT_EQ(result.unreadableSetlists.first().path, folder.playlistPath("Broken"));
    // The track stays in the setlist as well, since its two files exist. Whether the configuration
    // parses plays no part in dropping it.
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({unparseable, a}));
    EXPECT_EQ(folder.contents(folder.playlistPath("Broken")), brokenSet);
    EXPECT_EQ(folder.contents(StoredDataPaths::trackConfigFile(unparseable)), "{\"targNameStringText\": ");
}

TEST_F(StoredTrackLibAccessTest, CleanUpKeepsDamagedFilesAsideBeforeRewritingThem)
{
    const QString a = folder.addTrack("a.mp3");
    // This parses, but the tags are a string instead of an array and the second path is a number.
    // The reader can go on with substitutes, so a rewrite would lose what stood there.
    const QByteArray damagedSet = R"({"targNameStringText": "Set", "targTagsStringTexts": "live",
        "targTrackFileLocPathsStringTexts": [")" +
                                  a.toUtf8() + R"(", 5]})";
    folder.put(folder.playlistPath("Set"), damagedSet);
    // There are two kinds and two paths but only one name. The missing name reads as an empty one,
    // which gives the playlist "Set" and the track a.mp3, with the read marked as damaged.
    const QByteArray damagedIndex = R"({"entTypes": ["Playlist", "Track"], "trackTypeFileLocs": ["", ")" +
                                    a.toUtf8() + R"("], "playlistTypeNames": ["Set"]})";
    folder.put(folder.indexPath(), damagedIndex);

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // No entry is lost here. The rewrite only brings the three arrays to equal length, and even
    // that is preceded by a copy of the old bytes.
    EXPECT_EQ(folder.index(), rep({{"Playlist", "Set"}, {"Track", a}}));
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), damagedIndex);
    EXPECT_EQ(folder.contents(folder.playlistPath("Set") + ".broken"), damagedSet);
    // The wrong-typed element reads as "", a track whose files do not exist.
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({a}));

    // Once rewritten, the files read intact and nothing more is kept aside.
    ASSERT_TRUE(access().CleanUpIndex().ok);
    // One copy for the index and one for the setlist, both from the first pass.
    EXPECT_EQ(folder.dataFiles().filter(".broken").size(), 2);
}

// A path written in another encoding reads with a replacement character, names no file and
// is dropped; the bytes the user had survive in the copy.
TEST_F(StoredTrackLibAccessTest, CleanUpKeepsFilesThatAreNotUtf8AsideBeforeRewritingThem)
{
    const QString a = folder.addTrack("a.mp3");
    // The byte F6 is an o with two dots in Latin-1, but it cannot stand before a "t" in UTF-8. The
    // escape ends there because "t" is no hex digit, so the name is the M, that byte and
    // "tley.mp3".
    const QByteArray latin1Path = folder.audioPath("M").toUtf8() + "\xF6tley.mp3";
    const QByteArray set = R"({"targNameStringText": "Set", "targTrackFileLocPathsStringTexts": [")" +
                           latin1Path + R"(", ")" + a.toUtf8() + R"("]})";
    folder.put(folder.playlistPath("Set"), set);
    // The three arrays are of equal length and type, so the encoding alone makes this index count
    // as damaged. Entry 0 is dropped, and entries 1 and 2 stay.
    const QByteArray index = R"({"entTypes": ["Track", "Playlist", "Track"], "trackTypeFileLocs": [")" +
                             latin1Path + R"(", "", ")" + a.toUtf8() +
                             R"("], "playlistTypeNames": ["", "Set", ""]})";
    folder.put(folder.indexPath(), index);

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(folder.index(), rep({{"Playlist", "Set"}, {"Track", a}}));
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({a}));
    // Compared as bytes on purpose. A copy made from the decoded text would hold the replacement
    // character where the F6 was.
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), index);
    EXPECT_EQ(folder.contents(folder.playlistPath("Set") + ".broken"), set);
}

// A music folder renamed between two launches, then restored: its tracks stay in the files and
// leave only what the screens see, while a file gone from a folder that is there still goes.
TEST_F(StoredTrackLibAccessTest, TracksOfAFolderThatIsAwayAreKeptAndComeBackWithIt)
{
    const QString a = folder.addTrack("a.mp3");
    const QString nested = folder.addTrack("live/b.mp3");
    // This file is never made, and its folder is the data folder, which stays in place. It is the
    // plain case of a deleted track, next to two whose whole folder goes away.
    const QString gone = folder.dataDir() + "/gone.mp3";
    folder.writePlaylist("Set", {nested, gone, a});
    folder.writeIndex(rep({{"Track", a}, {"Track", nested}, {"Track", gone}, {"Playlist", "Set"}}));
    const QString music = folder.musicDir();
    ASSERT_TRUE(QDir().rename(music, music + " (renamed)"));

    const auto away = access().CleanUpIndex();
    ASSERT_TRUE(away.ok) << away.error.toStdString();
    // The file keeps the two tracks whose folder is away and loses only gone.mp3.
    EXPECT_EQ(folder.index(), rep({{"Track", a}, {"Track", nested}, {"Playlist", "Set"}}));
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({nested, a}));
    // The screens get neither track, so only the setlist is left. This is narrower than the stored
    // index, and storing it would forget the folder's tracks.
    EXPECT_EQ(away.kept, rep({{"Playlist", "Set"}}));
    // The count is 2, for a.mp3 and live/b.mp3. That the setlist names both again does not raise
    // it, and gone.mp3 is not part of it. The sub-folder is reported under the music folder, not
    // on its own.
    EXPECT_EQ(away.absentFolders, (QList<StoredTrackLibAbsentFolder>{{music, 2}}))
        << "one folder, sub-folders too";
    ASSERT_EQ(heard.cleanUps.size(), 1);
    EXPECT_EQ(heard.cleanUps.first().absentFolders, away.absentFolders);
    // The screens get the setlist as if its tracks had been cleaned away.
    const auto entries = access().FillEntries(away.kept, away.seenPlaylistTexts);
    ASSERT_EQ(entries.size(), 1);
    ASSERT_TRUE(entries.first().has_value());
    EXPECT_EQ(entries.first()->playlistTypeAudFileLocPaths, QStringList());
    EXPECT_EQ(TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(
                  entries.first()->playlistTypePlaylistQVTPCont)
                  ->targTrackFileLocPaths,
              QStringList());
    // Gives the same narrowed index to a caller that has no clean-up result at hand.
    EXPECT_EQ(access().ReadSeenIndex(), std::optional(rep({{"Playlist", "Set"}})));

    ASSERT_TRUE(QDir().rename(music + " (renamed)", music));
    // Nothing has to be restored by hand: the stored files never lost the two tracks, so the next
    // pass finds them again. With no folder away there are no shortened setlist texts either.
    const auto back = access().CleanUpIndex();
    EXPECT_EQ(back.kept, rep({{"Track", a}, {"Track", nested}, {"Playlist", "Set"}}));
    EXPECT_TRUE(back.absentFolders.isEmpty());
    EXPECT_TRUE(back.seenPlaylistTexts.isEmpty());
    EXPECT_EQ(folder.playlistTracks("Set"), QStringList({nested, a}));
}

// ---- an index that does not parse ----

// A truncated index is made again from the setlists: the tracks they name that are still there
// (or on a folder that is away), each once, then the setlists by file name. The damaged bytes
// are kept aside and the run's view hears it once.
TEST_F(StoredTrackLibAccessTest, ATruncatedIndexIsMadeAgainFromTheSetlists)
{
    const QString a = folder.addTrack("a.mp3");
    const QString b = folder.addTrack("b.mp3");
    // The folder "drive" is never made, so this track counts as away and is kept. The missing
    // gone.mp3 would lie in the music folder, which exists, so it is dropped.
    const QString away = folder.root() + "/drive/away.mp3";
    folder.writePlaylist("Second", {b, a, folder.audioPath("gone.mp3")});
    // The setlists are gone through by name, so this one is read before "Second" although it is
    // written later. It gives a and away, and its second a adds nothing. "Second" then adds only
    // b.
    folder.writePlaylist("First", {a, away, a});
    folder.put(folder.playlistPath("Broken"), "{");
    folder.writeIndex(rep({{"Track", a}, {"Track", b}, {"Playlist", "First"}, {"Playlist", "Second"}}));
    const QByteArray whole = folder.contents(folder.indexPath());
    // Cutting the last 20 bytes takes the closing brackets with it, so the index no longer parses
    // at all.
    const QByteArray truncated = whole.left(whole.size() - 20);
    folder.put(folder.indexPath(), truncated);

    StoredFileReadReport report;
    const auto index = access().ReadIndex(&report);
    ASSERT_TRUE(index.has_value()) << report.error.toStdString();
    // The old order cannot be known from the setlists: b now follows away, and the playlists come
    // after all tracks. "Broken" is listed although it cannot be read and the old index did not
    // name it, since its file name is enough.
    const auto expected = rep({{"Track", a},
                               {"Track", away},
                               {"Track", b},
                               {"Playlist", "Broken"},
                               {"Playlist", "First"},
                               {"Playlist", "Second"}});
    EXPECT_EQ(*index, expected);
    // The report speaks of the new index, not of the one it replaced. A caller learns of the
    // recovery through the observer.
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(folder.index(), expected);
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), truncated);
    EXPECT_EQ(heard.recoveries, QStringList{folder.indexPath() + ".broken"});

    // The new index has been stored, so this pass reads it like any other. The count of copies
    // stays at one, which also shows that the unreadable setlist "Broken" gets none.
    ASSERT_TRUE(access().CleanUpIndex().ok);
    EXPECT_EQ(heard.recoveries.size(), 1) << "the new index parses";
    EXPECT_EQ(folder.dataFiles().filter(".broken").size(), 1);
}

class StoredTrackLibNoIndexText : public StoredTrackLibAccessTest,
                                  public ::testing::WithParamInterface<const char*>
{
};

// Goes in through the clean-up pass instead of a plain read, so the recovery has to happen there
// too and its result has to pass the clean-up unchanged.
TEST_P(StoredTrackLibNoIndexText, IsKeptAsideAndReplacedByOneFromTheSetlists)
{
    const QString a = folder.addTrack("a.mp3");
    folder.writePlaylist("Set", {a});
    const QByteArray bytes(GetParam());
    folder.put(folder.indexPath(), bytes);

    const auto result = access().CleanUpIndex();
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_EQ(result.kept, rep({{"Track", a}, {"Playlist", "Set"}}));
    EXPECT_EQ(folder.contents(folder.indexPath() + ".broken"), bytes);
}

// An array or a null at the top level is valid JSON but no index, and is treated like text that
// does not parse. The last text starts with bytes that UTF-8 does not allow, and the copy has to
// hold them unchanged.
INSTANTIATE_TEST_SUITE_P(Storage, StoredTrackLibNoIndexText,
                         ::testing::Values("", "[\"Track\"]", "null", "\xff\xfe{\"entTypes\""));

// Where the new index cannot be written (a full disk), the damaged one stays as it is, and the
// reads that follow, one at every list build, leave no pile of copies behind.
TEST_F(StoredTrackLibAccessTest, ADamagedIndexThatCannotBeReplacedStaysAloneWithoutCopies)
{
    const QString a = folder.addTrack("a.mp3");
    // Gives the recovery something to list, so that it gets as far as writing a new index.
    folder.writePlaylist("Set", {a});
    const QByteArray damaged = "{\"entTypes\": [";
    folder.put(folder.indexPath(), damaged);
    {
        // Room for a copy of the damaged bytes, none for a whole index.
        const FileSizeLimit diskFull(damaged.size() + 8);
        // The damaged text is 14 bytes long, so files may grow to 22 bytes, less than the three
        // array names of an index need. Each turn uses a new access object and meets the same
        // damaged file, so one leftover copy per read would show up as three.
        for (int read = 0; read < 3; ++read) {
            StoredFileReadReport report;
            EXPECT_FALSE(access().ReadIndex(&report).has_value());
            EXPECT_FALSE(report.error.isEmpty());
        }
    }
    EXPECT_EQ(folder.contents(folder.indexPath()), damaged);
    EXPECT_EQ(folder.dataFiles().filter(".broken"), QStringList());
    // The view is told only once the new index is in place, so a failed attempt stays silent here
    // and reaches the caller through the report.
    EXPECT_EQ(heard.recoveries, QStringList());
}

} // namespace
