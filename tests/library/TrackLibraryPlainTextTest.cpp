// SPDX-License-Identifier: GPL-3.0-or-later
// Texts from stored files and file names, written as markup, on every place the library shows
// them: the list, the entry popup, the new-setlist refusal, the quick library picker, the file
// chooser and the notice. Each is shown as plain text, and nothing reaches for the image they
// name on a local server.
#include "LibraryScreen.h"
#include "support/AudioTestFiles.h"
#include "support/MarkupProbe.h"

#include <QFileInfo>

using namespace quavolin;

namespace {

using test::MarkupProbe;
using test::ScreenSize;

class LibraryPlainText : public ::testing::TestWithParam<ScreenSize>, public test::LibraryScreen
{
protected:
    LibraryPlainText() : LibraryScreen(GetParam(), QStringLiteral("library-plain-text-"))
    {
        TrackPlayConfig c;
        c.targName = probe.image() + QStringLiteral(" Song");
        c.targBPM = QStringLiteral("120");
        c.targKey = MarkupProbe::bold();
        c.targTags = {probe.image(), MarkupProbe::bold()};
        const QString track = s.addTrack(QStringLiteral("song.wav"), c);
        // A setlist's name becomes its file's name, which cannot hold a slash.
        setlistName = QStringLiteral("<b>Set ") + probe.imageWithoutSlashes();
        s.writePlaylist(setlistName, {track}, {probe.image(), MarkupProbe::bold()});
        s.writeIndex({track, QStringLiteral("Playlist:") + setlistName});
        notAudio = s.musicPath(probe.imageWithoutSlashes() + QStringLiteral(".wav"));
        test::writeBytes(notAudio, QByteArray(512, 'x'));
    }

    // What is on screen now: at least one text holds markup, and every such text is plain.
    void look(const char* state)
    {
        settle();
        const QList<MarkupProbe::ShownText> texts = MarkupProbe::textsWithMarkup(screen.root());
        EXPECT_FALSE(texts.isEmpty()) << state << ": the fixture's texts are on screen";
        for (const MarkupProbe::ShownText& t : texts)
            EXPECT_EQ(t.textFormat, int(Qt::PlainText))
                << state << ": " << t.objectName.toStdString() << " \"" << t.text.toStdString() << '"';
        seen += texts.size();
    }
    [[nodiscard]] int rowOfFile(const QString& fileName)
    {
        const auto& rows = s.fileChooser.entries()->rows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].label == fileName)
                return i;
        }
        return -1;
    }

    MarkupProbe probe;
    QString setlistName;
    QString notAudio;
    int seen = 0;
};

TEST_P(LibraryPlainText, MarkupFromFilesIsShownAsTypedAndFetchesNothing)
{
    ASSERT_NO_FATAL_FAILURE(show());
    look("the list");
    screenshot("list");

    click("libraryRow0");
    look("the track's popup");
    EXPECT_EQ(item("entryPopupTitle")->property("text").toString(), probe.image() + " Song");
    screenshot("entry-popup");
    click("entryPopupCancel");
    click("libraryRow1");
    look("the setlist's popup");
    click("entryPopupCancel");

    controller->AddNewPendingPlaylist();
    controller->setNewPlaylistName(setlistName);
    controller->SubmitNewPendingPlaylistPopup();
    look("the new-setlist refusal");
    controller->RemNewPendPlaylistPopup();

    picker.InitQuickTrackLib(QuickTrackLibContTargEntryType::OnlyTrack,
                             QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi,
                             QuickTrackLibContTargReqOrigin::ContWizard);
    settle();
    picker.ChooseEntry(0);
    look("the quick library picker");
    screenshot("quick-picker");
    picker.CancelQuickTrackLib();
    settle();

    GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
    s.fileChooser.desktopDevTestFolder = QFileInfo(notAudio).path();
    controller->AddNewPendingTrack();
    settle();
    const int row = rowOfFile(QFileInfo(notAudio).fileName());
    ASSERT_GE(row, 0);
    click(("fileChooserRow" + QByteArray::number(row)).constData());
    look("the file chooser");
    click("fileChooserOk");
    ASSERT_TRUE(s.settle(*controller));
    ASSERT_TRUE(s.notice.isActive()) << "the file is not audio";
    look("the notice");
    screenshot("notice");
    EXPECT_EQ(log.warnings().size(), 1) << "the refusal, logged";
    log.clear();

    EXPECT_GE(seen, 10);
    EXPECT_EQ(probe.connections(300), 0) << "a text was read as markup and fetched its image";
}

INSTANTIATE_TEST_SUITE_P(Sizes, LibraryPlainText,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
