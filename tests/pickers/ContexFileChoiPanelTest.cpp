// SPDX-License-Identifier: GPL-3.0-or-later
// The file chooser's own list offscreen, in landscape and in portrait: files whose extensions
// are in capitals, and a search field that every new request starts empty; any QML warning
// fails. With QUAVOLIN_SCREENSHOT_DIR set, the list is saved there at the smallest and the
// largest interface scale as file-chooser-list-<percent>-<size>.png.
#include "ContexFileChoiReceiverStub.h"
#include "support/LogCatcher.h"
#include "support/ScreenSize.h"
#include "support/ScreenWindow.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/SceneChangeContTypes.h"
#include "engine/FileHelpers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/ContexFileChoiController.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;
using namespace quavolin::test;
using K = ContexFileChoiContTargFileType;
using Dest = ContexFileChoiContTargFileDest;
using Origin = ContexFileChoiContTargReqOrigin;

namespace {

const QUrl kPanel(QStringLiteral("qrc:/qt/qml/Quavolin/Pickers/ContexFileChoiPanel.qml"));

class FileChooserPanel : public ::testing::TestWithParam<ScreenSize>
{
protected:
    FileChooserPanel()
    {
        GlobalStatics::targGenLoadOvCont = &overlay;
        GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
        chooser.desktopDevTestFolder = root.path();
        QDir(root.path()).mkpath(QStringLiteral("Live at the Harbour"));
        QDir(root.path()).mkpath(QStringLiteral("Rehearsal 12 May"));
        for (const char* f : {"Backing Track.wav", "Count-in.mp3", "Encore Jam.ogg", "ZOOM0001.WAV",
                              "ZOOM0002.WAV", "VOICE001.MP3", "Soundcheck.Ogg", "cover.jpg", "setup.exe"})
            EXPECT_TRUE(files::writeWholeFile(root.filePath(QString::fromLatin1(f)), "x"));
        tags.add(SceneNames::controllerTag(SceneNames::trackLibrary()), &receiver);
        screen.addLayer(kPanel, &chooser);
    }
    ~FileChooserPanel() override
    {
        screen.clear();
        GlobalStatics::targGenLoadOvCont = nullptr;
        EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
    }

    void open()
    {
        chooser.InitFileChoi(K::AudioWAVAndMP3AndOGG, Dest::TrackLibEntry, Origin::TrackLib);
        screen.settle(300);
    }
    void typeSearch(const char* term)
    {
        screen.typeAndEnter("fileChooserSearch", term);
        screen.settle(100);
    }
    [[nodiscard]] QString searchText() const
    {
        return screen.item("fileChooserSearch")->property("text").toString();
    }
    [[nodiscard]] QStringList files()
    {
        QStringList out;
        for (const auto& row : chooser.entries()->rows()) {
            if (row.kind == ContexFileChoiEntryListModel::RowKind::File)
                out << row.label;
        }
        return out;
    }

    LogCatcher log;
    QTemporaryDir root;
    FrameClock clock;
    Tags tags;
    GenLoadOvController overlay{clock, nullptr};
    ContexFileChoiReceiverStub receiver;
    ContexFileChoiController chooser{{&clock, &tags, nullptr}};
    ScreenWindow screen{GetParam().size(), QStringLiteral("file-chooser-list-"), GetParam().shotSuffix(),
                        [this] { clock.step(1.f / 60); }};
};

TEST_P(FileChooserPanel, ListsExtensionsInCapitalsAndTheyCanBeChosen)
{
    QQuickItem* card = screen.item("fileChooserCard");
    ASSERT_NE(card, nullptr);
    for (const int percent : {80, 150}) {
        // As the overlay sets it from the interface scale, which changes only while no picker is up.
        card->parentItem()->setProperty("px", percent / 100.0);
        open();
        ASSERT_TRUE(screen.isShown("fileChooserCard"));
        EXPECT_EQ(files(), (QStringList{"Backing Track.wav", "ZOOM0001.WAV", "ZOOM0002.WAV", "Count-in.mp3",
                                        "VOICE001.MP3", "Encore Jam.ogg", "Soundcheck.Ogg"}));
        const int zoom = 3 + int(files().indexOf("ZOOM0002.WAV")); // after the way back and two folders
        // A short window at the largest scale shows only the first rows.
        QMetaObject::invokeMethod(screen.item("fileChooserList"), "positionViewAtIndex", Q_ARG(int, zoom),
                                  Q_ARG(int, 1 /* ListView.Center */));
        screen.settle(100);
        screen.click(("fileChooserRow" + QByteArray::number(zoom)).constData());
        screen.settle(100);
        EXPECT_EQ(chooser.currFileChoiPathIndName(), "ZOOM0002.WAV");
        screen.screenshot(QString::number(percent));
        screen.click("fileChooserOk");
        screen.settle(300);
    }
    const QString delivered =
        "SubmitNewPendingTrackFromPath " + root.filePath("ZOOM0002.WAV") + "|ZOOM0002.WAV|0";
    EXPECT_EQ(receiver.calls, (QStringList{delivered, delivered}));
}

// The list of a new request shows everything, so the field must not show the last term: not
// after a close, nor when the request comes while the last one is still closing.
TEST_P(FileChooserPanel, EveryRequestStartsWithAnEmptySearchField)
{
    open();
    typeSearch("ZOOM");
    ASSERT_EQ(files(), (QStringList{"ZOOM0001.WAV", "ZOOM0002.WAV"}));
    screen.click("fileChooserBack");
    screen.settle(300);
    ASSERT_FALSE(chooser.isCurrActive());
    open();
    EXPECT_EQ(searchText(), "");
    EXPECT_EQ(files().size(), 7);

    typeSearch("Encore");
    chooser.CancelFileChoi();
    chooser.InitFileChoi(K::Tex2DOnlyJPG, Dest::TrackPlayConfEdDescThumbMain, Origin::TrackPlayConfEd);
    screen.settle(300);
    EXPECT_TRUE(chooser.isCurrActive());
    EXPECT_EQ(searchText(), "");
    EXPECT_EQ(files(), QStringList{"cover.jpg"});
}

INSTANTIATE_TEST_SUITE_P(Pickers, FileChooserPanel,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
