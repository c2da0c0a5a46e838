// SPDX-License-Identifier: GPL-3.0-or-later
// The track editor's QML in landscape and portrait at the smallest and the largest interface
// size, over a track of 200 lines and over the sample track: every section, every popup and the
// leave confirmation, without a single QML warning. Every control is reached by keyboard, shows
// its focus and names itself. With QUAVOLIN_SCREENSHOT_DIR set, each state is saved as
// editor-<state>-<shape>.png.
#include "ConfEdScreenServices.h"
#include "support/AudioTestFiles.h"
#include "support/LogCatcher.h"

#include <QAccessible>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Popup = TrackPlayConfEdContexPopupType;
using Sect = TrackPlayConfEdUISectChoiType;
using Main = TrackPlayTimelineEventMainType;
using Dur = TrackPlayTimelineEventDurationType;

// One window shape at one interface size. The name ends up in screenshot file names as it stands,
// and in test names with its hyphens replaced.
struct ShapeCase
{
    const char* name;
    QSize size;
    // The user's offset to the standard scale factor (10): 80 % and 150 % of it.
    float scaleOffset;
    // Whether the narrow row variant is expected at first. It has to agree with `size`, since the
    // tests compare the editor's own choice of layout with it.
    bool portrait;
};

// Lets GoogleTest print the case by name; it must stay in the namespace of `ShapeCase` to be
// found.
void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.name;
}

// A long song: 200 lines, 30 chords, 30 events of every kind and colour.
TrackPlayConfig longSong()
{
    // Everything is computed from the loop index, so each run gets the same track, and tests can
    // rely on what a given row holds.
    TrackPlayConfig c;
    c.targName = QStringLiteral("The Long Way Round (Extended Live Version)");
    c.targBPM = QStringLiteral("128");
    c.targKey = QStringLiteral("E minor");
    c.targTags = {QStringLiteral("live"), QStringLiteral("encore")};
    c.shouldShowLyrics = true;
    c.shouldShowChords = true;
    for (int i = 0; i < 200; ++i) {
        c.targLyricsActStrArr
            << QStringLiteral("Line %1: and the road goes on beyond the hills tonight").arg(i + 1);
        // Text and time are appended together and so stay in step. The times run from 2 to 2 + 1.5
        // * 199 = 300.5, in ascending order.
        c.targLyricsTrigTimeArr << 2.f + 1.5f * float(i);
    }
    const QStringList chords{QStringLiteral("Em"), QStringLiteral("C"), QStringLiteral("G"),
                             QStringLiteral("D/F#")};
    for (int i = 0; i < 30; ++i) {
        c.targChordsActStrArr << chords[i % chords.size()];
        // Each chord ends 0.1 before the next begins: chord 0 runs from 0 to 3.9, chord 1 from 4
        // to 7.9. Nothing overlaps until a test makes it so.
        c.targChordsTrigStartTimeArr << 4.f * float(i);
        c.targChordsTrigEndTimeArr << 4.f * float(i) + 3.9f;
    }
    // Used with the prefix "(HC)" and picked by the index modulo six: event 8 gets entry 2,
    // "(HC)HCYellow".
    const QStringList tints{QStringLiteral("HCRed"),    QStringLiteral("HCGreen"), QStringLiteral("HCYellow"),
                            QStringLiteral("HCOrange"), QStringLiteral("HCPink"),  QStringLiteral("HCBlue")};
    for (int i = 0; i < 30; ++i) {
        // Every third event is a region, beginning with event 0; the rest are one-shots. Since odd
        // events carry a note, both durations occur with and without one.
        const bool region = i % 3 == 0;
        c.targEventMainTypes << (i % 2 ? Main::LandmarkWithNote : Main::OnlyLandmark);
        c.targEventDurationTypes << (region ? Dur::Region : Dur::OneShot);
        // Each event adds one value to every array, even to those its duration type does not use.
        // Skipping one would shift the values of all later events.
        c.targEventOneShotDurTypeTrigTimes << 9.f * float(i);
        c.targEventRegDurTypeTrigStartTimes << 9.f * float(i);
        c.targEventRegDurTypeTrigEndTimes << 9.f * float(i) + 8.f;
        // Coloured text needs a region with an odd index, which holds for events 3, 9, 15, 21 and
        // 27.
        c.targEventRegDurTypeLyricAltRepTypes
            << (region && i % 2 ? TrackPlayTimelineEventLyricAltRepType::OnlyColoredText
                                : TrackPlayTimelineEventLyricAltRepType::None);
        // Odd events have a note: the long one at 5, 15 and 25, "Chorus" with the index otherwise.
        // Even events get an empty text, which keeps the array in step.
        c.targEventLandmarkWithNoteMainTypeNoteText
            << (i % 2 ? (i % 5 ? QStringLiteral("Chorus %1").arg(i)
                               : QStringLiteral("Guitar solo over the bridge, then everyone in"))
                      : QString());
        // Now and then a colour the scheme does not name, as an older file may hold.
        c.targEventLandmarkMainTypeNoteColorSpecFormats
            << (i % 7 == 6 ? QStringLiteral("(RGBA)120, 200, 255, 255")
                           : QStringLiteral("(HC)") + tints[i % tints.size()]);
    }
    return c;
}

// Runs each test at the four shapes over the same long track. The constructor sets the interface
// scale and the sample track option and writes the index before it launches the library, so the
// first layout already uses them. Tests then open the track and mostly drive the controller
// directly, as the subject is how each state looks and whether it can be reached, not the clicks
// that lead there.
class ConfEdSceneShapes : public ::testing::TestWithParam<ShapeCase>
{
protected:
    ConfEdSceneShapes() : s(GetParam().size)
    {
        GlobalStatics::currActStorAppSettRuntRep.currUserSpecMainUICanvScalFactOffsGen =
            GetParam().scaleOffset;
        GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = true;
        s.writeIndex({s.addTrack(QStringLiteral("long.wav"), longSong())});
        s.launchLibrary();
    }
    // Checked before the members are destroyed, so a QML warning from any state the test went
    // through fails it, whether or not a picture was taken.
    ~ConfEdSceneShapes() override
    {
        EXPECT_EQ(log.warnings().filter(QStringLiteral("qml"), Qt::CaseInsensitive), QStringList());
    }

    void shot(const QString& state)
    {
        // `qWait` goes on handling events in real time, so the scene keeps moving towards its
        // resting state before the picture is taken.
        QTest::qWait(450);
        // The shape is appended here: "long-lyrics" at the first shape becomes
        // "long-lyrics-landscape-smallest".
        s.screenshot(state + QLatin1Char('-') + QLatin1String(GetParam().name));
    }
    // Takes one picture per section and leaves the editor on the timeline, so a caller that needs
    // another section has to choose it afterwards.
    void shootSections(TrackPlayConfEdSysController& ed, const QString& track)
    {
        for (const auto& [sect, name] :
             {std::pair{Sect::Description, "details"}, std::pair{Sect::Lyrics, "lyrics"},
              std::pair{Sect::Chords, "chords"}, std::pair{Sect::Timeline, "timeline"}}) {
            ed.ChangeCurrUISectChoi(sect);
            s.frames(40);
            shot(track + QLatin1Char('-') + QLatin1String(name));
        }
    }
    LogCatcher log;
    test::ConfEdScreenServices s;
};

TEST_P(ConfEdSceneShapes, EverySectionAndPopupOfALongTrackAndOfTheSample)
{
    TrackPlayConfEdSysController* ed =
        s.openTrack(QStringLiteral("The Long Way Round (Extended Live Version)"));
    ASSERT_NE(ed, nullptr);
    s.frames();
    // The editor's choice of row variant must follow from the window's shape alone: at either
    // interface size, portrait gives narrow rows and landscape wide ones.
    EXPECT_EQ(ed->shouldUseLyricEntrySmallWidVarAlt(), GetParam().portrait);
    shootSections(*ed, QStringLiteral("long"));

    // The rows of the section in view, in the variant of the window's shape.
    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    s.frames(40);
    const QQuickItem* row = s.find("lyricRow0");
    ASSERT_NE(row, nullptr);
    EXPECT_NE(s.find(GetParam().portrait ? "lyricTextSmallWidVar" : "lyricTextLargeWidVar",
                     const_cast<QQuickItem*>(row)),
              nullptr);
    // Both buttons are looked up and used at every shape, so a row contains both variants; what
    // differs is which one is visible.
    EXPECT_EQ(s.find("expandButtonSmallWidVar", const_cast<QQuickItem*>(row))->isVisible(),
              GetParam().portrait);
    EXPECT_EQ(s.find("editButtonLargeWidVar", const_cast<QQuickItem*>(row))->isVisible(),
              !GetParam().portrait);
    const QQuickItem* underline = s.find("tabUnderline");
    // Four tabs share the bar equally, so the second begins at a quarter: at 320 on a bar 1280
    // wide, at 180 on one 720 wide.
    EXPECT_NEAR(underline->x(), s.find("tabBar")->width() / 4, 1.0) << "Lyrics stands second on the bar";

    ed->AddNewPendingLyricEntry();
    s.frames(30);
    shot(QStringLiteral("popup-lyric-add"));
    // Adding and editing both work on a pending entry, so each is cancelled before the next
    // begins.
    ed->CancelNewPendingLyricEntry();
    // Rows are addressed by id rather than by position, so the position is translated first.
    ed->EditExistingLyricEntry(ed->lyricRows()->idAt(3));
    s.frames(30);
    shot(QStringLiteral("popup-lyric-edit"));
    ed->CancelNewPendingLyricEntry();
    for (const auto& [type, name] :
         {std::pair{Popup::EditName, "popup-name"}, std::pair{Popup::EditBPM, "popup-bpm"},
          std::pair{Popup::EditKey, "popup-key"}, std::pair{Popup::EditTags, "popup-tags"},
          std::pair{Popup::AddNewLyric, "popup-lyric-choice"},
          std::pair{Popup::AddNewLyricFromDoc, "popup-lyric-document"},
          std::pair{Popup::RemTrackConf, "popup-remove"},
          std::pair{Popup::TimeOverlapNotif, "popup-time-overlap"},
          std::pair{Popup::TimeEndsBeforeNotif, "popup-time-ends-before"},
          std::pair{Popup::TimeOverlapAndEndsBeforeNotif, "popup-time-both"}}) {
        ed->TrigContexPopup(type);
        s.frames(30);
        shot(QLatin1String(name));
        // Taken down before the next type is triggered, so each picture shows a single popup.
        ed->RemoveContexPopup();
        s.frames(20);
    }
    // Leaving asks only after a change, so a row is deleted first; otherwise the confirmation
    // would not come up.
    ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    ed->TrigBackWithoutSavePopupIfApp();
    s.frames(30);
    EXPECT_TRUE(s.find("backWithoutSaveConfPopup")->isVisible());
    shot(QStringLiteral("popup-leave"));
    s.click("backWithoutSaveConfOk");
    s.settle();

    // A second controller: the editor behind `ed` was left just above, and `ed` is not used from
    // here on.
    TrackPlayConfEdSysController* sample = s.openSample();
    ASSERT_NE(sample, nullptr);
    EXPECT_TRUE(sample->isEditingSampleTrack());
    shootSections(*sample, QStringLiteral("sample"));
}

// The chord and event popups, the colour choice, a notification and a row awaiting its end; in
// each, every control the keyboard reaches names itself.
TEST_P(ConfEdSceneShapes, TheChordAndEventPopupsAndTheirControlsAreNamed)
{
    using ValSet = TrackPlayConfEdPendNewTimEvValSetType;
    using ChordVal = TrackPlayConfEdPendNewChordEntValSetType;
    TrackPlayConfEdSysController* ed =
        s.openTrack(QStringLiteral("The Long Way Round (Extended Live Version)"));
    ASSERT_NE(ed, nullptr);
    s.frames();
    // Normally an assistive tool switches accessibility on. None runs here, so it is done by hand
    // before the first interface is asked for.
    QAccessible::setActive(true);
    // The focus chain is read anew for each state, as a popup changes which controls the keyboard
    // reaches. An `ASSERT` in here ends this lambda alone; the test goes on with the next state.
    const auto shotNamed = [&](const QString& state) {
        shot(state);
        for (QQuickItem* control : s.focusChain()) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr) << control->objectName().toStdString();
            EXPECT_NE(a->role(), QAccessible::NoRole)
                << state.toStdString() << ": " << control->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty())
                << state.toStdString() << ": " << control->objectName().toStdString();
        }
    };

    s.holdClip(600.0, 200.f);
    ed->ChangeCurrUISectChoi(Sect::Chords);
    s.frames(40);
    // The first call starts the recording and the row then waits for its end. The play time moves
    // on to 203 before the second call, so the recorded span is not empty.
    ed->ChanChordTrigTimeFromRecTimeButTogg(ed->chordRows()->idAt(1));
    s.frames(10);
    shotNamed(QStringLiteral("long-chords-recording"));
    s.setPlayTime(203.f);
    ed->ChanChordTrigTimeFromRecTimeButTogg(ed->chordRows()->idAt(1));
    ed->AddNewPendingChordEntry();
    s.frames(30);
    shotNamed(QStringLiteral("popup-chord-add"));
    ed->SetCurrPendChordEntryValue(ChordVal::ChordActText, QStringLiteral("Cadd9"), true);
    // Chord 0 runs from 0 to 3.9, so a start at 1 falls inside it and submitting brings up the
    // overlap notice.
    ed->SetCurrPendChordEntryValue(ChordVal::ChordStartTime, QStringLiteral("1"), true);
    ed->SubmitPendingChordEntry();
    s.frames(30);
    EXPECT_TRUE(ed->popups()->timeOverlapNotifIsActive());
    shotNamed(QStringLiteral("popup-chord-overlap"));
    // The refused chord is still pending behind the notice, and has to be dropped before an
    // existing one is edited.
    ed->CancelNewPendingChordEntry();
    ed->EditExistingChordEntry(ed->chordRows()->idAt(3));
    s.frames(30);
    shotNamed(QStringLiteral("popup-chord-edit"));
    ed->CancelNewPendingChordEntry();

    ed->ChangeCurrUISectChoi(Sect::Timeline);
    s.frames(40);
    // Event 0 is a region, so it has an end to wait for; a one-shot has just the one time.
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(ed->timEvRows()->idAt(0));
    s.frames(10);
    shotNamed(QStringLiteral("long-timeline-recording"));
    s.setPlayTime(206.f);
    ed->ChanTimEvTrigTimeFromRecTimeButPotTogg(ed->timEvRows()->idAt(0));
    ed->AddNewPendingTimelineEventEntry();
    // The first argument says which value is being set, and the argument in that value's place
    // carries it while the others stay at zero: the main type comes first, the duration type
    // second, the lyric toggle last before the flag.
    ed->SetCurrPendTimelineEventValue(ValSet::EventMainType, 1, 0, 0.f, {}, 0, 0, true);
    s.frames(30);
    shotNamed(QStringLiteral("popup-event-kind"));
    ed->ChangePendTimEvPopToEdit();
    s.frames(30);
    shotNamed(QStringLiteral("popup-event-details-oneshot"));
    // Turns the pending one-shot into a region, so the details show the fields for a start and an
    // end as well as the lyric option set next.
    ed->SetCurrPendTimelineEventValue(ValSet::EventDurationType, 0, 1, 0.f, {}, 0, 0, true);
    ed->SetCurrPendTimelineEventValue(ValSet::EventLyricAltRepTypeBoolToggle, 0, 0, 0.f, {}, 0, 1, true);
    s.frames(30);
    shotNamed(QStringLiteral("popup-event-details-region"));
    ed->TrigQuickColorChoiPopup();
    s.frames(30);
    EXPECT_TRUE(s.find("colorChoicePopup")->property("shown").toBool());
    shotNamed(QStringLiteral("popup-event-color"));
    // Cancelling the entry must also close the colour choice that was open on top of it.
    ed->CancelNewPendingTimelineEventEntry();
    s.frames(20);
    EXPECT_FALSE(s.find("colorChoicePopup")->property("shown").toBool());
    // A colour the scheme does not name shows as its text, in white.
    ed->EditExistingTimelineEventEntry(ed->timEvRows()->idAt(6));
    // Event 6 is the first with `i % 7 == 6` in `longSong()`, so it holds "(RGBA)120, 200, 255,
    // 255" instead of a named colour.
    s.frames(30);
    shotNamed(QStringLiteral("popup-event-edit"));
    ed->CancelNewPendingTimelineEventEntry();
    s.frames(20);
}

// Collects the names in the focus chain of each section and checks them against the controls a
// user must be able to reach, then follows the focus itself through a lyric row.
TEST_P(ConfEdSceneShapes, EveryControlIsReachedByKeyboardShowsItsFocusAndIsNamed)
{
    TrackPlayConfEdSysController* ed =
        s.openTrack(QStringLiteral("The Long Way Round (Extended Live Version)"));
    ASSERT_NE(ed, nullptr);
    s.frames();
    QAccessible::setActive(true);
    // A narrow row's edit and delete wait in its menu.
    const QStringList rowButtons =
        GetParam().portrait ? QStringList{} : QStringList{"editButtonLargeWidVar", "deleteButtonLargeWidVar"};
    for (const auto& [sect, expected] :
         {std::pair{Sect::Description, QStringList{"nameEditButton", "bpmEditButton", "keyEditButton",
                                                   "tagsEditButton", "addBackThumbButton"}},
          std::pair{Sect::Lyrics, QStringList{"lyricRow0", "lyricRow1"} + rowButtons},
          std::pair{Sect::Chords, QStringList{"chordRow0", "chordRow1"} + rowButtons},
          std::pair{Sect::Timeline, QStringList{"timEvRow0", "timEvRow1"} + rowButtons}}) {
        ed->ChangeCurrUISectChoi(sect);
        s.frames(40);
        // The check below asks whether the expected names are contained, so further controls in
        // the chain are allowed; they still need a role and a name.
        QStringList names;
        for (QQuickItem* control : s.focusChain()) {
            names << control->objectName();
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control);
            ASSERT_NE(a, nullptr) << control->objectName().toStdString();
            EXPECT_NE(a->role(), QAccessible::NoRole) << control->objectName().toStdString();
            EXPECT_FALSE(a->text(QAccessible::Name).isEmpty()) << control->objectName().toStdString();
        }
        for (const QString& name :
             expected + QStringList{"backButton", "saveButton", "previewButton", "removeTrackButton",
                                    "descriptionTab", "lyricsTab", "chordsTab", "timelineTab"})
            EXPECT_TRUE(names.contains(name)) << name.toStdString() << " in section " << int(sect);
        // The sections out of view are out of the focus chain.
        EXPECT_EQ(names.contains(QStringLiteral("nameEditButton")), sect == Sect::Description);
    }

    // A lyric row shows its focus, and Tab goes on to the next control with a visible ring.
    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    s.frames(40);
    QQuickItem* row = s.find("lyricRow0");
    // `border` is a grouped property whose type is private to Qt Quick, so its width is read
    // through the generic object interface.
    const auto ringWidth = [this](QQuickItem* rowItem) {
        return s.find("rowBackground", rowItem)
            ->property("border")
            .value<QObject*>()
            ->property("width")
            .toDouble();
    };
    // The reason matters: focus is given as if by the Tab key, since a focus ring is meant for
    // keyboard users and need not appear after a mouse click.
    row->forceActiveFocus(Qt::TabFocusReason);
    s.step();
    EXPECT_GT(ringWidth(row), 0.0);
    QTest::keyClick(&s.shown.window, Qt::Key_Tab);
    QQuickItem* focused = s.shown.window.activeFocusItem();
    ASSERT_NE(focused, nullptr);
    // Where Tab lands depends on the row variant. On another row, the ring must have moved there
    // and left the first; on a control, the control shows its own focus.
    if (focused->objectName().startsWith(QLatin1String("lyricRow"))) {
        EXPECT_GT(ringWidth(focused), 0.0);
        EXPECT_EQ(ringWidth(row), 0.0);
    } else {
        EXPECT_TRUE(focused->property("visualFocus").toBool()) << focused->objectName().toStdString();
    }

    // Space presses the focused edit button, and Escape closes its popup.
    if (!GetParam().portrait) {
        // Wide rows only: in a narrow row this button is hidden, so it could not take the focus.
        s.find("editButtonLargeWidVar", row)->forceActiveFocus(Qt::TabFocusReason);
        QTest::keyClick(&s.shown.window, Qt::Key_Space);
        s.frames(20);
        EXPECT_TRUE(ed->popups()->addNewLyricIndLineIsActive());
        ASSERT_NE(s.shown.window.activeFocusItem(), nullptr);
        EXPECT_EQ(s.shown.window.activeFocusItem()->objectName(), QStringLiteral("lyricTextInput"));
        // The text input holds the focus at this point, so this also shows that it does not keep
        // Escape to itself.
        QTest::keyClick(&s.shown.window, Qt::Key_Escape);
        s.frames(20);
        EXPECT_FALSE(ed->popups()->genIsActive());
    }
}

// The transport as a long track is timed: the waveform under the strip once the audio is in,
// playing, a lyric dragged over the strip, and the window turned the other way mid-song. The
// strip spans the window, the waveform fills it, and the progress, the handle and the drop bar
// stand where their times are, before the turn and after it.
TEST_P(ConfEdSceneShapes, TheTransportWhileTimingLyricsAndAfterATurn)
{
    // Replaces the track's audio with a real sound of 180 seconds. This has to happen before the
    // track is opened, because the editor loads the clip and builds the waveform from it.
    test::writeSine(s.musicPath(QStringLiteral("long.wav")), test::AudioFileKind::Wav, 180.0, 8000, 1);
    TrackPlayConfEdSysController* ed =
        s.openTrack(QStringLiteral("The Long Way Round (Extended Live Version)"));
    ASSERT_NE(ed, nullptr);
    TrackPlayConfEdTransport& transport = *ed->transport();
    // The clip and its waveform become ready separately, so both are waited for; the track length
    // and the waveform picture depend on them.
    ASSERT_TRUE(s.stepUntil([&] {
        return transport.isReady() && transport.waveform()->envelope().isComplete();
    })) << "the clip and its waveform";
    EXPECT_NEAR(transport.trackLength(), 180.0, 0.01);
    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    s.frames(40);

    // Reads the window, the strip and the progress afresh on each call, so the same check holds
    // for the new width after the turn.
    const auto expectTransportFits = [&](const char* when) {
        const QQuickItem* strip = s.find("transportStrip");
        ASSERT_NE(strip, nullptr);
        EXPECT_DOUBLE_EQ(strip->mapToScene({}).x(), 0.0) << when;
        EXPECT_DOUBLE_EQ(strip->width(), double(s.shown.window.width())) << when;
        EXPECT_DOUBLE_EQ(s.find("transportWaveform")->width(), strip->width()) << when;
        const QQuickItem* handle = s.find("scrubHandle");
        // The handle is placed by its centre. At 75 of 180 seconds the progress is about 0.417,
        // which is 533 on a strip 1280 wide and 300 on one 720 wide.
        EXPECT_NEAR(handle->x() + handle->width() / 2, transport.progress() * strip->width(), 1.0) << when;
        EXPECT_NEAR(s.find("progressBar")->width(), transport.progress() * strip->width(), 1.0) << when;
    };
    expectTransportFits("loaded");
    shot(QStringLiteral("transport-waveform"));

    AudioPlayer& player = s.players.GetTrackPlayConfEdAudSrc();
    transport.TrigTrackPlayPrevTogg();
    // Set after the playback has started. 75 / 180 is about 0.417, just above the 0.4 expected
    // below, and playing on can only raise it.
    player.setTime(75.f);
    s.frames(10);
    EXPECT_TRUE(transport.isPlayingTrackPlayPreview());
    EXPECT_GT(transport.progress(), 0.4);
    expectTransportFits("playing");
    shot(QStringLiteral("transport-playing"));

    // Mid-drag: the lyric drag held over the strip at a quarter of its width.
    TrackPlayConfEdTransDrag& drag = *ed->drag();
    const QQuickItem* strip = s.find("transportStrip");
    const QPointF quarter = strip->mapToScene({strip->width() / 4, strip->height() / 2});
    // A drag is a press followed by a move. It is left without a release, so the picture shows the
    // strip while the pointer is still held over it.
    drag.Press(int(DragNewEntToTransDropZoneContTrigButAltTargType::Lyrics));
    drag.Move(quarter.x(), quarter.y(), true, strip->width() / 4, strip->width());
    s.frames(10);
    EXPECT_TRUE(s.find("dropZone")->isVisible());
    QList<QQuickItem*> bars = strip->childItems();
    // `childItems()` returns a list of its own, so filtering it leaves the strip untouched. What
    // remains are the visible drop bars.
    bars.removeIf([](const QQuickItem* i) { return i->objectName() != u"dropBar" || !i->isVisible(); });
    ASSERT_EQ(bars.size(), 1) << "only the bar that follows the pointer";
    EXPECT_NEAR(bars.front()->x() + bars.front()->width() / 2, strip->width() / 4, 1.0);
    shot(QStringLiteral("transport-mid-drag"));
    // Ends the drag before the window turns, so the checks that follow concern the playing
    // transport alone.
    drag.Cancel(int(DragNewEntToTransDropZoneContTrigButAltTargType::Lyrics));

    const QSize turned(GetParam().size.height(), GetParam().size.width());
    s.shown.resize(turned);
    // The layout follows the resize some frames later, so the test steps until the row variant is
    // the opposite of the one it began with.
    ASSERT_TRUE(s.stepUntil([&] { return ed->shouldUseLyricEntrySmallWidVarAlt() != GetParam().portrait; }))
        << "the layout follows the turned window";
    s.frames(40);
    EXPECT_TRUE(transport.isPlayingTrackPlayPreview()) << "a turn does not stop the song";
    expectTransportFits("turned");
    // The rows took the other variant with the song running; a wide row keeps its time column.
    QQuickItem* row = s.find("lyricRow0");
    ASSERT_NE(row, nullptr);
    // True for the cases that began in portrait. The time column must have a width, and the lyric
    // text must begin to the right of it.
    if (!ed->shouldUseLyricEntrySmallWidVarAlt()) {
        const QQuickItem* time = s.find("lyricTimeLargeWidVar", row);
        ASSERT_NE(time, nullptr);
        EXPECT_GT(time->width(), 0);
        EXPECT_GE(s.find("lyricTextLargeWidVar", row)->x(), time->x() + time->width());
    }
    shot(QStringLiteral("transport-turned"));
    transport.PauseTrackPlayPrev();
}

// The explanation cards over the screen, over the popup they explain and along a list's long
// route: each card whole inside the window at every shape.
TEST_P(ConfEdSceneShapes, TheRouteCardsFitOverTheScreenAndItsPopups)
{
    StoredAppSettingsRuntimeRep& settings = GlobalStatics::currActStorAppSettRuntRep;
    // Three unfinished routes: the general one, the one for the lyrics section and the one for the
    // lyric choice popup. They are cleared before the track is opened so that the general card is
    // there from the start.
    settings.hasDoneUserTutTrackPlayConfEdEdGenExplRoute = false;
    settings.hasDoneUserTutTrackPlayConfEdEdLyrExplRoute = false;
    settings.hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute = false;
    TrackPlayConfEdSysController* ed =
        s.openTrack(QStringLiteral("The Long Way Round (Extended Live Version)"));
    ASSERT_NE(ed, nullptr);
    s.frames(30);
    TrackPlayConfEdExplRoutes* routes = ed->explRoutes();
    const QQuickItem* card = s.find("explRouteCard");
    ASSERT_NE(card, nullptr);
    // Maps the card to window coordinates and requires the window to contain it entirely. The
    // window keeps its size in this test, so the case's size can be used.
    const auto expectWhole = [&](const char* what) {
        const QRectF r = card->mapRectToScene(card->boundingRect());
        EXPECT_TRUE(card->isVisible()) << what;
        EXPECT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam().size)).contains(r)) << what;
    };
    ASSERT_EQ(routes->route(), TrackPlayConfEdExplRoutes::Route::EdGen);
    expectWhole("general");
    shot(QStringLiteral("route-general"));
    // The general route has three parts, so three steps end it and leave room for the route of the
    // lyrics section.
    for (int i = 0; i < 3; ++i)
        routes->NextExplRoutePart();

    ed->ChangeCurrUISectChoi(Sect::Lyrics);
    // One step past the section's first card comes the route for a list that has lyrics, which the
    // long track does.
    routes->NextExplRoutePart();
    s.frames(30);
    ASSERT_EQ(routes->route(), TrackPlayConfEdExplRoutes::Route::EdLyrIfExLyr);
    for (int part = 1; part <= 5; ++part) {
        expectWhole("list");
        shot(QStringLiteral("route-lyric-list-%1").arg(part));
        // The step after the fifth part ends the route, so that the popup opened next can show its
        // own.
        routes->NextExplRoutePart();
        s.frames(10);
    }

    ed->TrigContexPopup(Popup::AddNewLyric);
    s.frames(30);
    ASSERT_EQ(routes->route(), TrackPlayConfEdExplRoutes::Route::EdLyrEdPop1);
    expectWhole("popup");
    shot(QStringLiteral("route-popup"));
}

// Crosses both window shapes with both interface sizes: offset -2 gives 8 of 10, offset 5 gives 15
// of 10. The largest size in the narrow window leaves the least room.
INSTANTIATE_TEST_SUITE_P(Shapes, ConfEdSceneShapes,
                         ::testing::Values(ShapeCase{"landscape-smallest", {1280, 720}, -2.f, false},
                                           ShapeCase{"landscape-largest", {1280, 720}, 5.f, false},
                                           ShapeCase{"portrait-smallest", {720, 1280}, -2.f, true},
                                           ShapeCase{"portrait-largest", {720, 1280}, 5.f, true}),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "portrait-largest" becomes "portrait_largest".
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });

} // namespace
