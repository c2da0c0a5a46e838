// SPDX-License-Identifier: GPL-3.0-or-later
// What the other screens and the file chooser hand the library, and its own add popups.
#include "LibraryTestBase.h"

#include "engine/FileHelpers.h"
#include "support/AudioTestFiles.h"

#include "storage/StoredDataPaths.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include <QFileInfo>

using namespace quavolin;
using test::LibraryTestBase;

namespace {

// Drives the library through its entry points for other screens: a track or setlist from the
// wizard, a removal, and its own add popups. A test usually prepares files and an index, lets
// arriveWith() make a controller and run one initialiser, then steps the services until the list
// or the next scene is there. Results are read from the shown rows, the files on disk, the notice
// and the fake screens' call log. Adding a file to the folder does not put it in the index; tests
// that need it there call writeIndex() themselves.
TrackPlayConfig wizardConfig(const QString& name)
{
    TrackPlayConfig c;
    c.targName = name;
    c.targBPM = QStringLiteral("100");
    c.targKey = QStringLiteral("A Minor");
    c.targTags = {QStringLiteral("new")};
    return c;
}

class LibraryChanges : public LibraryTestBase
{
protected:
    // What the navigation does for a directive: a fresh library screen and its initialiser.
    void arriveWith(const std::function<void(TrackLibrarySysController&)>& init)
    {
        // Only the given initialiser runs, so a test sees what that entry point does without a
        // prior InitTrackLibrary().
        controller = s.makeController();
        init(*controller);
    }
};

TEST_F(LibraryChanges, AWizardTrackAlreadyInTheIndexIsNotStoredAndTheLibraryReloads)
{
    const QString path = s.addTrack("old.wav", "Old Name");
    s.writeIndex({path});
    // The stored bytes are kept because the wizard offers another name for the same file;
    // comparing them later shows that it was not written.
    const QByteArray before = *files::readWholeFile(StoredDataPaths::trackConfigFile(path));
    // The navigation calls the initialiser from its completion step.
    s.scenes.onCreated = [&](const QString& name, fakes::FakeScreen& screen) {
        // Only the first library screen gets the hook. The reload creates another one while the
        // controller exists, and that one keeps the fake's own initialiser, whose call is checked
        // below.
        if (name == "TrackLibraryScene" && !controller)
            screen.onInit = [&](fakes::FakeScreen&) {
                arriveWith([&](TrackLibrarySysController& c) {
                    c.InitTrackLibWithSubTrackFromContWiz(wizardConfig("New Name"), path, false);
                });
            };
    };
    s.nav.SetNextSceneChangeDirective(
        SceneChangeContNewSceneDirective::TrackLibraryAddTrackFromContWizThenEdAlt);
    s.nav.ChangeScene(SceneChangeContSceneAlias::TrackLibrary);
    // The change the initialiser asked for starts once the first is over: a fresh library.
    const auto arrival = s.arrival();
    ASSERT_TRUE(controller);
    EXPECT_EQ(arrival.scene, "TrackLibraryScene");
    // The reload has to arrive by the ordinary initialiser. Coming in with the wizard's track
    // again would ask for yet another reload.
    EXPECT_EQ(arrival.calls, QStringList{"InitTrackLibrary"});
    EXPECT_EQ(s.scenes.log.count("load TrackLibraryScene"), 3)
        << "the first screen, the wizard's arrival, the reload";
    EXPECT_EQ(*files::readWholeFile(StoredDataPaths::trackConfigFile(path)), before);
    EXPECT_EQ(s.index().trackTypeFileLocs, QStringList{path});
}

TEST_F(LibraryChanges, AWizardTrackReplacesAnOldConfigurationAndOpensTheEditorOnceNavigationIsFree)
{
    // The file has a configuration but no index row, unlike the test above. That makes it a
    // leftover to overwrite, not a track of the library.
    const QString path = s.addTrack("song.wav", "Left Over");
    arriveWith([&](TrackLibrarySysController& c) {
        // The last argument chooses the exit: false leads to the track's editor, true back to the
        // library.
        c.InitTrackLibWithSubTrackFromContWiz(wizardConfig("Fresh"), path, false);
    });
    EXPECT_FALSE(controller->isInitialized()) << "the list is not built";
    const auto stored = TrackPlayJSONConfConverter::ReadTrackPlayConfig(
        *files::readWholeText(StoredDataPaths::trackConfigFile(path)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->targName, "Fresh");
    EXPECT_EQ(s.index().trackTypeFileLocs, QStringList{path});

    // A directive still pending holds the step back.
    s.nav.SetNextSceneChangeDirective(
        SceneChangeContNewSceneDirective::TrackLibraryAddTrackFromContWizThenEdAlt);
    s.step(3);
    // Three steps pass without a scene change, because starting one now would run into the pending
    // directive.
    EXPECT_EQ(s.nav.mainState(), SceneChangeContState::Idle);
    // With the directive gone, the next step is free to open the editor.
    s.nav.SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::Nothing);
    s.step();
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, "TrackPlayConfEdScene");
    EXPECT_EQ(arrival.calls, QStringList{"InitTrackPlayConfEd Fresh"});
}

TEST_F(LibraryChanges, AWizardTrackWithTheLibraryExitReloadsTheLibrary)
{
    // Audio without any configuration, so the file checked at the end can come only from the
    // wizard's track.
    const QString path = s.musicPath("song.wav");
    s.writeAudio(path);
    arriveWith([&](TrackLibrarySysController& c) {
        c.InitTrackLibWithSubTrackFromContWiz(wizardConfig("Fresh"), path, true);
    });
    s.step();
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, "TrackLibraryScene");
    EXPECT_EQ(arrival.calls, QStringList{"InitTrackLibrary"});
    EXPECT_TRUE(files::exists(StoredDataPaths::trackConfigFile(path)));
}

// One exit from the wizard's setlist: the flag handed to the initialiser, the scene that must open
// and the call it must receive.
struct SetlistExit
{
    bool stayInLibrary;
    const char* scene;
    const char* call;
};

class WizardSetlist : public LibraryChanges, public ::testing::WithParamInterface<SetlistExit>
{
};

TEST_P(WizardSetlist, IsStoredThenTheChosenExitOpens)
{
    const QString track = s.addTrack("one.wav", "One");
    s.writeIndex({track});
    TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank("Gig");
    p.targTrackFileLocPaths = {track};
    arriveWith([&](TrackLibrarySysController& c) {
        c.InitTrackLibWithSubPlaylistFromContWiz(p, GetParam().stayInLibrary);
    });
    // The index keeps one name per row and a track's row has an empty one, so a track followed by
    // "Gig" reads {"", "Gig"}.
    EXPECT_EQ(s.index().playlistTypeNames, (QStringList{"", "Gig"}));
    EXPECT_TRUE(files::exists(StoredDataPaths::playlistFile(s.dataDir(), "Gig")));
    s.step();
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, QString::fromUtf8(GetParam().scene));
    EXPECT_EQ(arrival.calls, QStringList{QString::fromUtf8(GetParam().call)});
}

// Both exits store the setlist first. With false the editor opens on "Gig"; with true the library
// loads again.
INSTANTIATE_TEST_SUITE_P(Library, WizardSetlist,
                         ::testing::Values(SetlistExit{false, "TrackLibraryPlaylistEdScene",
                                                       "InitTrackLibraryPlaylistEd Gig"},
                                           SetlistExit{true, "TrackLibraryScene", "InitTrackLibrary"}));

TEST_F(LibraryChanges, ATrackRemovalWaitsForTheThumbnailsThenTheRowGoes)
{
    const QString keep = s.addTrack("keep.wav", "Keep");
    TrackPlayConfig withImage;
    withImage.targName = QStringLiteral("Remove Me");
    withImage.shouldUseThumbMain = true;
    // The image gives the thumbnail pipeline work to do, so there is something for the removal to
    // wait for.
    withImage.targThumbMainFileLoc = s.writeImage("cover.jpg", 40, 40, Qt::red);
    const QString remove = s.addTrack("remove.wav", withImage);
    // One setlist loses its only track and the other keeps one, which covers both outcomes of the
    // removal.
    s.writePlaylist("Only Removed", {remove});
    s.writePlaylist("Mixed", {remove, keep});
    s.writeIndex({keep, remove, "Playlist:Only Removed", "Playlist:Mixed"});

    arriveWith([&](TrackLibrarySysController& c) { c.InitTrackLibWithRemSpecTracAfter(remove); });
    EXPECT_EQ(shownNames(), (QStringList{"Keep", "Remove Me", "Only Removed", "Mixed"}))
        << "first shown as it was";
    // Steps until the removal has gone through: four rows become three.
    ASSERT_TRUE(
        s.stepUntil([&] { return !controller->rows()->rows().isEmpty() && shownNames().size() == 3; }));
    EXPECT_EQ(shownNames(), (QStringList{"Keep", "Only Removed", "Mixed"})) << "an emptied setlist stays";
    EXPECT_TRUE(files::exists(remove)) << "the files stay";
    EXPECT_TRUE(files::exists(StoredDataPaths::playlistFile(s.dataDir(), "Only Removed")));
    ASSERT_TRUE(s.settle(*controller));
    // The backdrop of the overlay must not stay up once the removal is over.
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
}

// The setlist the removal empties stays, and so does a blank one made with "New"; neither starts
// playing with nothing to play.
TEST_F(LibraryChanges, EmptySetlistsSurviveATrackRemovalAndAreNotStarted)
{
    const QString t = s.addTrack("t.wav", "T");
    s.writePlaylist("Just T", {t});
    s.writeIndex({t, "Playlist:Just T"});
    arriveWith([&](TrackLibrarySysController& c) { c.InitTrackLibWithRemSpecTracAfter(t); });
    ASSERT_TRUE(s.stepUntil([&] { return shownNames() == QStringList{"Just T"}; }));
    ASSERT_TRUE(s.settle(*controller));
    controller->AddNewPendingPlaylist();
    controller->setNewPlaylistName("Sunday");
    controller->SubmitNewPendingPlaylistPopup();
    ASSERT_TRUE(s.settle(*controller));
    ASSERT_EQ(shownNames(), (QStringList{"Just T", "Sunday"}));

    // Row 0 is the setlist emptied by the removal, row 1 the one just created; both must get the
    // same answer.
    for (int row : {0, 1}) {
        controller->TrigContexTrackSelPopupForRow(row);
        controller->EntryPopupPlay();
        EXPECT_FALSE(controller->isEntryPopupActive());
        // No scene was opened, so the play screen is not reached with an empty setlist.
        EXPECT_EQ(s.arrival().scene, QString());
        EXPECT_TRUE(s.notice.isActive());
        EXPECT_EQ(s.notice.title(), "This setlist has no tracks yet");
        s.notice.dismiss();
    }
}

TEST_F(LibraryChanges, APlaylistRemovalLikewise)
{
    const QString t = s.addTrack("t.wav", "T");
    s.writePlaylist("Old Set", {t});
    s.writeIndex({t, "Playlist:Old Set"});
    QStringList firstList;
    controller = s.makeController();
    // Settling runs past the removal, so the list as first built can be seen only from the signal.
    // It is connected before the initialiser runs, which is why arriveWith() is not used here.
    QObject::connect(controller.get(), &TrackLibrarySysController::listChanged, controller.get(), [&] {
        // Keeps the first list that has shown rows and ignores empty ones and later rebuilds.
        if (firstList.isEmpty())
            firstList = shownNames();
    });
    controller->InitTrackLibWithRemSpecPlaylistAfter("Old Set");
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_EQ(firstList, (QStringList{"T", "Old Set"})) << "first built as it was";
    EXPECT_EQ(shownNames(), QStringList{"T"});
    EXPECT_EQ(s.index().playlistTypeNames, QStringList{""});
    // The removal takes the setlist out of the index and leaves its file on disk.
    EXPECT_TRUE(files::exists(StoredDataPaths::playlistFile(s.dataDir(), "Old Set")));
}

TEST_F(LibraryChanges, NewPlaylistOkWithAnEmptyOrBadNameExplainsAndWritesNothing)
{
    open();
    controller->AddNewPendingPlaylist();
    ASSERT_TRUE(controller->isNewPlaylistPopupActive());
    // The first submit comes with no name entered. The popup has to stay open and say why, so the
    // user can correct it.
    controller->SubmitNewPendingPlaylistPopup();
    EXPECT_TRUE(controller->isNewPlaylistPopupActive());
    EXPECT_FALSE(controller->newPlaylistRefusalText().isEmpty());
    // Setlists are stored in files named after them, so a separator in the name is refused.
    controller->setNewPlaylistName("a/b");
    controller->SubmitNewPendingPlaylistPopup();
    EXPECT_TRUE(controller->isNewPlaylistPopupActive());
    EXPECT_EQ(controller->newPlaylistRefusalText(),
              TrackLibraryPlaylistNameRule::Explanation(PlaylistNameVerdict::HasPathSeparator, "a/b"));
    EXPECT_EQ(s.index().size(), 0);
}

TEST_F(LibraryChanges, NewPlaylistOkWithANameTheLibraryHasIsRefusedAsTheWizardRefusesIt)
{
    const QString track = s.addTrack("one.wav", "One");
    s.writePlaylist("Gig", {track});
    s.writeIndex({track, "Playlist:Gig"});
    open();
    controller->AddNewPendingPlaylist();
    controller->setNewPlaylistName("Gig");
    controller->SubmitNewPendingPlaylistPopup();
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_TRUE(controller->isNewPlaylistPopupActive());
    // The text is compared with the shared name rule's own explanation, so the popup can't drift
    // to a wording of its own.
    EXPECT_EQ(controller->newPlaylistRefusalText(),
              TrackLibraryPlaylistNameRule::Explanation(PlaylistNameVerdict::AlreadyTaken, "Gig"));
    EXPECT_TRUE(controller->newPlaylistRefusalText().contains("\u201CGig\u201D"));
    EXPECT_EQ(s.index().playlistTypeNames, (QStringList{"", "Gig"})) << "one row for one file";
    EXPECT_EQ(shownNames(), (QStringList{"One", "Gig"}));

    // Only the case differs from "Gig". The comparison is case-sensitive, so this makes a third
    // row instead of a refusal.
    controller->setNewPlaylistName("gig");
    controller->SubmitNewPendingPlaylistPopup();
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_FALSE(controller->isNewPlaylistPopupActive()) << "names differ in case are two setlists";
    EXPECT_EQ(shownNames(), (QStringList{"One", "Gig", "gig"}));
}

TEST_F(LibraryChanges, NewPlaylistOkStoresABlankSetlistAndKeepsTheNameForNextTime)
{
    open();
    controller->TrigAddNewTrackOrPlaylistPopup();
    EXPECT_TRUE(controller->isAddNewPopupActive());
    controller->AddNewPendingPlaylist();
    EXPECT_FALSE(controller->isAddNewPopupActive());
    controller->setNewPlaylistName("Sunday");
    controller->SubmitNewPendingPlaylistPopup();
    EXPECT_FALSE(controller->isNewPlaylistPopupActive());
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_EQ(shownNames(), QStringList{"Sunday"});
    EXPECT_EQ(rowNamed("Sunday").countText, "0 Tracks");
    controller->AddNewPendingPlaylist();
    // Opening the popup again shows the last name entered, even though it was already used for a
    // setlist.
    EXPECT_EQ(controller->newPlaylistName(), "Sunday");
}

TEST_F(LibraryChanges, AddingAnAudioFileGoesThroughTheChooserAndKeepsAnExistingConfiguration)
{
    // Configured on disk but not in the index, so the submit below has to add a row without
    // rewriting the configuration.
    const QString configured = s.addTrack("configured.wav", "Kept Name", "90");
    open();
    controller->TrigAddNewTrackOrPlaylistPopup();
    controller->AddNewPendingTrack();
    EXPECT_FALSE(controller->isAddNewPopupActive());
    EXPECT_TRUE(s.fileChooser.isCurrActive());
    // The same three kinds as the wizard asks for.
    EXPECT_EQ(s.fileChooser.currContexFileChoiContTargFileType(),
              ContexFileChoiContTargFileType::AudioWAVAndMP3AndOGG);
    EXPECT_EQ(s.fileChooser.currContexFileChoiContTargReqOrigin(), ContexFileChoiContTargReqOrigin::TrackLib);
    // The chooser is cancelled, and the calls below hand over its results directly.
    s.fileChooser.CancelFileChoi();

    const QString plain = s.musicPath("plain.wav");
    s.writeAudio(plain);
    controller->SubmitNewPendingTrackFromPath(plain, "plain.wav", false);
    controller->SubmitNewPendingTrackFromPath(configured, "configured.wav", false);
    // An empty path adds nothing: three submits give two rows.
    controller->SubmitNewPendingTrackFromPath({}, {}, false);
    ASSERT_TRUE(s.settle(*controller));
    // A track without a configuration is listed under its file name, the other under the name it
    // was configured with.
    EXPECT_EQ(shownNames(), (QStringList{"plain.wav", "Kept Name"}));
    EXPECT_EQ(rowNamed("Kept Name").tempoText, "90 BPM");
}

// ---- A file that is not audio ------------------------------------------------------------------

struct AddWay
{
    const char* name;
    // Takes the file into the library of a controller that has not been initialised yet, so each
    // way has to run its own initialiser.
    std::function<void(TrackLibrarySysController&, const QString& path)> add;
};

// Names the case in test output; without it GoogleTest would print the bytes of the struct.
void PrintTo(const AddWay& w, std::ostream* os)
{
    *os << w.name;
}

class NotAudio : public LibraryChanges, public ::testing::WithParamInterface<AddWay>
{
};

// Random bytes behind ".wav": refused with a notice naming the file, nothing written.
TEST_P(NotAudio, IsRefusedWithANoticeAndLeavesNoTrace)
{
    const QString kept = s.addTrack("kept.wav", "Kept");
    s.writeIndex({kept});
    const QString noise = s.musicPath("noise.wav");
    QByteArray bytes(4096, Qt::Uninitialized);
    // A fixed formula gives the same noise on each run. The first bytes are 13, 151 and 38: for i
    // = 1, 7932 % 251 = 151.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7919 + 13) % 251);
    test::writeBytes(noise, bytes);

    arriveWith([&](TrackLibrarySysController& c) { GetParam().add(c, noise); });
    ASSERT_TRUE(s.settle(*controller));
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_TRUE(s.notice.text().contains("\u201Cnoise.wav\u201D")) << s.notice.text().toStdString();
    // Only the track indexed beforehand is left, so the refusal came before any write to the
    // index.
    EXPECT_EQ(s.index().trackTypeFileLocs, QStringList{kept});
    EXPECT_FALSE(files::exists(StoredDataPaths::trackConfigFile(noise)));
    EXPECT_EQ(shownNames(), QStringList{"Kept"}) << "the list stays usable";

    // The same way takes real audio of each kind.
    for (const char* name : {"real.wav", "real.mp3", "real.ogg"}) {
        // Guards against a check that refuses everything: WAV, MP3 and OGG files must all get in
        // by the same way. Each pass starts a new controller over the index left by the one
        // before.
        const QString real = s.musicPath(name);
        s.writeAudio(real);
        arriveWith([&](TrackLibrarySysController& c) { GetParam().add(c, real); });
        ASSERT_TRUE(s.settle(*controller));
        EXPECT_TRUE(s.index().trackTypeFileLocs.contains(real)) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, NotAudio,
                         ::testing::Values(AddWay{"FromTheChooser",
                                                  [](TrackLibrarySysController& c, const QString& path) {
                                                      // The chooser is used from an open library, so the
                                                      // list is initialised before the file is handed in.
                                                      c.InitTrackLibrary();
                                                      c.SubmitNewPendingTrackFromPath(
                                                          path, QFileInfo(path).fileName(), false);
                                                  }},
                                           AddWay{"FromTheWizard",
                                                  [](TrackLibrarySysController& c, const QString& path) {
                                                      // Here the wizard's initialiser is the entry itself.
                                                      // True selects the exit to the library, so no editor
                                                      // is asked for.
                                                      c.InitTrackLibWithSubTrackFromContWiz(
                                                          wizardConfig("Noise"), path, true);
                                                  }}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
