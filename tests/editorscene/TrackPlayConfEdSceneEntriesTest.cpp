// SPDX-License-Identifier: GPL-3.0-or-later
// The track editor's chord and timeline sections as the app shows them: rows added, edited,
// recorded and deleted by clicks and typing, saved to exactly the arrays of the rows in list
// order; the time notifications bringing their popup back with what was typed; the colour
// choice; and the narrow rows' menus.
#include "ConfEdScreenServices.h"
#include "editor/ConfEdServices.h"
#include "support/LogCatcher.h"
#include "support/MarkupProbe.h"

#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Main = TrackPlayTimelineEventMainType;
using Dur = TrackPlayTimelineEventDurationType;
using Alt = TrackPlayTimelineEventLyricAltRepType;

// Each test works on one stored track: the constructor writes it with its index, and open() starts
// the library, enters the editor and picks a section. Input goes through the screen, or through
// the controller for recording, and the outcome is compared in the row texts, the controller's
// lists and the config read back from disk. A test that needs another config must replace the
// track before open(). Rows share their item names, so lookups start from row(). When a test ends,
// the destructor fails it if the log holds a QML warning.
class ConfEdSceneEntries : public ::testing::Test
{
protected:
    // The defaults let plain tests build the fixture without arguments, while a derived fixture
    // can pass another window size.
    explicit ConfEdSceneEntries(QSize size = {1280, 720},
                                TrackPlayConfig config = test::ConfEdServices::fullConfig())
        : s(size)
    {
        audio = s.addTrack(QStringLiteral("blue.wav"), config);
        s.writeIndex({audio});
    }
    ~ConfEdSceneEntries() override
    {
        // Compared with an empty list rather than by count, so a failure prints the warnings
        // themselves.
        EXPECT_EQ(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive), QStringList());
    }

    TrackPlayConfEdSysController* open(const char* tab)
    {
        s.launchLibrary();
        TrackPlayConfEdSysController* ed = s.openTrack(QStringLiteral("Blue Hour"));
        s.frames();
        // Without an editor there is no tab to press; the null goes back to the test, which
        // asserts on it.
        if (ed) {
            s.click(tab);
            s.frames(30);
        }
        return ed;
    }
    [[nodiscard]] QQuickItem* row(const char* prefix, int i) const
    {
        // Joins prefix and index, so "chordRow" and 1 give "chordRow1". The temporary byte array
        // lives until the whole expression ends, so its pointer stays valid during the search.
        return s.find(QByteArray(prefix).append(QByteArray::number(i)).constData());
    }
    [[nodiscard]] QString textOf(const char* name, QQuickItem* in = nullptr) const
    {
        QQuickItem* item = s.find(name, in);
        // A missing item gives a text that names it, so the comparison fails with a readable
        // message instead of a null access.
        return item ? item->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    [[nodiscard]] bool isShown(const char* name, QQuickItem* in = nullptr) const
    {
        QQuickItem* item = s.find(name, in);
        // Visibility includes the parents', so an item in a hidden popup is not shown. A missing
        // item counts as not shown too.
        return item && item->isVisible();
    }
    // A popup that closes fades out before the screen under it takes a press.
    void clickAndWait(const char* name, QQuickItem* in = nullptr)
    {
        s.click(name, in);
        // 50 frames of 5 ms are at least a quarter of a second, longer than the 30 frames used for
        // a tab change.
        s.frames(50);
    }

    // Declared before the services, so it is built first and destroyed last and already listens
    // while the screens are set up.
    LogCatcher log;
    // The services own the window and the controllers; pointers taken from them in a test are
    // borrowed.
    test::ConfEdScreenServices s;
    // The path addTrack() returned, by which the stored config is found again after saving.
    QString audio;
};

TEST_F(ConfEdSceneEntries, ChordsAddedEditedRecordedAndDeletedAreSavedInListOrder)
{
    TrackPlayConfEdSysController* ed = open("chordsTab");
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(ed->chordRows()->rowCount(), 2);
    // The second chord runs from 3.3 to 5.55, and the row rounds both ends down.
    EXPECT_EQ(textOf("chordTimeLargeWidVar", row("chordRow", 1)), QStringLiteral("0:03 - 0:05"));

    // Added by typing: it goes last whatever its time.
    clickAndWait("chordsAddButton");
    ASSERT_TRUE(s.find("chordPopup")->property("shown").toBool());
    EXPECT_EQ(textOf("popupTitle", s.find("chordPopup")), QStringLiteral("Add New Chord"));
    // A new chord starts from 0 to 2. These defaults already lie across the first chord at 1 to 3,
    // so both times are typed before OK.
    EXPECT_EQ(textOf("chordStartInput"), QStringLiteral("0"));
    EXPECT_EQ(textOf("chordEndInput"), QStringLiteral("2"));
    s.type("chordTextInput", QStringLiteral("D"));
    s.type("chordStartInput", QStringLiteral("30"));
    s.type("chordEndInput", QStringLiteral("32.5"));
    clickAndWait("chordOk");
    EXPECT_FALSE(s.isAnyPopupUp());
    ASSERT_EQ(ed->chordRows()->rowCount(), 3);
    EXPECT_EQ(textOf("chordTextLargeWidVar", row("chordRow", 2)), QStringLiteral("D"));
    // The row drops the half second of 32.5; the entry keeps it.
    EXPECT_EQ(textOf("chordTimeLargeWidVar", row("chordRow", 2)), QStringLiteral("0:30 - 0:32"));

    // Edited: the popup holds the row's own values; OK reads the field that was never left.
    clickAndWait("editButtonLargeWidVar", row("chordRow", 0));
    EXPECT_EQ(textOf("popupTitle", s.find("chordPopup")), QStringLiteral("Edit Chord"));
    EXPECT_EQ(textOf("chordTextInput"), QStringLiteral("Am"));
    EXPECT_EQ(textOf("chordStartInput"), QStringLiteral("1"));
    // The focus stays in this field until OK is pressed, so the value must be read from the field
    // and not wait for an end-of-editing signal.
    s.type("chordTextInput", QStringLiteral("Am7"));
    clickAndWait("chordOk");
    EXPECT_EQ(textOf("chordTextLargeWidVar", row("chordRow", 0)), QStringLiteral("Am7"));

    // A recording whose row goes: the other rows' record buttons are free again.
    s.holdClip(120.0, 40.f);
    // Ids are taken before the deletion because indexes shift: the chord D moves from row 2 to row
    // 1, while its id still finds it.
    const int g = ed->chordRows()->idAt(1);
    const int d = ed->chordRows()->idAt(2);
    // The record button's own operation: the button is enabled by the transport once it is ready.
    ed->ChanChordTrigTimeFromRecTimeButTogg(g);
    s.frames(5);
    // While one row records, it shows its own marker and the rows above and below show the
    // blocking one, so two recordings cannot run at once.
    EXPECT_TRUE(isShown("recTimeButtonBlockerYesRecLargeWidVar", row("chordRow", 1)));
    EXPECT_TRUE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("chordRow", 0)));
    EXPECT_TRUE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("chordRow", 2)));
    // The marker alone would not stop a press, so the button itself must be disabled as well.
    EXPECT_FALSE(s.find("recordButtonLargeWidVar", row("chordRow", 2))->isEnabled());
    // Deleting the recording row must also end the recording. If its state outlived the row, the
    // remaining buttons would stay blocked with no row left to release them.
    clickAndWait("deleteButtonLargeWidVar", row("chordRow", 1));
    ASSERT_EQ(ed->chordRows()->rowCount(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_FALSE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("chordRow", i))) << i;

    // Two presses: the start shows at once with the end look (a square), the end closes the span
    // and the start look (a dot) is back; a one-shot event's look is a diamond.
    ed->ChanChordTrigTimeFromRecTimeButTogg(d);
    s.frames(5);
    QQuickItem* recorded = row("chordRow", 1);
    // The first press stores 40 as the start and leaves the old end of 32.5, so the span is
    // reversed until the second press. The time checks of the popup must not refuse this state.
    EXPECT_EQ(textOf("chordTimeLargeWidVar", recorded), QStringLiteral("0:40 - 0:32"));
    EXPECT_EQ(textOf("recordButtonLargeWidVar", recorded), QStringLiteral("\u25A0"));
    EXPECT_TRUE(isShown("recTimeButtonBlockerYesRecLargeWidVar", recorded));
    EXPECT_TRUE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("chordRow", 0)));
    // The transport moves between the presses, so the end becomes 45 and differs from the start.
    s.setPlayTime(45.f);
    ed->ChanChordTrigTimeFromRecTimeButTogg(d);
    s.frames(5);
    EXPECT_EQ(textOf("chordTimeLargeWidVar", recorded), QStringLiteral("0:40 - 0:45"));
    EXPECT_EQ(textOf("recordButtonLargeWidVar", recorded), QStringLiteral("\u25CF"));
    EXPECT_FALSE(isShown("recTimeButtonBlockerYesRecLargeWidVar", recorded));
    EXPECT_FALSE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("chordRow", 0)));

    // Saving leaves the editor, so the test settles until the library is shown instead of waiting
    // for a popup to fade.
    s.click("saveButton");
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->shouldShowChords);
    // Three chords were listed and the middle one deleted. Am7 keeps its untouched times 1 and 3,
    // and D has the recorded 40 and 45 in place of the typed 30 and 32.5.
    EXPECT_EQ(stored->targChordsActStrArr, (QStringList{QStringLiteral("Am7"), QStringLiteral("D")}));
    EXPECT_EQ(stored->targChordsTrigStartTimeArr, (QList<float>{1.f, 40.f}));
    EXPECT_EQ(stored->targChordsTrigEndTimeArr, (QList<float>{3.f, 45.f}));
    // The other sections are as they were.
    EXPECT_EQ(stored->targEventMainTypes, test::ConfEdServices::fullConfig().targEventMainTypes);
    // Saving rewrites the whole config, so a change to chords must carry the lyrics and events
    // through unchanged.
    EXPECT_EQ(stored->targLyricsActStrArr, test::ConfEdServices::fullConfig().targLyricsActStrArr);
}

TEST_F(ConfEdSceneEntries, EventsAddedEditedRecordedAndDeletedAreSavedAsTheEightArraysInListOrder)
{
    TrackPlayConfEdSysController* ed = open("timelineTab");
    ASSERT_NE(ed, nullptr);
    ASSERT_EQ(ed->timEvRows()->rowCount(), 2);
    // A region from 10.1 to 20.7 shows two times, the one-shot event at 42.125 a single one.
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 0)), QStringLiteral("0:10 - 0:20"));
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 1)), QStringLiteral("0:42"));
    // The text sits in the label's first child, not in the item that carries the name.
    EXPECT_EQ(s.find("kindLabel", row("timEvRow", 0))->childItems().value(0)->property("text").toString(),
              QStringLiteral("Landmark (With Note)"));

    // A region with a note, the lyric tint and a colour of the scheme's set.
    clickAndWait("timelineAddButton");
    ASSERT_TRUE(ed->popups()->addNewTimEvIsActive());
    EXPECT_TRUE(s.find("timEvKindLandmark")->property("checked").toBool());
    clickAndWait("timEvKindLandmarkWithNote");
    // The kinds exclude each other: choosing one must clear the one that was checked by default.
    EXPECT_TRUE(s.find("timEvKindLandmarkWithNote")->property("checked").toBool());
    EXPECT_FALSE(s.find("timEvKindLandmark")->property("checked").toBool());
    clickAndWait("addNewTimEvOk");
    // OK in the first popup adds no row yet. It hands the chosen kind to the details popup, and
    // the row appears after that popup's OK.
    ASSERT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_FALSE(ed->popups()->addNewTimEvIsActive());
    // The fields follow two separate choices. A new event is a one-shot, so it has one time and no
    // lyric tint; the note field is there because of the kind.
    EXPECT_TRUE(isShown("timEvOneShotInput"));
    EXPECT_FALSE(isShown("timEvRegStartInput"));
    EXPECT_FALSE(isShown("timEvLyricTintToggle"));
    EXPECT_TRUE(isShown("timEvNoteInput"));
    // Switching the duration swaps the single time for a start and an end and makes the lyric tint
    // available.
    clickAndWait("timEvDurRegion");
    EXPECT_FALSE(isShown("timEvOneShotInput"));
    EXPECT_TRUE(isShown("timEvRegStartInput"));
    EXPECT_EQ(textOf("timEvRegEndInput"), QStringLiteral("2"));
    s.type("timEvRegStartInput", QStringLiteral("60"));
    s.type("timEvRegEndInput", QStringLiteral("70"));
    s.type("timEvNoteInput", QStringLiteral("Outro"));
    clickAndWait("timEvLyricTintToggle");
    EXPECT_TRUE(s.find("timEvLyricTintToggle")->property("checked").toBool());
    // The label is markup with the colour's name between tags, so the name is looked for together
    // with the brackets around it.
    EXPECT_TRUE(textOf("timEvColorLabel").contains(QStringLiteral(">Red<")));
    clickAndWait("timEvColorButton");
    ASSERT_TRUE(s.find("colorChoicePopup")->property("shown").toBool());
    EXPECT_EQ(textOf("colorSwatch5"), QStringLiteral("Blue"));
    // Escape closes the colour choice alone; the details stay with what was typed.
    QTest::keyClick(&s.shown.window, Qt::Key_Escape);
    s.frames(50);
    EXPECT_FALSE(s.find("colorChoicePopup")->property("shown").toBool());
    ASSERT_TRUE(ed->popups()->editTimEvIsActive());
    EXPECT_EQ(textOf("timEvNoteInput"), QStringLiteral("Outro"));
    clickAndWait("timEvColorButton");
    // Picking a swatch closes the colour choice at once, without an OK, and the details popup
    // below shows the new name.
    clickAndWait("colorSwatch5");
    EXPECT_FALSE(s.find("colorChoicePopup")->property("shown").toBool());
    EXPECT_EQ(textOf("timEvColorLabel"),
              QStringLiteral("Current Color: <b><font color=\"#0075F3\">Blue</font></b>"));
    clickAndWait("editTimEvOk");
    EXPECT_FALSE(s.isAnyPopupUp());
    ASSERT_EQ(ed->timEvRows()->rowCount(), 3);
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 2)), QStringLiteral("1:00 - 1:10"));
    EXPECT_EQ(textOf("timEvTextLargeWidVar", row("timEvRow", 2)), QStringLiteral("Outro"));
    // The row's swatch must have the same colour value as the label in the popup, not just the
    // same name.
    EXPECT_EQ(s.find("colorSwatch", row("timEvRow", 2))->property("color").value<QColor>(), QColor(0x0075F3));

    // A plain landmark with every default but its time, typed and never left.
    clickAndWait("timelineAddButton");
    // The kind is left at its default, so the event is a landmark without a note. It also shows
    // that the last event's kind, times and note do not leak into the next one.
    clickAndWait("addNewTimEvOk");
    s.type("timEvOneShotInput", QStringLiteral("75"));
    clickAndWait("editTimEvOk");
    ASSERT_EQ(ed->timEvRows()->rowCount(), 4);
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 3)), QStringLiteral("1:15"));

    // Edited: the one-shot row's time from the popup.
    clickAndWait("editButtonLargeWidVar", row("timEvRow", 1));
    EXPECT_EQ(textOf("popupTitle", s.find("editTimEvPopup")), QStringLiteral("Edit Event"));
    // The field holds the full 42.125 while the row shows 0:42. Filling the field from the row's
    // text would lose the fraction on every edit.
    EXPECT_EQ(textOf("timEvOneShotInput"), QStringLiteral("42.125"));
    s.type("timEvOneShotInput", QStringLiteral("44"));
    clickAndWait("editTimEvOk");
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 1)), QStringLiteral("0:44"));

    // Recorded: a region in two presses, a one-shot in one.
    s.holdClip(120.0, 50.f);
    // The first row is a region, so it takes two presses: the start at 50, then the end at 55.
    const int region = ed->timEvRows()->idAt(0);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(region);
    s.frames(5);
    EXPECT_EQ(textOf("recordButtonLargeWidVar", row("timEvRow", 0)), QStringLiteral("\u25A0"));
    EXPECT_TRUE(isShown("recTimeButtonBlockerYesRecLargeWidVar", row("timEvRow", 0)));
    // The blocking covers one-shot rows too, although their recording would take a single press.
    EXPECT_TRUE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("timEvRow", 3)));
    s.setPlayTime(55.f);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(region);
    s.frames(5);
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 0)), QStringLiteral("0:50 - 0:55"));
    EXPECT_FALSE(isShown("recTimeButtonBlockerNotRecLargeWidVar", row("timEvRow", 3)));
    EXPECT_EQ(textOf("recordButtonLargeWidVar", row("timEvRow", 3)), QStringLiteral("\u25C6"));
    s.setPlayTime(80.f);
    // One press stores 80 over the typed 75 and ends the recording, so there is no half-recorded
    // state to check.
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(ed->timEvRows()->idAt(3));
    s.frames(5);
    EXPECT_EQ(textOf("timEvTimeLargeWidVar", row("timEvRow", 3)), QStringLiteral("1:20"));

    // Row 1 is the one-shot event edited to 44. After it goes, the added region and the added
    // landmark move up to places 1 and 2, the order expected in the arrays below.
    clickAndWait("deleteButtonLargeWidVar", row("timEvRow", 1));
    ASSERT_EQ(ed->timEvRows()->rowCount(), 3);

    s.click("saveButton");
    s.settle();
    ASSERT_EQ(s.shownScene(), SceneNames::trackLibrary());
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // The arrays are parallel: the same index in all eight describes one event. An entry missing
    // from one of them would shift the later events.
    EXPECT_EQ(stored->targEventMainTypes,
              (QList<Main>{Main::LandmarkWithNote, Main::LandmarkWithNote, Main::OnlyLandmark}));
    EXPECT_EQ(stored->targEventDurationTypes, (QList<Dur>{Dur::Region, Dur::Region, Dur::OneShot}));
    // A field that the event's duration does not use still takes its place. The regions store 0 as
    // their one-shot time, and the landmark stores the defaults 0 and 2 as its region.
    EXPECT_EQ(stored->targEventOneShotDurTypeTrigTimes, (QList<float>{0.f, 0.f, 80.f}));
    EXPECT_EQ(stored->targEventRegDurTypeTrigStartTimes, (QList<float>{50.f, 60.f, 0.f}));
    EXPECT_EQ(stored->targEventRegDurTypeTrigEndTimes, (QList<float>{55.f, 70.f, 2.f}));
    // The first region keeps the tint it had in the file, the second got it from the toggle, and
    // the one-shot has none.
    EXPECT_EQ(stored->targEventRegDurTypeLyricAltRepTypes,
              (QList<Alt>{Alt::OnlyColoredText, Alt::OnlyColoredText, Alt::None}));
    EXPECT_EQ(stored->targEventLandmarkWithNoteMainTypeNoteText,
              (QStringList{QStringLiteral("Solo"), QStringLiteral("Outro"), QStringLiteral("")}));
    // A picked colour is stored as a prefix and its name, not as the hex value the label shows.
    // The landmark whose colour was never touched stores the default red.
    EXPECT_EQ(stored->targEventLandmarkMainTypeNoteColorSpecFormats,
              (QStringList{QStringLiteral("(HC)HCRed"), QStringLiteral("(HC)HCBlue"),
                           QStringLiteral("(HC)HCRed")}));
    EXPECT_EQ(stored->targChordsActStrArr, test::ConfEdServices::fullConfig().targChordsActStrArr);
}

// A press in a popup, or a text typed into one of its fields.
struct Step
{
    const char* name;
    // Null means the item is pressed. An empty string is still typed text and clears the field.
    const char* typed = nullptr;
    // The row the button is in.
    const char* within = nullptr;
};

struct TimeCheckCase
{
    // Used as the test's name suffix, so it must be unique in the table and made of letters and
    // digits.
    const char* name;
    const char* tab;
    // From the add button to the popup with the times, typed.
    std::vector<Step> steps;
    const char* ok;
    const char* cancel;
    // The notification's popup, or none when the entry is taken.
    const char* notification;
    // The popup that must hide behind the notification and come back after it.
    const char* popup;
};

// GoogleTest finds this by the argument's type; without it a failure would print the struct's raw
// bytes.
void PrintTo(const TimeCheckCase& c, std::ostream* os)
{
    *os << c.name;
}

// The shared fixture is already a Test, so the parameter comes in through the interface class.
// TestWithParam would bring in a second Test base.
class ConfEdSceneTimeChecks : public ConfEdSceneEntries, public ::testing::WithParamInterface<TimeCheckCase>
{
};

// Against chords 1-3 and 3.3-5.55, and a region 10.1-20.7 beside a one-shot event.
TEST_P(ConfEdSceneTimeChecks, ARefusedEntryComesBackWithWhatWasTypedAndTheListStaysAsItWas)
{
    const TimeCheckCase& c = GetParam();
    TrackPlayConfEdSysController* ed = open(c.tab);
    ASSERT_NE(ed, nullptr);
    // Taken from the screen and not from the file, so the comparison also sees changes that were
    // never saved.
    const TrackPlayConfig before = ed->BuildTrackPlayConfFromScreen();
    for (const Step& step : c.steps) {
        // The pointer is tested, not the length, so a step that types "" reaches the field.
        if (step.typed)
            s.type(step.name, QString::fromLatin1(step.typed));
        else
            clickAndWait(step.name, step.within ? s.find(step.within) : nullptr);
    }
    clickAndWait(c.ok);
    // An accepted entry closes all popups and must change the config; otherwise an OK that did
    // nothing would pass.
    if (!c.notification) {
        EXPECT_FALSE(s.isAnyPopupUp());
        EXPECT_NE(ed->BuildTrackPlayConfFromScreen(), before);
        return;
    }
    QQuickItem* notification = s.find(c.notification);
    ASSERT_NE(notification, nullptr);
    EXPECT_TRUE(notification->property("shown").toBool());
    // One popup at a time: the entry's popup steps aside for the notification but must keep its
    // fields.
    EXPECT_FALSE(s.find(c.popup)->property("shown").toBool());

    // The button's name follows from the popup's: timeOverlapNotifPopup gives timeOverlapNotifOk.
    // A new notification has to keep this pairing.
    clickAndWait(QByteArray(c.notification).replace("Popup", "Ok").constData());
    EXPECT_FALSE(notification->property("shown").toBool());
    ASSERT_TRUE(s.find(c.popup)->property("shown").toBool());
    for (const Step& step : c.steps) {
        if (step.typed) {
            // The raw text is compared, so an empty end must come back empty, not as the 2 it was
            // checked with.
            EXPECT_EQ(textOf(step.name), QString::fromLatin1(step.typed)) << step.name;
        }
    }
    clickAndWait(c.cancel);
    EXPECT_FALSE(s.isAnyPopupUp());
    // Cancelling after a refusal leaves no trace: neither the refused entry nor a half-made row
    // may remain.
    EXPECT_EQ(ed->BuildTrackPlayConfFromScreen(), before);
}

// Goes through both popups with the kind left at its default. The steps keep the pointers they are
// given, so the arguments must outlive the table; string literals do.
std::vector<Step> regionSteps(const char* start, const char* end)
{
    return {{"timelineAddButton"},
            {"addNewTimEvOk"},
            {"timEvDurRegion"},
            {"timEvRegStartInput", start},
            {"timEvRegEndInput", end}};
}

// Touching counts as overlap: 3 to 3.2 meets the first chord at 3 and still ends before the second
// at 3.3. A span from 0.5 to 6 has neither end inside a chord, so checking the ends alone would
// miss it. 10 to 10 lies clear of the others and fails for its order alone, while 5 to 4 is
// reversed inside 3.3 to 5.55 and fails for both reasons. 5.6 to 8 starts just after 5.55 and is
// taken.
INSTANTIATE_TEST_SUITE_P(
    Table, ConfEdSceneTimeChecks,
    ::testing::Values(
        TimeCheckCase{"ChordTouchingTheEndOfAnother",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "3"}, {"chordEndInput", "3.2"}},
                      "chordOk",
                      "chordCancel",
                      "timeOverlapNotifPopup",
                      "chordPopup"},
        TimeCheckCase{"ChordEnclosingTwo",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "0.5"}, {"chordEndInput", "6"}},
                      "chordOk",
                      "chordCancel",
                      "timeOverlapNotifPopup",
                      "chordPopup"},
        TimeCheckCase{"ChordWithEqualStartAndEnd",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "10"}, {"chordEndInput", "10"}},
                      "chordOk",
                      "chordCancel",
                      "timeEndsBeforeNotifPopup",
                      "chordPopup"},
        // The empty end is 2 seconds, inside the first chord, and the field stays empty.
        TimeCheckCase{"ChordWithAnEmptyEnd",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "10"}, {"chordEndInput", ""}},
                      "chordOk",
                      "chordCancel",
                      "timeOverlapAndEndsBeforeNotifPopup",
                      "chordPopup"},
        TimeCheckCase{"ChordReversedInsideAnother",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "5"}, {"chordEndInput", "4"}},
                      "chordOk",
                      "chordCancel",
                      "timeOverlapAndEndsBeforeNotifPopup",
                      "chordPopup"},
        TimeCheckCase{"ChordJustClearOfTheOthers",
                      "chordsTab",
                      {{"chordsAddButton"}, {"chordStartInput", "5.6"}, {"chordEndInput", "8"}},
                      "chordOk",
                      "chordCancel",
                      nullptr,
                      "chordPopup"},
        // The edited chord is not compared with itself.
        TimeCheckCase{"ChordEditedInPlace",
                      "chordsTab",
                      {{"editButtonLargeWidVar", nullptr, "chordRow0"}, {"chordTextInput", "Am9"}},
                      "chordOk",
                      "chordCancel",
                      nullptr,
                      "chordPopup"},
        TimeCheckCase{"RegionTouchingAnother", "timelineTab", regionSteps("20.7", "25"), "editTimEvOk",
                      "editTimEvCancel", "timeOverlapNotifPopup", "editTimEvPopup"},
        TimeCheckCase{"RegionWithEqualStartAndEnd", "timelineTab", regionSteps("30", "30"), "editTimEvOk",
                      "editTimEvCancel", "timeEndsBeforeNotifPopup", "editTimEvPopup"},
        // A region meets only regions: the one-shot event at 42.125 is no obstacle.
        TimeCheckCase{"RegionOverAOneShotEvent", "timelineTab", regionSteps("40", "45"), "editTimEvOk",
                      "editTimEvCancel", nullptr, "editTimEvPopup"},
        TimeCheckCase{"OneShotInsideARegion",
                      "timelineTab",
                      {{"timelineAddButton"}, {"addNewTimEvOk"}, {"timEvOneShotInput", "15"}},
                      "editTimEvOk",
                      "editTimEvCancel",
                      nullptr,
                      "editTimEvPopup"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfEdSceneEntries, AColourTextFromTheFileIsShownEscapedAndFetchesNothing)
{
    test::MarkupProbe probe;
    TrackPlayConfig c = test::ConfEdServices::fullConfig();
    // One text has the prefix of a stored colour in front of the markup, the other has none, so
    // both ways of reading the value are tried.
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {QStringLiteral("(HC)") + probe.image(),
                                                       test::MarkupProbe::bold()};
    // Stores the same file name again with the new config. This has to come before open(), which
    // reads it.
    s.addTrack(QStringLiteral("blue.wav"), c);
    TrackPlayConfEdSysController* ed = open("timelineTab");
    ASSERT_NE(ed, nullptr);
    for (int i = 0; i < 2; ++i) {
        s.click("editButtonLargeWidVar", row("timEvRow", i));
        s.frames(30);
        const QString label = textOf("timEvColorLabel");
        // A text that names no known colour falls back to white in the tag, so nothing from the
        // file ends up inside the attribute.
        EXPECT_TRUE(label.startsWith(QStringLiteral("Current Color: <b><font color=\"#FFFFFF\">"))) << i;
        EXPECT_FALSE(label.contains(QStringLiteral("<img"))) << i;
        EXPECT_FALSE(label.contains(QStringLiteral("<b>bold"))) << i;
        // The absence of a tag could also mean the text was dropped; the escaped bracket shows
        // that it is still displayed.
        EXPECT_TRUE(label.contains(QStringLiteral("&lt;"))) << i;
        // Every other text with markup in it is plain.
        for (const test::MarkupProbe::ShownText& t :
             test::MarkupProbe::textsWithMarkup(s.shown.window.contentItem())) {
            // The colour label is left out because its own bold and font tags need rich text;
            // there the escaping does the work.
            if (t.objectName != QLatin1String("timEvColorLabel")) {
                EXPECT_EQ(t.textFormat, int(Qt::PlainText)) << t.objectName.toStdString();
            }
        }
        clickAndWait("editTimEvCancel");
    }
    // Asked after both popups have been shown, so a fetch started by either one would be counted.
    EXPECT_EQ(probe.connections(300), 0);
}

// The colour choice's popup type raises only the overlay: Escape must still give the screen back.
TEST_F(ConfEdSceneEntries, TheOverlayAloneIsClosedByEscape)
{
    TrackPlayConfEdSysController* ed = open("timelineTab");
    ASSERT_NE(ed, nullptr);
    ed->TrigContexPopup(TrackPlayConfEdContexPopupType::ColPickForEditTimEv);
    s.frames(20);
    // Here the overlay is up with no flag behind it, the state isAnyPopupUp() must also report.
    EXPECT_TRUE(ed->popups()->genIsActive());
    // The overlay locks the controls below it, so if Escape closed popups by their flags alone,
    // the screen would stay locked.
    EXPECT_FALSE(s.find("transport")->isEnabled());
    QTest::keyClick(&s.shown.window, Qt::Key_Escape);
    s.frames(20);
    EXPECT_FALSE(s.isAnyPopupUp());
    EXPECT_TRUE(s.find("transport")->isEnabled());
}

struct NarrowCase
{
    const char* name;
    const char* tab;
    const char* rowPrefix;
    const char* popup;
    const char* cancel;
    // A plain function pointer, so the table's lambdas must capture nothing. It lets one test body
    // count chords or events.
    int (*rowCount)(TrackPlayConfEdSysController&);
};

void PrintTo(const NarrowCase& c, std::ostream* os)
{
    *os << c.name;
}

class ConfEdSceneNarrowRows : public ConfEdSceneEntries, public ::testing::WithParamInterface<NarrowCase>
{
protected:
    // Portrait, 720 wide, which makes the rows use their small layout.
    ConfEdSceneNarrowRows() : ConfEdSceneEntries({720, 1280}) {}
};

// In portrait a row keeps its record button and hides edit and delete in its menu.
TEST_P(ConfEdSceneNarrowRows, EditAndDeleteAreReachedThroughTheRowsMenu)
{
    const NarrowCase& c = GetParam();
    TrackPlayConfEdSysController* ed = open(c.tab);
    ASSERT_NE(ed, nullptr);
    QQuickItem* first = row(c.rowPrefix, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(isShown("editButtonLargeWidVar", first));
    EXPECT_FALSE(isShown("deleteButtonLargeWidVar", first));
    EXPECT_TRUE(isShown("recordButtonSmallWidVar", first));
    EXPECT_FALSE(isShown("expandMenuSmallWidVar", first));
    // Measured while the menu is closed, as the base for the comparison after it opens.
    const qreal closedHeight = first->height();

    clickAndWait("expandButtonSmallWidVar", first);
    EXPECT_TRUE(isShown("expandMenuSmallWidVar", first));
    EXPECT_GT(first->height(), closedHeight) << "the open menu pushes the next row down";
    // Opening one row's menu must leave the others closed, so the state belongs to the row.
    EXPECT_FALSE(isShown("expandMenuSmallWidVar", row(c.rowPrefix, 1)));
    clickAndWait("editButtonSmallWidVar", first);
    EXPECT_TRUE(s.find(c.popup)->property("shown").toBool());
    clickAndWait(c.cancel);

    const int before = c.rowCount(*ed);
    // The test does not settle whether editing closes the menu. It opens it again only if needed,
    // since a second press on an open menu could close it.
    if (!isShown("expandMenuSmallWidVar", first))
        clickAndWait("expandButtonSmallWidVar", first);
    clickAndWait("deleteButtonSmallWidVar", first);
    EXPECT_EQ(c.rowCount(*ed), before - 1);
    // Deleting through the menu must mark the session as changed.
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
}

// The popup and cancel names are those of the section's edit popup, which the menu's edit button
// opens directly; for events the choice of kind is skipped.
INSTANTIATE_TEST_SUITE_P(
    Sections, ConfEdSceneNarrowRows,
    ::testing::Values(NarrowCase{"Chords", "chordsTab", "chordRow", "chordPopup", "chordCancel",
                                 [](TrackPlayConfEdSysController& ed) { return ed.chordRows()->rowCount(); }},
                      NarrowCase{
                          "Timeline", "timelineTab", "timEvRow", "editTimEvPopup", "editTimEvCancel",
                          [](TrackPlayConfEdSysController& ed) { return ed.timEvRows()->rowCount(); }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
