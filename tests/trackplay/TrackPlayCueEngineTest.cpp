// SPDX-License-Identifier: GPL-3.0-or-later
// The cue engine frame by frame, with the audio time set by the test.
#include "QStringPrinter.h"
#include "SignalCounter.h"
#include "TrackPlayTestConfig.h"
#include "support/LogCatcher.h"

#include "storage/ColorSchemeSet.h"
#include "trackplay/TrackPlayCueEngine.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;
using test::TrackPlayTestConfig;

namespace {

using S = TrackPlayTimelineEventActivityStatus;
using Main = TrackPlayTimelineEventMainType;
using Tint = TrackPlayTimelineEventLyricAltRepType;
using Kind = TrackPlayTimelineMarkerListModel::Kind;

// Steps a cue engine through hand-set audio times and checks the event states, lyric line, chords,
// tint and notifications that result. One fixture owns the engine and watches its models: a test
// builds a configuration, then feeds frames, each with an audio time and a fixed step of 1/60 s,
// so the audio can jump or stand still while the animations advance by a known amount. Event
// states and the lyric line move at most one step per frame, which is why many tests repeat a time
// before they look at the result.
constexpr float kFrame = 1.f / 60.f;
const QColor kWhite(255, 255, 255, 255);
// These three are the values that the first built-in colour scheme must give for HCRed, HCGreen
// and HCYellow, so changing that scheme breaks the tint tests here.
const QColor kRed(0xEC, 0x11, 0x00);
const QColor kGreen(0x1B, 0xC3, 0x1E);
const QColor kYellow(0xCB, 0xB5, 0x00);

class CueEngine : public ::testing::Test
{
protected:
    CueEngine()
    {
        using Mode = QAbstractItemModelTester::FailureReportingMode;
        // The testers are attached before any build, so the model changes a build makes are
        // checked as well. In Warning mode a broken model only logs a warning; the destructor
        // turns that into a failure.
        for (QAbstractItemModel* m : std::initializer_list<QAbstractItemModel*>{
                 engine.lyricLines(), engine.chordGroups(), engine.markers()})
            testers.push_back(std::make_unique<QAbstractItemModelTester>(m, Mode::Warning));
    }
    // Runs after each test body, so a warning logged anywhere in the test fails that test. It uses
    // EXPECT because ASSERT returns from the function, which is not possible in a destructor.
    ~CueEngine() override { EXPECT_EQ(log.warnings(), QStringList()); }

    void build(const TrackPlayConfig& c, float length = 120.f)
    {
        // The engine is handed the member copy because building sorts the lyrics inside the
        // configuration it gets; `c` is const and often a temporary, and the sorting test reads
        // the result from `config`.
        config = c;
        engine.build(config, length,
                     ColorSchemeSet::builtIn().colSchArr[0].colSchLinTrackPlayTimEvLandmarkColTintSet);
    }
    // Audio time and frame length are independent: repeating the same `t` holds the audio still
    // but gives the animations another 1/60 s.
    void frame(float t) { engine.stepPlaying(t, kFrame); }
    void frames(float t, int n)
    {
        for (int i = 0; i < n; ++i)
            frame(t);
    }

    LogCatcher log;
    TrackPlayCueEngine engine;
    TrackPlayConfig config;
    // Declared after the engine, so the testers are destroyed before the models they watch.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

// ---- Build ---------------------------------------------------------------------------------

TEST_F(CueEngine, PlacesAndColoursEveryKindOfMarker)
{
    // The last event has the earliest time, 0 s, yet is expected in row 3: marker rows keep the
    // configuration's order, so one index names both an event and its marker.
    build(TrackPlayTestConfig()
              .region(30.f, 60.f, Main::OnlyLandmark, "(HC)HCGreen")
              .region(30.f, 60.f, Main::LandmarkWithNote, "(RGBA)10, 20, 30, 128", Tint::None, "Chorus")
              .oneShot(90.f, Main::OnlyLandmark, "(HC)HCRed")
              .oneShot(0.f, Main::LandmarkWithNote, "(HC)NoSuchColour", Tint::None, "Go"));
    const TrackPlayTimelineMarkerListModel& m = *engine.markers();
    ASSERT_EQ(m.rowCount(), 4);

    EXPECT_EQ(m.marker(0).kind, Kind::RegionLandmark);
    EXPECT_FLOAT_EQ(m.marker(0).startFraction, 0.25f) << "a region from 30 s to 60 s of 120 s";
    EXPECT_FLOAT_EQ(m.marker(0).endFraction, 0.5f);
    EXPECT_EQ(m.marker(0).color, kGreen);
    // The band keeps the tint's red, green and blue but replaces its alpha with 170, whether the
    // tint was opaque, as here, or had alpha 128, as in the next marker.
    EXPECT_EQ(m.marker(0).bandColor, QColor(0x1B, 0xC3, 0x1E, 170));
    EXPECT_EQ(m.marker(0).noteText, QString()) << "only events with a note carry one";

    EXPECT_EQ(m.marker(1).kind, Kind::RegionLandmarkWithNote);
    EXPECT_EQ(m.marker(1).color, QColor(10, 20, 30, 128)) << "a colour keeps its own alpha";
    EXPECT_EQ(m.marker(1).bandColor, QColor(10, 20, 30, 170)) << "except the band";
    EXPECT_EQ(m.marker(1).noteText, "Chorus");

    EXPECT_EQ(m.marker(2).kind, Kind::OneShotLandmark);
    EXPECT_FLOAT_EQ(m.marker(2).startFraction, 0.75f);
    EXPECT_EQ(m.marker(3).kind, Kind::OneShotLandmarkWithNote);
    EXPECT_FALSE(m.marker(3).hasColor) << "a name missing from the tint set keeps the view's colours";
    EXPECT_TRUE(m.data(m.index(0), TrackPlayTimelineMarkerListModel::IsRegionRole).toBool());
    EXPECT_TRUE(m.data(m.index(3), TrackPlayTimelineMarkerListModel::HasNoteRole).toBool());
    for (qsizetype i = 0; i < 4; ++i)
        EXPECT_EQ(engine.eventStatus(i), S::Inactive);
}

TEST_F(CueEngine, SortsLyricLinesByTimeKeepingTheOrderOfEqualTimes)
{
    // The two lines at 5 s would expose an unstable sort, since "five" was added before "five
    // again". Texts and times are parallel arrays, so both are checked: sorting one without the
    // other would pair a line with the wrong time.
    build(TrackPlayTestConfig()
              .lyric("ten", 10.f)
              .lyric("five", 5.f)
              .lyric("twenty", 20.f)
              .lyric("five again", 5.f));
    EXPECT_EQ(config.targLyricsActStrArr, QStringList({"five", "five again", "ten", "twenty"}))
        << "the configuration in memory is sorted too";
    EXPECT_EQ(config.targLyricsTrigTimeArr, QList<float>({5.f, 5.f, 10.f, 20.f}));
    const auto* lines = engine.lyricLines();
    ASSERT_EQ(lines->rowCount(), 4);
    EXPECT_EQ(lines->data(lines->index(1), TrackPlayLyricLineListModel::TextRole), "five again");
    EXPECT_FALSE(lines->isActive(0));
}

struct ChordBoxCase
{
    const char* text;
    QStringList boxes;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type; without it a failing case is printed as raw bytes.
void PrintTo(const ChordBoxCase& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

// Takes WithParamInterface rather than TestWithParam, which would bring in ::testing::Test a
// second time beside the one CueEngine already derives from.
class ChordBoxes : public CueEngine, public ::testing::WithParamInterface<ChordBoxCase>
{
};

TEST_P(ChordBoxes, OneBoxPerSpaceSeparatedPiece)
{
    build(TrackPlayTestConfig().chord(QString::fromLatin1(GetParam().text), 1.f, 2.f));
    ASSERT_EQ(engine.chordGroups()->rowCount(), 1);
    EXPECT_EQ(engine.chordGroups()->pieces(0), GetParam().boxes);
}

// "Am  G" has two spaces, and the empty piece between them keeps its own box, so the number of
// boxes is the number of spaces plus one.
INSTANTIATE_TEST_SUITE_P(Texts, ChordBoxes,
                         ::testing::Values(ChordBoxCase{"Am G C", {"Am", "G", "C"}}, ChordBoxCase{"C", {"C"}},
                                           ChordBoxCase{"Am  G", {"Am", "", "G"}}));

TEST_F(CueEngine, HiddenLyricsAndChordsBuildNothing)
{
    build(TrackPlayTestConfig().lyric("la", 1.f).chord("C", 0.f, 5.f).showLyrics(false).showChords(false));
    EXPECT_EQ(engine.lyricLines()->rowCount(), 0);
    EXPECT_EQ(engine.chordGroups()->rowCount(), 0);
    // At 2 s the chord, which runs from 0 to 5 s, would sound and raise the glow if it were shown,
    // so a glow of exactly 0 proves that hidden chords have no effect.
    frames(2.f, 3);
    EXPECT_EQ(engine.chordGradOvAlpha(), 0.f);
}

// ---- Events --------------------------------------------------------------------------------

TEST_F(CueEngine, AOneShotAtZeroActivatesOverTwoFramesAndEndsAfterTwoSeconds)
{
    // The window of this one-shot is 0 to 2 s with both ends included. Two frames inside it lead
    // from Inactive through PendingTrigger to Active, and two frames after it lead through
    // PendingDisable to Completed; the marker follows only on the second frame of each pair.
    build(TrackPlayTestConfig().oneShot(0.f));
    frame(0.f);
    EXPECT_EQ(engine.eventStatus(0), S::PendingTrigger) << "first playing frame";
    EXPECT_FALSE(engine.markers()->marker(0).isActive);
    frame(0.02f);
    EXPECT_EQ(engine.eventStatus(0), S::Active);
    EXPECT_TRUE(engine.markers()->marker(0).isActive);
    frame(2.f);
    EXPECT_EQ(engine.eventStatus(0), S::Active) << "the window includes its end";
    frame(2.01f);
    EXPECT_EQ(engine.eventStatus(0), S::PendingDisable);
    EXPECT_TRUE(engine.markers()->marker(0).isActive) << "the marker goes one frame later";
    frame(2.03f);
    EXPECT_EQ(engine.eventStatus(0), S::Completed);
    EXPECT_FALSE(engine.markers()->marker(0).isActive);
    // An event's status is also kept in an array for its main type and duration type, at the
    // event's own index, and the entries of the other arrays must not move with it.
    EXPECT_EQ(engine.genEventLandmarkWithNoteMainTypeOneShotActStat()[0], S::Completed);
    EXPECT_EQ(engine.genEventLandmarkWithNoteMainTypeRegionActStat()[0], S::Inactive)
        << "other arrays untouched";
}

TEST_F(CueEngine, AOneShotReachingPastTheEndStaysActive)
{
    // The window would run from 119 to 121 s, but the track ends at 120 s, which is still inside
    // it, so the event is never seen to complete.
    build(TrackPlayTestConfig().oneShot(119.f), 120.f);
    frames(119.2f, 2);
    frame(120.f);
    EXPECT_EQ(engine.eventStatus(0), S::Active);
}

TEST_F(CueEngine, MarkersWithoutANoteNeverAnimate)
{
    build(TrackPlayTestConfig().region(1.f, 5.f, Main::OnlyLandmark));
    // Two frames are enough to become Active; the third shows that the state holds. The state
    // still advances without a note, only the marker's isActive stays false.
    frames(2.f, 3);
    EXPECT_EQ(engine.eventStatus(0), S::Active);
    EXPECT_EQ(engine.genEventOnlyLandmarkMainTypeRegionActStat()[0], S::Active);
    EXPECT_FALSE(engine.markers()->marker(0).isActive);
}

TEST_F(CueEngine, ARegionEndingBeforeItStartsIsNeverActive)
{
    // The start is compared first: 25 s and 39 s are past the end but count as before the region.
    // From 40 s on the time is after the region without ever having been inside, and an Inactive
    // event stays Inactive there.
    build(TrackPlayTestConfig().region(40.f, 20.f));
    for (float t : {10.f, 25.f, 39.f, 40.f, 45.f, 80.f})
        frames(t, 3);
    EXPECT_EQ(engine.eventStatus(0), S::Inactive);
    // The reset puts the event into PostScrubResInact, which does react to a time after the
    // window: the two frames go through PendingDisable to Completed.
    engine.resetAfterScrub(50.f);
    frames(50.f, 2);
    EXPECT_EQ(engine.eventStatus(0), S::Completed) << "after a scrub past its start it ends without starting";
}

TEST_F(CueEngine, OverlappingTintingRegionsTintInTheOrderTheyActivate)
{
    // The regions overlap from 20 to 30 s. The colour is set when a region activates and set back
    // to white when one ends; it is not worked out again from the regions still active, so the end
    // of the red one also removes the green.
    build(TrackPlayTestConfig()
              .lyric("la", 0.f)
              .region(10.f, 30.f, Main::OnlyLandmark, "(HC)HCRed", Tint::OnlyColoredText)
              .region(20.f, 40.f, Main::LandmarkWithNote, "(HC)HCGreen", Tint::OnlyColoredText));
    EXPECT_EQ(engine.lyricTextColor(), kWhite);
    frames(10.f, 2);
    EXPECT_EQ(engine.lyricTextColor(), kRed);
    frames(20.f, 2);
    EXPECT_EQ(engine.lyricTextColor(), kGreen) << "the region activated last wins";
    frames(30.5f, 2);
    EXPECT_EQ(engine.lyricTextColor(), kWhite) << "the first one ending hands back white";
    frames(35.f, 5);
    EXPECT_EQ(engine.eventStatus(1), S::Active);
    EXPECT_EQ(engine.lyricTextColor(), kWhite) << "and it stays white while the second runs on";
}

TEST_F(CueEngine, AnEndingOneShotAlwaysResetsTheTintButAPlainRegionDoesNot)
{
    // The region from 12 to 14 s is given a colour but no tint, so neither its start nor its end
    // touches the yellow. The one-shot has no tint either, yet its end resets the text: its window
    // closes at 22 s, so 21 s is inside and 22.5 s is past it, while the yellow region runs on to
    // 40 s.
    build(TrackPlayTestConfig()
              .lyric("la", 0.f)
              .region(10.f, 40.f, Main::LandmarkWithNote, "(HC)HCYellow", Tint::OnlyColoredText)
              .region(12.f, 14.f, Main::LandmarkWithNote, "(HC)HCRed")
              .oneShot(20.f, Main::OnlyLandmark, "(HC)HCRed"));
    frames(11.f, 2);
    EXPECT_EQ(engine.lyricTextColor(), kYellow);
    frames(13.f, 2);
    frames(15.f, 2);
    EXPECT_EQ(engine.eventStatus(1), S::Completed);
    EXPECT_EQ(engine.lyricTextColor(), kYellow) << "a region that does not tint does not reset";
    frames(21.f, 2);
    EXPECT_EQ(engine.lyricTextColor(), kYellow) << "starting a one-shot changes nothing";
    frames(22.5f, 2);
    EXPECT_EQ(engine.eventStatus(2), S::Completed);
    EXPECT_EQ(engine.lyricTextColor(), kWhite) << "its end resets the lyrics";
}

TEST_F(CueEngine, TintNeedsVisibleLyricsAndAReadableColour)
{
    // Both regions are active by 3 s and neither may colour the text: the first has a colour that
    // cannot be resolved, the second has a good colour but tints only the background.
    build(TrackPlayTestConfig()
              .lyric("la", 0.f)
              .region(1.f, 10.f, Main::OnlyLandmark, "(HC)Magenta", Tint::OnlyColoredText)
              .region(2.f, 10.f, Main::OnlyLandmark, "(HC)HCRed", Tint::OnlyColoredBackground));
    frames(3.f, 3);
    EXPECT_EQ(engine.lyricTextColor(), kWhite);

    // A second build on the same engine replaces the first configuration. Colour and tint type are
    // now both usable, so hidden lyrics are the only reason left for the text to stay white.
    build(TrackPlayTestConfig().lyric("la", 0.f).showLyrics(false).region(
        1.f, 10.f, Main::OnlyLandmark, "(HC)HCRed", Tint::OnlyColoredText));
    frames(3.f, 3);
    EXPECT_EQ(engine.lyricTextColor(), kWhite);
}

// ---- Lyrics --------------------------------------------------------------------------------

class CueEngineLyrics : public CueEngine
{
protected:
    void SetUp() override
    {
        // Line i is due at 5 x (i + 1) seconds, and the times and expected indices in the tests on
        // this fixture follow from that.
        build(TrackPlayTestConfig()
                  .lyric("one", 5.f)
                  .lyric("two", 10.f)
                  .lyric("three", 15.f)
                  .lyric("four", 20.f)
                  .lyric("five", 25.f));
    }
    // For each line: 'C' current, 'n' neighbour, 'f' far (less opaque).
    QString shown()
    {
        QString s;
        const auto* lines = engine.lyricLines();
        // The active flag is tested first, so the current line reads as 'C' whatever its opacity
        // flag says.
        for (int k = 0; k < lines->rowCount(); ++k)
            s += lines->isActive(k) ? 'C' : lines->shouldBeLessOpaqueInactAnim(k) ? 'f' : 'n';
        return s;
    }
};

TEST_F(CueEngineLyrics, TheFirstLineIsCurrentFromTheFirstPlayingFrame)
{
    frame(0.f);
    EXPECT_EQ(shown(), "nnnnn") << "no lyric step while the time is still 0";
    frame(0.1f);
    EXPECT_EQ(engine.currLyricArrInd(), 0);
    EXPECT_EQ(shown(), "Cnfff") << "before its own time, with its neighbour and the rest faint";
    frame(10.f);
    EXPECT_EQ(engine.currLyricArrInd(), 1);
    EXPECT_EQ(shown(), "nCnff");
}

TEST_F(CueEngineLyrics, CatchesUpOneLinePerFrameAfterAJumpForward)
{
    frame(1.f);
    for (int expected : {1, 2, 3, 3}) {
        frame(21.f);
        EXPECT_EQ(engine.currLyricArrInd(), expected);
    }
    EXPECT_EQ(shown(), "ffnCn");
    frame(5.f);
    EXPECT_EQ(engine.currLyricArrInd(), 3) << "a jump back waits for the reset on resume";
}

TEST_F(CueEngineLyrics, ScrollsTowardsTheCurrentLineByTheFrameTime)
{
    EXPECT_FLOAT_EQ(engine.lyricScrollPos(), 15.f);
    frame(10.f);
    EXPECT_EQ(engine.currLyricArrInd(), 1);
    EXPECT_FLOAT_EQ(engine.lyricScrollPos(), 15.f + 30.f * (kFrame * 20.f))
        << "a third of the way in a 60 Hz frame";
    frames(10.f, 80);
    EXPECT_FLOAT_EQ(engine.lyricScrollPos(), 45.f) << "settles at 15 + 30 x i";
    // The counter is attached only once the scroll has settled, so any signal in the next ten
    // frames means that the position is still creeping or is announced without a change.
    test::SignalCounter counter;
    counter.watch(&engine);
    frames(10.f, 10);
    EXPECT_EQ(counter.count(), 0) << counter.seen().join(", ").toStdString();
}

struct ResetCase
{
    float t;
    int line;
};

void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << "t=" << c.t;
}

class CueEngineLyricReset : public CueEngineLyrics, public ::testing::WithParamInterface<ResetCase>
{
};

TEST_P(CueEngineLyricReset, PicksTheLineDueWithStrictComparisons)
{
    // Six frames at 21 s bring the index to 3, which none of the cases expects, so a reset that
    // did nothing would fail every case.
    frames(21.f, 6);
    engine.resetAfterScrub(GetParam().t);
    EXPECT_EQ(engine.currLyricArrInd(), GetParam().line) << GetParam().t;
}

INSTANTIATE_TEST_SUITE_P(ScrubbedTo, CueEngineLyricReset,
                         ::testing::Values(ResetCase{0.f, 0}, ResetCase{12.f, 1}, ResetCase{19.f, 2},
                                           ResetCase{25.5f, 4},
                                           // Exactly on a trigger no interval holds the time.
                                           ResetCase{15.f, 0}, ResetCase{25.f, 0}));

TEST_F(CueEngineLyrics, AfterAResetOnATriggerTheHighlightCatchesUpLineByLine)
{
    frames(21.f, 6);
    engine.resetAfterScrub(15.f);
    for (int expected : {1, 2, 2}) {
        frame(15.f);
        EXPECT_EQ(engine.currLyricArrInd(), expected);
    }
}

// ---- Scrub reset of events -----------------------------------------------------------------

TEST_F(CueEngine, AfterAScrubEventsReDeriveTheirStateFromTheNewTime)
{
    build(TrackPlayTestConfig().region(30.f, 60.f).oneShot(70.f));
    frames(45.f, 2);
    ASSERT_EQ(engine.eventStatus(0), S::Active);

    // The region was active and the one-shot had not started, yet both get the same state: the
    // reset forgets what came before and leaves the outcome to the next frames.
    engine.resetAfterScrub(10.f);
    EXPECT_EQ(engine.eventStatus(0), S::PostScrubResInact);
    EXPECT_EQ(engine.eventStatus(1), S::PostScrubResInact);
    EXPECT_EQ(engine.genEventLyricAltRepActStat()[0], S::PostScrubResInact) << "reset with the others";
    // 10 s lies before both windows. The detour through PendingDisable is what turns off the
    // marker still lit from 45 s; going straight to Inactive would leave it lit.
    frame(10.f);
    EXPECT_EQ(engine.eventStatus(0), S::PendingDisable);
    EXPECT_TRUE(engine.markers()->marker(0).isActive);
    frame(10.f);
    EXPECT_EQ(engine.eventStatus(0), S::Inactive);
    EXPECT_FALSE(engine.markers()->marker(0).isActive) << "scrubbed back before it: its marker goes";
    EXPECT_EQ(engine.eventStatus(1), S::Inactive);

    engine.resetAfterScrub(50.f);
    frame(50.f);
    EXPECT_EQ(engine.eventStatus(0), S::PendingTrigger);
    frame(50.f);
    EXPECT_EQ(engine.eventStatus(0), S::Active) << "scrubbed into it: active again";
    EXPECT_TRUE(engine.markers()->marker(0).isActive);
}

// ---- Chords --------------------------------------------------------------------------------

TEST_F(CueEngine, ChordsLightStrictlyBetweenTheirTimesAndFillAcross)
{
    // Fill is the elapsed share of the chord's own span: (3 - 2) / (4 - 2) = 0.5 for the first
    // chord and (7 - 4) / (8 - 4) = 0.75 for the second.
    build(TrackPlayTestConfig().chord("Am", 2.f, 4.f).chord("G C", 4.f, 8.f));
    const auto* chords = engine.chordGroups();
    frame(2.f);
    EXPECT_FALSE(chords->isActive(0)) << "exactly at its start";
    EXPECT_EQ(engine.chordGradOvAlpha(), 0.f);
    frame(3.f);
    EXPECT_TRUE(chords->isActive(0));
    EXPECT_FLOAT_EQ(chords->fill(0), 0.5f);
    EXPECT_FLOAT_EQ(engine.chordGradOvAlpha(), kFrame * 10.f) << "the glow comes up while a chord sounds";
    frame(4.f);
    EXPECT_FALSE(chords->isActive(0)) << "exactly at its end";
    EXPECT_FALSE(chords->isActive(1)) << "nor at the next one's start";
    EXPECT_EQ(engine.chordFocusIndex(), 1) << "with none sounding the strip shows the next";
    const float glow = engine.chordGradOvAlpha();
    // One frame up gives 1/60 x 10 = 1/6. One frame down takes away 1/60 x 5 = 1/12 of that,
    // leaving about 0.153.
    EXPECT_FLOAT_EQ(glow, kFrame * 10.f * (1.f - kFrame * 5.f)) << "and fades slower than it came";
    frame(7.f);
    EXPECT_TRUE(chords->isActive(1));
    EXPECT_FLOAT_EQ(chords->fill(1), 0.75f);
}

// What a screen reader follows on stage: the current line and the sounding chord, told once
// each time they change; nothing while no chord sounds or the lines are hidden.
TEST_F(CueEngine, TheLiveTextFollowsTheCurrentLineAndTheSoundingChord)
{
    build(TrackPlayTestConfig()
              .lyric("one", 1.f)
              .lyric("two <b>", 3.f)
              .chord("Am", 2.f, 4.f)
              .chord("G C", 5.f, 6.f));
    QSignalSpy told(&engine, &TrackPlayCueEngine::liveTextChanged);
    frame(0.5f);
    EXPECT_EQ(engine.currLyricText(), "one");
    EXPECT_EQ(engine.soundingChordText(), "");
    frame(3.f);
    EXPECT_EQ(engine.currLyricText(), "two <b>") << "as the file has it: the view shows it as plain text";
    EXPECT_EQ(engine.soundingChordText(), "Am");
    // Clearing drops the signals of the frames that set up the line and the chord, so the count
    // covers only what follows.
    told.clear();
    frames(3.f, 3);
    EXPECT_EQ(told.count(), 0) << "nothing changed, nothing told";
    // One signal serves both texts. Am ended at 4 s and the next chord starts at 5 s, while the
    // line stays the same, so exactly one notification is due.
    frame(4.5f);
    EXPECT_EQ(engine.soundingChordText(), "") << "between two chords";
    EXPECT_EQ(told.count(), 1);
    frame(5.5f);
    EXPECT_EQ(engine.soundingChordText(), "G C");

    build(TrackPlayTestConfig().lyric("la", 1.f).chord("C", 0.f, 5.f).showLyrics(false).showChords(false));
    frame(2.f);
    EXPECT_EQ(engine.currLyricText(), "");
    EXPECT_EQ(engine.soundingChordText(), "");
}

TEST_F(CueEngine, ChordsWithoutTimesAreShownButNeverSound)
{
    // Three chords are left with two start times and one end time: "G" has no end and "C" has
    // neither. Rows follow the texts, so there are still three. The samples at 3 s and 5 s lie in
    // the spans that were cut away, where a wrongly read time would light a chord.
    TrackPlayConfig c = TrackPlayTestConfig().chord("Am", 0.f, 2.f).chord("G", 2.f, 4.f).chord("C", 4.f, 6.f);
    c.targChordsTrigStartTimeArr.resize(2);
    c.targChordsTrigEndTimeArr.resize(1);
    build(c);
    ASSERT_EQ(engine.chordGroups()->rowCount(), 3);
    for (float t : {1.f, 3.f, 5.f, 100.f}) {
        frame(t);
        EXPECT_FALSE(engine.chordGroups()->isActive(1)) << t;
        EXPECT_FALSE(engine.chordGroups()->isActive(2)) << t;
    }
}

// ---- View state notifies only changes ------------------------------------------------------

TEST_F(CueEngine, AFrameThatChangesNothingNotifiesNobody)
{
    build(TrackPlayTestConfig()
              .lyric("one", 1.f)
              .lyric("two", 2.f)
              .chord("Am", 0.f, 10.f)
              .region(0.f, 10.f, Main::LandmarkWithNote, "(HC)HCRed", Tint::OnlyColoredText));
    // 120 frames are two seconds of animation at a standing audio time, enough for the line, the
    // event, the scroll and the glow to come to rest before counting starts.
    frames(5.f, 120);
    // Called once before counting, so the same call further down repeats a time already shown and
    // must stay silent.
    engine.showTime(5.f);
    test::SignalCounter counter;
    for (QObject* o : std::initializer_list<QObject*>{&engine, engine.lyricLines(), engine.chordGroups(),
                                                      engine.markers()})
        counter.watch(o);
    frames(5.f, 5);
    engine.showTime(5.f);
    EXPECT_EQ(counter.count(), 0) << counter.seen().join(", ").toStdString();

    frame(5.5f);
    // The names are compared in the order they were sent, so updating the same state in another
    // order fails here too. The chord's fill moves from 0.5 to 0.55 and reports through
    // dataChanged.
    EXPECT_EQ(counter.seen(), QStringList({"visDivFillChanged", "progressChanged", "dataChanged"}))
        << "the progress and the chord's fill move, nothing else";
}

TEST_F(CueEngine, TheTimeDisplayChangesOncePerSecond)
{
    QSignalSpy spy(&engine, &TrackPlayCueEngine::currTimeTextChanged);
    EXPECT_EQ(engine.currTimeText(), "0:00");
    for (float t : {0.2f, 0.9f, 1.f, 1.5f, 65.4f, 65.9f})
        engine.showTime(t);
    // The six times show only three different seconds: 0, 1 and 65. "0:00" is already displayed at
    // the start, which leaves two changes.
    EXPECT_EQ(spy.count(), 2);
    EXPECT_EQ(engine.currTimeText(), "1:05");
}

} // namespace
