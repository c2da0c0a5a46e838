// SPDX-License-Identifier: GPL-3.0-or-later
// A setlist made in the wizard from two library tracks, picked with the quick library picker,
// reaches the library through the navigation: the library stores and lists it, by either exit.
#include "WizardServices.h"
#include "library/QtPrinters.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

// One way out of the wizard and the scene it must end in. The label names the test and is what a
// failure prints.
struct ExitCase
{
    const char* label;
    bool toEditor;
    const char* finalScene;
    friend void PrintTo(const ExitCase& c, std::ostream* os) { *os << c.label; }
};

class SetlistToLibrary : public ::testing::Test
{
protected:
    SetlistToLibrary()
    {
        opening = s.addTrack("opening.wav", "Opening Number");
        closing = s.addTrack("closing.wav", "Closing Number");
        // The older setlist gets its own file as well as its place in the index, so the library
        // starts with a setlist that can be read.
        TrackLibraryPlaylistConfig older = TrackLibraryPlaylistConfig::blank("Older Set");
        older.targTrackFileLocPaths = {opening};
        EXPECT_TRUE(files::writeWholeFile(
            StoredDataPaths::playlistFile(s.dataDir(), older.targName),
            TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(older,
                                                                                                   true)
                .toUtf8()));
        // The setlist stands between the two tracks on purpose. A new entry put right after the
        // last setlist would then differ from one put at the end of the library.
        StoredTrackLibRuntimeRep index;
        index.appendTrack(opening);
        index.appendPlaylist(older.targName);
        index.appendTrack(closing);
        s.writeIndex(index);
    }

    // The files are written in the constructor and the start happens here, so the library is
    // complete before anything reads it. Being an ordinary method, it can also use ASSERT, which a
    // constructor cannot.
    void startAtTheSetlistPath()
    {
        StoredAppSettingsRuntimeRep stored;
        stored.isNotFirstRun = true;
        stored.hasAgreedWithReqRead = true;
        stored.hasDoneUserTutContWizInitScrExplRoute = true;
        ASSERT_NO_FATAL_FAILURE(s.start(stored));
        wizard = s.wizard();
        ASSERT_NE(wizard, nullptr);
        ASSERT_NO_FATAL_FAILURE(s.settleTransit());
        wizard->TrigCreaTrackOrSetSect();
        ASSERT_NO_FATAL_FAILURE(s.settleTransit());
        wizard->TrigCreaSetSect();
        ASSERT_NO_FATAL_FAILURE(s.settleTransit());
        ASSERT_EQ(wizard->shownSect(), S::CreaSetMainInf);
    }
    // The add-tracks button, a tap on the track's row in the picker, OK.
    void pick(const QString& name)
    {
        wizard->setlist()->OpenQuickTrackLibForSetlist();
        QuickTrackLibEntryListModel& rows = *s.quickTrackLib.entries();
        // Two rows, although the index has three entries: the older setlist is not offered in the
        // picker.
        ASSERT_TRUE(s.stepUntil([&] { return rows.rowCount() == 2; }));
        // The row is searched by name, so the test does not depend on the picker's order. It stays
        // -1 when nothing matches, which the check after the loop reports with the name.
        int row = -1;
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.index(i).data(QuickTrackLibEntryListModel::NameRole).toString() == name)
                row = i;
        }
        ASSERT_GE(row, 0) << name.toStdString();
        s.quickTrackLib.ChooseEntry(row);
        s.step(2);
        s.quickTrackLib.SubmitCurrQuickTrackLibData();
        ASSERT_TRUE(s.stepUntil([&] { return !s.quickTrackLib.isCurrActive(); }));
    }

    QTemporaryDir home;
    test::WizardServices s{home.path()};
    QString opening;
    QString closing;
    ContWizardSysController* wizard = nullptr;
};

// The parameter comes in through the second base, so the plain fixture can still serve the test
// below that needs none.
class SetlistToLibraryExit : public SetlistToLibrary, public ::testing::WithParamInterface<ExitCase>
{
};

TEST_P(SetlistToLibraryExit, TheLibraryStoresTheSetlistAtTheEndWithItsTracksInOrder)
{
    ASSERT_NO_FATAL_FAILURE(startAtTheSetlistPath());
    ContWizardSetlistCrea& setlist = *wizard->setlist();
    setlist.setSetlistName("Friday Set");
    // Picked against the library's order, so the stored paths can only match if the order of
    // picking was kept.
    ASSERT_NO_FATAL_FAILURE(pick("Closing Number"));
    ASSERT_NO_FATAL_FAILURE(pick("Opening Number"));
    EXPECT_EQ(setlist.trackCountText(), "2 Tracks Chosen");
    ASSERT_TRUE(setlist.isNextAvailable());

    wizard->CheckInpDatThenContForSetlist();
    ASSERT_NO_FATAL_FAILURE(s.settleTransit());
    ASSERT_EQ(wizard->shownSect(), S::CreaSetExtInf);
    setlist.setSetlistTags("live encore");
    wizard->TrigCreaSetTransToPropEdSect();
    ASSERT_NO_FATAL_FAILURE(s.settleTransit());
    ASSERT_EQ(wizard->shownSect(), S::CreaSetTransToPropEd);

    if (GetParam().toEditor) {
        wizard->GoToEditorForSetlist();
    } else {
        wizard->GoToTrackLibraryForSubPlaylist();
    }
    EXPECT_EQ(s.settleNavigation(), QString::fromLatin1(GetParam().finalScene));

    // An entry has a slot in both lists of the index, blank in the one for the other kind. The
    // last setlist name is therefore the new one only if the setlist is the last entry of all,
    // behind the closing track.
    EXPECT_EQ(s.index().playlistTypeNames.last(), "Friday Set") << "a new entry goes to the end";
    // Two tracks, the older setlist and the new one.
    EXPECT_EQ(s.index().size(), 4);
    // Read back from the file, so this checks what was stored and not what the wizard still holds
    // in memory.
    const auto text = files::readWholeText(StoredDataPaths::playlistFile(s.dataDir(), "Friday Set"));
    ASSERT_TRUE(text.has_value());
    const auto stored = TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(*text);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->targTrackFileLocPaths, (QStringList{closing, opening}));
    EXPECT_EQ(stored->targTags, (QStringList{"live", "encore"}));
    EXPECT_FALSE(stored->shouldUseThumbBack);
    EXPECT_FALSE(stored->shouldUseThumbMain);
}

TEST_F(SetlistToLibrary, TheLibraryListsTheNewSetlistLast)
{
    ASSERT_NO_FATAL_FAILURE(startAtTheSetlistPath());
    wizard->setlist()->setSetlistName("Friday Set");
    ASSERT_NO_FATAL_FAILURE(pick("Opening Number"));
    // Called from the first setlist page, without passing the tags page: this exit takes the
    // setlist as it stands.
    wizard->GoToTrackLibraryForSubPlaylist();
    ASSERT_EQ(s.settleNavigation(), SceneNames::trackLibrary());
    TrackLibrarySysController* library = s.library();
    ASSERT_NE(library, nullptr);
    // The rows are looked at only once the library has finished loading and its thumbnail work has
    // stopped, so the reference taken below is not read while they may still change.
    ASSERT_TRUE(s.stepUntil([&] { return library->isInitialized() && !library->isThumbPipelineRunning(); }));
    const QList<TrackLibraryRow>& rows = library->rows()->rows();
    ASSERT_FALSE(rows.isEmpty());
    EXPECT_EQ(rows.last().name, "Friday Set");
    EXPECT_TRUE(rows.last().isPlaylist);
}

INSTANTIATE_TEST_SUITE_P(Exits, SetlistToLibraryExit,
                         ::testing::Values(ExitCase{"ToTheLibrary", false, "TrackLibraryScene"},
                                           ExitCase{"ToTheSetlistEditor", true,
                                                    "TrackLibraryPlaylistEdScene"}),
                         [](const auto& info) { return std::string(info.param.label); });

} // namespace
