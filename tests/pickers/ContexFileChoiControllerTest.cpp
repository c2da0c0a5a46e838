// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser: its own list (order, search, chosen mark, folders, edges of the file
// system), the platform dialog's request and answers, and delivery to the screen that asked.
#include "pickers/ContexFileChoiController.h"
#include "ContexFileChoiReceiverStub.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;
using Row = ContexFileChoiEntryListModel::Row;
using RowKind = ContexFileChoiEntryListModel::RowKind;
using K = ContexFileChoiContTargFileType;
using Dest = ContexFileChoiContTargFileDest;
using Origin = ContexFileChoiContTargReqOrigin;

namespace {

// A dialog that keeps the request and answers when the test says so.
class FakeDialog : public ContexFileChoiDialog
{
public:
    // Requests pile up over a test, so their count shows how often the dialog was asked.
    QList<Request> requests;
    // Stays set after an answer and after Close, so a test can answer late or keep a copy for
    // later.
    Done done;
    int closes = 0;
    void Open(const Request& request, Done d) override
    {
        requests << request;
        done = std::move(d);
    }
    void Close() override { ++closes; }
};

class FileChooser : public ::testing::Test
{
protected:
    // Sets the globals anew for each test, so a test may change the root type without putting it
    // back. The chooser gets its own temporary folder as the root of its list.
    FileChooser()
    {
        GlobalStatics::targGenLoadOvCont = &overlay;
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
        chooser.desktopDevTestFolder = root.path();
        // Watches the model through the whole test: in Fatal mode, a row change that breaks the
        // rules of Qt's item models ends the run at once, even where no test looks for it.
        tester = std::make_unique<QAbstractItemModelTester>(
            chooser.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    }
    // The overlay is a member and dies after this body, so the global pointer has to be cleared
    // first.
    ~FileChooser() override { GlobalStatics::targGenLoadOvCont = nullptr; }

    // Makes the folders on the way too: "Sets/x.wav" also creates "Sets". Folders in these tests
    // come from here alone.
    void touch(const QString& relative)
    {
        const QString path = root.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        ASSERT_TRUE(files::writeWholeFile(path, "x"));
    }
    // The chooser looks up its receiver by the controller tag of the scene. A test that registers
    // none has nowhere to deliver to.
    void registerReceiver(const QString& sceneName)
    {
        tags.add(SceneNames::controllerTag(sceneName), &receiver);
    }
    // Steps one frame after the request, so the list can be read when this returns. That step also
    // gives a close still under way its frame.
    void open(K kind = K::AudioWAVAndMP3AndOGG, Dest dest = Dest::TrackLibEntry,
              Origin origin = Origin::TrackLib)
    {
        chooser.InitFileChoi(kind, dest, origin);
        clock.step(1.f / 60);
    }
    // The rows as "kind:label", with a "*" on the chosen one.
    [[nodiscard]] QStringList listed()
    {
        QStringList out;
        for (const Row& r : chooser.entries()->rows()) {
            // The label alone would not tell a folder from a file of the same name, so the kind
            // goes in front.
            const char* kind = r.kind == RowKind::BackToParent ? "back"
                               : r.kind == RowKind::Folder     ? "dir"
                                                               : "file";
            out << QString::fromLatin1(kind) + QLatin1Char(':') + r.label +
                       (r.isChosen ? QStringLiteral("*") : QString());
        }
        return out;
    }
    // The first row with this label, or -1 when the list has none, which tap turns into a failure.
    [[nodiscard]] int rowOf(const QString& label)
    {
        const auto& rows = chooser.entries()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].label == label)
                return i;
        }
        return -1;
    }
    void tap(const QString& label)
    {
        // An empty label stands for row 0, the way back, so the tests need not name its text.
        const int row = label.isEmpty() ? 0 : rowOf(label);
        ASSERT_GE(row, 0) << label.toStdString();
        chooser.ChooseEntry(row);
        clock.step(1.f / 60);
    }
    // A cancel or submit leaves the chooser active until the next frame; this is that frame.
    void closeFully() { clock.step(1.f / 60); }

    QTemporaryDir root;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    test::ContexFileChoiReceiverStub receiver;
    // The null pointer is the dialog: without one the chooser uses its own list. It is declared
    // after the clock, tags and overlay and before the tester, so it dies before the former and
    // after the latter.
    ContexFileChoiController chooser{{&clock, &tags, nullptr}};
    std::unique_ptr<QAbstractItemModelTester> tester;
};

TEST_F(FileChooser, ListsTheWayBackThenFoldersThenEachPatternInTurn)
{
    // Written out of order on purpose, and with two files that the audio kinds must leave out.
    for (const char* f : {"b.ogg", "a.mp3", "c.wav", "z.wav", "notes.txt", "cover.jpg", "UPPER.WAV"})
        touch(QString::fromLatin1(f));
    touch("Sets/x.wav");
    touch("Albums/y.mp3");
    open();
    EXPECT_TRUE(chooser.isActive());
    EXPECT_TRUE(chooser.isCurrActive());
    EXPECT_TRUE(chooser.isListMode());
    EXPECT_EQ(chooser.currActDir(), root.path());
    // Files are grouped by extension in the order .wav, .mp3, .ogg and sorted by name within a
    // group, without regard to case: "UPPER.WAV" falls between "c.wav" and "z.wav", and "a.mp3"
    // comes after all of them.
    EXPECT_EQ(listed(), (QStringList{"back:Back", "dir:Albums", "dir:Sets", "file:c.wav", "file:UPPER.WAV",
                                     "file:z.wav", "file:a.mp3", "file:b.ogg"}));
    // Eight rows of 15.0 each: the way back, two folders and five files.
    EXPECT_DOUBLE_EQ(chooser.listContentHeight(), 8 * 15.0);
    // Row 3 is the first file, after the way back and the two folders.
    EXPECT_EQ(chooser.entries()->rows().at(3).icon, "audio");
}

struct KindCase
{
    K kind;
    // In list order, which is by pattern first and then by name.
    QStringList files;
};

class Kinds : public FileChooser, public ::testing::WithParamInterface<KindCase>
{
};

// Extensions in any case: recorders, cameras and older systems write them in capitals.
TEST_P(Kinds, ListOnlyTheirOwnFilesWhateverTheCaseOfTheExtension)
{
    // Covers capitals, mixed case and two traps: "wav" has no dot and so no extension, and
    // "song.wav.txt" counts as text because the last extension decides. The two "timed" names need
    // a file system that tells case apart.
    for (const char* f :
         {"a.wav", "b.mp3", "c.ogg", "d.txt", "e.jpg", "f.rtf", "ZOOM0001.WAV", "Take 2.Mp3", "VOICE.OGG",
          "LYRICS.TXT", "IMG_1234.JPG", "NOTES.RTF", "wav", "song.wav.txt", "timed.lrc", "TIMED.LRC"})
        touch(QString::fromLatin1(f));
    open(GetParam().kind);
    QStringList files;
    for (const Row& r : chooser.entries()->rows()) {
        // Skips the way back, which is there even when no file matches.
        if (r.kind == RowKind::File)
            files << r.label;
    }
    EXPECT_EQ(files, GetParam().files);
}

// The .txt files come before the .lrc ones, so "song.wav.txt" stands ahead of "TIMED.LRC". The two
// kinds with RTF list nothing, although the folder holds both .rtf and .txt files.
INSTANTIATE_TEST_SUITE_P(
    Pickers, Kinds,
    ::testing::Values(KindCase{K::AudioWAV, {"a.wav", "ZOOM0001.WAV"}},
                      // Timed lyrics are lyric documents too.
                      KindCase{K::TextOnlyTXT,
                               {"d.txt", "LYRICS.TXT", "song.wav.txt", "TIMED.LRC", "timed.lrc"}},
                      KindCase{K::TextOnlyRTF, {}}, KindCase{K::TextTXTAndRTF, {}},
                      KindCase{K::Tex2DOnlyJPG, {"e.jpg", "IMG_1234.JPG"}},
                      KindCase{K::AudioWAVAndMP3, {"a.wav", "ZOOM0001.WAV", "b.mp3", "Take 2.Mp3"}},
                      KindCase{K::AudioWAVAndMP3AndOGG,
                               {"a.wav", "ZOOM0001.WAV", "b.mp3", "Take 2.Mp3", "c.ogg", "VOICE.OGG"}}));

TEST_F(FileChooser, SearchingKeepsTheWayBackAndMatchesCaseSensitively)
{
    touch("live.mp3");
    touch("LIVE-MP3.wav");
    touch("mp3 demos/x.wav");
    touch("other/y.wav");
    open();
    chooser.UpdateDirListUIRep("mp3");
    clock.step(1.f / 60);
    // The term is looked for in the whole name, extension included, so "live.mp3" matches.
    // "LIVE-MP3.wav" has it in capitals and drops out, and folders are filtered in the same way.
    EXPECT_EQ(listed(), (QStringList{"back:Back", "dir:mp3 demos", "file:live.mp3"}));
}

TEST_F(FileChooser, TappingAFileChoosesItAndOkDeliversItToTheLibrary)
{
    registerReceiver("TrackLibraryScene");
    touch("song.wav");
    touch("other.wav");
    open();
    // Searching first makes the tap hit a row of the filtered list, where "song.wav" is row 1.
    // Once the term is gone it is row 2, and the mark has to follow it there.
    chooser.UpdateDirListUIRep("song");
    clock.step(1.f / 60);
    tap("song.wav");
    EXPECT_EQ(chooser.currFileChoiPathMain(), root.path() + "/song.wav");
    EXPECT_EQ(chooser.currFileChoiPathIndName(), "song.wav");
    EXPECT_EQ(listed(), (QStringList{"back:Back", "file:other.wav", "file:song.wav*"}))
        << "the term is dropped";
    chooser.SubmitCurrFileChoiPath();
    // The stub writes down each call as its name and arguments; here the path and the file name
    // come first, split by a bar.
    EXPECT_EQ(receiver.calls,
              QStringList{"SubmitNewPendingTrackFromPath " + root.path() + "/song.wav|song.wav|0"});
    EXPECT_TRUE(chooser.isCurrActive()) << "still closing";
    EXPECT_TRUE(overlay.isActiveSlightObsBack());
    // The rows go at once, while the folder and the chosen path are checked as empty after the
    // closing frame.
    EXPECT_TRUE(chooser.entries()->rows().isEmpty());
    closeFully();
    EXPECT_FALSE(chooser.isActive());
    EXPECT_FALSE(chooser.isCurrActive());
    EXPECT_FALSE(overlay.isActiveSlightObsBack());
    EXPECT_EQ(chooser.currActDir(), QString());
    EXPECT_EQ(chooser.currFileChoiPathMain(), QString());
}

TEST_F(FileChooser, OkWithNothingChosenDeliversEmptyStringsAndBackDeliversNothing)
{
    registerReceiver("TrackLibraryScene");
    open();
    chooser.SubmitCurrFileChoiPath();
    // OK is passed on even without a choice, so a receiver must be ready for an empty path and
    // name.
    EXPECT_EQ(receiver.calls, QStringList{"SubmitNewPendingTrackFromPath ||0"});
    closeFully();
    // Forget the first delivery, so that the empty list below speaks for the cancel alone.
    receiver.calls.clear();
    open();
    chooser.CancelFileChoi();
    closeFully();
    EXPECT_EQ(receiver.calls, QStringList());
    EXPECT_FALSE(chooser.isCurrActive());
}

TEST_F(FileChooser, ANewRequestWhileClosingOpensAgainWithoutTheOverlay)
{
    touch("a.wav");
    open();
    chooser.CancelFileChoi();
    EXPECT_TRUE(overlay.isActiveSlightObsBack());
    // The request comes before the clock has moved, so the close is still waiting. open steps once
    // and closeFully once more, which gives a leftover close two frames in which it could wrongly
    // shut the new request.
    open(K::Tex2DOnlyJPG, Dest::TrackPlayConfEdDescThumbMain, Origin::TrackPlayConfEd);
    closeFully();
    EXPECT_FALSE(overlay.isActiveSlightObsBack());
    EXPECT_TRUE(chooser.isActive());
    EXPECT_TRUE(chooser.isCurrActive());
}

TEST_F(FileChooser, FoldersOpenAndTheWayBackLeadsToTheParent)
{
    touch("Sets/Friday/one.wav");
    open();
    tap("Sets");
    tap("Friday");
    EXPECT_EQ(chooser.currActDir(), root.path() + "/Sets/Friday");
    EXPECT_EQ(listed(), (QStringList{"back:Back", "file:one.wav"}));
    // The way back goes up one folder at a time, from "Friday" to "Sets", not straight to the
    // root.
    tap("");
    EXPECT_EQ(chooser.currActDir(), QDir(root.path() + "/Sets").absolutePath());
    EXPECT_EQ(listed(), (QStringList{"back:Back", "dir:Friday"}));
}

TEST_F(FileChooser, AtTheTopOrInAnUnreadableFolderItStaysAndShowsAnEmptyList)
{
    // The root of the file system has no parent, so the way back has nowhere to lead.
    chooser.desktopDevTestFolder = QStringLiteral("/");
    open();
    tap("");
    EXPECT_EQ(chooser.currActDir(), "/");
    // The way back stays even when nothing else can be listed, so the user is not stuck in an
    // empty list.
    EXPECT_EQ(listed(), QStringList{"back:Back"});
    EXPECT_FALSE(chooser.listNoticeText().isEmpty());

    chooser.desktopDevTestFolder = root.path();
    touch("locked/x.wav");
    // Write permission alone does not let the owner list the folder.
    ASSERT_TRUE(QFile::setPermissions(root.filePath("locked"), QFileDevice::WriteOwner));
    const bool canStillRead = QDir(root.filePath("locked")).isReadable(); // true when the tests run as root
    // The new root is picked up when a request opens, so the chooser has to close and open again.
    chooser.CancelFileChoi();
    closeFully();
    open();
    tap("locked");
    // For a user who can read it anyway, the folder opens as usual and these checks would fail.
    if (!canStillRead) {
        EXPECT_EQ(chooser.currActDir(), root.path());
        EXPECT_EQ(listed(), QStringList{"back:Back"});
        EXPECT_FALSE(chooser.listNoticeText().isEmpty());
    }
    // Put back before the test ends, so that the temporary folder can be cleaned up with its
    // contents.
    QFile::setPermissions(root.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Leads to the parent of the temporary folder or, where "locked" did open, back from there to
    // the temporary folder. Both can be read, so the check holds either way.
    tap("");
    EXPECT_TRUE(chooser.listNoticeText().isEmpty()) << "a folder that opens clears the notice";
}

TEST_F(FileChooser, TheSharedStorageRootKeepsItsTrailingSlashInDeliveredPaths)
{
    GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::AndroidEnviroDirDocs;
    registerReceiver("TrackLibraryScene");
    open();
    EXPECT_EQ(chooser.currActDir(), "/storage/emulated/0/");
    // The root already ends in a slash and the join adds another, hence the double one. The folder
    // need not exist here: what counts is that the text of the path is handed on unchanged.
    chooser.ChangeCurrActDir("/storage/emulated/0//Music", false);
    chooser.ChangeCurrFileChoiPath("/storage/emulated/0//Music/a.mp3", "a.mp3", false);
    chooser.SubmitCurrFileChoiPath();
    EXPECT_EQ(receiver.calls,
              QStringList{"SubmitNewPendingTrackFromPath /storage/emulated/0//Music/a.mp3|a.mp3|0"});
}

struct DeliveryCase
{
    // Origin picks the screen and dest picks what the file is for; a delivery needs a pair that
    // belongs together.
    Origin origin;
    Dest dest;
    const char* scene;
    // What the stub should have written down, or "" when nothing may arrive.
    const char* call;
};

class Delivery : public FileChooser, public ::testing::WithParamInterface<DeliveryCase>
{
};

TEST_P(Delivery, ReachesTheScreenThatAsked)
{
    const DeliveryCase& c = GetParam();
    // Registers the receiver under the case's own scene alone, so a delivery sent to another
    // screen is lost and the test fails. The scene "none" matches no name and leaves the receiver
    // out altogether.
    for (const char* scene :
         {"TrackLibraryScene", "TrackPlayConfEdScene", "ContWizardScene", "TrackLibraryPlaylistEdScene"}) {
        if (QString::fromLatin1(scene) == QString::fromLatin1(c.scene))
            registerReceiver(QString::fromLatin1(scene));
    }
    // The kind is the same for every case, as the route is tested by origin and dest.
    open(K::Tex2DOnlyJPG, c.dest, c.origin);
    // Sets the path directly, so no such file has to be on the disk.
    chooser.ChangeCurrFileChoiPath("/p/f.jpg", "f.jpg", false);
    chooser.SubmitCurrFileChoiPath();
    EXPECT_EQ(receiver.calls, c.call[0] ? QStringList{QString::fromLatin1(c.call)} : QStringList());
}

// Main and Back thumbnails exist for both the track editor and the playlist editor with the same
// call text; the registered scene is what tells those cases apart.
INSTANTIATE_TEST_SUITE_P(
    Pickers, Delivery,
    ::testing::Values(DeliveryCase{Origin::TrackLib, Dest::TrackLibEntry, "TrackLibraryScene",
                                   "SubmitNewPendingTrackFromPath /p/f.jpg|f.jpg|0"},
                      DeliveryCase{Origin::TrackPlayConfEd, Dest::TrackPlayConfEdLyrics,
                                   "TrackPlayConfEdScene", "Lyrics /p/f.jpg"},
                      DeliveryCase{Origin::TrackPlayConfEd, Dest::TrackPlayConfEdDescThumbMain,
                                   "TrackPlayConfEdScene", "Main /p/f.jpg"},
                      DeliveryCase{Origin::TrackPlayConfEd, Dest::TrackPlayConfEdDescThumbBack,
                                   "TrackPlayConfEdScene", "Back /p/f.jpg"},
                      DeliveryCase{Origin::ContWizard, Dest::ContWizardTrackCreaChoi, "ContWizardScene",
                                   "TrackCrea /p/f.jpg|f.jpg"},
                      DeliveryCase{Origin::ContWizard, Dest::ContWizardSetCreaChoi, "ContWizardScene",
                                   "SetCrea 1|/p/f.jpg|f.jpg|1"},
                      DeliveryCase{Origin::TrackLibPlayEd, Dest::TrackLibPlayEdDescThumbMain,
                                   "TrackLibraryPlaylistEdScene", "Main /p/f.jpg"},
                      DeliveryCase{Origin::TrackLibPlayEd, Dest::TrackLibPlayEdDescThumbBack,
                                   "TrackLibraryPlaylistEdScene", "Back /p/f.jpg"},
                      // Outside the table, or a screen that is not there: nothing, and no crash.
                      DeliveryCase{Origin::TrackLib, Dest::TrackPlayConfEdLyrics, "TrackLibraryScene", ""},
                      DeliveryCase{Origin::ContWizard, Dest::TrackLibEntry, "ContWizardScene", ""},
                      DeliveryCase{Origin::TrackPlayConfEd, Dest::TrackPlayConfEdLyrics, "none", ""}));

// ---- Dialog mode -----------------------------------------------------------------------------

class DialogMode : public FileChooser
{
protected:
    DialogMode() { registerReceiver("TrackLibraryScene"); }

    FakeDialog dialog;
    // A second chooser beside the fixture's own, on the same clock, so closeFully works for it
    // too. The tests below must use this one, as the inherited chooser has no dialog.
    ContexFileChoiController withDialog{{&clock, &tags, &dialog}};
};

TEST_F(DialogMode, AsksTheDialogWithTheKindsFilterAndNoOther)
{
    withDialog.InitFileChoi(K::Tex2DOnlyJPG, Dest::TrackPlayConfEdDescThumbMain, Origin::TrackPlayConfEd);
    ASSERT_EQ(dialog.requests.size(), 1);
    // Nothing as the answer means the user cancelled. It ends the first request, so the second one
    // starts from a closed chooser and must not carry the JPEG filter over.
    dialog.done(std::nullopt);
    closeFully();
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    ASSERT_EQ(dialog.requests.size(), 2);
    // Refers into the fake's list, so it holds as long as no further request is made.
    const ContexFileChoiDialog::Request& r = dialog.requests.back();
    EXPECT_EQ(r.title, "Load Files and Folders");
    EXPECT_EQ(r.acceptLabel, "OK");
    EXPECT_EQ(r.filterName, "Audio Files");
    EXPECT_EQ(r.filterExtensions, (QStringList{".wav", ".mp3"}));
    EXPECT_FALSE(r.showAllFilesChoice);
    EXPECT_EQ(r.excludedExtensions, (QStringList{".lnk", ".tmp", ".zip", ".rar", ".exe"}));
    EXPECT_TRUE(r.pickFilesAndFolders);
    EXPECT_TRUE(r.singleSelection);
    // The folder itself depends on the machine, so it is enough that there is one.
    EXPECT_FALSE(r.initialFolder.isEmpty());
    EXPECT_TRUE(withDialog.isActive());
    EXPECT_FALSE(withDialog.isListMode());
}

TEST_F(DialogMode, ALocalPathIsDeliveredAndTheChooserCloses)
{
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    // The answer is a file address as text; what arrives is the plain path and, as the name, the
    // part after the last slash.
    dialog.done(QUrl::fromLocalFile("/music/Set One/song.mp3").toString());
    EXPECT_EQ(receiver.calls,
              QStringList{"SubmitNewPendingTrackFromPath /music/Set One/song.mp3|song.mp3|0"});
    closeFully();
    EXPECT_FALSE(withDialog.isCurrActive());
}

// A dialog in which a name can be typed may hand back any file at all.
TEST_F(DialogMode, AnExcludedFileInAnyCaseIsNoAnswer)
{
    // These answers are plain paths, not addresses, and each must end the request as a cancel
    // does: chooser closed, nothing delivered.
    for (const char* picked : {"/downloads/setup.exe", "/downloads/SETUP.EXE", "/downloads/Backup.Zip"}) {
        withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
        dialog.done(QString::fromLatin1(picked));
        closeFully();
        EXPECT_FALSE(withDialog.isCurrActive()) << picked;
    }
    EXPECT_EQ(receiver.calls, QStringList());
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    // Here "exe" is the name and not the extension, so the file is accepted.
    dialog.done(QStringLiteral("/music/exe.wav"));
    EXPECT_EQ(receiver.calls, QStringList{"SubmitNewPendingTrackFromPath /music/exe.wav|exe.wav|0"});
}

TEST_F(DialogMode, ACancelledDialogDeliversNothing)
{
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    dialog.done(std::nullopt);
    closeFully();
    EXPECT_EQ(receiver.calls, QStringList());
    EXPECT_FALSE(withDialog.isCurrActive());
}

TEST_F(DialogMode, AnAddressThatIsNoLocalPathTurnsToTheListForGood)
{
    touch("here.wav");
    // The fixture set this for its own chooser; the one with the dialog needs it too once it falls
    // back to its list.
    withDialog.desktopDevTestFolder = root.path();
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    // Android's pickers answer with addresses like this one, which carry no path to open as a
    // file.
    dialog.done(QStringLiteral("content://com.android.providers.media.documents/document/audio%3A42"));
    clock.step(1.f / 60);
    EXPECT_TRUE(withDialog.isCurrActive());
    EXPECT_TRUE(withDialog.isListMode());
    // This switch is what keeps the list in use for later requests.
    EXPECT_FALSE(withDialog.useReadyFileBrowsInstead);
    EXPECT_EQ(receiver.calls, QStringList());
    // The way back and "here.wav".
    EXPECT_EQ(withDialog.entries()->rows().size(), 2);
    withDialog.CancelFileChoi();
    closeFully();
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    // Still the one request from the start of the test.
    EXPECT_EQ(dialog.requests.size(), 1) << "the dialog is not asked again";
}

TEST_F(DialogMode, AScreenThatCancelsTakesTheOpenDialogAway)
{
    withDialog.InitFileChoi(K::Tex2DOnlyJPG, Dest::TrackLibPlayEdDescThumbMain, Origin::TrackLibPlayEd);
    withDialog.CancelFileChoi();
    EXPECT_EQ(dialog.closes, 1);
    closeFully();
    EXPECT_FALSE(withDialog.isCurrActive());
}

TEST_F(DialogMode, AnAnswerToAnEarlierRequestIsIgnored)
{
    withDialog.InitFileChoi(K::AudioWAVAndMP3, Dest::TrackLibEntry, Origin::TrackLib);
    // A copy of the first request's callback, as a dialog would hold it that answers after it was
    // told to close.
    const auto stale = dialog.done;
    withDialog.CancelFileChoi();
    closeFully();
    // The close has finished by now, so this answer belongs to no request and must not reach the
    // screen.
    stale(QStringLiteral("/music/late.wav"));
    EXPECT_EQ(receiver.calls, QStringList());
}

} // namespace
