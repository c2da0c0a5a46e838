// SPDX-License-Identifier: GPL-3.0-or-later
// The track path through the real start-up, navigation, file chooser and library: choosing
// the audio, the checks against the library, the existing-configuration popup, the record
// the library stores, the reloads and the return from the background.
#include "WizardServices.h"
#include "support/AudioTestFiles.h"
#include "support/LogCatcher.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "wizard/ContWizardNewTrackConfig.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <tuple>

using namespace quavolin;
using S = ContWizardUISectChoiType;

namespace {

// Where the visit to the wizard begins. It decides the section shown first and where going back
// from the choice of track or setlist leads.
enum class Entry
{
    Launch,
    LibraryAddNew
};
// Has to stand in the namespace of the enum to be found by the test library, which would otherwise
// print a bare number.
void PrintTo(Entry e, std::ostream* os)
{
    *os << (e == Entry::Launch ? "at launch" : "from the library");
}

// The services are made in open() rather than with the fixture, because the stored settings depend
// on the way in. Tests that write audio or an index therefore do so after open(), on a running
// app, and the checks have to notice those files without a restart.
class ContWizardTrack : public ::testing::Test
{
protected:
    // Opens the wizard the way the user reaches it: as the first screen of a launch, or from
    // the library's add-new control.
    void open(Entry entry = Entry::Launch)
    {
        StoredAppSettingsRuntimeRep stored;
        stored.isNotFirstRun = true;
        stored.hasAgreedWithReqRead = true;
        stored.hasDoneUserTutContWizInitScrExplRoute = true;
        // Decides where the launch ends. For LibraryAddNew it is true, so the app opens in the
        // library and the wizard is reached from there; for Launch it is false and the wizard
        // comes first.
        stored.shouldSkipContWizIntoTrackLibAtLaunch = entry == Entry::LibraryAddNew;
        // Without the sample track the index holds only what a test put there, which the checks
        // for an empty or one-track index rely on.
        stored.shouldShowSampleTrack = false;
        stored.hasDoneUserTutTrackLibraryLibExplRoute = true;
        stored.hasSeen1Point1NewFeaturesPopup = true;
        app = std::make_unique<test::WizardServices>(home.path());
        ASSERT_NO_FATAL_FAILURE(app->start(stored));
        if (entry == Entry::LibraryAddNew) {
            ASSERT_NE(app->library(), nullptr);
            app->library()->AddNewPendingTrackOrPlaylistInContWiz();
            ASSERT_EQ(app->settleNavigation(), SceneNames::contWizard());
        }
        ASSERT_NO_FATAL_FAILURE(settle());
    }
    void settle()
    {
        // Fetched anew on each call, since loading the scene again can replace the controller.
        // After a change of scene, call this before using the pointer.
        wizard = app->wizard();
        ASSERT_NE(wizard, nullptr);
        ASSERT_NO_FATAL_FAILURE(app->settleTransit());
    }
    void toFirstTrackPage()
    {
        // A launch shows the initial section first, which takes one more tap; a visit from the
        // library starts a section further on.
        if (wizard->shownSect() == S::Init) {
            wizard->TrigCreaTrackOrSetSect();
            settle();
        }
        wizard->TrigCreaTrackSect();
        settle();
        ASSERT_EQ(wizard->shownSect(), S::CreaTrackBasInf1);
    }
    // The chooser is shared, so its request is checked before a file is chosen: the kind of file,
    // what it is for and who asked. The choice goes through the wizard's own check, so afterwards
    // the file may be accepted, refused with a notice or held back by the popup.
    void browseAndChoose(const QString& fileName)
    {
        wizard->OpenFileChoiForTrackCrea();
        ASSERT_TRUE(app->fileChooser.isCurrActive());
        EXPECT_EQ(app->fileChooser.currContexFileChoiContTargFileType(),
                  ContexFileChoiContTargFileType::AudioWAVAndMP3AndOGG);
        EXPECT_EQ(app->fileChooser.currContexFileChoiContTargFileDest(),
                  ContexFileChoiContTargFileDest::ContWizardTrackCreaChoi);
        EXPECT_EQ(app->fileChooser.currContexFileChoiContTargReqOrigin(),
                  ContexFileChoiContTargReqOrigin::ContWizard);
        ASSERT_NO_FATAL_FAILURE(app->chooseInFileChooser(fileName));
    }
    // Page 1 filled in and passed.
    void toSecondTrackPage(const QString& fileName, const QString& name)
    {
        // Works only for a file with no configuration beside it and no clash with the library.
        // Otherwise a popup holds the first page and the last check here fails.
        ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
        ASSERT_NO_FATAL_FAILURE(browseAndChoose(fileName));
        wizard->SetCurrTrackNameChoiForTrackCrea(name);
        wizard->CheckInpDatThenContForTrack();
        settle();
        ASSERT_EQ(wizard->shownSect(), S::CreaTrackBasInf2);
    }
    // Raw bytes instead of the parsed record, so even a rewrite with the same meaning would show
    // as a change. A missing file reads as empty.
    [[nodiscard]] QByteArray configBytes(const QString& audioPath) const
    {
        return files::readWholeFile(StoredDataPaths::trackConfigFile(audioPath)).value_or(QByteArray());
    }

    // Declared before the services so that it outlives them: the directory is removed only after
    // they are gone.
    QTemporaryDir home;
    std::unique_ptr<test::WizardServices> app;
    ContWizardSysController* wizard = nullptr;
};

// ---- A new track, end to end ---------------------------------------------------------------

enum class Exit
{
    Library,
    Editor
};
void PrintTo(Exit e, std::ostream* os)
{
    *os << (e == Exit::Library ? "to the library" : "to the editor");
}

// Three kinds of audio and two exits are combined, so the test runs six times.
class ContWizardNewTrack : public ContWizardTrack,
                           public ::testing::WithParamInterface<std::tuple<test::AudioKind, Exit>>
{
protected:
    static QString fileName(test::AudioKind kind)
    {
        switch (kind) {
        case test::AudioKind::Wav:
            return QStringLiteral("night-drive.wav");
        case test::AudioKind::Mp3:
            return QStringLiteral("night-drive.mp3");
        case test::AudioKind::Ogg:
            return QStringLiteral("night-drive.ogg");
        }
        return {};
    }
};

TEST_P(ContWizardNewTrack, IsStoredByTheLibraryThenTheChosenExitOpens)
{
    const auto [kind, exit] = GetParam();
    open();
    const QString path = app->writeAudio(fileName(kind), kind);
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    // With neither file nor name given, next is unavailable. The file alone does not change that,
    // and the name then does.
    EXPECT_FALSE(wizard->isTrackNextAvailable());
    EXPECT_FALSE(wizard->isChosenFileTextShown());

    ASSERT_NO_FATAL_FAILURE(browseAndChoose(fileName(kind)));
    EXPECT_EQ(wizard->currFilePathChoiForTrackCrea(), path);
    EXPECT_EQ(wizard->currFileNameChoiForTrackCrea(), fileName(kind));
    EXPECT_TRUE(wizard->isChosenFileTextShown());
    EXPECT_FALSE(wizard->isTrackNextAvailable()) << "no name yet";
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Night Drive"));
    EXPECT_TRUE(wizard->isTrackNextAvailable());
    wizard->CheckInpDatThenContForTrack();
    settle();
    ASSERT_EQ(wizard->shownSect(), S::CreaTrackBasInf2);

    // The tempo is left empty, and the record is expected to say "0".
    wizard->SetCurrTrackBPMChoiForTrackCrea(QString());
    wizard->SetCurrTrackKeyChoiForTrackCrea(QStringLiteral("D Minor"));
    // Two spaces again: the split keeps the empty piece between them, so three tags are stored.
    wizard->SetCurrTrackTagsChoiForTrackCrea(QStringLiteral("live  encore"));
    wizard->TrigCreaTrackTransToPropEdSect();
    settle();
    ASSERT_EQ(wizard->shownSect(), S::CreaTrackTransToPropEd);
    if (exit == Exit::Library)
        wizard->GoToTrackLibraryForSubTrack();
    else
        wizard->GoToEditorForTrack();
    const QString landed = app->settleNavigation();

    // The exit does the storing. The index must hold this one track and nothing else, whichever
    // scene opens afterwards.
    EXPECT_EQ(app->index().trackTypeFileLocs, QStringList{path});
    // The whole record is compared, so a field not set here must still have its default value in
    // the stored file.
    TrackPlayConfig expected;
    expected.targName = QStringLiteral("Night Drive");
    expected.targBPM = QStringLiteral("0");
    expected.targKey = QStringLiteral("D Minor");
    expected.targTags = {QStringLiteral("live"), QString(), QStringLiteral("encore")};
    expected.shouldShowLyrics = true;
    EXPECT_EQ(app->storedConfig(path), expected);
    if (exit == Exit::Library) {
        EXPECT_EQ(landed, SceneNames::trackLibrary());
        ASSERT_NE(app->library(), nullptr);
        EXPECT_TRUE(app->library()->isInitialized()) << "a fresh library lists it";
        ASSERT_EQ(app->library()->rows()->rows().size(), 1);
        EXPECT_EQ(app->library()->rows()->rows().front().name, "Night Drive");
    } else {
        EXPECT_EQ(landed, SceneNames::trackPlayConfEd());
        // The editor is started once, with the record under the name typed.
        EXPECT_EQ(app->callsOf(landed), QStringList{"InitTrackPlayConfEd Night Drive"});
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ContWizardNewTrack,
                         ::testing::Combine(::testing::Values(test::AudioKind::Wav, test::AudioKind::Mp3,
                                                              test::AudioKind::Ogg),
                                            ::testing::Values(Exit::Library, Exit::Editor)),
                         [](const auto& info) {
                             const test::AudioKind kind = std::get<0>(info.param);
                             // Builds names such as "WavToLibrary" or "OggToEditor" from the two
                             // parameters.
                             return std::string(kind == test::AudioKind::Wav   ? "Wav"
                                                : kind == test::AudioKind::Mp3 ? "Mp3"
                                                                               : "Ogg") +
                                    (std::get<1>(info.param) == Exit::Library ? "ToLibrary" : "ToEditor");
                         });

// ---- The record ----------------------------------------------------------------------------

struct RecordCase
{
    const char* name;
    const char* bpm;
    const char* key;
    const char* tags;
    // What the record must say for the typed tempo. It differs from the input only when nothing
    // was typed.
    const char* storedBpm;
    QStringList storedTags;
    friend void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }
};

// Needs no app and no files: the record is made from four texts by one function, so it is called
// directly.
class ContWizardTrackRecord : public ::testing::TestWithParam<RecordCase>
{
};

TEST_P(ContWizardTrackRecord, TakesTheTypedTextsWithTheEmptyTempoAsZeroAndEveryTagKept)
{
    const RecordCase& c = GetParam();
    const TrackPlayConfig r = NewContWizardTrackConfig({QStringLiteral("Song"), QString::fromUtf8(c.bpm),
                                                        QString::fromUtf8(c.key), QString::fromUtf8(c.tags)});
    EXPECT_EQ(r.targName, "Song");
    EXPECT_EQ(r.targBPM, QString::fromUtf8(c.storedBpm));
    EXPECT_EQ(r.targKey, QString::fromUtf8(c.key));
    EXPECT_EQ(r.targTags, c.storedTags);
    // The fields nobody typed: no style, lyrics shown, chords and timeline divisions off.
    EXPECT_TRUE(r.targStyle.isEmpty());
    EXPECT_TRUE(r.shouldShowLyrics);
    EXPECT_FALSE(r.shouldShowChords);
    EXPECT_FALSE(r.shouldShowTimelineVisDivs);
    EXPECT_TRUE(r.targAudioClipFileLoc.isEmpty()) << "the path travels beside the record";
}

// Text without tags gives an empty list, not a list with one empty tag. In other cases each space
// splits: "a  b" gives "a", "" and "b", and " live " gives "", "live" and "". A tempo that is not
// a number is kept as it is, since this step does not check it.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ContWizardTrackRecord,
    ::testing::Values(RecordCase{"NothingTyped", "", "", "", "0", {}},
                      RecordCase{"AllTyped", "120", "C# Major", "rock", "120", {"rock"}},
                      RecordCase{"TwoSpacesBetweenTags", "0", "", "a  b", "0", {"a", "", "b"}},
                      RecordCase{
                          "FreeTextTempoAndOuterSpaces", "fast", "", " live ", "fast", {"", "live", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Page 1 --------------------------------------------------------------------------------

struct NextCase
{
    // One combination of the two things the first page needs. Next must be available only when
    // both are there, and the page must move on in the same case only.
    const char* label;
    const char* name;
    bool fileChosen;
    bool available;
    friend void PrintTo(const NextCase& c, std::ostream* os) { *os << c.label; }
};

class ContWizardTrackNext : public ContWizardTrack, public ::testing::WithParamInterface<NextCase>
{
};

TEST_P(ContWizardTrackNext, NeedsANameAndAnAudioFile)
{
    open();
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    const QString path = app->writeAudio("song.wav", test::AudioKind::Wav);
    // A name is set first and replaced after the file is chosen. In the FileOnly case this means
    // the name is emptied again, so next has to follow a name that goes away as well as one that
    // arrives.
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Typed first"));
    // Hands the file over the way the chooser's answer does, without opening the chooser.
    if (GetParam().fileChosen)
        wizard->CheckNewFilePathChoiForTrackCreaExists(path, "song.wav");
    wizard->SetCurrTrackNameChoiForTrackCrea(QString::fromUtf8(GetParam().name));
    EXPECT_EQ(wizard->isTrackNextAvailable(), GetParam().available);
    // Pressed whether available or not: an unavailable next must also do nothing when called.
    wizard->CheckInpDatThenContForTrack();
    settle();
    EXPECT_EQ(wizard->shownSect(), GetParam().available ? S::CreaTrackBasInf2 : S::CreaTrackBasInf1);
}

INSTANTIATE_TEST_SUITE_P(Inputs, ContWizardTrackNext,
                         ::testing::Values(NextCase{"Neither", "", false, false},
                                           NextCase{"NameOnly", "Song", false, false},
                                           NextCase{"FileOnly", "", true, false},
                                           NextCase{"Both", "Song", true, true}),
                         [](const auto& info) { return std::string(info.param.label); });

// The field's rule holds when the text is taken too, whoever hands it over.
TEST_F(ContWizardTrack, TheTempoTakesOnlyDigitsAndOneSeparatorOfTheNumberFormat)
{
    open();
    // German numbers use a comma as the decimal separator, so "120,5" is a tempo here and "120.5"
    // is not. A fixed locale keeps the outcome the same on any machine.
    wizard->bpmValidator()->setLocale(QLocale(QLocale::German, QLocale::Germany));
    QSignalSpy changes(wizard, &ContWizardSysController::trackInputChanged);
    wizard->SetCurrTrackBPMChoiForTrackCrea(QStringLiteral("120,5"));
    EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "120,5");
    // One text for each reason to refuse: letters, the separator of another number format, and
    // more than one separator.
    for (const char* refused : {"abc9999", "120.5", "1,2,3"}) {
        // Cleared for each text, so the count below belongs to this refusal alone.
        changes.clear();
        wizard->SetCurrTrackBPMChoiForTrackCrea(QString::fromLatin1(refused));
        EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "120,5") << refused;
        EXPECT_EQ(changes.count(), 1) << "the field is told to show the tempo taken before";
    }
    // Empty is accepted, since the tempo may be left out; the record later turns it into "0".
    wizard->SetCurrTrackBPMChoiForTrackCrea(QString());
    EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "");
}

TEST_F(ContWizardTrack, OkInTheChooserWithNothingChosenKeepsThePageAsItWas)
{
    open();
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    wizard->OpenFileChoiForTrackCrea();
    // Gives the chooser time to open before OK is pressed.
    app->step(2);
    app->fileChooser.SubmitCurrFileChoiPath();
    ASSERT_TRUE(app->stepUntil([&] { return !app->fileChooser.isCurrActive(); }));
    EXPECT_FALSE(wizard->isChosenFileTextShown());
    EXPECT_TRUE(wizard->currFilePathChoiForTrackCrea().isEmpty());
    EXPECT_FALSE(wizard->isExistConfPopupActive());
}

// Heard at once, not when the new track will not play: with or without a configuration
// beside it, a file that is not audio is not taken.
TEST_F(ContWizardTrack, AFileThatIsNotAudioIsRefusedWhenChosen)
{
    open();
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Song"));
    const QString noise = app->musicPath("noise.wav");
    // The name ends in .wav but the content is one byte repeated, so only a look inside the file
    // can tell that it is not audio.
    test::writeBytes(noise, QByteArray(2048, '\x5a'));
    // On the second pass a configuration lies beside the file. The refusal has to come before the
    // popup about that configuration, or the user would be asked about a file that cannot be used.
    for (const bool configured : {false, true}) {
        if (configured) {
            ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(noise), "{}"));
        }
        // Takes away the notice of the pass before, so that an active one below must come from
        // this choice.
        app->notice.dismiss();
        ASSERT_NO_FATAL_FAILURE(browseAndChoose("noise.wav"));
        EXPECT_TRUE(app->notice.isActive()) << configured;
        EXPECT_TRUE(app->notice.text().contains("\u201Cnoise.wav\u201D")) << app->notice.text().toStdString();
        EXPECT_TRUE(wizard->currFilePathChoiForTrackCrea().isEmpty());
        EXPECT_FALSE(wizard->isChosenFileTextShown());
        EXPECT_FALSE(wizard->isTrackNextAvailable());
        EXPECT_FALSE(wizard->isExistConfPopupActive());
    }
}

TEST_F(ContWizardTrack, BackOnThePageWithDetailsKeepsWhatWasEntered)
{
    open();
    ASSERT_NO_FATAL_FAILURE(app->writeAudio("song.ogg", test::AudioKind::Ogg));
    ASSERT_NO_FATAL_FAILURE(toSecondTrackPage("song.ogg", "Song"));
    wizard->SetCurrTrackBPMChoiForTrackCrea("88");
    // A step back within the track path keeps the input, unlike going back from the first page,
    // which discards it.
    wizard->BackToCreaTrackBasInf1Sect();
    settle();
    EXPECT_EQ(wizard->shownSect(), S::CreaTrackBasInf1);
    EXPECT_EQ(wizard->currTrackNameChoiForTrackCrea(), "Song");
    EXPECT_EQ(wizard->currFileNameChoiForTrackCrea(), "song.ogg");
    EXPECT_EQ(wizard->currTrackBPMChoiForTrackCrea(), "88");
    EXPECT_TRUE(wizard->isTrackNextAvailable());
}

TEST_F(ContWizardTrack, TwoSectionButtonsWithinOneTransitionMoveOnlyToTheFirstOnesSection)
{
    open();
    wizard->TrigCreaTrackOrSetSect();
    settle();
    wizard->TrigCreaTrackSect();
    // Three steps in, the transition is still running, and both taps that follow must be dropped
    // rather than queued.
    app->step(3);
    wizard->TrigCreaSetSect();
    wizard->BackFromCreaTrackOrSetSect();
    // Another fifteen steps on, a tap must still be dropped. This tests something only while the
    // transition lasts longer than these eighteen steps in all.
    app->step(15);
    wizard->TrigCreaSetSect();
    settle();
    EXPECT_EQ(wizard->shownSect(), S::CreaTrackBasInf1);
}

// ---- Checks against the library ------------------------------------------------------------

TEST_F(ContWizardTrack, AnAudioFileAlreadyInTheLibraryIsRefusedEvenUnderANewName)
{
    open();
    const QString path = app->addTrack("old.wav", "Old Song");
    StoredTrackLibRuntimeRep index;
    // Written after the start, so the clash can be found only if the check reads the index when
    // next is pressed.
    index.appendTrack(path);
    app->writeIndex(index);
    const QByteArray before = configBytes(path);
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    ASSERT_NO_FATAL_FAILURE(browseAndChoose("old.wav"));
    ASSERT_TRUE(wizard->isExistConfPopupActive()) << "its configuration lies beside it";
    // Starting fresh is allowed at this point. Only the check on next compares the file with the
    // library.
    wizard->NewFilePathChoiForTrackCreaExistsContNew();
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("A Brand New Name"));

    wizard->CheckInpDatThenContForTrack();
    EXPECT_TRUE(wizard->isNameConflictPopupActive());
    EXPECT_TRUE(wizard->nameConflictText().contains("old.wav")) << wizard->nameConflictText().toStdString();
    // Run on after the popup has appeared, to show that no change of section was started behind
    // it.
    settle();
    EXPECT_EQ(wizard->shownSect(), S::CreaTrackBasInf1);
    wizard->RemNameConflictPopup();
    EXPECT_FALSE(wizard->isNameConflictPopupActive());
    EXPECT_EQ(wizard->currTrackNameChoiForTrackCrea(), "A Brand New Name") << "nothing else changes";
    // No navigation was under way, so the scene is still the wizard.
    EXPECT_EQ(app->settleNavigation(), SceneNames::contWizard());
    EXPECT_EQ(configBytes(path), before);
    EXPECT_EQ(app->index(), index);
}

TEST_F(ContWizardTrack, APathThatDiffersOnlyInLetterCaseIsAnotherTrack)
{
    open();
    StoredTrackLibRuntimeRep index;
    index.appendTrack(app->addTrack("old.wav", "Old Song"));
    app->writeIndex(index);
    // Needs a file system that keeps old.wav and OLD.wav apart. Here the second file has no
    // configuration beside it, so no popup stops the way to the second page.
    app->writeAudio("OLD.wav", test::AudioKind::Wav);
    ASSERT_NO_FATAL_FAILURE(toSecondTrackPage("OLD.wav", "Loud Version"));
    EXPECT_FALSE(wizard->isNameConflictPopupActive());
}

// Start-up always makes the index; without one, nothing can clash with the library.
TEST_F(ContWizardTrack, WithoutAnIndexNothingClashes)
{
    open();
    ASSERT_TRUE(QFile::remove(StoredDataPaths::indexFileForCreation(app->dataDir())));
    app->writeAudio("song.wav", test::AudioKind::Wav);
    // Created after the start, so the messages looked at below come from the check and not from
    // start-up. A missing index lets the track through but leaves a note in the log.
    LogCatcher log;
    ASSERT_NO_FATAL_FAILURE(toSecondTrackPage("song.wav", "Song"));
    EXPECT_FALSE(wizard->isNameConflictPopupActive());
    EXPECT_FALSE(log.messages().filter("quavolin.wizard").filter("index").isEmpty());
}

// An index that does not parse is made again from the setlists before the check, so a track
// they name still clashes, and the user hears where the damaged file was kept.
TEST_F(ContWizardTrack, AnIndexThatDoesNotParseIsMadeAgainBeforeTheCheck)
{
    open();
    const QString path = app->addTrack("old.wav", "Old Song");
    TrackLibraryPlaylistConfig set = TrackLibraryPlaylistConfig::blank(QStringLiteral("Set"));
    set.targTrackFileLocPaths = {path};
    // The setlist's own file is what the index can be rebuilt from, and it names the track.
    ASSERT_TRUE(files::writeWholeFile(
        StoredDataPaths::playlistFile(app->dataDir(), QStringLiteral("Set")),
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(set, true)
            .toUtf8()));
    const QString indexPath = StoredDataPaths::indexFileForCreation(app->dataDir());
    ASSERT_TRUE(files::writeWholeFile(indexPath, "{ not json"));

    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    ASSERT_NO_FATAL_FAILURE(browseAndChoose("old.wav"));
    // The old track has a configuration beside it, so the popup has to be answered before the file
    // counts as chosen.
    wizard->NewFilePathChoiForTrackCreaExistsContNew();
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Again"));
    wizard->CheckInpDatThenContForTrack();
    EXPECT_TRUE(wizard->isNameConflictPopupActive());
    // The rebuilt index has two entries, the track and then the setlist. The setlist leaves a
    // blank in the list of track paths, hence the empty second string.
    EXPECT_EQ(app->index().trackTypeFileLocs, (QStringList{path, ""}));
    // The damaged content is kept byte for byte beside the index before the new one takes its
    // place.
    EXPECT_EQ(files::readWholeFile(indexPath + ".broken"), "{ not json");
    EXPECT_EQ(app->notice.title(), "The library was repaired");
    EXPECT_TRUE(app->notice.text().contains(indexPath + ".broken")) << app->notice.text().toStdString();
}

// ---- An audio file with a configuration beside it -----------------------------------------

TEST_F(ContWizardTrack, StartingFreshAcceptsTheFileAndTheLibraryLaterReplacesTheOldConfiguration)
{
    open();
    const QString path = app->addTrack("old.wav", "Old Song");
    const QByteArray before = configBytes(path);
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    ASSERT_NO_FATAL_FAILURE(browseAndChoose("old.wav"));
    ASSERT_TRUE(wizard->isExistConfPopupActive());
    EXPECT_EQ(wizard->existConfFileName(), "old.wav");
    EXPECT_FALSE(wizard->isChosenFileTextShown()) << "not accepted while the user decides";
    // While the popup is open the path waits in a pending slot. Either it moves to the accepted
    // path or it is dropped, and the pending slots are empty after the answer.
    EXPECT_EQ(wizard->pendNewFilePathChoiForTrackCreaExistCheckInp1(), path);

    wizard->NewFilePathChoiForTrackCreaExistsContNew();
    EXPECT_FALSE(wizard->isExistConfPopupActive());
    EXPECT_TRUE(wizard->pendNewFilePathChoiForTrackCreaExistCheckInp1().isEmpty());
    EXPECT_TRUE(wizard->pendNewFilePathChoiForTrackCreaExistCheckInp2().isEmpty());
    EXPECT_EQ(wizard->currFilePathChoiForTrackCrea(), path);
    EXPECT_TRUE(wizard->isChosenFileTextShown());
    EXPECT_EQ(configBytes(path), before) << "the wizard never writes";

    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("New Song"));
    wizard->CheckInpDatThenContForTrack();
    settle();
    wizard->TrigCreaTrackTransToPropEdSect();
    settle();
    // Only this exit writes: the record goes to the library, which stores it over the old one.
    wizard->GoToTrackLibraryForSubTrack();
    EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibrary());
    const auto stored = app->storedConfig(path);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->targName, "New Song");
    // Lyrics left from before would mean the new record was merged into the old one. It has to
    // replace it whole.
    EXPECT_TRUE(stored->targLyricsActStrArr.isEmpty());
}

TEST_F(ContWizardTrack, AddingTheOldOneHandsItsConfigurationToTheLibraryAtOnce)
{
    open();
    const QString path = app->addTrack("old.mp3", "Old Song");
    // Copied before the wizard runs, so it can be compared with what is stored at the end.
    const TrackPlayConfig old = *app->storedConfig(path);
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    // The typed name must not find its way into the old record, which the comparison of the whole
    // record below would show.
    wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Typed but dropped"));
    ASSERT_NO_FATAL_FAILURE(browseAndChoose("old.mp3"));
    // Skips the second page and the choice of exit: the old record already has the details, so the
    // library opens straight away.
    wizard->NewFilePathChoiForTrackCreaExistsAddOld();
    EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibrary());
    EXPECT_EQ(app->index().trackTypeFileLocs, QStringList{path});
    EXPECT_EQ(app->storedConfig(path), old) << "lyrics and all";
    ASSERT_NE(app->library(), nullptr);
    EXPECT_TRUE(app->library()->isInitialized());
}

TEST_F(ContWizardTrack, AnUnreadableOldConfigurationIsExplainedAndLeftAlone)
{
    open();
    const QString path = app->writeAudio("broken.wav", test::AudioKind::Wav);
    // Cut off after a key, so the file exists, which is enough to bring up the popup, but it
    // cannot be parsed when the old track is to be added.
    ASSERT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), "{ \"targNameStringText\": "));
    const QByteArray before = configBytes(path);
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    ASSERT_NO_FATAL_FAILURE(browseAndChoose("broken.wav"));
    ASSERT_TRUE(wizard->isExistConfPopupActive());

    wizard->NewFilePathChoiForTrackCreaExistsAddOld();
    EXPECT_TRUE(app->notice.isActive());
    EXPECT_TRUE(app->notice.text().contains("broken.wav")) << app->notice.text().toStdString();
    EXPECT_TRUE(wizard->isExistConfPopupActive()) << "starting fresh is still one tap away";
    // The failed attempt starts no change of scene, and the file and the index stay as they were.
    EXPECT_EQ(app->settleNavigation(), SceneNames::contWizard());
    EXPECT_EQ(wizard->shownSect(), S::CreaTrackBasInf1);
    EXPECT_EQ(configBytes(path), before);
    EXPECT_TRUE(app->index().trackTypeFileLocs.isEmpty());

    // The popup is still working after the failure: the same pending file can be accepted as a new
    // track.
    wizard->NewFilePathChoiForTrackCreaExistsContNew();
    EXPECT_EQ(wizard->currFilePathChoiForTrackCrea(), path);
}

// ---- Leaving and coming back ---------------------------------------------------------------

enum class FirstPage
{
    Track,
    Setlist
};
void PrintTo(FirstPage p, std::ostream* os)
{
    *os << (p == FirstPage::Track ? "track page" : "setlist page");
}

class ContWizardFirstPageBack : public ContWizardTrack,
                                public ::testing::WithParamInterface<std::tuple<Entry, FirstPage>>
{
};

TEST_P(ContWizardFirstPageBack, DiscardsTheInputAndReopensWhereThisVisitStarted)
{
    const auto [entry, page] = GetParam();
    open(entry);
    // A launch begins at the initial section, a visit from the library at the choice between track
    // and setlist.
    EXPECT_EQ(wizard->shownSect(), entry == Entry::Launch ? S::Init : S::CreaTrackOrSet);
    if (page == FirstPage::Track) {
        ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
        app->writeAudio("song.wav", test::AudioKind::Wav);
        ASSERT_NO_FATAL_FAILURE(browseAndChoose("song.wav"));
        wizard->SetCurrTrackNameChoiForTrackCrea(QStringLiteral("Song"));
    } else {
        if (wizard->shownSect() == S::Init) {
            wizard->TrigCreaTrackOrSetSect();
            settle();
        }
        wizard->TrigCreaSetSect();
        settle();
        ASSERT_EQ(wizard->shownSect(), S::CreaSetMainInf);
        wizard->setlist()->setSetlistName(QStringLiteral("Gig"));
    }

    // Discards by loading the scene again instead of emptying field by field, so the track input
    // and the setlist are both gone afterwards.
    wizard->BackFromFirstCreaPage();
    EXPECT_EQ(app->settleNavigation(), SceneNames::contWizard());
    // The log also holds the load that opened the wizard in the first place, so two entries mean
    // exactly one reload.
    EXPECT_EQ(app->scenes.log.count("load ContWizardScene"), 2) << "one reload";
    // Also fetches the controller of the reloaded scene; the pointer from before must not be used
    // for the checks below.
    ASSERT_NO_FATAL_FAILURE(settle());
    // The way in has to survive the reload, or a visit from the library would reopen at the
    // initial section and lose its way back.
    EXPECT_EQ(wizard->shownSect(), entry == Entry::Launch ? S::Init : S::CreaTrackOrSet);
    EXPECT_TRUE(wizard->currTrackNameChoiForTrackCrea().isEmpty());
    EXPECT_TRUE(wizard->currFilePathChoiForTrackCrea().isEmpty());
    EXPECT_TRUE(wizard->setlist()->setlistName().isEmpty());

    // The same call acts by the way in. At launch the initial section is already showing and
    // nothing moves; from the library it leaves the wizard.
    wizard->BackFromCreaTrackOrSetSect();
    if (entry == Entry::Launch) {
        settle();
        EXPECT_EQ(wizard->shownSect(), S::Init) << "the start was already there";
    } else {
        EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibrary()) << "back where the user came from";
    }
}

INSTANTIATE_TEST_SUITE_P(Ways, ContWizardFirstPageBack,
                         ::testing::Combine(::testing::Values(Entry::Launch, Entry::LibraryAddNew),
                                            ::testing::Values(FirstPage::Track, FirstPage::Setlist)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param) == Entry::Launch ? "AtLaunch"
                                                                                         : "FromLibrary") +
                                    (std::get<1>(info.param) == FirstPage::Track ? "Track" : "Setlist");
                         });

TEST_F(ContWizardTrack, ViewLibraryLeavesWithNothingToStore)
{
    open();
    wizard->GoToTrackLibraryForNormal();
    // Called before a single step has run, so the first change is pending and the second request
    // has to be ignored.
    wizard->GoToTrackLibraryForNormal();
    EXPECT_EQ(app->settleNavigation(), SceneNames::trackLibrary());
    EXPECT_EQ(app->scenes.log.count("load TrackLibraryScene"), 1) << "a second tap starts no second change";
    EXPECT_TRUE(app->index().trackTypeFileLocs.isEmpty());
}

// What has gone missing while the app was in the background, and which picker was open.
enum class Gone
{
    Nothing,
    AcceptedAudio,
    SetlistTrackConfig
};
enum class OpenPicker
{
    None,
    FileChooser,
    QuickTrackLib
};

struct BackgroundCase
{
    const char* name;
    Gone gone;
    OpenPicker picker;
    // The expected outcome: true when something the user had entered is gone and the wizard has to
    // be left.
    bool backToLibrary;
    friend void PrintTo(const BackgroundCase& c, std::ostream* os) { *os << c.name; }
};

class ContWizardBackground : public ContWizardTrack, public ::testing::WithParamInterface<BackgroundCase>
{
};

TEST_P(ContWizardBackground, AVanishedFileSendsTheUserToTheLibraryAndClosesThePicker)
{
    const BackgroundCase& c = GetParam();
    open();
    const QString audio = app->writeAudio("song.wav", test::AudioKind::Wav);
    const QString listed = app->addTrack("listed.wav", "Listed");
    ASSERT_NO_FATAL_FAILURE(toFirstTrackPage());
    // Track input and a setlist track are both entered in the same visit, so one return from the
    // background has to look at both.
    wizard->CheckNewFilePathChoiForTrackCreaExists(audio, "song.wav");
    wizard->AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes::FilePath, listed, "Listed", true);
    if (c.picker == OpenPicker::FileChooser)
        wizard->OpenFileChoiForTrackCrea();
    else if (c.picker == OpenPicker::QuickTrackLib)
        wizard->setlist()->OpenQuickTrackLibForSetlist();
    app->step(2);

    app->platform.setForeground(false);
    EXPECT_FALSE(app->overlay.isActiveSlightObsBack()) << "going away checks nothing";
    if (c.gone == Gone::AcceptedAudio) {
        ASSERT_TRUE(QFile::remove(audio));
    } else if (c.gone == Gone::SetlistTrackConfig) {
        // The audio stays and only the configuration goes. A setlist track needs its
        // configuration, so this alone counts as vanished.
        ASSERT_TRUE(QFile::remove(StoredDataPaths::trackConfigFile(listed)));
    }
    // The check runs when the app comes to the front, with the files already removed in between.
    app->platform.setForeground(true);

    EXPECT_FALSE(app->overlay.isActiveSlightObsBack()) << "the check's overlay is gone again";
    // A closing picker must not lift the cover of the screen change that follows.
    if (c.backToLibrary) {
        // The change may take a few steps to begin. The limit keeps a change that never starts
        // from hanging the test, and the check after the loop reports it.
        for (int i = 0; i < 30 && app->nav.mainState() == SceneChangeContState::Idle; ++i)
            app->step();
        ASSERT_NE(app->nav.mainState(), SceneChangeContState::Idle) << "the change has started";
        bool coveredThroughout = true;
        for (int i = 0; i < 600 && app->nav.mainState() != SceneChangeContState::Idle; ++i) {
            // Read before each step, so one uncovered moment anywhere in the change is remembered.
            // The state after the last step is left out, since the cover may be lifted once the
            // change is over.
            coveredThroughout = coveredThroughout && app->overlay.isActiveFullObsBack();
            app->step();
        }
        EXPECT_TRUE(coveredThroughout);
    }
    const QString landed = app->settleNavigation();
    // Says something only when the wizard was left: then neither picker may stay open. If the user
    // stays, the checks further down expect an open picker to be still open.
    EXPECT_FALSE(app->fileChooser.isCurrActive() && c.backToLibrary);
    EXPECT_FALSE(app->quickTrackLib.isCurrActive() && c.backToLibrary);
    if (c.backToLibrary) {
        EXPECT_EQ(landed, SceneNames::trackLibrary());
        // The track being made was never finished, and the listed one was only written to disk and
        // never put in the index, so the index has to stay empty.
        EXPECT_TRUE(app->index().trackTypeFileLocs.isEmpty()) << "nothing was stored";
    } else {
        EXPECT_EQ(landed, SceneNames::contWizard());
        EXPECT_EQ(wizard->currFilePathChoiForTrackCrea(), audio) << "the input stays";
        EXPECT_EQ(app->fileChooser.isCurrActive(), c.picker == OpenPicker::FileChooser);
        EXPECT_EQ(app->quickTrackLib.isCurrActive(), c.picker == OpenPicker::QuickTrackLib);
    }
}

// An open picker appears both with and without a vanished file: it must close only when the wizard
// is left and stay as it was when nothing is gone.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContWizardBackground,
    ::testing::Values(BackgroundCase{"NothingGone", Gone::Nothing, OpenPicker::None, false},
                      BackgroundCase{"NothingGoneChooserOpen", Gone::Nothing, OpenPicker::FileChooser, false},
                      BackgroundCase{"AudioGone", Gone::AcceptedAudio, OpenPicker::None, true},
                      BackgroundCase{"AudioGoneChooserOpen", Gone::AcceptedAudio, OpenPicker::FileChooser,
                                     true},
                      BackgroundCase{"SetlistTrackConfigGonePickerOpen", Gone::SetlistTrackConfig,
                                     OpenPicker::QuickTrackLib, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
