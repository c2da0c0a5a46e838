// SPDX-License-Identifier: GPL-3.0-or-later
// Saving through the editor: what lies on disk after a save is the configuration rebuilt from
// the screen, every array from its rows in list order; the sample track is never written.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using Field = TrackPlayConfEdDescFieldType;
using Directive = SceneChangeContNewSceneDirective;
using SetType = TrackPlayConfEdPendNewLyrEntValSetType;

// Each test here opens an editor on the stored track, changes it through the controller's own
// calls, saves, and compares the configuration read back from disk. The parameterised fixtures
// further down derive from this one and so start from the same stored track.
class ConfEdSave : public ::testing::Test
{
protected:
    // The string addTrack returns is the key for openEditor, storedConfig and configBytes. A test
    // that needs another starting configuration calls addTrack again under the same file name and
    // goes on using audio, so the name here and in those tests has to stay the same.
    ConfEdSave() { audio = s.addTrack(QStringLiteral("blue.wav"), test::ConfEdServices::fullConfig()); }

    // Save, and the screen the navigation went to with the calls it got.
    test::SceneServices::Arrival save(TrackPlayConfEdSysController& ed, bool preview = false)
    {
        // The failed-write test calls SaveTrackPlayConfAndExit itself instead of using this
        // helper, because it expects the navigation to stay idle and there is no arrival to
        // collect.
        ed.SaveTrackPlayConfAndExit(preview);
        return s.arrival();
    }
    // Adds a lyric row at the end of the list, passing through the pending entry. A time text the
    // editor refuses would leave the default 0 without failing here, so pass a text that is valid
    // in the current locale.
    void addLyric(TrackPlayConfEdSysController& ed, const QString& text, const QString& time)
    {
        // This has to come first: it starts the pending entry that the two setters write to and
        // that the submit turns into a row.
        ed.AddNewPendingLyricEntry();
        ed.SetCurrPendLyricEntryValue(SetType::LyricText, text, true);
        ed.SetCurrPendLyricEntryValue(SetType::LyricTrigTime, time, true);
        ed.SubmitPendingLyricEntry();
    }

    // Tests hold their editor in a local variable, so it is destroyed before these services, which
    // it still uses for navigation and storage.
    test::ConfEdServices s;
    QString audio;
};

// The configuration goes from disk into the rows and back with no edit between. It is compared as
// a whole, so a field that the save fails to rebuild shows up without being named here.
TEST_F(ConfEdSave, AnUnchangedSaveWritesEveryArrayAndFlagBackAsItWas)
{
    TrackPlayConfig opened = test::ConfEdServices::fullConfig();
    // Hidden lyrics and chords are edited and saved like shown ones.
    opened.shouldShowLyrics = false;
    opened.shouldShowChords = false;
    // The style is the one field that is not expected to come back, so it gets a recognisable
    // value that a saved copy would still show.
    opened.targStyle = QStringLiteral("ballad");
    // The saved configuration names the track's own file, so the opened one must carry the same
    // location for the comparison as a whole to hold.
    opened.targAudioClipFileLoc = audio;
    s.addTrack(QStringLiteral("blue.wav"), opened);

    auto ed = s.openEditor(audio);
    ASSERT_TRUE(ed->isInitialized());
    // Two rows in each list show that the hidden lyrics and chords were loaded like the shown
    // events; a list skipped because of its switch would have none.
    EXPECT_EQ(ed->lyricRows()->rowCount(), 2);
    EXPECT_EQ(ed->chordRows()->rowCount(), 2);
    EXPECT_EQ(ed->timEvRows()->rowCount(), 2);
    // Filling the rows from the file must not count as a change made by the user.
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    const auto arrived = save(*ed);
    EXPECT_EQ(arrived.scene, SceneNames::trackLibrary());
    EXPECT_EQ(arrived.calls, QStringList{QStringLiteral("InitTrackLibrary")});

    TrackPlayConfig expected = opened;
    // Everything else stays as opened, including both hidden switches; "ballad" is replaced.
    expected.targStyle = QStringLiteral("");
    EXPECT_EQ(s.storedConfig(audio), expected);
}

// A lyric row holds its time as text in the default locale, so saving has to turn that text back
// into the number. With a German locale 0.1 is shown as "0,1", and a reader that expects a point
// would lose it.
TEST_F(ConfEdSave, RowTimesSurviveTheEditorExactlyWhateverTheDecimalSeparator)
{
    // Set before the editor is opened, because the row texts are made while it loads.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    auto ed = s.openEditor(audio);
    EXPECT_EQ(ed->lyricRows()->rows()[0].lyricTrigTime, QStringLiteral("0,1"));
    save(*ed);
    // The default locale is shared by the whole process. It is put back after the save, which
    // still needs the comma, and before the ASSERT below, which would leave the test at once when
    // it fails.
    QLocale::setDefault(QLocale::c());
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // The lists are compared with exact float equality, so 0.1f and 83.4f must survive the way
    // through text without losing a bit.
    EXPECT_EQ(stored->targLyricsTrigTimeArr, test::ConfEdServices::fullConfig().targLyricsTrigTimeArr);
}

// One text typed into a description popup and what the saved configuration must then hold. The
// reader function lets a single test body serve fields of different types.
struct DescCase
{
    const char* label;
    Field field;
    QString typed;
    // Reads the saved field.
    std::function<QVariant(const TrackPlayConfig&)> saved;
    // Holds the same kind of value as the reader returns: a string for name, BPM and key, a string
    // list for the tags.
    QVariant expected;
};

// GoogleTest finds this overload through the namespace of DescCase and prints the label for a
// failing case; without it the output would be the raw bytes of the struct.
void PrintTo(const DescCase& c, std::ostream* os)
{
    *os << c.label;
}

class ConfEdDescSave : public ConfEdSave, public ::testing::WithParamInterface<DescCase>
{
};

// Opens the popup that belongs to the field, enters the text, and checks that entering it closes
// the popup and marks the session as changed before the save is read back.
TEST_P(ConfEdDescSave, TheTypedTextIsSavedAndCountsAsAChange)
{
    const DescCase& c = GetParam();
    auto ed = s.openEditor(audio);
    // The four popups have separate triggers and separate active flags, so a trigger wired to the
    // wrong popup fails here, before any text is entered.
    switch (c.field) {
    case Field::Name:
        ed->TrigDescNameEdit();
        EXPECT_TRUE(ed->popups()->editNameIsActive());
        // The input starts with the stored name, so the user edits it rather than typing it again.
        EXPECT_EQ(ed->descInputText(), QStringLiteral("Blue Hour"));
        break;
    case Field::BPM:
        ed->TrigDescBPMEdit();
        EXPECT_TRUE(ed->popups()->editBPMIsActive());
        break;
    case Field::Key:
        ed->TrigDescKeyEdit();
        EXPECT_TRUE(ed->popups()->editKeyIsActive());
        break;
    case Field::Tags:
        ed->TrigDescTagsEdit();
        EXPECT_TRUE(ed->popups()->editTagsIsActive());
        // Tags are shown joined by one space. The doubled space therefore stands for an empty tag
        // between the two words, and it has to stay visible so that splitting the text again gives
        // the same list.
        EXPECT_EQ(ed->descInputText(), QStringLiteral("slow  live"));
        break;
    }
    ed->SetTextCompValFromInpFiVal(c.field, c.typed, true);
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(c.saved(*stored), c.expected);
}

// This and the next three functions are the readers used in the table below. Returning a QVariant
// lets them share one signature although the tags are a list and the others are strings.
QVariant name(const TrackPlayConfig& c)
{
    return c.targName;
}
QVariant bpm(const TrackPlayConfig& c)
{
    return c.targBPM;
}
QVariant key(const TrackPlayConfig& c)
{
    return c.targKey;
}
QVariant tags(const TrackPlayConfig& c)
{
    return c.targTags;
}

// BPM is kept as free text, so "about 120" is saved as typed and not read as a number. Tags are
// split at each single space, so "a  b" with two spaces gives three tags, the middle one empty.
INSTANTIATE_TEST_SUITE_P(
    Fields, ConfEdDescSave,
    ::testing::Values(DescCase{"name", Field::Name, QStringLiteral("Night"), name, QStringLiteral("Night")},
                      DescCase{"bpm free text", Field::BPM, QStringLiteral("about 120"), bpm,
                               QStringLiteral("about 120")},
                      DescCase{"empty bpm is 0", Field::BPM, QStringLiteral(""), bpm, QStringLiteral("0")},
                      DescCase{"key", Field::Key, QStringLiteral("F#m"), key, QStringLiteral("F#m")},
                      DescCase{"two spaces keep an empty tag", Field::Tags, QStringLiteral("a  b"), tags,
                               QStringList{QStringLiteral("a"), QStringLiteral(""), QStringLiteral("b")}},
                      DescCase{"no tags", Field::Tags, QStringLiteral(""), tags, QStringList{}}));

// The two stored lyrics come first and the additions follow. The saved times 0.1, 83.4, 5, 0 are
// out of order on purpose: a save that sorted by time would put the last row first.
TEST_F(ConfEdSave, LyricRowsAreSavedInTheOrderTheyWereAddedNeverSorted)
{
    auto ed = s.openEditor(audio);
    addLyric(*ed, QStringLiteral("late"), QStringLiteral("5"));
    // The defaults: "..." at 0.
    ed->AddNewPendingLyricEntry();
    // This part goes through both lyric popups, first the general one and then the one for a
    // single line. The addLyric helper skips that step, so a submit has to work with and without
    // it.
    EXPECT_TRUE(ed->popups()->addNewLyricIsActive());
    ed->ChangePendLyrPopToAppNextStep();
    EXPECT_TRUE(ed->popups()->addNewLyricIndLineIsActive());
    EXPECT_EQ(ed->popups()->lyricIndLineTitle(), QStringLiteral("Add New Lyric"));
    ed->SubmitPendingLyricEntry();
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    EXPECT_FALSE(ed->popups()->genIsActive());

    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // The stored markup comes back as plain characters, and the untouched default text is saved
    // like a typed one.
    EXPECT_EQ(stored->targLyricsActStrArr,
              (QStringList{QStringLiteral("First line"), QStringLiteral("<b>second</b>"),
                           QStringLiteral("late"), QStringLiteral("...")}));
    // Texts and times are parallel arrays, so "late" at index 2 must have its 5 at index 2 here.
    EXPECT_EQ(stored->targLyricsTrigTimeArr, (QList<float>{0.1f, 83.4f, 5.f, 0.f}));
    EXPECT_TRUE(stored->shouldShowLyrics);
}

// Rows are addressed by an id that stays with the row, not by position. The test deletes rows
// while an edit is pending, which would send a position-based edit to the wrong row or past the
// end.
TEST_F(ConfEdSave, EditsAndDeletesReachTheRowTheyWereAskedForWhateverWasDeletedBefore)
{
    auto ed = s.openEditor(audio);
    addLyric(*ed, QStringLiteral("third"), QStringLiteral("90"));
    // The ids are read before the first deletion. Once the second row is gone, "third" moves from
    // position 2 to position 1 but keeps its id.
    const int first = ed->lyricRows()->idAt(0);
    const int second = ed->lyricRows()->idAt(1);
    const int third = ed->lyricRows()->idAt(2);

    // Editing copies the row into the pending entry, which is where the popup's text comes from.
    ed->EditExistingLyricEntry(third);
    EXPECT_EQ(ed->popups()->lyricIndLineTitle(), QStringLiteral("Edit Lyric"));
    EXPECT_EQ(ed->currPendLyricText(), QStringLiteral("third"));
    // The row above goes while the popup is open: the edit still lands on "third".
    ed->RemoveLyricEntry(second);
    ed->SetCurrPendLyricEntryValue(SetType::LyricText, QStringLiteral("third, edited"), true);
    ed->SubmitPendingLyricEntry();
    // A second delete of the same row hits nothing.
    ed->RemoveLyricEntry(second);
    // Three rows less one: had the repeated delete fallen through to another row, one would be
    // left.
    ASSERT_EQ(ed->lyricRows()->rowCount(), 2);

    // An edit of a row deleted meanwhile is dropped, not added.
    ed->EditExistingLyricEntry(first);
    ed->RemoveLyricEntry(first);
    // The row this edit belongs to no longer exists. Submitting must not bring "First line" back,
    // which the saved arrays below would show as a second entry.
    ed->SubmitPendingLyricEntry();

    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->targLyricsActStrArr, QStringList{QStringLiteral("third, edited")});
    EXPECT_EQ(stored->targLyricsTrigTimeArr, QList<float>{90.f});
}

// The setter works on the pending copy, so the row keeps its text until a submit. Cancelling drops
// the copy and must leave no trace in the changed flag either.
TEST_F(ConfEdSave, EditingARowAndCancellingLeavesItAsItWas)
{
    auto ed = s.openEditor(audio);
    ed->EditExistingLyricEntry(ed->lyricRows()->idAt(1));
    ed->SetCurrPendLyricEntryValue(SetType::LyricText, QStringLiteral("changed"), true);
    ed->CancelNewPendingLyricEntry();
    EXPECT_FALSE(ed->isPendingNewLyric());
    EXPECT_FALSE(ed->popups()->genIsActive());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    EXPECT_EQ(ed->lyricRows()->rows()[1].lyricText, QStringLiteral("<b>second</b>"));
}

// One time text under one locale. The locale is part of the case because the same text can be
// valid in one and refused in another.
struct TimeTextCase
{
    const char* locale;
    QString typed;
    // Nothing: refused, the time before stays.
    std::optional<float> read;
};

// Prints the locale as well as the text, since "1,5" occurs twice in the table with opposite
// results.
void PrintTo(const TimeTextCase& c, std::ostream* os)
{
    *os << c.locale << " \"" << c.typed.toStdString() << '"';
}

class ConfEdLyricTime : public ConfEdSave, public ::testing::WithParamInterface<TimeTextCase>
{
protected:
    // The default locale is process-wide. Resetting it in the destructor covers the early return
    // of a failed ASSERT too, so the tests that follow do not inherit it.
    ~ConfEdLyricTime() override { QLocale::setDefault(QLocale::c()); }
};

// A valid 2.5 is entered first and the text under test second. A refused text must leave 2.5 in
// the pending entry and in the field, which tells it apart from a fallback to the default 0.
TEST_P(ConfEdLyricTime, ATypedTimeIsReadInTheDeviceFormatOrRefusedWithTheKeptTimeShown)
{
    const TimeTextCase& c = GetParam();
    QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
    auto ed = s.openEditor(audio);
    ed->AddNewPendingLyricEntry();
    // A default-constructed QLocale uses the locale set above, so the first text is "2.5" or "2,5"
    // as the case needs and is accepted in both.
    ed->SetCurrPendLyricEntryValue(SetType::LyricTrigTime, QLocale().toString(2.5), true);
    ed->SetCurrPendLyricEntryValue(SetType::LyricTrigTime, c.typed, true);
    if (!c.read) {
        EXPECT_EQ(ed->currPendLyricTrigTimeText(), QLocale().toString(2.5));
    }
    ed->SubmitPendingLyricEntry();
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // The track has two stored lyrics, so the new one is at index 2. For a refused text the
    // expected value is the kept 2.5, which a float holds exactly.
    EXPECT_EQ(stored->targLyricsTrigTimeArr.value(2), c.read.value_or(2.5f));
}

// The text "1,5" is refused under en_US and gives 1.5 under de_DE. Beyond plain nonsense, "nan"
// and "-3" parse as numbers but are no times, and "1e40" fits a double but exceeds the largest
// float, about 3.4e38.
INSTANTIATE_TEST_SUITE_P(Texts, ConfEdLyricTime,
                         ::testing::Values(TimeTextCase{"en_US", QStringLiteral("1.5"), 1.5f},
                                           TimeTextCase{"en_US", QStringLiteral("1,5"), std::nullopt},
                                           TimeTextCase{"de_DE", QStringLiteral("1,5"), 1.5f},
                                           TimeTextCase{"en_US", QStringLiteral(""), 0.f},
                                           TimeTextCase{"en_US", QStringLiteral("abc"), std::nullopt},
                                           TimeTextCase{"en_US", QStringLiteral("nan"), std::nullopt},
                                           TimeTextCase{"en_US", QStringLiteral("-3"), std::nullopt},
                                           TimeTextCase{"en_US", QStringLiteral("1e40"), std::nullopt}));

// What the chord switch is saved as: what it was on opening, unless the chords were changed.
struct ChordFlagCase
{
    // The deletes are the change made in the session; savedChords is what remains of the two
    // stored chords, so the two numbers add up to 2 in each case.
    const char* label;
    bool openedShown;
    int deletes;
    bool savedShown;
    int savedChords;
};

void PrintTo(const ChordFlagCase& c, std::ostream* os)
{
    *os << c.label;
}

class ConfEdChordFlag : public ConfEdSave, public ::testing::WithParamInterface<ChordFlagCase>
{
};

// Without a change the stored switch is written back, even when it hides existing chords. After a
// change the remaining rows decide: hidden with one of two deleted is saved as shown, and shown
// with both deleted is saved as hidden.
TEST_P(ConfEdChordFlag, TheSwitchFollowsTheRowsOnlyWhenTheyWereChanged)
{
    const ChordFlagCase& c = GetParam();
    TrackPlayConfig opened = test::ConfEdServices::fullConfig();
    opened.shouldShowChords = c.openedShown;
    s.addTrack(QStringLiteral("blue.wav"), opened);
    auto ed = s.openEditor(audio);
    // Deletes from the top, asking for the id at position 0 again each time because the next row
    // has moved up. A case may therefore not delete more than the two stored rows.
    for (int i = 0; i < c.deletes; ++i)
        ed->RemoveChordEntry(ed->chordRows()->idAt(0));
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->shouldShowChords, c.savedShown);
    // Chord text and end time are separate arrays, so both sizes are checked; a delete that
    // reached just one of them would shift the pairs.
    EXPECT_EQ(stored->targChordsActStrArr.size(), c.savedChords);
    EXPECT_EQ(stored->targChordsTrigEndTimeArr.size(), c.savedChords);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfEdChordFlag,
                         ::testing::Values(ChordFlagCase{"hidden unchanged stays hidden", false, 0, false, 2},
                                           ChordFlagCase{"shown unchanged stays shown", true, 0, true, 2},
                                           ChordFlagCase{"hidden and changed shows the rest", false, 1, true,
                                                         1},
                                           ChordFlagCase{"all deleted hides", true, 2, false, 0}));

// The button writes the player's current time into the row. The test goes through three states: no
// clip, a clip of length 0, and a clip of length 120 standing at 83.4.
TEST_F(ConfEdSave, TheRecordButtonTimesTheRowOnceAClipIsThereAndCountsAsAChange)
{
    auto ed = s.openEditor(audio);
    const int row = ed->lyricRows()->idAt(0);
    QList<int> flashed;
    // The lambda runs directly inside the emitting call, so the list is up to date as soon as the
    // button call returns.
    QObject::connect(ed.get(), &TrackPlayConfEdSysController::lyricTrigTimeRecorded,
                     [&](int id) { flashed << id; });
    // Before the clip is there the transport has no time to give.
    ed->ChanLyrTrigTimeFromRecTimeBut(row);
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());
    s.holdClip(0.0, 0.f);
    ed->ChanLyrTrigTimeFromRecTimeBut(row);
    EXPECT_TRUE(flashed.isEmpty()) << "a clip of length 0 gives no time either";

    s.holdClip(120.0, 83.4f);
    ed->ChanLyrTrigTimeFromRecTimeBut(row);
    EXPECT_EQ(flashed, QList<int>{row});
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    const QAbstractItemModel& lyrics = *ed->lyricRows();
    // The model shows whole seconds with the fraction cut off: 83.4 is one minute and 23.4
    // seconds, shown as 1:23.
    EXPECT_EQ(lyrics.data(lyrics.index(0, 0), lyrics.roleNames().key("timeDispText")).toString(),
              QStringLiteral("1:23"));
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // This time comes from the player's position and not from a typed text, so it is compared with
    // a margin of 1/8000 = 0.000125 instead of exactly.
    EXPECT_NEAR(stored->targLyricsTrigTimeArr.value(0), 83.4f, 1.f / 8000);
    EXPECT_EQ(stored->targLyricsActStrArr.value(0), QStringLiteral("First line"));
}

// The event arrays are parallel. Deleting the first event, the region, must remove index 0 from
// each of them, or the one-shot left over would be paired with the region's kind, note or colour.
TEST_F(ConfEdSave, EventRowsDeletedAreGoneFromEveryEventArray)
{
    auto ed = s.openEditor(audio);
    ed->RemoveTimelineEventEntry(ed->timEvRows()->idAt(0));
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    // The remaining event is the one-shot; 42.125 has an exact float value, so plain equality
    // works.
    EXPECT_EQ(stored->targEventOneShotDurTypeTrigTimes, QList<float>{42.125f});
    EXPECT_EQ(stored->targEventLandmarkWithNoteMainTypeNoteText, QStringList{QStringLiteral("")});
    EXPECT_EQ(stored->targEventDurationTypes, QList{TrackPlayTimelineEventDurationType::OneShot});
    EXPECT_EQ(stored->targEventMainTypes.size(), 1);
    EXPECT_EQ(stored->targEventRegDurTypeLyricAltRepTypes.size(), 1);
    EXPECT_EQ(stored->targEventLandmarkMainTypeNoteColorSpecFormats.size(), 1);
    // One event is left, so the timeline stays shown.
    EXPECT_TRUE(stored->shouldShowTimelineVisDivs);
}

// Removes the main thumbnail and chooses a back one in the same session, so the saved switches and
// paths show that the two are handled independently.
TEST_F(ConfEdSave, ThumbnailsAreSavedAsChosenAndRemovedOnesAsUnused)
{
    auto ed = s.openEditor(audio);
    EXPECT_TRUE(ed->isMainThumbChosen());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess()) << "the stored thumbnail is no change";
    ed->RemTargTracLibMainThumbFilePathProp();
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    ed->SetTargTracLibBackThumbFilePathProp(QStringLiteral("/pics/back.jpg"));
    // The chooser's OK without a choice.
    ed->SetTargTracLibBackThumbFilePathProp(QStringLiteral(""));
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_FALSE(stored->shouldUseThumbMain);
    EXPECT_EQ(stored->targThumbMainFileLoc, QStringLiteral(""));
    EXPECT_TRUE(stored->shouldUseThumbBack);
    EXPECT_EQ(stored->targThumbBackFileLoc, QStringLiteral("/pics/back.jpg"));
}

// Takes the way a user takes, through the file chooser, instead of handing the path to the setter
// as the test above does.
TEST_F(ConfEdSave, ABackThumbnailChosenInTheFileChooserIsSaved)
{
    auto ed = s.openEditor(audio);
    // What the scene host does for a loaded editor: the chooser finds it by its tag.
    s.tags.add(SceneNames::controllerTag(SceneNames::trackPlayConfEd()), ed.get());
    // The file has to exist before the chooser is opened and used, because the choice below is
    // made by name from the files it lists.
    const QString image = s.writeImage(QStringLiteral("stage.jpg"), 8, 8, Qt::blue);
    ed->TrigContexFileChoiForThumbBackSel();
    ASSERT_TRUE(s.chooseListedFile(QStringLiteral("stage.jpg")));
    EXPECT_TRUE(ed->isBackThumbChosen());
    EXPECT_TRUE(ed->hasMadeChangeInCurrSess());
    save(*ed);
    const std::optional<TrackPlayConfig> stored = s.storedConfig(audio);
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE(stored->shouldUseThumbBack);
    // QFileInfo compares the location the paths refer to, so a different spelling of the same path
    // does not fail the test.
    EXPECT_EQ(QFileInfo(stored->targThumbBackFileLoc), QFileInfo(image));
    // Choosing the back picture must not touch the main one, although both are picked by the same
    // kind of chooser.
    EXPECT_EQ(stored->targThumbMainFileLoc, QStringLiteral("/pics/main.jpg"));
}

// Preview saves first and then moves on, so Track Play receives the configuration with the new
// name. The editor's own player must also be stopped and rewound, or its clip would go on sounding
// on the next screen.
TEST_F(ConfEdSave, PreviewSavesAndHandsTheStoredTrackToTrackPlay)
{
    auto ed = s.openEditor(audio);
    ed->SetTextCompValFromInpFiVal(Field::Name, QStringLiteral("Preview me"), true);
    // The clip stands at 30 of 60 when it starts playing, so the 0 expected after the save shows a
    // rewind and not just a player that had not moved.
    s.holdClip(60.0, 30.f);
    AudioPlayer& player = s.players.GetTrackPlayConfEdAudSrc();
    player.play();
    ASSERT_TRUE(player.isPlaying());
    const auto arrived = save(*ed, true);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0.f);
    EXPECT_EQ(arrived.scene, SceneNames::trackPlay());
    // The recorded call is "Preview " followed by the name it received, which is why the word
    // appears twice.
    EXPECT_EQ(arrived.calls, QStringList{QStringLiteral("Preview Preview me")});
    EXPECT_EQ(s.storedConfig(audio)->targName, QStringLiteral("Preview me"));
}

// Removing is left to the library screen, which gets the track's path. The editor does not touch
// the file, and the unsaved name "gone" is dropped with it.
TEST_F(ConfEdSave, RemoveGoesThroughTheLibraryAndWritesNothing)
{
    // The raw bytes are compared, so a rewrite with equal values but another layout would also be
    // noticed.
    const QByteArray before = s.configBytes(audio);
    auto ed = s.openEditor(audio);
    ed->SetTextCompValFromInpFiVal(Field::Name, QStringLiteral("gone"), true);
    // Confirming counts only while the removal popup is open, so this stray call must not start a
    // navigation.
    ed->ConfRemCurrActTrackPlayConf();
    EXPECT_EQ(s.nav.mainState(), SceneChangeContState::Idle) << "OK without the popup does nothing";
    ed->TrigContexPopup(TrackPlayConfEdContexPopupType::RemTrackConf);
    ed->ConfRemCurrActTrackPlayConf();
    const auto arrived = s.arrival();
    EXPECT_EQ(arrived.scene, SceneNames::trackLibrary());
    EXPECT_EQ(arrived.calls, QStringList{QStringLiteral("RemTrack ") + audio});
    EXPECT_EQ(s.configBytes(audio), before);
}

// Edits on the sample track are accepted on the screen, but saving just leads back to the library.
// Removal is stopped earlier, at the popup, which does not open.
TEST_F(ConfEdSave, TheSampleTrackIsNeverWrittenAndCannotBeRemoved)
{
    const QByteArray before = s.configBytes(audio);
    // The second argument opens the entry as the sample track; the file behind it is the same
    // ordinary one that the other tests write to.
    auto ed = s.openEditorFor(s.entryFor(audio), true);
    ASSERT_TRUE(ed->isEditingSampleTrack());
    ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    ed->SetTextCompValFromInpFiVal(Field::Name, QStringLiteral("mine now"), true);
    ed->TrigContexPopup(TrackPlayConfEdContexPopupType::RemTrackConf);
    EXPECT_FALSE(ed->popups()->remTrackConfIsActive());
    // Both ways of saving are tried before the arrival is read. Together they must end in one
    // visit to the library with a single call.
    for (const bool preview : {false, true}) {
        ed->SaveTrackPlayConfAndExit(preview);
    }
    const auto arrived = s.arrival();
    EXPECT_EQ(arrived.scene, SceneNames::trackLibrary());
    EXPECT_EQ(arrived.calls, QStringList{QStringLiteral("InitTrackLibrary")});
    EXPECT_EQ(s.configBytes(audio), before);
}

// When the write fails, leaving the screen would lose the edits. The navigation therefore stays
// idle, a notice appears, and the typed name is still there for another attempt.
TEST_F(ConfEdSave, AFailedWriteKeepsTheUserOnTheEditorWithTheEdits)
{
    auto ed = s.openEditor(audio);
    ed->SetTextCompValFromInpFiVal(Field::Name, QStringLiteral("kept"), true);
    // The folder the file would be replaced in is gone.
    ASSERT_TRUE(QDir(s.musicPath({})).removeRecursively());
    ed->SaveTrackPlayConfAndExit(false);
    EXPECT_EQ(s.nav.mainState(), SceneChangeContState::Idle);
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_EQ(ed->nameLabel(), QStringLiteral("kept"));
}

} // namespace
