// SPDX-License-Identifier: GPL-3.0-or-later
// The track editor as the app shows it, through the real scene host and navigation: opened
// from the library, edited by clicks and typing, saved, previewed, left and removed; what it
// leaves on disk is exactly the configuration the screen showed.
#include "ConfEdScreenServices.h"
#include "editor/ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/LogCatcher.h"
#include "support/MarkupProbe.h"

#include "engine/FileHelpers.h"
#include "storage/StoredTrackLibAccess.h"

#include <QDirIterator>
#include <gtest/gtest.h>
#include <initializer_list>

using namespace quavolin;

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using Sect = TrackPlayConfEdUISectChoiType;

// Fixture that puts one track on disk, drives the running editor through `s`, and compares both
// the screen and the stored files with what was done. The constructor only writes files; the
// library is launched by `open()`, so a test can still change the index, the configuration or the
// settings before that call. Once the editor is open, clicks and typing need `s.frames()` to let
// the scene catch up, and a change of scene needs `s.settle()`.
class ConfEdSceneFlow : public ::testing::Test
{
protected:
    ConfEdSceneFlow()
    {
        audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig());
        s.writeIndex({audio});
    }
    // The body runs while `log` and `s` are still alive, so the check sees what was logged during
    // the test but not what tearing down the scene may add. The filter keeps warnings that contain
    // "qml" in any case; other warnings do not fail a test here.
    ~ConfEdSceneFlow() override
    {
        EXPECT_EQ(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive), QStringList());
    }

    // Launches the library and opens the fixture's track by its shown name. The result can be null
    // when the editor did not come up, so callers assert on it before using it.
    TrackPlayConfEdSysController* open()
    {
        s.launchLibrary();
        TrackPlayConfEdSysController* ed = s.openTrack(QStringLiteral("Blue Hour"));
        s.frames();
        return ed;
    }
    // Opened by a user who has yet to finish these routes, their first card in view.
    TrackPlayConfEdSysController* openNewTo(std::initializer_list<bool StoredAppSettingsRuntimeRep::*> routes)
    {
        // The flags are pointers to members of the global settings, so one loop can clear any
        // selection of them. They have to be cleared before `open()`, since the first card is
        // expected as soon as the editor is in view.
        for (auto flag : routes)
            GlobalStatics::currActStorAppSettRuntRep.*flag = false;
        TrackPlayConfEdSysController* ed = open();
        s.frames(30);
        return ed;
    }
    // The add button, past the choice of a single line where the screen asks for it.
    void addLyric(const QString& text, const QString& time)
    {
        // The lyrics section must be in view already, as the button belongs to it. The `ASSERT`
        // below leaves just this helper, not the calling test, which is why callers check the
        // resulting rows themselves.
        s.click("lyricsAddButton");
        s.frames(20);
        if (s.trackEditor()->popups()->addNewLyricIsActive()) {
            s.click("addNewLyricOk");
            s.frames(20);
        }
        ASSERT_TRUE(s.trackEditor()->popups()->addNewLyricIndLineIsActive());
        s.type("lyricTextInput", text);
        s.type("lyricTimeInput", time);
        s.click("lyricIndLineOk");
        s.frames(20);
    }

    // Declared before `s`, so it is constructed first and catches warnings from the very start of
    // the services, and is destroyed after them.
    LogCatcher log;
    test::ConfEdScreenServices s;
    // Path of the track's audio file. It identifies the track in the index and leads to its stored
    // configuration.
    QString audio;
};

// Follows one long session through the description, lyrics and chords, then compares the whole
// stored configuration with an expected one. Comparing the whole value also catches a field that
// an edit changed by accident.
TEST_F(ConfEdSceneFlow, EditsByHandAreSavedAsTheArraysAndFlagsOfTheScreenInListOrder)
{
    TrackPlayConfEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(s.find("descriptionPanel")->isEnabled());

    // One round through a description popup: the button that opens it, its input, its confirm
    // button and the text to enter. The strings are the object names the items are found by.
    struct DescEdit
    {
        const char* button;
        const char* input;
        const char* ok;
        QString typed;
    };
    // An empty BPM, and tags with two spaces in a row.
    for (const DescEdit& e : {DescEdit{"nameEditButton", "editNameInput", "editNameOk", "Night Drive"},
                              DescEdit{"bpmEditButton", "editBPMInput", "editBPMOk", ""},
                              DescEdit{"keyEditButton", "editKeyInput", "editKeyOk", "F#m"},
                              DescEdit{"tagsEditButton", "editTagsInput", "editTagsOk", "slow  live"}}) {
        s.click(e.button);
        s.frames(20);
        // The typed text takes the place of what the input held: the expected values below contain
        // the new text alone.
        s.type(e.input, e.typed);
        s.click(e.ok);
        s.frames(20);
        // Each popup has to be gone before the next round, because the screen under an open popup
        // does not take clicks.
        EXPECT_FALSE(s.isAnyPopupUp()) << e.button;
    }
    EXPECT_EQ(s.find("nameLabel")->property("text").toString(), QStringLiteral("Night Drive"));
    EXPECT_EQ(s.find("topBarName")->property("text").toString(), QStringLiteral("Night Drive"));
    // The main thumbnail goes by its button, while the back one is set on the controller with a
    // path. The two buttons checked afterwards show both directions: an emptied slot offers to
    // add, a filled one offers to remove.
    s.click("remMainThumbButton");
    ed->SetTargTracLibBackThumbFilePathProp(s.musicPath(QStringLiteral("stage.jpg")));
    s.frames(5);
    EXPECT_TRUE(s.find("addMainThumbButton")->isVisible());
    EXPECT_TRUE(s.find("remBackThumbButton")->isVisible());

    s.click("lyricsTab");
    s.frames();
    EXPECT_EQ(ed->currUISectChoi(), Sect::Lyrics);
    // The track starts with two lyrics, so this becomes row 2, the third one.
    addLyric(QStringLiteral("Third line"), QStringLiteral("5.25"));
    // Row 0 edited, row 1 deleted; the new row stays last although its time is earlier.
    s.click("editButtonLargeWidVar", s.find("lyricRow0"));
    s.frames(20);
    EXPECT_EQ(ed->popups()->lyricIndLineTitle(), QStringLiteral("Edit Lyric"));
    EXPECT_EQ(s.find("lyricTextInput")->property("text").toString(), QStringLiteral("First line"));
    s.type("lyricTextInput", QStringLiteral("First line, again"));
    s.click("lyricIndLineOk");
    s.frames(20);
    // Rows are found by position. With row 1 gone, "Third line" moves up from position 2 to
    // position 1, where the check below looks for it.
    s.click("deleteButtonLargeWidVar", s.find("lyricRow1"));
    s.frames(5);
    // An assertion rather than an expectation, since the next lookup dereferences the row it
    // finds.
    ASSERT_EQ(ed->lyricRows()->rowCount(), 2);
    EXPECT_EQ(s.find("lyricTextLargeWidVar", s.find("lyricRow1"))->property("text").toString(),
              QStringLiteral("Third line"));

    s.click("chordsTab");
    s.frames();
    // Leaves the second chord alone in the list, so its text, start and end must each move to
    // index 0 of their own array.
    s.click("deleteButtonLargeWidVar", s.find("chordRow0"));
    s.frames(5);

    s.click("saveButton");
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());

    // Starting from the configuration the track was created with means that fields no step touched
    // are compared too, and must survive loading and saving unchanged.
    TrackPlayConfig expected = test::ConfEdServices::fullConfig();
    expected.targName = QStringLiteral("Night Drive");
    // The BPM was confirmed empty and is stored as "0", not as an empty string.
    expected.targBPM = QStringLiteral("0");
    expected.targKey = QStringLiteral("F#m");
    // The text is split at each single space, and empty parts are kept: "slow  live" gives "slow",
    // "" and "live".
    expected.targTags = {QStringLiteral("slow"), QStringLiteral(""), QStringLiteral("live")};
    // A thumbnail is a flag plus a path, and the two change together: removing clears both,
    // setting fills both.
    expected.shouldUseThumbMain = false;
    expected.targThumbMainFileLoc = QStringLiteral("");
    expected.shouldUseThumbBack = true;
    expected.targThumbBackFileLoc = s.musicPath(QStringLiteral("stage.jpg"));
    // Texts and times are parallel arrays in list order: index 0 pairs the edited text with its
    // old time 0.1, index 1 pairs the added line with 5.25.
    expected.targLyricsActStrArr = {QStringLiteral("First line, again"), QStringLiteral("Third line")};
    expected.targLyricsTrigTimeArr = {0.1f, 5.25f};
    expected.targChordsActStrArr = {QStringLiteral("G")};
    expected.targChordsTrigStartTimeArr = {3.3f};
    expected.targChordsTrigEndTimeArr = {5.55f};
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // Taken over from the stored value, so the comparison below says nothing about this one field.
    expected.targAudioClipFileLoc = stored->targAudioClipFileLoc;
    EXPECT_EQ(*stored, expected);
}

// One row of the popup table. Several types can share one popup item, as adding and editing a
// lyric do, so the type and the item's name are given separately.
struct PopupCase
{
    const char* name;
    Popup type;
    const char* popup;
    // A popup that asks for input or a decision is closed by its cancel button, a notification by
    // its only listed button, the OK.
    const char* closeButton;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `PopupCase`. Without it, a failing case would be printed as raw bytes.
void PrintTo(const PopupCase& c, std::ostream* os)
{
    *os << c.name;
}

// The base fixture is a plain `Test`, so the parameter comes in through `WithParamInterface`;
// deriving from `TestWithParam` as well would bring in `Test` twice.
class ConfEdScenePopups : public ConfEdSceneFlow, public ::testing::WithParamInterface<PopupCase>
{
};

// Each popup opens over the screen, and closes with its button or with Escape, every flag off.
TEST_P(ConfEdScenePopups, OpensAndClosesWithEveryFlagCleared)
{
    TrackPlayConfEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    // Both ways of closing run in the same editor session, so the second round also proves that a
    // popup opens again after it was closed by its button.
    for (const bool byEscape : {false, true}) {
        ed->TrigContexPopup(GetParam().type);
        s.frames(30);
        QQuickItem* popup = s.find(GetParam().popup);
        ASSERT_NE(popup, nullptr);
        EXPECT_TRUE(popup->property("shown").toBool());
        EXPECT_TRUE(popup->isVisible());
        EXPECT_FALSE(s.find("transport")->isEnabled()) << "the screen under a popup is out of reach";
        // Adding and editing a lyric use the same popup item, and the title is what tells the user
        // which of the two is going on.
        if (GetParam().type == Popup::EditLyric || GetParam().type == Popup::AddNewLyricIndLine) {
            EXPECT_EQ(s.find("popupTitle", popup)->property("text").toString(),
                      GetParam().type == Popup::EditLyric ? QStringLiteral("Edit Lyric")
                                                          : QStringLiteral("Add New Lyric"));
        }
        // The key is sent to the window, as a real key press would be, so it reaches the popup
        // through whatever holds the focus.
        if (byEscape)
            QTest::keyClick(&s.shown.window, Qt::Key_Escape);
        else
            s.click(GetParam().closeButton);
        s.frames(30);
        EXPECT_FALSE(s.isAnyPopupUp()) << (byEscape ? "Escape" : "button");
        EXPECT_FALSE(popup->property("shown").toBool());
        EXPECT_FALSE(ed->isPendingNewLyric());
    }
    // Closing a popup, by Escape too, must not also leave the editor beneath it.
    EXPECT_EQ(s.shownScene(), SceneNames::trackPlayConfEd());
}

INSTANTIATE_TEST_SUITE_P(
    Table, ConfEdScenePopups,
    ::testing::Values(
        PopupCase{"EditName", Popup::EditName, "editNamePopup", "editNameCancel"},
        PopupCase{"EditBPM", Popup::EditBPM, "editBPMPopup", "editBPMCancel"},
        PopupCase{"EditKey", Popup::EditKey, "editKeyPopup", "editKeyCancel"},
        PopupCase{"EditTags", Popup::EditTags, "editTagsPopup", "editTagsCancel"},
        PopupCase{"AddNewLyric", Popup::AddNewLyric, "addNewLyricPopup", "addNewLyricCancel"},
        PopupCase{"AddNewLyricIndLine", Popup::AddNewLyricIndLine, "lyricIndLinePopup", "lyricIndLineCancel"},
        PopupCase{"EditLyric", Popup::EditLyric, "lyricIndLinePopup", "lyricIndLineCancel"},
        PopupCase{"AddNewLyricFromDoc", Popup::AddNewLyricFromDoc, "addNewLyricFromDocPopup",
                  "lyricDocCancel"},
        PopupCase{"RemTrackConf", Popup::RemTrackConf, "remTrackConfPopup", "remTrackConfCancel"},
        PopupCase{"BackWithoutSaveConf", Popup::BackWithoutSaveConf, "backWithoutSaveConfPopup",
                  "backWithoutSaveConfCancel"},
        PopupCase{"AddNewChord", Popup::AddNewChord, "chordPopup", "chordCancel"},
        PopupCase{"EditChord", Popup::EditChord, "chordPopup", "chordCancel"},
        PopupCase{"AddNewTimEv", Popup::AddNewTimEv, "addNewTimEvPopup", "addNewTimEvCancel"},
        PopupCase{"EditTimEv", Popup::EditTimEv, "editTimEvPopup", "editTimEvCancel"},
        PopupCase{"TimeOverlapNotif", Popup::TimeOverlapNotif, "timeOverlapNotifPopup", "timeOverlapNotifOk"},
        PopupCase{"TimeEndsBeforeNotif", Popup::TimeEndsBeforeNotif, "timeEndsBeforeNotifPopup",
                  "timeEndsBeforeNotifOk"},
        PopupCase{"TimeOverlapAndEndsBeforeNotif", Popup::TimeOverlapAndEndsBeforeNotif,
                  "timeOverlapAndEndsBeforeNotifPopup", "timeOverlapAndEndsBeforeNotifOk"}),
    [](const auto& info) { return std::string(info.param.name); });

// A popup whose card scrolls opens at its top, wherever it was left the time before.
TEST_F(ConfEdSceneFlow, TheLyricChoiceOpensAtItsTopAgain)
{
    // Scrolls the card, closes the popup and opens it again. The same `scroll` item is read at the
    // end, so the position has to be reset on opening; it does not come from a newly made item.
    TrackPlayConfEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    ed->AddNewPendingLyricEntry();
    s.frames(30);
    // Looked up inside this popup, so that a scroll area of the same name in another popup is not
    // picked up.
    QQuickItem* scroll = s.find("modalCardScroll", s.find("addNewLyricPopup"));
    ASSERT_NE(scroll, nullptr);
    scroll->setProperty("contentY", 40.0);
    ed->CancelNewPendingLyricEntry();
    s.frames(30);
    ed->AddNewPendingLyricEntry();
    s.frames(30);
    EXPECT_EQ(scroll->property("contentY").toDouble(), 0.0);
}

// A change made in the open editor, and whether going back must then ask for confirmation.
struct LeaveCase
{
    const char* name;
    // The services come in as an argument because the table is built when the tests are
    // registered, before any fixture exists that a lambda could capture.
    std::function<void(test::ConfEdScreenServices&)> change;
    bool asks;
};

void PrintTo(const LeaveCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfEdSceneLeave : public ConfEdSceneFlow, public ::testing::WithParamInterface<LeaveCase>
{
};

// Back asks first exactly when something was changed, a description edit included; leaving
// then writes nothing.
TEST_P(ConfEdSceneLeave, BackAsksOnlyAfterAChangeAndLeavesTheFileAsItWas)
{
    TrackPlayConfEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    // A missing file reads as empty bytes on both sides, so a configuration file that appeared
    // with content on leaving would show up as a difference.
    const QByteArray before = files::readWholeFile(StoredDataPaths::trackConfigFile(audio)).value_or("");
    GetParam().change(s);
    s.frames(10);
    s.click("backButton");
    s.frames(30);
    // Without a change the scene has already begun to switch and there is no popup to confirm, so
    // both kinds of case meet again at `settle()` below.
    if (GetParam().asks) {
        EXPECT_EQ(s.shownScene(), SceneNames::trackPlayConfEd());
        EXPECT_TRUE(ed->popups()->backWithoutSaveConfIsActive());
        EXPECT_TRUE(s.find("backWithoutSaveConfPopup")->isVisible());
        s.click("backWithoutSaveConfOk");
    }
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(files::readWholeFile(StoredDataPaths::trackConfigFile(audio)).value_or(""), before);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ConfEdSceneLeave,
    ::testing::Values(LeaveCase{"Nothing", [](test::ConfEdScreenServices&) {}, false},
                      LeaveCase{"ASectionVisited",
                                [](test::ConfEdScreenServices& s) {
                                    // Switching sections there and back builds and shows rows but
                                    // edits nothing, so it must not count as a change.
                                    s.click("lyricsTab");
                                    s.frames(30);
                                    s.click("descriptionTab");
                                },
                                false},
                      LeaveCase{"TheName",
                                [](test::ConfEdScreenServices& s) {
                                    s.click("nameEditButton");
                                    s.frames(20);
                                    s.type("editNameInput", QStringLiteral("Other"));
                                    s.click("editNameOk");
                                },
                                true},
                      LeaveCase{"AThumbnail",
                                [](test::ConfEdScreenServices& s) { s.click("remMainThumbButton"); }, true},
                      LeaveCase{"ALyricDeleted",
                                [](test::ConfEdScreenServices& s) {
                                    s.click("lyricsTab");
                                    s.frames(30);
                                    s.click("deleteButtonLargeWidVar", s.find("lyricRow0"));
                                },
                                true}),
    [](const auto& info) { return std::string(info.param.name); });

// The preview button is clicked without saving first; the edits must still be there when the
// editor is opened again, which shows that starting the preview stored them.
TEST_F(ConfEdSceneFlow, ThePreviewPlaysTheSavedTrackAndComingBackShowsTheEdits)
{
    TrackPlayConfEdSysController* ed = open();
    ASSERT_NE(ed, nullptr);
    ed->SetTextCompValFromInpFiVal(TrackPlayConfEdDescFieldType::Name, QStringLiteral("Preview Me"), true);
    s.click("lyricsTab");
    s.frames(30);
    addLyric(QStringLiteral("Added before the preview"), QStringLiteral("7"));
    s.click("previewButton");
    s.settle();
    ASSERT_NE(s.player(), nullptr);
    // Exactly one call, carrying the edited name "Preview Me" and not the name the track was
    // opened with.
    EXPECT_EQ(s.player()->calls, QStringList{QStringLiteral("Preview Preview Me")});
    // A copy, because it is needed after the player's scene has been left.
    const TrackLibraryEntryInfo handed = s.player()->lastEntry;
    EXPECT_EQ(handed.trackTypeTrackAudFileLoc, audio);

    // Track play's way back.
    s.shown.nav.SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::TrackPlayConfEdLoadConf,
                                            handed);
    // The directive set just above tells the next scene what to load, so it has to be in place
    // before the scene changes.
    s.shown.nav.ChangeScene(SceneChangeContSceneAlias::TrackPlayConfEd);
    s.settle();
    // Fetched anew: `ed` belongs to the editor that was left for the preview.
    TrackPlayConfEdSysController* back = s.trackEditor();
    ASSERT_NE(back, nullptr);
    s.frames();
    EXPECT_EQ(s.find("nameLabel")->property("text").toString(), QStringLiteral("Preview Me"));
    // Two original lyrics and the added one, which therefore sits at index 2.
    ASSERT_EQ(back->lyricRows()->rowCount(), 3);
    EXPECT_EQ(back->lyricRows()->rows()[2].lyricText, QStringLiteral("Added before the preview"));
    // The edits were loaded from disk this time, so the new session counts no change of its own.
    EXPECT_FALSE(back->hasMadeChangeInCurrSess());
}

TEST_F(ConfEdSceneFlow, RemovingGoesThroughTheLibraryAndTheTrackLeavesTheIndex)
{
    const QString other = s.addTrack(QStringLiteral("other.wav"), QStringLiteral("Other Song"));
    // Replaces the index written by the constructor, and has to come before `open()`, which
    // launches the library. The second track is there to show that just the chosen one goes.
    s.writeIndex({audio, other});
    ASSERT_NE(open(), nullptr);
    s.click("removeTrackButton");
    s.frames(30);
    EXPECT_TRUE(s.find("remTrackConfPopup")->isVisible());
    s.click("remTrackConfOk");
    s.settle();
    // The removal is carried out by the library after the editor has been left, so the scene gets
    // more frames and a second settling before the index is read.
    s.frames(10);
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(s.index().entTypes.size(), 1);
    EXPECT_EQ(s.libraryNames(), QStringList{QStringLiteral("Other Song")});
    // The library forgets the track; its files stay.
    EXPECT_TRUE(files::exists(audio));
}

TEST_F(ConfEdSceneFlow, TheWizardsWayToTheEditorLandsHereWithTheNewTrack)
{
    // The directive is addressed to the library, not to the editor: the library adds the track and
    // then goes on to the editor by itself, which is why no track is opened here.
    s.launchLibrary();
    const QString fresh = s.musicPath(QStringLiteral("fresh.wav"));
    test::LibraryFiles::writeAudio(fresh);
    TrackPlayConfig made;
    made.targName = QStringLiteral("Brand New");
    made.targBPM = QStringLiteral("120");
    s.shown.nav.SetNextSceneChangeDirective(
        SceneChangeContNewSceneDirective::TrackLibraryAddTrackFromContWizThenEdAlt, {}, 0, fresh, made);
    s.shown.nav.ChangeScene(SceneChangeContSceneAlias::TrackLibrary);
    s.settle();
    TrackPlayConfEdSysController* ed = s.trackEditor();
    ASSERT_NE(ed, nullptr);
    s.frames();
    EXPECT_EQ(ed->currTrackLibEntInf().trackTypeTrackAudFileLoc, fresh);
    EXPECT_EQ(s.find("nameLabel")->property("text").toString(), QStringLiteral("Brand New"));
    EXPECT_EQ(s.find("bpmLabel")->property("text").toString(), QStringLiteral("120"));
    s.click("lyricsTab");
    s.frames(30);
    // The new configuration was given no lyrics, so the section shows its placeholder instead of
    // rows.
    EXPECT_TRUE(s.find("lyricsPlaceholder")->isVisible());
}

// Puts markup into the name, tags, lyrics, chords and event notes, brings each section into view,
// and then inspects the texts that are on the scene.
TEST_F(ConfEdSceneFlow, MarkupFromTheFileIsShownLiterallyAndFetchesNothing)
{
    test::MarkupProbe probe;
    TrackPlayConfig c = test::ConfEdServices::fullConfig();
    c.targName = test::MarkupProbe::bold();
    c.targLyricsActStrArr = {probe.image(), test::MarkupProbe::bold()};
    c.targChordsActStrArr = {probe.image(), QStringLiteral("G")};
    c.targEventLandmarkWithNoteMainTypeNoteText = {probe.image(), QStringLiteral("")};
    c.targTags = {test::MarkupProbe::bold()};
    // Writes over the configuration the constructor made for the same file; the index already
    // lists that file. The track is now found under its markup name.
    s.addTrack(QStringLiteral("blue.wav"), c);
    s.launchLibrary();
    ASSERT_NE(s.openTrack(test::MarkupProbe::bold()), nullptr);
    // Each section is visited so that its rows exist by the time the texts are collected. The
    // description comes last because the name popup is opened from there.
    for (const char* tab : {"lyricsTab", "chordsTab", "timelineTab", "descriptionTab"}) {
        s.click(tab);
        s.frames(30);
    }
    s.trackEditor()->TrigDescNameEdit();
    s.frames(30);
    const QList<test::MarkupProbe::ShownText> texts =
        test::MarkupProbe::textsWithMarkup(s.shown.window.contentItem());
    // Guards against a pass for the wrong reason: with no markup text found at all, the loop below
    // would have nothing to object to. The image markup must really stand in a lyric row,
    // unaltered.
    bool lyricShown = false;
    for (const test::MarkupProbe::ShownText& t : texts) {
        EXPECT_EQ(t.textFormat, int(Qt::PlainText))
            << t.objectName.toStdString() << ": " << t.text.toStdString();
        lyricShown =
            lyricShown || (t.objectName == QLatin1String("lyricTextLargeWidVar") && t.text == probe.image());
    }
    EXPECT_TRUE(lyricShown);
    EXPECT_EQ(probe.connections(300), 0);
}

// The sample track can be explored and changed on screen, but nothing of it reaches a file.
TEST_F(ConfEdSceneFlow, TheSampleTrackIsNeverWritten)
{
    GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
    // Lists the files under the test directory as path and size. Sorting is needed because
    // `QDirIterator` promises no order.
    const auto filesNow = [this] {
        QStringList found;
        for (QDirIterator it(s.dir.path(), QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
            const QString path = it.next();
            found << path + QLatin1Char(' ') + QString::number(QFileInfo(path).size());
        }
        found.sort();
        return found;
    };
    s.launchLibrary();
    // Taken after the launch, so files written by starting the library do not count as changes.
    const QStringList before = filesNow();
    TrackPlayConfEdSysController* ed = s.openSample();
    ASSERT_NE(ed, nullptr);
    EXPECT_TRUE(ed->isEditingSampleTrack());
    for (const char* hidden : {"saveButton", "previewButton", "removeTrackButton"})
        EXPECT_FALSE(s.find(hidden)->isVisible()) << hidden;

    // The save button is hidden for the sample, so the controller is called directly: it returns
    // to the library as usual, yet must write nothing.
    ed->SaveTrackPlayConfAndExit(true);
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
    ASSERT_NE(s.openSample(), nullptr);
    s.click("lyricsTab");
    s.frames(30);
    // A deleted row counts as a change for the sample as well, so going back asks; the file list
    // at the end shows that the deletion stayed in memory.
    s.click("deleteButtonLargeWidVar", s.find("lyricRow0"));
    s.click("backButton");
    s.frames(30);
    EXPECT_TRUE(s.find("backWithoutSaveConfPopup")->isVisible());
    s.click("backWithoutSaveConfOk");
    s.settle();
    EXPECT_EQ(s.shownScene(), SceneNames::trackLibrary());
    EXPECT_EQ(filesNow(), before);
}

// A new user: the general route greets them, a popup's route shows over its popup, and each
// card's next button steps through it until it is gone.
TEST_F(ConfEdSceneFlow, ANewUserIsWalkedThroughTheEditorAndThePopupsOnce)
{
    // A reference to the global settings, so the flag read further down is the one the route sets
    // when it ends, not a copy from before.
    StoredAppSettingsRuntimeRep& settings = GlobalStatics::currActStorAppSettRuntRep;
    TrackPlayConfEdSysController* ed =
        openNewTo({&StoredAppSettingsRuntimeRep::hasDoneUserTutTrackPlayConfEdEdGenExplRoute,
                   &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute});
    ASSERT_NE(ed, nullptr);
    QQuickItem* card = s.find("explRouteCard");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(s.find("explRouteTitle")->property("text").toString(), QStringLiteral("Edit your track"));
    s.screenshot(QStringLiteral("route-general"));
    // The count is read before each click: "1 of 3", "2 of 3", "3 of 3". The third click closes
    // the card and marks the route as done.
    for (int part = 1; part <= 3; ++part) {
        EXPECT_EQ(s.find("explRoutePartCount")->property("text").toString(),
                  QStringLiteral("%1 of 3").arg(part));
        s.click("explRouteNext");
        s.frames(30);
    }
    EXPECT_FALSE(s.find("explRouteLayer")->property("shown").toBool());
    EXPECT_TRUE(settings.hasDoneUserTutTrackPlayConfEdEdGenExplRoute);

    s.click("lyricsTab");
    s.frames(30);
    s.click("lyricsAddButton");
    s.frames(30);
    ASSERT_TRUE(ed->popups()->addNewLyricIsActive());
    EXPECT_TRUE(s.find("explRouteLayer")->property("shown").toBool());
    EXPECT_EQ(s.find("explRouteTitle")->property("text").toString(), QStringLiteral("One line or a file"));
    s.screenshot(QStringLiteral("route-popup"));
    // This route has two parts, so two clicks end it. They close the explanation alone, not the
    // popup beneath it.
    s.click("explRouteNext");
    s.frames(30);
    s.click("explRouteNext");
    s.frames(30);
    EXPECT_FALSE(s.find("explRouteLayer")->property("shown").toBool());
    EXPECT_TRUE(ed->popups()->addNewLyricIsActive()) << "the popup the route explained stays";
}

// The card keeps the keyboard while it shows: its next button holds the focus with its ring, the
// keys step through the route, and the focus goes back where it was once the route is over.
TEST_F(ConfEdSceneFlow, TheRouteCardHoldsTheKeyboardAndGivesItBack)
{
    StoredAppSettingsRuntimeRep& settings = GlobalStatics::currActStorAppSettRuntRep;
    TrackPlayConfEdSysController* ed =
        openNewTo({&StoredAppSettingsRuntimeRep::hasDoneUserTutTrackPlayConfEdEdGenExplRoute,
                   &StoredAppSettingsRuntimeRep::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute});
    ASSERT_NE(ed, nullptr);
    QQuickItem* next = s.find("explRouteNext");
    ASSERT_NE(next, nullptr);
    // Three parts and three keys: each key takes one step, and the focus must be back on the
    // button at every new part for the next key to work.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space, Qt::Key_Enter}) {
        EXPECT_TRUE(next->hasActiveFocus()) << "part " << ed->explRoutes()->part();
        EXPECT_TRUE(next->property("visualFocus").toBool()) << "part " << ed->explRoutes()->part();
        QTest::keyClick(&s.shown.window, key);
        s.frames(30);
    }
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
    EXPECT_TRUE(settings.hasDoneUserTutTrackPlayConfEdEdGenExplRoute);

    // A popup's route comes over the popup's own input, and hands it back.
    ed->TrigContexPopup(TrackPlayConfEdContexPopupType::AddNewLyricIndLine);
    s.frames(30);
    ASSERT_EQ(ed->explRoutes()->route(), TrackPlayConfEdExplRoutes::Route::EdLyrEdPop2IfIndLine);
    EXPECT_TRUE(next->hasActiveFocus());
    // One key press is enough to finish this route. The focus then goes to the popup's text input,
    // so the user can type at once.
    QTest::keyClick(&s.shown.window, Qt::Key_Return);
    s.frames(30);
    EXPECT_FALSE(ed->explRoutes()->genIsActive());
    EXPECT_TRUE(s.find("lyricTextInput")->hasActiveFocus());
}

} // namespace
