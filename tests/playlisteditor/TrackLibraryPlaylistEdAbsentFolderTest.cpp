// SPDX-License-Identifier: GPL-3.0-or-later
// A setlist whose second folder was renamed before the launch: the library hides that track
// for the run, the editor still shows it (marked), and saving keeps it in the setlist, so that
// the library plays it again once the folder is back.
#include "PlaylistEdServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"

#include <QDir>
#include <QQuickItem>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>

using namespace quavolin;

namespace {

using Mark = TrackLibraryPlaylistEdTrackListModel::EntMark;

// Builds a setlist with one reachable and one hidden track and leaves it open in the editor. SetUp
// stores "Friday" as away, home, then renames the folder of away before the library starts, so the
// stored path of row 0 leads nowhere from the first read. The save tests edit through `ed`, save,
// compare the file, and then put the folder back and refresh to see what the player is handed. The
// last test moves the folder while the editor stays open. The row numbers used by the edits depend
// on the order set here.
class PlaylistEdAbsentFolder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir().mkpath(gig()));
        home = s.addTrack(QStringLiteral("home.wav"), QStringLiteral("Home"));
        away = s.addTrack(QStringLiteral("gig/away.wav"), QStringLiteral("Away"));
        extra = s.addTrack(QStringLiteral("extra.wav"), QStringLiteral("Extra"));
        // away goes first, so row 0 is the hidden track and row 1 is home. extra is in the index
        // but not in the setlist, which leaves it free for the case that adds a track.
        s.writePlaylist(QStringLiteral("Friday"), {away, home});
        s.writeIndex({home, away, extra, QStringLiteral("Playlist:Friday")});
        // The rename has to follow the writing of the files and come before the launch: the run
        // must start with the folder already gone.
        moveGig(true);
        s.launchLibrary();
        ASSERT_EQ(s.notice.title(), QStringLiteral("A music folder is missing"));
        s.notice.dismiss();
        // The index holds four entries and three are listed: Away is left out although its entry
        // was written.
        ASSERT_EQ(s.libraryNames(), (QStringList{"Home", "Extra", "Friday"}));
        ed = s.openEditor(QStringLiteral("Friday"));
        ASSERT_NE(ed, nullptr);
    }

    [[nodiscard]] QString gig() const { return s.musicPath(QStringLiteral("gig")); }
    // true turns "gig" into "gig old" and false turns it back, so calls must alternate: a second
    // move in the same direction finds no source folder and the assertion fails. The parameter
    // hides the member string of the same name.
    void moveGig(bool away)
    {
        const QString renamed = gig() + QStringLiteral(" old");
        ASSERT_TRUE(away ? QDir().rename(gig(), renamed) : QDir().rename(renamed, gig()));
    }
    // Name and mark of each row.
    [[nodiscard]] QList<std::pair<QString, Mark>> shownRows() const
    {
        QList<std::pair<QString, Mark>> out;
        for (const auto& row : ed->rows()->rows())
            out.append({row.entName, row.entMark});
        return out;
    }
    // The library plays the setlist: the tracks the player is handed.
    [[nodiscard]] QStringList played(const QString& setlist)
    {
        // Without a library or a player the result is a placeholder text instead of a null access,
        // so the caller's comparison fails with a readable list.
        TrackLibrarySysController* lib = s.library();
        if (!lib)
            return {QStringLiteral("(no library)")};
        const QList<TrackLibraryRow>& rows = lib->rows()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            // The popup is opened by row index, and EntryPopupPlay() then acts on that row. The
            // isPlaylist test keeps a track with the setlist's name from being picked.
            if (rows[i].isPlaylist && rows[i].name == setlist)
                lib->TrigContexTrackSelPopupForRow(i);
        }
        lib->EntryPopupPlay();
        s.settle();
        fakes::FakeScreen* player = s.player();
        return player ? player->lastEntry.playlistTypeAudFileLocPaths
                      : QStringList{QStringLiteral("(not played)")};
    }

    // Declared before the services, so it is constructed first and destroyed last and is in place
    // for their whole lifetime.
    LogCatcher log;
    test::PlaylistEdServices s;
    QString home, away, extra;
    // Set by SetUp and not deleted here. The tests stop using it once a save has closed the
    // editor.
    TrackLibraryPlaylistEdSysController* ed = nullptr;
};

TEST_F(PlaylistEdAbsentFolder, TheHiddenTrackIsARowNamedAfterItsFileWithItsMark)
{
    // The row reads "away.wav" and not the title "Away" the track was added with, while Home,
    // whose file is reachable, keeps its title.
    EXPECT_EQ(shownRows(),
              (QList<std::pair<QString, Mark>>{{"away.wav", Mark::FolderAbsent}, {"Home", Mark::None}}));
    const QQuickItem* row = s.shown.item("trackRow0");
    ASSERT_NE(row, nullptr);
    const auto* mark = row->findChild<QQuickItem*>(QStringLiteral("markLabelLargeWidVar"));
    ASSERT_NE(mark, nullptr);
    // isVisible() gives the effective visibility in Qt Quick, so this also needs the label's
    // parent items to be shown.
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->property("text").toString(),
              QStringLiteral("Its folder is missing; it stays in the setlist."));
    const QQuickItem* otherRow = s.shown.item("trackRow1");
    ASSERT_NE(otherRow, nullptr);
    const auto* otherMark = otherRow->findChild<QQuickItem*>(QStringLiteral("markLabelLargeWidVar"));
    ASSERT_NE(otherMark, nullptr);
    // The label exists in the unmarked row too and is merely hidden, so its presence alone says
    // nothing; the assertion before this keeps a missing label from counting as a hidden one.
    EXPECT_FALSE(otherMark->isVisible());
    EXPECT_FALSE(ed->hasUnsavedChanges()) << "the file's tracks are what was opened";
}

struct SaveCase
{
    // Also serves as the test's name suffix, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* what;
    // Receives the path of extra as an argument because the table is built without a fixture, when
    // no track path is known yet.
    std::function<void(TrackLibraryPlaylistEdSysController&, const QString& extra)> edit;
    const char* savedAs;
    // Of "away", "home" and "extra", in setlist order.
    QStringList saved;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const SaveCase& c, std::ostream* os)
{
    *os << c.what;
}

// The base is already a ::testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class PlaylistEdAbsentFolderSave : public PlaylistEdAbsentFolder,
                                   public ::testing::WithParamInterface<SaveCase>
{
protected:
    [[nodiscard]] QStringList paths(const QStringList& keys) const
    {
        QStringList out;
        // Any key other than "away" and "home" gives the path of extra. {"home", "away"} becomes
        // the two paths in that order.
        for (const QString& key : keys)
            out << (key == "away" ? away : key == "home" ? home : extra);
        return out;
    }
};

TEST_P(PlaylistEdAbsentFolderSave, KeepsTheHiddenTrackInTheFileAndTheLibraryPlaysItOnceTheFolderIsBack)
{
    const SaveCase& c = GetParam();
    const QString savedAs = QString::fromUtf8(c.savedAs);
    c.edit(*ed, extra);
    // The delete cases can leave a row removal running. The save waits for its end, so that it
    // sees the rows the edit was meant to leave.
    ASSERT_TRUE(s.stepUntil([this] { return !ed->isRemovingRow(); }));
    ed->SaveTrackLibPlayConfAndExit();
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    const auto stored = s.storedPlaylist(savedAs);
    ASSERT_TRUE(stored.has_value());
    // Compared while the folder is still renamed: the path of away has to be written although no
    // file is there.
    EXPECT_EQ(stored->targTrackFileLocPaths, paths(c.saved));

    moveGig(false);
    // The same run picks the folder up again through a refresh, with no new launch.
    s.library()->RefreshTrackLibrary({});
    s.settle();
    // Holds for HiddenTrackDeleted as well: deleting the row takes the track out of the setlist,
    // not out of the library.
    EXPECT_TRUE(s.libraryNames().contains(QStringLiteral("Away")));
    // For HiddenTrackMovedDown both the file and the player must give home, away, so the place
    // chosen for the hidden track counts too.
    EXPECT_EQ(played(savedAs), paths(c.saved));
}

// Row 0 is away and row 1 is home in each case. OtherTrackDeleted removes row 1 and so saves a
// setlist whose one remaining track is hidden; TrackAdded expects extra after both.
INSTANTIATE_TEST_SUITE_P(
    Edits, PlaylistEdAbsentFolderSave,
    ::testing::Values(
        SaveCase{"NoEdit", [](auto&, const QString&) {}, "Friday", {"away", "home"}},
        SaveCase{"TagsEdited",
                 [](TrackLibraryPlaylistEdSysController& ed, const QString&) {
                     ed.TriggerEditTagsPopup();
                     ed.SubmitEditTagsPopup(QStringLiteral("late"));
                 },
                 "Friday",
                 {"away", "home"}},
        SaveCase{"Renamed",
                 [](TrackLibraryPlaylistEdSysController& ed, const QString&) {
                     ed.TriggerEditNamePopup();
                     ed.CheckPlaylistNameCompatThenSub(QStringLiteral("Saturday"));
                 },
                 "Saturday",
                 {"away", "home"}},
        SaveCase{
            "HiddenTrackMovedDown",
            [](TrackLibraryPlaylistEdSysController& ed, const QString&) { ed.MoveTrackListEntDownOne(0); },
            "Friday",
            {"home", "away"}},
        SaveCase{"TrackAdded",
                 [](TrackLibraryPlaylistEdSysController& ed, const QString& extra) {
                     ed.SubmitNewPendTrackListEntFromTrackLib(extra);
                 },
                 "Friday",
                 {"away", "home", "extra"}},
        SaveCase{"OtherTrackDeleted",
                 [](TrackLibraryPlaylistEdSysController& ed, const QString&) { ed.RemoveTrackListEntry(1); },
                 "Friday",
                 {"away"}},
        SaveCase{"HiddenTrackDeleted",
                 [](TrackLibraryPlaylistEdSysController& ed, const QString&) { ed.RemoveTrackListEntry(0); },
                 "Friday",
                 {"home"}}),
    [](const ::testing::TestParamInfo<SaveCase>& info) { return std::string(info.param.what); });

TEST_F(PlaylistEdAbsentFolder, BackFromTheBackgroundTheRowsFollowTheFolderWithoutLeaving)
{
    // Going to the background and back is what makes the editor look at the folder again; the
    // steps give it time to update the rows.
    const auto backFromTheBackground = [this] {
        s.platform.setForeground(false);
        s.platform.setForeground(true);
        s.step(3);
    };
    backFromTheBackground();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd()) << "an absent folder is no vanished file";
    EXPECT_EQ(shownRows().first(), (std::pair<QString, Mark>{"away.wav", Mark::FolderAbsent}));

    moveGig(false);
    backFromTheBackground();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());
    // With the folder back, the row gets its title again and loses its mark, in the same open
    // editor.
    EXPECT_EQ(shownRows(), (QList<std::pair<QString, Mark>>{{"Away", Mark::None}, {"Home", Mark::None}}));

    moveGig(true);
    backFromTheBackground();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibPlaylistEd());
    EXPECT_EQ(shownRows().first(), (std::pair<QString, Mark>{"away.wav", Mark::FolderAbsent}));
    // The name and mark of row 0 have changed twice by now, but neither counts as an edit.
    EXPECT_FALSE(ed->hasUnsavedChanges());

    ed->SaveTrackLibPlayConfAndExit();
    s.settle();
    EXPECT_EQ(s.storedPlaylist(QStringLiteral("Friday"))->targTrackFileLocPaths, (QStringList{away, home}));
}

} // namespace
