// SPDX-License-Identifier: GPL-3.0-or-later
// The ready-made dialog behind the file chooser: the request it shows for each kind of file,
// what each way of closing it does, answers that come too late, and the FileDialog of the
// chooser's panel, shown offscreen (with QUAVOLIN_SCREENSHOT_DIR set, saved as
// pickers-file-dialog-<size>.png).
#include "pickers/ContexFileChoiQuickDialog.h"
#include "ContexFileChoiDialogDriver.h"
#include "ContexFileChoiReceiverStub.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/ContexFileChoiController.h"
#include "support/ConfigurablePlatform.h"
#include "support/LogCatcher.h"
#include "support/ScreenWindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

using namespace quavolin;
using K = ContexFileChoiContTargFileType;
using Dest = ContexFileChoiContTargFileDest;
using Origin = ContexFileChoiContTargReqOrigin;

namespace {

// Runs a chooser with the real dialog bridge in place of a fake and checks both ends of it: what
// the bridge offers the view, and what reaches the receiver. A request goes from the chooser to
// the bridge, which signals openRequested; accept or reject takes the answer back, and the chooser
// finishes closing on the next clock step. Most tests call accept and reject themselves, while
// QuickDialogView loads the panel and clicks its buttons. The start folder depends on the home
// folder and the platform global, so the fixture points both at its own folders and restores them.
class QuickDialog : public ::testing::Test
{
protected:
    QuickDialog()
    {
        // The desktop's music, pictures and documents folders lie in the home folder; this one
        // has them, and no list of the user's folders that could put them elsewhere.
        qputenv("HOME", home.path().toLocal8Bit());
        // Points to a folder that does not exist, so the user's own settings cannot move the
        // music, pictures or documents folder.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit());
        for (const char* folder : {"Music", "Pictures", "Documents"})
            QDir(home.path()).mkdir(QString::fromLatin1(folder));
        GlobalStatics::targGenLoadOvCont = &overlay;
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
        // Used when an answer that is no local path turns the chooser to its list.
        chooser.desktopDevTestFolder = root.path();
        tags.add(SceneNames::controllerTag(SceneNames::trackLibrary()), &receiver);
    }
    ~QuickDialog() override
    {
        // These globals point at objects of a single test, so they are cleared before the members
        // are destroyed.
        GlobalStatics::targGenLoadOvCont = nullptr;
        GlobalStatics::targPlatform = nullptr;
        qputenv("HOME", m_oldHome);
        // Null means the variable was not set before. It is then removed again, since an empty
        // value is not the same as none.
        if (m_oldConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_oldConfigHome);
    }

    // Does not step the clock: the dialog is asked within the call itself.
    void open(K kind = K::AudioWAVAndMP3)
    {
        chooser.InitFileChoi(kind, Dest::TrackLibEntry, Origin::TrackLib);
    }
    void closeFully() { clock.step(1.f / 60); }

    // Read while the members are set up, before the constructor's body overwrites the variable.
    QByteArray m_oldHome = qgetenv("HOME");
    QByteArray m_oldConfigHome =
        qEnvironmentVariableIsSet("XDG_CONFIG_HOME") ? qgetenv("XDG_CONFIG_HOME") : QByteArray();
    // Kept apart from root, so that a start folder shows whether it came from the home folder or
    // from the platform.
    QTemporaryDir home;
    QTemporaryDir root;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    test::ContexFileChoiReceiverStub receiver;
    // Declared before the chooser, which holds a pointer to it, and before the two spies on its
    // signals, so it outlives them all.
    ContexFileChoiQuickDialog dialog;
    ContexFileChoiController chooser{{&clock, &tags, &dialog}};
    QSignalSpy opened{&dialog, &ContexFileChoiQuickDialog::openRequested};
    QSignalSpy closed{&dialog, &ContexFileChoiQuickDialog::closeRequested};
};

struct FilterCase
{
    K kind;
    // An empty list means that the dialog gets no filter at all.
    QStringList nameFilters;
};

class QuickDialogFilters : public QuickDialog, public ::testing::WithParamInterface<FilterCase>
{
};

// One filter and nothing else, so "All files" is never offered and only the kind's files show;
// each extension in both cases, since the dialog's own matching is case-sensitive on Linux.
TEST_P(QuickDialogFilters, ShowTheKindsFilterAlone)
{
    open(GetParam().kind);
    // The spy was connected before the request, so this shows that one request opens the dialog
    // once.
    EXPECT_EQ(opened.count(), 1);
    EXPECT_EQ(dialog.title(), "Load Files and Folders");
    EXPECT_EQ(dialog.acceptLabel(), "OK");
    EXPECT_EQ(dialog.nameFilters(), GetParam().nameFilters);
    EXPECT_TRUE(chooser.isActive());
    EXPECT_FALSE(chooser.isListMode());
}

INSTANTIATE_TEST_SUITE_P(
    Pickers, QuickDialogFilters,
    ::testing::Values(FilterCase{K::TextOnlyTXT, {"TXT Files (*.txt *.TXT *.lrc *.LRC)"}},
                      FilterCase{K::Tex2DOnlyJPG, {"JPEG Files (*.jpg *.JPG)"}},
                      FilterCase{K::AudioWAVAndMP3, {"Audio Files (*.wav *.WAV *.mp3 *.MP3)"}},
                      FilterCase{K::AudioWAVAndMP3AndOGG,
                                 {"Audio Files (*.wav *.WAV *.mp3 *.MP3 *.ogg *.OGG)"}},
                      // Asked for by no screen; the dialog then has no filter of its own.
                      FilterCase{K::AudioWAV, {}}, FilterCase{K::TextOnlyRTF, {}},
                      FilterCase{K::TextTXTAndRTF, {}}));

struct StartCase
{
    const char* name;
    K kind;
    const char* platformsFolder; // under the test's folder; "" for a platform without one
    QStringList desktopFolders;  // those of the home folder that exist
    const char* expected;        // "~" is the home folder
};

class QuickDialogStart : public QuickDialog, public ::testing::WithParamInterface<StartCase>
{
protected:
    [[nodiscard]] QUrl at(const QString& expected) const
    {
        // "~/Music" becomes the home path followed by "/Music", and "~" alone the home path
        // itself. Anything else lies under the test's root.
        return QUrl::fromLocalFile(expected.startsWith('~') ? home.path() + expected.mid(1)
                                                            : root.filePath(expected));
    }
};

// The first request of a kind opens where such files usually are; shown a folder that is not
// there, the dialog would open in the app's working folder, so the home folder stands in.
TEST_P(QuickDialogStart, IsTheKindsUsualFolderWhereThereIsOne)
{
    const StartCase& c = GetParam();
    // Made for every case, so "shared/Documents" exists wherever a case names it, while
    // "shared/Gone" is really missing.
    QDir(root.path()).mkpath(QStringLiteral("shared/Documents"));
    // The fixture has made all three folders; those the case does not name are taken away again.
    for (const char* folder : {"Music", "Pictures", "Documents"}) {
        if (!c.desktopFolders.contains(QString::fromLatin1(folder)))
            QDir(home.filePath(QString::fromLatin1(folder))).removeRecursively();
    }
    ConfigurablePlatform platform;
    // The platform counts as Android only when the case gives it a documents folder; otherwise the
    // desktop folders decide.
    if (*c.platformsFolder) {
        platform.platformKind = PlatformKind::Android;
        platform.documentsPath = root.filePath(QString::fromLatin1(c.platformsFolder));
    }
    // Has to be set before the request, because the start folder is worked out when the dialog is
    // asked.
    GlobalStatics::targPlatform = &platform;
    open(c.kind);
    EXPECT_EQ(dialog.currentFolder(), at(QString::fromLatin1(c.expected)));
}

// A kind falls back to the home folder and not to another kind's folder: without Music, audio
// starts in "~" although Documents is there. The platform's folder goes before the desktop's, and
// when it is missing the start is "~" too, even with Music present.
INSTANTIATE_TEST_SUITE_P(
    Pickers, QuickDialogStart,
    ::testing::Values(
        StartCase{"AudioInTheMusicFolder", K::AudioWAVAndMP3AndOGG, "", {"Music", "Documents"}, "~/Music"},
        StartCase{"ThumbnailsInThePicturesFolder", K::Tex2DOnlyJPG, "", {"Music", "Pictures"}, "~/Pictures"},
        StartCase{"LyricsInTheDocumentsFolder", K::TextOnlyTXT, "", {"Music", "Documents"}, "~/Documents"},
        StartCase{"HomeWithoutAMusicFolder", K::AudioWAVAndMP3, "", {"Documents"}, "~"},
        StartCase{"ThePlatformsDocumentsFolder",
                  K::AudioWAVAndMP3,
                  "shared/Documents",
                  {"Music"},
                  "shared/Documents"},
        StartCase{"HomeForAMissingPlatformsFolder", K::AudioWAVAndMP3, "shared/Gone", {"Music"}, "~"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickDialog, TheNextRequestOfAKindStartsWhereItsLastFileWasPicked)
{
    ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Gigs/Friday")));
    const QString friday = root.filePath(QStringLiteral("Gigs/Friday"));
    open(K::AudioWAVAndMP3);
    ASSERT_EQ(dialog.currentFolder(), QUrl::fromLocalFile(home.filePath("Music")));
    // The file itself is never written: the folder is remembered from the path of the answer, and
    // that folder does exist.
    dialog.accept(QUrl::fromLocalFile(friday + "/opener.wav"));
    closeFully();

    // Asks for another audio kind than the first request, to show that the memory is not kept per
    // exact kind.
    open(K::AudioWAVAndMP3AndOGG);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile(friday)) << "every audio kind shares the folder";
    dialog.reject();
    closeFully();
    open(K::Tex2DOnlyJPG);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile(home.filePath("Pictures")))
        << "a thumbnail is not looked for among the songs";
    dialog.reject();
    closeFully();
    // Two cancelled requests lie between the pick and this one, one of them for pictures; neither
    // may change the audio folder.
    open(K::AudioWAVAndMP3);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile(friday)) << "a cancel keeps it";
    dialog.reject();
    closeFully();

    // The remembered folder is checked again at each request, so once it is gone the usual folder
    // comes back.
    ASSERT_TRUE(QDir(friday).removeRecursively());
    open(K::AudioWAVAndMP3);
    EXPECT_EQ(dialog.currentFolder(), QUrl::fromLocalFile(home.filePath("Music"))) << "a folder that went";
}

TEST_F(QuickDialog, ARequestAfterAnotherShowsOnlyTheNewFilter)
{
    chooser.InitFileChoi(K::Tex2DOnlyJPG, Dest::TrackPlayConfEdDescThumbMain, Origin::TrackPlayConfEd);
    // No file was picked, yet the request is over and the next one may open.
    dialog.reject();
    closeFully();
    open(K::AudioWAVAndMP3);
    EXPECT_EQ(dialog.nameFilters(), QStringList{"Audio Files (*.wav *.WAV *.mp3 *.MP3)"});
}

struct AnswerCase
{
    const char* name;
    std::optional<QUrl> answer; // nothing: the user cancelled
    QStringList delivered;
    // True when the chooser stays open and shows its own list in place of the dialog.
    bool listFollows;
};

class QuickDialogAnswers : public QuickDialog, public ::testing::WithParamInterface<AnswerCase>
{
};

TEST_P(QuickDialogAnswers, DeliverOnlyLocalFiles)
{
    const AnswerCase& c = GetParam();
    open();
    // An address that is present but empty still goes through accept, as a confirmed dialog
    // without a file would send it.
    if (c.answer)
        dialog.accept(*c.answer);
    else
        dialog.reject();
    closeFully();
    EXPECT_EQ(receiver.calls, c.delivered);
    EXPECT_EQ(chooser.isCurrActive(), c.listFollows);
    // The list mode, the open chooser and the switched-off dialog go together: all three follow
    // from an answer that is no local path, and none from a cancel.
    EXPECT_EQ(chooser.isListMode(), c.listFollows);
    EXPECT_EQ(chooser.useReadyFileBrowsInstead, !c.listFollows);
    EXPECT_FALSE(dialog.isOpen());
    // closeRequested is for a dialog that has to be taken away from outside. After an answer there
    // is nothing left to close.
    EXPECT_EQ(closed.count(), 0) << "the dialog closed itself";
}

// An empty address counts as a cancel. The content address is different: a file was picked but
// cannot be reached by path, so the list takes over and the user can choose again.
INSTANTIATE_TEST_SUITE_P(
    Pickers, QuickDialogAnswers,
    ::testing::Values(AnswerCase{"LocalFile",
                                 QUrl::fromLocalFile("/music/Set One/song.mp3"),
                                 {"SubmitNewPendingTrackFromPath /music/Set One/song.mp3|song.mp3|0"},
                                 false},
                      AnswerCase{"Cancelled", std::nullopt, {}, false},
                      AnswerCase{"ConfirmedWithoutAFile", QUrl(), {}, false},
                      AnswerCase{"ContentAddress",
                                 QUrl("content://com.android.providers.media.documents/document/audio%3A42"),
                                 {},
                                 true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickDialog, AnAnswerAfterTheRequestEndedGoesNowhere)
{
    open();
    chooser.CancelFileChoi();
    // Here the request ended without an answer from the dialog, so the bridge has to ask the view
    // to close it.
    EXPECT_EQ(closed.count(), 1) << "the screen that asked has gone";
    // Stands for a view that answers although it was told to close.
    dialog.accept(QUrl::fromLocalFile("/music/late.wav"));
    closeFully();
    EXPECT_EQ(receiver.calls, QStringList());

    QStringList answers;
    // Calls the bridge without the chooser, to see which callback runs. The second Open replaces
    // the first, whose callback hears nothing, not even a cancel.
    dialog.Open({}, [&](const std::optional<QString>& p) { answers << p.value_or("cancel") + " to 1"; });
    dialog.Open({}, [&](const std::optional<QString>& p) { answers << p.value_or("cancel") + " to 2"; });
    dialog.accept(QUrl::fromLocalFile("/music/a.wav"));
    // The answer before has used up the callback, so this one finds none to call.
    dialog.reject();
    EXPECT_EQ(answers, QStringList{"/music/a.wav to 2"}) << "one answer, to the newest request";
}

// ---- The panel's FileDialog, offscreen ----------------------------------------------------------

struct ScreenSize
{
    int width;
    int height;
    // Goes into the name of the test and of its screenshots.
    const char* suffix;
};

class QuickDialogView : public QuickDialog, public ::testing::WithParamInterface<ScreenSize>
{
protected:
    QuickDialogView()
    {
        // Makes the dialog start in the root folder, where the files below are. Any request of
        // these tests would otherwise look in the home folder.
        android.documentsPath = root.path();
        GlobalStatics::targPlatform = &android;
        for (const char* f : {"Backing Track.wav", "Count-in.mp3", "Demo.ogg", "notes.txt", "setup.exe"})
            EXPECT_TRUE(files::writeWholeFile(root.filePath(QString::fromLatin1(f)), "x"));
    }
    ~QuickDialogView() override
    {
        // The QML goes first, while the chooser it is bound to still lives, and warnings from
        // taking it down are then in the log as well.
        screen.clear();
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    // Null as long as the panel is not loaded or has no such dialog, so the test checks it once
    // before using its properties.
    [[nodiscard]] QObject* fileDialog() const
    {
        QQuickItem* host = screen.item("fileChooserReadyDialog");
        return host ? host->findChild<QObject*>(QStringLiteral("fileChooserDialog")) : nullptr;
    }
    void settle() { QTest::qWait(300); }

    // Empty at first, because the driver needs an item that is already in a window. It stands
    // before screen so that it is destroyed after it: the driver has to outlast the window.
    std::optional<test::ContexFileChoiDialogDriver> user;
    LogCatcher log;
    ConfigurablePlatform android;
    // The callback moves the fixture's clock, on which the chooser's closing depends.
    test::ScreenWindow screen{{GetParam().width, GetParam().height},
                              QStringLiteral("pickers-"),
                              QLatin1Char('-') + QString::fromLatin1(GetParam().suffix),
                              [this] { clock.step(1.f / 60); }};
};

TEST_P(QuickDialogView, ShowsOnlyTheKindsFilesAndAnswersThroughTheBridge)
{
    // A fatal failure inside addLayer ends that call alone; the wrapper makes it end the test too.
    ASSERT_NO_FATAL_FAILURE(screen.addLayer(
        QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml")), &chooser));
    ASSERT_NE(fileDialog(), nullptr);
    EXPECT_FALSE(fileDialog()->property("visible").toBool());
    // Comes before the first open, since the driver sets up the style selection that the dialog
    // needs when it is made.
    user.emplace(screen.item("fileChooserReadyDialog"));

    open(K::AudioWAVAndMP3AndOGG);
    settle();
    EXPECT_TRUE(fileDialog()->property("visible").toBool());
    EXPECT_EQ(fileDialog()->property("title").toString(), "Load Files and Folders");
    EXPECT_EQ(fileDialog()->property("acceptLabel").toString(), "OK");
    EXPECT_EQ(fileDialog()->property("nameFilters").toStringList(),
              QStringList{"Audio Files (*.wav *.WAV *.mp3 *.MP3 *.ogg *.OGG)"});
    EXPECT_EQ(fileDialog()->property("currentFolder").toUrl(), QUrl::fromLocalFile(root.path()));
    EXPECT_EQ(fileDialog()->property("fileMode").toInt(), 0) << "one file to open";
    const QStringList audio{"Backing Track.wav", "Count-in.mp3", "Demo.ogg"};
    // The dialog fills its list in its own time, so the test waits for the files and does not read
    // them once. "notes.txt" and "setup.exe" must stay out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return user->listedFiles() == audio; }))
        << user->listedFiles().join(", ").toStdString();
    screen.screenshot(QStringLiteral("file-dialog"));

    // A tap picks the file and OK confirms it; the path then runs through the bridge to the
    // chooser and on to the receiver.
    user->tapFile("Count-in.mp3");
    user->tapButton("OK");
    closeFully();
    EXPECT_EQ(receiver.calls, QStringList{"SubmitNewPendingTrackFromPath " + root.filePath("Count-in.mp3") +
                                          "|Count-in.mp3|0"});
    EXPECT_FALSE(fileDialog()->property("visible").toBool());
    EXPECT_FALSE(chooser.isCurrActive());

    // A new request with nothing picked yet, cancelled by the user; then one cancelled by a
    // screen that leaves while the dialog is open.
    open(K::Tex2DOnlyJPG);
    settle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return user->listedFiles().isEmpty(); })) << "no JPEG here";
    // With no file picked, OK leaves the dialog open, so the chooser stays active until Cancel is
    // tapped.
    user->tapButton("OK");
    closeFully();
    EXPECT_EQ(receiver.calls.size(), 1) << "the audio file picked before is no answer to this request";
    EXPECT_TRUE(chooser.isCurrActive());
    user->tapButton("Cancel");
    closeFully();
    EXPECT_FALSE(chooser.isCurrActive());
    // Left open on purpose: the next request comes while this dialog is still showing.
    open();
    settle();
    ASSERT_TRUE(fileDialog()->property("visible").toBool());
    // A request over an open dialog replaces it, and the dialog that goes answers nothing.
    open(K::Tex2DOnlyJPG);
    settle();
    // If the replaced dialog had sent a cancel as it went, the chooser would have closed here.
    EXPECT_TRUE(chooser.isCurrActive());
    ASSERT_TRUE(fileDialog()->property("visible").toBool());
    EXPECT_EQ(fileDialog()->property("nameFilters").toStringList(), QStringList{"JPEG Files (*.jpg *.JPG)"});
    chooser.CancelFileChoi();
    settle();
    closeFully();
    // The cancel came from the chooser's side, so the closing has to travel through the bridge to
    // the QML dialog.
    EXPECT_FALSE(fileDialog()->property("visible").toBool());
    // Still the one delivery from the first request: neither the cancels nor the replaced dialog
    // added another.
    EXPECT_EQ(receiver.calls.size(), 1);
}

TEST_P(QuickDialogView, ListsFilesWithExtensionsInCapitals)
{
    // Written before the dialog first opens, next to the fixture's five files.
    for (const char* f : {"ZOOM0001.WAV", "Take 2.Mp3", "IMG_1234.JPG", "SETUP.EXE"})
        ASSERT_TRUE(files::writeWholeFile(root.filePath(QString::fromLatin1(f)), "x"));
    ASSERT_NO_FATAL_FAILURE(screen.addLayer(
        QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml")), &chooser));
    user.emplace(screen.item("fileChooserReadyDialog"));

    open(K::AudioWAVAndMP3AndOGG);
    settle();
    // The one pattern per case leaves out an extension in mixed case; the list mode has it.
    const QStringList audio{"Backing Track.wav", "Count-in.mp3", "Demo.ogg", "ZOOM0001.WAV"};
    EXPECT_TRUE(QTest::qWaitFor([&] { return user->listedFiles() == audio; }))
        << user->listedFiles().join(", ").toStdString();
    user->tapFile("ZOOM0001.WAV");
    user->tapButton("OK");
    closeFully();
    // The name arrives as it is on the disk, with its capitals kept.
    EXPECT_EQ(receiver.calls, QStringList{"SubmitNewPendingTrackFromPath " + root.filePath("ZOOM0001.WAV") +
                                          "|ZOOM0001.WAV|0"});

    open(K::Tex2DOnlyJPG);
    settle();
    // This folder has no picture in small letters, so the file is found through the "*.JPG"
    // pattern alone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return user->listedFiles() == QStringList{"IMG_1234.JPG"}; }))
        << user->listedFiles().join(", ").toStdString();
    user->tapButton("Cancel");
    closeFully();
    EXPECT_FALSE(chooser.isCurrActive());
}

// Landscape and portrait, because the taps land on real positions in the window and must hit in
// both layouts.
INSTANTIATE_TEST_SUITE_P(Sizes, QuickDialogView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
