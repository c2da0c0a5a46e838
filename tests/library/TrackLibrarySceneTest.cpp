// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's QML offscreen over a small library, in landscape and in portrait, with its
// popups, the tutorial and the app's overlay above it; any QML warning fails. With
// QUAVOLIN_SCREENSHOT_DIR set, every state shown is saved there as library-<state>-<size>.png.
#include "LibraryScreen.h"
#include "pickers/ContexFileChoiDialogDriver.h"

#include "engine/FileHelpers.h"

#include <QDir>
#include <QPainter>
#include <QTest>

using namespace quavolin;

namespace {

using test::ScreenSize;

// Runs the library screen offscreen and uses it as a person would, by clicks, keys and typed text,
// then checks what is visible and what reached the index. Each test first writes a small library
// to disk and sets the global flags it needs, and then calls show(), because the screen starts
// from that state. After an action, settle() lets the screen catch up before anything is read or
// saved as a picture. The fixture adds the library's content; the screen, its controller and the
// temporary folder come from the base class.
class TrackLibrarySceneView : public ::testing::TestWithParam<ScreenSize>, public test::LibraryScreen
{
protected:
    // GetParam() can be used this early because GoogleTest sets the parameter before it builds the
    // fixture.
    TrackLibrarySceneView() : LibraryScreen(GetParam(), QStringLiteral("library-")) {}

    // A picture with some life in it, so thumbnails read as thumbnails.
    QString picture(const QString& name, QColor from, QColor to, int w = 320, int h = 200)
    {
        QImage image(w, h, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, w, h);
        g.setColorAt(0, from);
        g.setColorAt(1, to);
        p.fillRect(image.rect(), g);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 60));
        // Positions and radii are shares of the size, so the circle fits any shape: at 320 x 200
        // its centre is (224, 80) and its radius 70.
        p.drawEllipse(QPointF(w * 0.7, h * 0.4), h * 0.35, h * 0.35);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawEllipse(QPointF(w * 0.25, h * 0.8), h * 0.5, h * 0.3);
        // Painting has to end before the image is saved, and the painter itself lives until the
        // function returns.
        p.end();
        const QString path = s.musicPath(name);
        // An ASSERT cannot be used in a function that returns a value, so a failed save is
        // recorded here and the path is returned all the same.
        EXPECT_TRUE(image.save(path, "JPG"));
        return path;
    }
    QString track(const QString& file, const QString& name, const QString& bpm, const QString& key,
                  const QStringList& tags, const QString& back = {}, const QString& main = {})
    {
        TrackPlayConfig c;
        c.targName = name;
        c.targBPM = bpm;
        c.targKey = key;
        c.targTags = tags;
        // The flags follow from the paths: an empty path, the default, means that thumbnail is
        // off.
        c.shouldUseThumbBack = !back.isEmpty();
        c.targThumbBackFileLoc = back;
        c.shouldUseThumbMain = !main.isEmpty();
        c.targThumbMainFileLoc = main;
        return s.addTrack(file, c);
    }
    // A dozen entries: colour tags, thumbnails, setlists, and the sample on top.
    void writeLibrary()
    {
        // The pictures come first because the track configurations below store their paths. Two
        // are wide, one is square and one is upright, so the thumbnails have to cope with each
        // shape.
        const QString sunset = picture("sunset.jpg", QColor(0xF1, 0x90, 0x00), QColor(0x8E, 0x1B, 0x5C));
        const QString ocean =
            picture("ocean.jpg", QColor(0x00, 0x75, 0xF3), QColor(0x07, 0xC8, 0x99), 200, 200);
        const QString forest = picture("forest.jpg", QColor(0x1B, 0xC3, 0x1E), QColor(0x10, 0x30, 0x20));
        const QString night =
            picture("night.jpg", QColor(0x29, 0x1F, 0x6B), QColor(0x05, 0x06, 0x10), 200, 260);
        QStringList entries;
        entries << track("midnight.wav", "Midnight Drive", "128", "C# Minor",
                         {"<red>Rock", "<blue>Synth", "live"}, sunset)
                << track("river.mp3", "River Song", "92", "G Major", {"<green>Acoustic", "folk"}, {}, ocean)
                << track("warmup.wav", "Warm-up Groove", "0", "", {})
                << track("anthem.mp3", "Stadium Anthem", "140", "",
                         {"<rgb-255-128-0>Live", "encore", "crowd favourite", "long-tag-that-wont-fit"})
                << track("ballad.wav", "Quiet Ballad", "0", "E Minor", {"<purple>Slow", "piano"}, forest,
                         night)
                << track("funk.ogg", "Funk Machine", "110", "A Minor",
                         {"<yellow>Funk", "<cyan>Brass", "<pink>Dance"});
        // The numbers refer to the six tracks added so far: 0, 1, 3 and 5 are Midnight Drive,
        // River Song, Stadium Anthem and Funk Machine. A track inserted above would shift them.
        s.writePlaylist("Friday Night Set", {entries[0], entries[1], entries[3], entries[5]},
                        {"gig", "<red>Loud"});
        s.writePlaylist("Acoustic Corner", {entries[1], entries[4]}, {"calm"});
        TrackLibraryPlaylistConfig withCover = TrackLibraryPlaylistConfig::blank("Wedding Reception");
        entries << "Playlist:Friday Night Set";
        entries << track("first-dance.wav", "First Dance", "72", "D Major", {"<pink>Wedding"}, {}, sunset);
        entries << "Playlist:Acoustic Corner";
        entries << track("encore.mp3", "Encore Jam", "120", "", {"jam", "<orange>Hot"});
        entries << track("soundcheck.wav", "Soundcheck", "0", "", {"tech"});
        // Written last, when the list is complete. Its order is the order of the rows, and the
        // "Playlist:" entries must use the names given to writePlaylist().
        s.writeIndex(entries);
    }
};

TEST_P(TrackLibrarySceneView, TheListItsSearchAndTheEntryPopup)
{
    writeLibrary();
    GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
    show();
    settle();
    EXPECT_TRUE(isShown("libraryList"));
    EXPECT_TRUE(isShown("libraryRow0"));
    // Nine tracks and two setlists from the index, plus the sample.
    EXPECT_EQ(controller->rows()->rowCount(), 12);
    screenshot("list");

    // The sample takes row 0, so the first entry of the index, Midnight Drive, is row 1.
    click("libraryRow1");
    settle();
    EXPECT_TRUE(isShown("entryPopup"));
    EXPECT_EQ(item("entryPopupTitle")->property("text").toString(), "Midnight Drive");
    screenshot("entry-popup");
    click("entryPopupCancel");
    settle();
    EXPECT_FALSE(isShown("entryPopup"));

    ASSERT_NO_FATAL_FAILURE(search("c#"));
    // A row the search hides keeps its item and its number, so it must exist and be invisible; a
    // missing item would be a different failure.
    ASSERT_NE(item("libraryRow2"), nullptr);
    EXPECT_FALSE(item("libraryRow2")->isVisible()) << "River Song has no c#";
    screenshot("search");
}

// By keyboard: a letter typed anywhere on the screen starts the search with it, Tab goes on to
// the list as one stop, and the arrow keys pass the rows the search hides.
TEST_P(TrackLibrarySceneView, TypingSearchesAndTheArrowKeysWalkTheRowsThatShow)
{
    writeLibrary();
    GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
    show();
    settle();
    // The focus starts beside the search field, not in it, so the letters have to find their own
    // way there.
    screen.item("libraryList")->parentItem()->forceActiveFocus();
    // The name of the item that has the keyboard, or an empty string when none has it. Comparing
    // names shows which row is reached without relying on how the list keeps its position.
    const auto spoken = [this] {
        const QQuickItem* focused = screen.root()->window()->activeFocusItem();
        return focused ? focused->property("name").toString() : QString();
    };
    // Qt's key codes for letters are those of the capitals, so 'm' has to become 'M' before the
    // cast.
    for (const char c : {'m', 'i', 'n'})
        screen.key(Qt::Key(QChar::toUpper(c)));
    EXPECT_TRUE(item("searchField")->hasActiveFocus());
    EXPECT_EQ(controller->searchText(), "min") << "every letter, the first one too";
    screen.key(Qt::Key_Return);
    settle();

    // Past the search button and the top bar's three.
    for (int i = 0; i < 5; ++i)
        screen.key(Qt::Key_Tab);
    EXPECT_EQ(spoken(), "Sample Track, 82 BPM, C# Major")
        << "the first row: the sample, which no search hides";
    screen.key(Qt::Key_Down);
    // The match is in the key, "C# Minor", as the title has no "min" in it.
    EXPECT_EQ(spoken(), "Midnight Drive, 128 BPM, C# Minor") << "the first row the search shows";
    screen.key(Qt::Key_Down);
    // From row 1 to row 5: River Song, Warm-up Groove and Stadium Anthem are passed. The tempo is
    // left out of the name because this track's is "0".
    EXPECT_EQ(spoken(), "Quiet Ballad, E Minor") << "past the three rows without \"min\"";
    screenshot("keyboard");
    screen.key(Qt::Key_Return);
    settle();
    EXPECT_TRUE(isShown("entryPopup"));
    EXPECT_EQ(item("entryPopupTitle")->property("text").toString(), "Quiet Ballad");
    EXPECT_TRUE(item("entryPopupPlay")->hasActiveFocus()) << "the popup has the keyboard";
    screen.key(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(isShown("entryPopup"));
    // Closing the popup must give the keyboard back to the row that opened it, or the next arrow
    // key would start from somewhere else.
    EXPECT_EQ(spoken(), "Quiet Ballad, E Minor") << "back on the row";
}

TEST_P(TrackLibrarySceneView, TheNewFeaturesPopupForSomeoneWhoKnowsTheLibrary)
{
    writeLibrary();
    // Just this flag is cleared. The tutorial's flag stays as the fixture leaves it, which is what
    // sets this visitor apart from the first-time one in the next test.
    GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = false;
    show();
    settle();
    EXPECT_TRUE(isShown("newFeaturesPopup"));
    EXPECT_FALSE(isShown("tutorialLayer"));
    screenshot("new-features");
    click("newFeaturesOk");
    settle();
    EXPECT_FALSE(isShown("newFeaturesPopup"));
}

TEST_P(TrackLibrarySceneView, TheTutorialAloneOnAFirstVisit)
{
    writeLibrary();
    // With both flags cleared the two could compete for the screen; the tutorial has to win and
    // the popup must stay away.
    GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = false;
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = false;
    show();
    settle();
    EXPECT_FALSE(isShown("newFeaturesPopup"));
    // The panels come one after another: Next on panel 1 to 3 brings up the following one, and on
    // panel 4 it closes the layer and records the tutorial as done.
    for (int panel = 1; panel <= 4; ++panel) {
        const QByteArray name = "tutorialPanel" + QByteArray::number(panel);
        EXPECT_TRUE(isShown(name.constData())) << name.constData();
        screenshot(QStringLiteral("tutorial-%1").arg(panel));
        click(("tutorialNext" + QByteArray::number(panel)).constData());
        settle();
    }
    EXPECT_FALSE(isShown("tutorialLayer"));
    EXPECT_TRUE(GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute);
}

TEST_P(TrackLibrarySceneView, AddingATrackFromAFileAndANewSetlist)
{
    writeLibrary();
    show();
    settle();
    click("addAudioFileButton");
    settle();
    EXPECT_TRUE(isShown("addNewPopup"));
    screenshot("add-new");

    click("addNewPlaylist");
    settle();
    EXPECT_TRUE(isShown("newPlaylistPopup"));
    // The slash makes this name one the popup must refuse. It stays open with its message, so it
    // has to be cancelled before the next part.
    controller->setNewPlaylistName("Late/Night");
    click("newPlaylistOk");
    settle();
    EXPECT_TRUE(isShown("newPlaylistRefusal"));
    screenshot("new-playlist");
    click("newPlaylistCancel");
    settle();

    // The chooser's own list over a music folder.
    const QString music = s.dir.filePath("music");
    QDir(music).mkpath("Live Sets");
    QDir(music).mkpath("Demos");
    // Written after the screen was shown and left out of the index, so the index can hold it at
    // the end only if the chooser added it.
    s.writeAudio(music + "/new-song.wav");
    // The folder and the kind of root are both set before the chooser opens, so that it lists this
    // folder.
    s.fileChooser.desktopDevTestFolder = music;
    GlobalStatics::targFileLoadScanRootDirType = FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
    click("addAudioFileButton");
    settle();
    click("addNewTrack");
    settle();
    EXPECT_TRUE(isShown("fileChooserCard"));
    // The row is looked up by its label, since its number depends on how the chooser sorts folders
    // and files. Minus one means not found, and the assertion below then stops the test before it
    // clicks a row that does not exist.
    int newSong = -1;
    for (int i = 0; i < s.fileChooser.entries()->rows().size(); ++i) {
        if (s.fileChooser.entries()->rows()[i].label == "new-song.wav")
            newSong = i;
    }
    ASSERT_GE(newSong, 0);
    click(("fileChooserRow" + QByteArray::number(newSong)).constData());
    settle();
    // Read while the chooser is still open, to be compared with the index once it has closed.
    const QString chosen = s.fileChooser.currFileChoiPathMain();
    EXPECT_FALSE(chosen.isEmpty());
    screenshot("file-chooser");
    click("fileChooserOk");
    // First the controller's work has to finish, then the screen has to follow; the index is read
    // after both.
    ASSERT_TRUE(s.settle(*controller));
    settle();
    EXPECT_FALSE(isShown("fileChooserCard"));
    EXPECT_FALSE(s.fileChooser.isCurrActive());
    EXPECT_TRUE(s.index().trackTypeFileLocs.contains(chosen)) << "a file the library had not listed yet";
}

TEST_P(TrackLibrarySceneView, AddingATrackThroughTheReadyMadeDialog)
{
    writeLibrary();
    const QString newSong = s.musicPath("added-later.wav");
    s.writeAudio(newSong);
    s.platform.documentsPath = s.dir.filePath("music");
    // Set before show(), together with the documents folder, so the screen comes up with the
    // ready-made dialog in use.
    s.fileChooser.useReadyFileBrowsInstead = true;
    show();
    settle();
    // Made after show(), because the dialog's item has to exist before it can be driven.
    test::ContexFileChoiDialogDriver user(item("fileChooserReadyDialog"));
    click("addAudioFileButton");
    settle();
    click("addNewTrack");
    settle();
    // Audio of the three kinds only: no configurations or pictures.
    const QStringList audio{"added-later.wav", "anthem.mp3", "ballad.wav",   "encore.mp3",
                            "first-dance.wav", "funk.ogg",   "midnight.wav", "river.mp3",
                            "soundcheck.wav",  "warmup.wav"};
    // The listing may arrive some time after the dialog opens, so it is polled. The whole list is
    // compared, in order: the nine tracks of the library and the new file.
    EXPECT_TRUE(QTest::qWaitFor([&] { return user.listedFiles() == audio; }))
        << user.listedFiles().join(", ").toStdString();
    screenshot("file-dialog");

    user.tapFile("added-later.wav");
    user.tapButton("OK");
    ASSERT_TRUE(s.settle(*controller));
    settle();
    EXPECT_FALSE(s.fileChooser.isCurrActive());
    EXPECT_TRUE(s.index().trackTypeFileLocs.contains(newSong));
}

// The suffix serves as the test's name and as the size in the picture's file name, so it must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Sizes, TrackLibrarySceneView,
                         ::testing::Values(ScreenSize{1280, 720, "1280x720"},
                                           ScreenSize{720, 1280, "720x1280"}),
                         [](const auto& info) { return std::string(info.param.suffix); });

} // namespace
