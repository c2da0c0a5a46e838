// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/ContexFileChoiController.h"
#include "pickers/ContexFileChoiQuickDialog.h"
#include "ContexFileChoiDialogDriver.h"
#include "ContexFileChoiReceiverStub.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "support/ConfigurablePlatform.h"
#include "support/ScreenWindow.h"
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>
using namespace quavolin;
using K = ContexFileChoiContTargFileType;
// Drives the file chooser through its real panel and prints what happens, so its findings are read
// from the log; the one thing it asserts is that the sample files were written. A tap or button
// press goes through the dialog driver to the chooser, which hands the choice to the stub
// registered under the track library's tag. The clock has to be stepped after OK or Cancel before
// the next request opens.
TEST(Scratch, Experiments)
{
    QTemporaryDir root;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    test::ContexFileChoiReceiverStub receiver;
    ContexFileChoiQuickDialog dialog;
    ContexFileChoiController chooser{{&clock, &tags, &dialog}};
    GlobalStatics::targGenLoadOvCont = &overlay;
    tags.add(SceneNames::controllerTag(SceneNames::trackLibrary()), &receiver);
    ConfigurablePlatform android;
    android.documentsPath = root.path();
    GlobalStatics::targPlatform = &android;
    // Three audio files and two others, so the printed lists show what a filter lets through.
    for (const char* f : {"Backing Track.wav", "Count-in.mp3", "Demo.ogg", "notes.txt", "setup.exe"})
        ASSERT_TRUE(files::writeWholeFile(root.filePath(QString::fromLatin1(f)), "x"));
    {
    // The inner block destroys the window before the chooser, dialog and clock that its panel and
    // frame callback use.
    test::ScreenWindow screen{{1280, 720}, "scratch-", "", [&] { clock.step(1.f / 60); }};
    screen.addLayer(QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml")), &chooser);
    QObject* fd = screen.item("fileChooserReadyDialog")->findChild<QObject*>("fileChooserDialog");
    test::ContexFileChoiDialogDriver user(screen.item("fileChooserReadyDialog"));
    auto open = [&](K k) { chooser.InitFileChoi(k, ContexFileChoiContTargFileDest::TrackLibEntry, ContexFileChoiContTargReqOrigin::TrackLib); QTest::qWait(300); };
    open(K::AudioWAVAndMP3AndOGG);
    user.tapFile("Count-in.mp3");
    user.tapButton("OK");
    clock.step(1.f/60);
    qInfo() << "calls1" << receiver.calls;
    // Opens the same request again and presses OK without a tap, to show whether the earlier
    // selection survives and is delivered a second time.
    open(K::AudioWAVAndMP3AndOGG);
    qInfo() << "selectedFile on reopen" << fd->property("selectedFile");
    user.tapButton("OK");
    clock.step(1.f/60);
    qInfo() << "calls2" << receiver.calls << chooser.isCurrActive() << fd->property("visible");
    // OK may already have ended the request, so it is cancelled here just if it is still open.
    if (chooser.isCurrActive()) { chooser.CancelFileChoi(); clock.step(1.f/60); }
    open(K::AudioWAV);
    qInfo() << "no filter lists" << user.listedFiles();
    chooser.CancelFileChoi(); clock.step(1.f/60); QTest::qWait(100);
    // This folder is never created; the log shows what the dialog lists and which folder it falls
    // on.
    android.documentsPath = root.filePath("Nope");
    open(K::AudioWAVAndMP3AndOGG);
    qInfo() << "nonexistent lists" << user.listedFiles() << fd->property("currentFolder");
    screen.screenshot("nonexistent");
    chooser.CancelFileChoi(); clock.step(1.f/60); QTest::qWait(100);
    screen.clear();
    }
    GlobalStatics::targPlatform = nullptr;
    GlobalStatics::targGenLoadOvCont = nullptr;
}
