// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackPlayJSONConfConverter.h"
#include "QtPrinters.h"

#include <functional>
#include <gtest/gtest.h>
#include <limits>

using namespace quavolin;

namespace {

using Main = TrackPlayTimelineEventMainType;
using Duration = TrackPlayTimelineEventDurationType;
using AltRep = TrackPlayTimelineEventLyricAltRepType;

// Checks the track settings format: the exact text written, the values read back and the texts
// that are refused. Many tests begin with this record or with raw JSON and go through write() and
// read(). Event arrays run side by side, one element per event, and so do lyric lines and their
// times. The writer brings such arrays to one length; the reader refuses short ones, cuts long
// ones and replaces single values of the wrong type. The last suites hold the quick read of name
// and tags to the same refusals as the whole read.
TrackPlayConfig smallRecord()
{
    TrackPlayConfig c;
    c.targName = "Song";
    c.shouldUseThumbBack = true;
    c.targThumbBackFileLoc = "/img/back.jpg";
    c.targThumbMainFileLoc = "";
    c.targBPM = "120";
    c.targKey = "C# Major";
    c.targTags = {"live", "slow"};
    // One event, so each event array down to the colour formats holds one element. The one-shot
    // time has its place too, although this event is a region.
    c.targEventMainTypes = {Main::LandmarkWithNote};
    c.targEventDurationTypes = {Duration::Region};
    c.targEventOneShotDurTypeTrigTimes = {1.5f};
    c.targEventRegDurTypeTrigStartTimes = {2.f};
    c.targEventRegDurTypeTrigEndTimes = {10.25f};
    c.targEventRegDurTypeLyricAltRepTypes = {AltRep::OnlyColoredText};
    c.targEventLandmarkWithNoteMainTypeNoteText = {"Solo"};
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {"(HC)HCRed"};
    c.shouldShowTimelineVisDivs = true;
    c.shouldShowLyrics = true;
    c.targLyricsActStrArr = {"Hello"};
    c.targLyricsTrigTimeArr = {0.5f};
    c.shouldShowChords = true;
    // A chord has a start and an end time, where a lyric line has a single time.
    c.targChordsActStrArr = {"Am"};
    c.targChordsTrigStartTimeArr = {1.f};
    c.targChordsTrigEndTimeArr = {2.5f};
    return c;
}

// The written form of smallRecord(). Whole times stand without a fraction, so 2.f is written as 2;
// flags are 0 or 1; and texts the record leaves unset, such as the style, appear as empty strings.
const char* const kSmallRecordText = R"({
    "targNameStringText": "Song",
    "targAudioClipFileLocStringText": "",
    "shouldUseThumbBackIntBinBool": 1,
    "shouldUseThumbMainIntBinBool": 0,
    "targThumbBackFileLocStringText": "/img/back.jpg",
    "targThumbMainFileLocStringText": "",
    "targBPMStringMain": "120",
    "targKeyStringText": "C# Major",
    "targStyleStringText": "",
    "targTagsStringTexts": [
        "live",
        "slow"
    ],
    "targEventMainTypesStringNames": [
        "LandmarkWithNote"
    ],
    "targEventDurationTypesStringNames": [
        "Region"
    ],
    "targEventOneShotDurTypeTrigTimesFloatTimes": [
        1.5
    ],
    "targEventRegDurTypeTrigStartTimesFloatTimes": [
        2
    ],
    "targEventRegDurTypeTrigEndTimesFloatTimes": [
        10.25
    ],
    "targEventRegDurTypeLyricAltRepTypesStringNames": [
        "OnlyColoredText"
    ],
    "targEventLandmarkWithNoteMainTypeNoteTextStringTexts": [
        "Solo"
    ],
    "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts": [
        "(HC)HCRed"
    ],
    "shouldShowTimelineVisDivsIntBinBool": 1,
    "shouldShowLyricsIntBinBool": 1,
    "targLyricsActStrArrStringTexts": [
        "Hello"
    ],
    "targLyricsTrigTimeArrFloatTimes": [
        0.5
    ],
    "shouldShowChordsIntBinBool": 1,
    "targChordsActStrArrStringTexts": [
        "Am"
    ],
    "targChordsTrigStartTimeArrFloatTimes": [
        1
    ],
    "targChordsTrigEndTimeArrFloatTimes": [
        2.5
    ],
    "savedFileSpecSrcAppVerInfo": "0"
})";

// Tests that search for a piece of the text pass false, because the compact form has no spaces or
// line breaks between a name and its value.
QString write(const TrackPlayConfig& c, bool pretty = true)
{
    return TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, pretty);
}

// The report may be left out by tests that look only at the values.
std::optional<TrackPlayConfig> read(const QString& text, StoredFileReadReport* report = nullptr)
{
    return TrackPlayJSONConfConverter::ReadTrackPlayConfig(text, report);
}

TEST(TrackPlayJSONConfConverterTest, WritesEveryMemberInFileOrderPrettyPrinted)
{
    // Compares the whole text, so a changed order, indent or number format fails here even if the
    // reader would still accept it.
    EXPECT_EQ(write(smallRecord()), QString::fromUtf8(kSmallRecordText));
}

TEST(TrackPlayJSONConfConverterTest, AnEmptyRecordStillWritesEveryMember)
{
    // No member may be left out for being empty: each text is "", each array [] and each flag 0.
    const QString text = write(TrackPlayConfig{}, false);
    EXPECT_EQ(text,
              "{\"targNameStringText\":\"\",\"targAudioClipFileLocStringText\":\"\","
              "\"shouldUseThumbBackIntBinBool\":0,\"shouldUseThumbMainIntBinBool\":0,"
              "\"targThumbBackFileLocStringText\":\"\",\"targThumbMainFileLocStringText\":\"\","
              "\"targBPMStringMain\":\"\",\"targKeyStringText\":\"\",\"targStyleStringText\":\"\","
              "\"targTagsStringTexts\":[],\"targEventMainTypesStringNames\":[],"
              "\"targEventDurationTypesStringNames\":[],\"targEventOneShotDurTypeTrigTimesFloatTimes\":[],"
              "\"targEventRegDurTypeTrigStartTimesFloatTimes\":[],"
              "\"targEventRegDurTypeTrigEndTimesFloatTimes\":[],"
              "\"targEventRegDurTypeLyricAltRepTypesStringNames\":[],"
              "\"targEventLandmarkWithNoteMainTypeNoteTextStringTexts\":[],"
              "\"targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts\":[],"
              "\"shouldShowTimelineVisDivsIntBinBool\":0,\"shouldShowLyricsIntBinBool\":0,"
              "\"targLyricsActStrArrStringTexts\":[],\"targLyricsTrigTimeArrFloatTimes\":[],"
              "\"shouldShowChordsIntBinBool\":0,\"targChordsActStrArrStringTexts\":[],"
              "\"targChordsTrigStartTimeArrFloatTimes\":[],\"targChordsTrigEndTimeArrFloatTimes\":[],"
              "\"savedFileSpecSrcAppVerInfo\":\"0\"}");
}

TEST(TrackPlayJSONConfConverterTest, RoundTripKeepsEveryValue)
{
    TrackPlayConfig c = smallRecord();
    c.targAudioClipFileLoc = "/music/a.mp3";
    c.shouldUseThumbMain = true;
    c.targThumbMainFileLoc = "/img/main.jpg";
    c.targStyle = "Ballad";
    // Mixes characters that JSON has to escape, text beyond ASCII, and empty tags at both ends
    // that must not be dropped.
    c.targTags = {"", "tab\there", QString::fromUtf8("Grüße ♪ 🎸"), "quote\" back\\ slash/", ""};
    // Four events, so the six event arrays that follow the duration types need four elements as
    // well. The writer would pad or cut any other length, and the comparison would then fail.
    c.targEventMainTypes = {Main::OnlyLandmark, Main::LandmarkWithNote, Main::OnlyLandmark,
                            Main::LandmarkWithNote};
    c.targEventDurationTypes = {Duration::OneShot, Duration::Region, Duration::Region, Duration::OneShot};
    // The comparison asks for exactly the same float, so too few written digits would show in
    // values such as 0.1f and 1e-7f. 3.4e38f lies just below the largest float.
    c.targEventOneShotDurTypeTrigTimes = {0.f, 0.1f, 1e-7f, 3.4e38f};
    c.targEventRegDurTypeTrigStartTimes = {-1.25f, 59.999f, 1e10f, 7.f};
    // One third has no finite decimal form, and denorm_min is the smallest positive float; neither
    // may be rounded to another value or to zero.
    c.targEventRegDurTypeTrigEndTimes = {1.f / 3.f, 2.f, 123456.789f,
                                         std::numeric_limits<float>::denorm_min()};
    c.targEventRegDurTypeLyricAltRepTypes = {AltRep::None, AltRep::OnlyColoredText,
                                             AltRep::OnlyColoredBackground, AltRep::ColoredTextAndBackground};
    // The NUL is joined on as a QChar, because a plain string literal would be taken to end there.
    c.targEventLandmarkWithNoteMainTypeNoteText = {"", "Solo", QString(QChar(0)) + "nul inside",
                                                   "line\nbreak"};
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {"(HC)HCRed", "(RGBA)1, 2, 3, 4", "", "(HC)HCBlue"};
    c.targLyricsActStrArr = {"one", "two", ""};
    // The times do not rise, and neither writing nor reading may sort them, as each belongs to the
    // line at its own index.
    c.targLyricsTrigTimeArr = {3.f, 1.f, 2.f};
    c.targChordsActStrArr = {"Am", "G7/B"};
    c.targChordsTrigStartTimeArr = {1.f, 2.f};
    c.targChordsTrigEndTimeArr = {2.f, 4.f};

    // The layout must not influence the values, so the compact and the indented text both have to
    // give back the same record.
    for (const bool pretty : {true, false}) {
        StoredFileReadReport report;
        const auto back = read(write(c, pretty), &report);
        ASSERT_TRUE(back.has_value()) << report.error.toStdString();
        EXPECT_FALSE(report.damaged);
        EXPECT_EQ(*back, c) << "pretty: " << pretty;
    }
}

TEST(TrackPlayJSONConfConverterTest, WriterRebuildsEventAndLyricArraysToTheirCounts)
{
    TrackPlayConfig c;
    // Two events here, and two lyric lines further down, set the lengths to which the writer
    // brings the arrays that go with them.
    c.targEventMainTypes = {Main::LandmarkWithNote, Main::OnlyLandmark};
    // One short of the two events: the writer adds OneShot, the same value an unknown name reads
    // as.
    c.targEventDurationTypes = {Duration::Region};
    // One more than the two events, so the 3.f is not written.
    c.targEventOneShotDurTypeTrigTimes = {1.f, 2.f, 3.f};
    c.targEventLandmarkWithNoteMainTypeNoteText = {"a", "b", "c"};
    c.targLyricsActStrArr = {"x", "y"};
    c.targLyricsTrigTimeArr = {5.f};
    // Chords are taken over as they stand, even when their arrays disagree.
    c.targChordsActStrArr = {"Am", "C"};
    // One start time for two chords and no end times at all: nothing is padded, as the last three
    // checks show.
    c.targChordsTrigStartTimeArr = {1.f};

    StoredFileReadReport report;
    // Reads only to the file form, which shows the arrays as written. The full read cuts long
    // arrays itself and would hide whether the writer had done so.
    const auto form = TrackPlayJSONConfConverter::GetTrackPlayConfigJSONFormAltFromString(write(c), &report);
    ASSERT_TRUE(form.has_value());
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(form->targEventDurationTypesStringNames, QStringList({"Region", "OneShot"}));
    EXPECT_EQ(form->targEventOneShotDurTypeTrigTimesFloatTimes, QList<float>({1.f, 2.f}));
    // Never set in the record, yet written with two elements, one per event: 0 for a time, "None"
    // for a name and an empty text for a colour format.
    EXPECT_EQ(form->targEventRegDurTypeTrigStartTimesFloatTimes, QList<float>({0.f, 0.f}));
    EXPECT_EQ(form->targEventRegDurTypeLyricAltRepTypesStringNames, QStringList({"None", "None"}));
    EXPECT_EQ(form->targEventLandmarkWithNoteMainTypeNoteTextStringTexts, QStringList({"a", "b"}));
    EXPECT_EQ(form->targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts, QStringList({"", ""}));
    // The second lyric line had no time, so it gets 0.
    EXPECT_EQ(form->targLyricsTrigTimeArrFloatTimes, QList<float>({5.f, 0.f}));
    EXPECT_EQ(form->targChordsActStrArrStringTexts, QStringList({"Am", "C"}));
    EXPECT_EQ(form->targChordsTrigStartTimeArrFloatTimes, QList<float>({1.f}));
    EXPECT_TRUE(form->targChordsTrigEndTimeArrFloatTimes.isEmpty());
}

TEST(TrackPlayJSONConfConverterTest, FlagsAreTrueOnlyForOneAndWrittenBackAsZeroOrOne)
{
    // The JSON number 1.0 equals 1 and so counts as set. 2 and -1 are numbers too, so they read as
    // false without marking the read damaged.
    const QString text = R"({"shouldUseThumbBackIntBinBool": 2, "shouldUseThumbMainIntBinBool": -1,
        "shouldShowTimelineVisDivsIntBinBool": 1, "shouldShowLyricsIntBinBool": 1.0,
        "shouldShowChordsIntBinBool": 0})";
    StoredFileReadReport report;
    const auto c = read(text, &report);
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(report.damaged);
    EXPECT_FALSE(c->shouldUseThumbBack);
    EXPECT_FALSE(c->shouldUseThumbMain);
    EXPECT_TRUE(c->shouldShowTimelineVisDivs);
    EXPECT_TRUE(c->shouldShowLyrics);
    EXPECT_FALSE(c->shouldShowChords);
    const QString back = write(*c, false);
    // The 2 and the -1 do not survive a read and a write; both come back as 0.
    EXPECT_TRUE(back.contains("\"shouldUseThumbBackIntBinBool\":0,\"shouldUseThumbMainIntBinBool\":0,"));
    EXPECT_TRUE(back.contains("\"shouldShowTimelineVisDivsIntBinBool\":1,\"shouldShowLyricsIntBinBool\":1,"));
}

TEST(TrackPlayJSONConfConverterTest, UnknownValueNamesReadAsTheFirstValue)
{
    // Three events need three elements in each companion array. The zeros and empty texts are
    // there for that alone: without them the read would be refused for its lengths.
    const QString text = R"({
        "targEventMainTypesStringNames": ["LandmarkWithNote", "landmarkwithnote", ""],
        "targEventDurationTypesStringNames": ["Region", "Regoin", "region"],
        "targEventOneShotDurTypeTrigTimesFloatTimes": [0, 0, 0],
        "targEventRegDurTypeTrigStartTimesFloatTimes": [0, 0, 0],
        "targEventRegDurTypeTrigEndTimesFloatTimes": [0, 0, 0],
        "targEventRegDurTypeLyricAltRepTypesStringNames": ["ColoredTextAndBackground", "Colored", "none"],
        "targEventLandmarkWithNoteMainTypeNoteTextStringTexts": ["", "", ""],
        "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts": ["", "", ""]})";
    const auto c = read(text);
    ASSERT_TRUE(c.has_value());
    // Names must match in case as well: "landmarkwithnote" falls back to OnlyLandmark, just as the
    // empty text does.
    EXPECT_EQ(c->targEventMainTypes,
              QList<Main>({Main::LandmarkWithNote, Main::OnlyLandmark, Main::OnlyLandmark}));
    // The misspelt "Regoin" and the lower-case "region" both end as OneShot, so such an event
    // changes its type instead of failing the read.
    EXPECT_EQ(c->targEventDurationTypes,
              QList<Duration>({Duration::Region, Duration::OneShot, Duration::OneShot}));
    // "none" is an unknown name as well; it gives None only because None is the fallback.
    EXPECT_EQ(c->targEventRegDurTypeLyricAltRepTypes,
              QList<AltRep>({AltRep::ColoredTextAndBackground, AltRep::None, AltRep::None}));
}

TEST(TrackPlayJSONConfConverterTest, AnyJsonNumberServesATime)
{
    StoredFileReadReport report;
    // Six lines for six times. 1e1 and 100e-1 are other spellings of 10, and 4294967296 is 2 to
    // the power of 32, too large for a 32-bit integer but held exactly by a float.
    const auto c = read(R"({"targLyricsActStrArrStringTexts": ["a", "b", "c", "d", "e", "f"],
        "targLyricsTrigTimeArrFloatTimes": [10, 10.0, 1e1, 100e-1, -0, 4294967296]})",
                        &report);
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(report.damaged);
    // -0 compares equal to 0.f, so this check holds whichever sign the reader keeps.
    EXPECT_EQ(c->targLyricsTrigTimeArr, QList<float>({10.f, 10.f, 10.f, 10.f, 0.f, 4294967296.f}));
}

TEST(TrackPlayJSONConfConverterTest, NumbersBeyondAFloatAreClampedNotInfinite)
{
    // 1e300 fits a double but not a float. If it became infinite, the next write would turn the
    // time into 0, as the writer does with infinities.
    const auto c = read(R"({"targLyricsActStrArrStringTexts": ["a", "b"],
        "targLyricsTrigTimeArrFloatTimes": [1e300, -1e300]})");
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->targLyricsTrigTimeArr,
              QList<float>({std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()}));
}

// JSON has no NaN or infinity: such a time must not make the file unreadable.
TEST(TrackPlayJSONConfConverterTest, TimesJsonCannotHoldAreWrittenAsZero)
{
    using Limits = std::numeric_limits<float>;
    TrackPlayConfig c;
    c.targLyricsActStrArr = {"a", "b", "c", "d"};
    // Three times that JSON cannot express and a negative zero, which has to come out as a plain 0
    // as well.
    c.targLyricsTrigTimeArr = {Limits::quiet_NaN(), Limits::infinity(), -Limits::infinity(), -0.f};
    const QString text = write(c, false);
    // Each bad time is replaced, not left out: with fewer than four times for the four lines, the
    // next read would refuse the file.
    EXPECT_TRUE(text.contains("\"targLyricsTrigTimeArrFloatTimes\":[0,0,0,0]")) << text.toStdString();
    StoredFileReadReport report;
    const auto back = read(text, &report);
    ASSERT_TRUE(back.has_value()) << report.error.toStdString();
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(back->targLyricsTrigTimeArr, QList<float>({0.f, 0.f, 0.f, 0.f}));
}

TEST(TrackPlayJSONConfConverterTest, MissingMembersReadEmptyAndUnknownOnesAreIgnored)
{
    StoredFileReadReport report;
    // Neither the nested object nor the null counts as damage, since both stand under names the
    // reader does not know.
    const auto c = read(R"({"targNameStringText": "Only a name", "someFutureMember": {"deep": [1, 2]},
        "targBPMStringMain": "96", "another": null})",
                        &report);
    ASSERT_TRUE(c.has_value());
    EXPECT_FALSE(report.damaged);
    // With no events and no lyric lines, the companion arrays need no elements, so their absence
    // is no reason to refuse the text.
    TrackPlayConfig expected;
    expected.targName = "Only a name";
    expected.targBPM = "96";
    EXPECT_EQ(*c, expected);
}

// ---- shapes the reader must refuse ----

struct ShortArrayCase
{
    const char* name;
    // The JSON name of the array whose elements the test takes out of the written text.
    const char* member;
};

// The rows leave out the chord arrays, which are accepted at any length, and the event types and
// lyric lines, which set the lengths the others are measured by.
class TrackPlayShortArrayTest : public ::testing::TestWithParam<ShortArrayCase>
{
};

// One event, one lyric line; the case's member holds no element at all.
TEST_P(TrackPlayShortArrayTest, FailsWithAnErrorForTheCaller)
{
    TrackPlayConfig c = smallRecord();
    // Compact, because the search text below has no space between the colon and the bracket.
    QString text = write(c, false);
    // The quotation marks keep the search from matching part of a longer name. With the bracket
    // included, at plus the size is the place of the first element.
    const QString member = QString("\"%1\":[").arg(GetParam().member);
    const qsizetype at = text.indexOf(member);
    // Stops if a row names a member the text does not have; with -1, the removal would cut at the
    // wrong place.
    ASSERT_GE(at, 0);
    // The first closing bracket is the right one, as no element of this record contains a bracket
    // of this kind.
    const qsizetype close = text.indexOf(']', at);
    // Removes what stands between the brackets, so [0.5] becomes [] and the array is one element
    // short.
    text.remove(at + member.size(), close - at - member.size());

    StoredFileReadReport report;
    EXPECT_FALSE(read(text, &report).has_value()) << text.toStdString();
    EXPECT_FALSE(report.error.isEmpty());
    // A refusal sets both the error and the damage mark, whereas a value of the wrong type sets
    // only the mark.
    EXPECT_TRUE(report.damaged);
    // The file form itself still reads, for callers that need only the description.
    EXPECT_TRUE(TrackPlayJSONConfConverter::GetTrackPlayConfigJSONFormAltFromString(text).has_value());
}

// The first seven arrays are measured against the number of events, the last against the number of
// lyric lines. One short array is enough to refuse the record.
INSTANTIATE_TEST_SUITE_P(
    Members, TrackPlayShortArrayTest,
    ::testing::Values(ShortArrayCase{"DurationTypes", "targEventDurationTypesStringNames"},
                      ShortArrayCase{"OneShotTimes", "targEventOneShotDurTypeTrigTimesFloatTimes"},
                      ShortArrayCase{"StartTimes", "targEventRegDurTypeTrigStartTimesFloatTimes"},
                      ShortArrayCase{"EndTimes", "targEventRegDurTypeTrigEndTimesFloatTimes"},
                      ShortArrayCase{"LyricAltRep", "targEventRegDurTypeLyricAltRepTypesStringNames"},
                      ShortArrayCase{"NoteTexts", "targEventLandmarkWithNoteMainTypeNoteTextStringTexts"},
                      ShortArrayCase{"ColorSpecs",
                                     "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts"},
                      ShortArrayCase{"LyricTimes", "targLyricsTrigTimeArrFloatTimes"}),
    [](const auto& info) { return info.param.name; });

TEST(TrackPlayJSONConfConverterTest, LongerArraysAreCutAndChordArraysAreNotChecked)
{
    // One event and one lyric line face arrays of two and three elements, while three chords have
    // one start time and no end times.
    const QString text = R"({
        "targEventMainTypesStringNames": ["OnlyLandmark"],
        "targEventDurationTypesStringNames": ["Region", "Region"],
        "targEventOneShotDurTypeTrigTimesFloatTimes": [1, 2],
        "targEventRegDurTypeTrigStartTimesFloatTimes": [3, 4],
        "targEventRegDurTypeTrigEndTimesFloatTimes": [5, 6],
        "targEventRegDurTypeLyricAltRepTypesStringNames": ["None", "None"],
        "targEventLandmarkWithNoteMainTypeNoteTextStringTexts": ["a", "b"],
        "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts": ["c", "d"],
        "targLyricsActStrArrStringTexts": ["line"],
        "targLyricsTrigTimeArrFloatTimes": [7, 8, 9],
        "targChordsActStrArrStringTexts": ["Am", "C", "G"],
        "targChordsTrigStartTimeArrFloatTimes": [1]})";
    StoredFileReadReport report;
    const auto c = read(text, &report);
    ASSERT_TRUE(c.has_value()) << report.error.toStdString();
    // Cutting is not reported: the extra 2, 4 and 6 of the event times are gone from the record,
    // and the caller gets no sign of it.
    EXPECT_FALSE(report.damaged);
    EXPECT_EQ(c->targEventDurationTypes, QList<Duration>({Duration::Region}));
    // The first elements are the ones kept: 5 out of [5, 6], and likewise 7 out of [7, 8, 9] for
    // the lyric line.
    EXPECT_EQ(c->targEventRegDurTypeTrigEndTimes, QList<float>({5.f}));
    EXPECT_EQ(c->targEventLandmarkMainTypeNoteColorSpecFormats, QStringList({"c"}));
    EXPECT_EQ(c->targLyricsTrigTimeArr, QList<float>({7.f}));
    EXPECT_EQ(c->targChordsActStrArr, QStringList({"Am", "C", "G"}));
    // Still one start time for three chords, so code that walks the chords cannot rely on equal
    // lengths.
    EXPECT_EQ(c->targChordsTrigStartTimeArr, QList<float>({1.f}));
}

// ---- values of the wrong type, one by one ----

struct WrongTypeCase
{
    const char* name;
    const char* text;
    // Receives the record that was read. Its EXPECT failures count for the running row, as it is
    // called from the test body.
    std::function<void(const TrackPlayConfig&)> check;
};

class TrackPlayWrongTypeTest : public ::testing::TestWithParam<WrongTypeCase>
{
};

TEST_P(TrackPlayWrongTypeTest, ReadsAsMissingAndMarksTheReadDamaged)
{
    StoredFileReadReport report;
    const auto c = read(GetParam().text, &report);
    ASSERT_TRUE(c.has_value()) << report.error.toStdString();
    EXPECT_TRUE(report.damaged);
    // The error text is kept for refusals. Here the record is usable, and only the mark tells that
    // values were lost.
    EXPECT_TRUE(report.error.isEmpty());
    // Runs after the assertion on has_value(), since dereferencing an empty optional is undefined.
    GetParam().check(*c);
}

// Rows with events or timed lyric lines also carry companion arrays of full length. Otherwise the
// text would be refused for a short array, and the wrong type would never be put to the test.
INSTANTIATE_TEST_SUITE_P(
    Values, TrackPlayWrongTypeTest,
    ::testing::Values(
        WrongTypeCase{"NumberForAString", R"({"targNameStringText": 5, "targBPMStringMain": "90"})",
                      [](const TrackPlayConfig& c) {
                          // The number is not turned into the text "5", and the member beside it
                          // keeps its value.
                          EXPECT_EQ(c.targName, "");
                          EXPECT_EQ(c.targBPM, "90");
                      }},
        WrongTypeCase{"StringForAnArray", R"({"targTagsStringTexts": "live"})",
                      [](const TrackPlayConfig& c) { EXPECT_TRUE(c.targTags.isEmpty()); }},
        WrongTypeCase{"ObjectForAnArray", R"({"targChordsActStrArrStringTexts": {"0": "Am"}})",
                      [](const TrackPlayConfig& c) { EXPECT_TRUE(c.targChordsActStrArr.isEmpty()); }},
        WrongTypeCase{"StringForAFlag", R"({"shouldShowLyricsIntBinBool": "1"})",
                      [](const TrackPlayConfig& c) { EXPECT_FALSE(c.shouldShowLyrics); }},
        WrongTypeCase{"JsonTrueForAFlag", R"({"shouldShowChordsIntBinBool": true})",
                      [](const TrackPlayConfig& c) { EXPECT_FALSE(c.shouldShowChords); }},
        WrongTypeCase{"ElementsOfTheWrongTypeKeepTheirPlace",
                      R"({"targTagsStringTexts": ["a", 3, null, "b", []]})",
                      [](const TrackPlayConfig& c) {
                          // The number, the null and the inner array each become an empty tag, so
                          // "b" stays the fourth of five.
                          EXPECT_EQ(c.targTags, QStringList({"a", "", "", "b", ""}));
                      }},
        WrongTypeCase{"TimeElementsOfTheWrongType",
                      R"({"targLyricsActStrArrStringTexts": ["a", "b", "c", "d"],
                          "targLyricsTrigTimeArrFloatTimes": [1.5, "2", null, 4]})",
                      [](const TrackPlayConfig& c) {
                          // "2" is not parsed as a number and becomes 0, just like null. Dropping
                          // the two would leave two times for four lines, too few for the record
                          // to be accepted.
                          EXPECT_EQ(c.targLyricsTrigTimeArr, QList<float>({1.5f, 0.f, 0.f, 4.f}));
                      }},
        WrongTypeCase{
            "EventNameElementOfTheWrongTypeKeepsTheEvent",
            R"({"targEventMainTypesStringNames": [1, "LandmarkWithNote"],
                          "targEventDurationTypesStringNames": ["Region", false],
                          "targEventOneShotDurTypeTrigTimesFloatTimes": [0, 0],
                          "targEventRegDurTypeTrigStartTimesFloatTimes": [0, 0],
                          "targEventRegDurTypeTrigEndTimesFloatTimes": [0, 0],
                          "targEventRegDurTypeLyricAltRepTypesStringNames": ["None", "None"],
                          "targEventLandmarkWithNoteMainTypeNoteTextStringTexts": ["", ""],
                          "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts": ["", {}]})",
            [](const TrackPlayConfig& c) {
                // The number 1 gets the value of an unknown name. Dropping it would shift
                // LandmarkWithNote onto the first event's duration and times.
                EXPECT_EQ(c.targEventMainTypes, QList<Main>({Main::OnlyLandmark, Main::LandmarkWithNote}));
                EXPECT_EQ(c.targEventDurationTypes, QList<Duration>({Duration::Region, Duration::OneShot}));
                EXPECT_EQ(c.targEventLandmarkMainTypeNoteColorSpecFormats, QStringList({"", ""}));
            }}),
    [](const auto& info) { return info.param.name; });

// ---- the description alone ----

struct DescriptionCase
{
    const char* name;
    const char* text;
    // Empty tags or an empty name in a row mean that the member is missing, has the wrong type or
    // occurs only inside another value.
    const char* expectedName;
    QStringList expectedTags;
    // What the short read reports. It can differ from the whole read, which also looks at the
    // types of the members skipped here.
    bool damaged;
};

class TrackPlayDescriptionTest : public ::testing::TestWithParam<DescriptionCase>
{
};

// The members it skips may hold anything, even members of the same names one level down; what
// it keeps follows the whole read's rules.
TEST_P(TrackPlayDescriptionTest, FindsOnlyTheTopLevelDescription)
{
    const DescriptionCase& c = GetParam();
    StoredFileReadReport report;
    const auto desc = TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(c.text, &report);
    // No row has events or lyric lines that lack their companion elements, so a missing result is
    // a fault of the scan and not a refusal for length.
    ASSERT_TRUE(desc.has_value()) << report.error.toStdString();
    EXPECT_EQ(desc->targNameStringText, c.expectedName);
    EXPECT_EQ(desc->targTagsStringTexts, c.expectedTags);
    EXPECT_EQ(report.damaged, c.damaged);
}

// Where skipped members come first, the scan has to step over nested arrays and objects as a
// whole, without taking an inner name for a top-level one. If a member occurs twice, the first
// counts. In the row where the tags are an object, the array of the same name inside it must not
// stand in for them.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrackPlayDescriptionTest,
    ::testing::Values(
        DescriptionCase{"AfterBigArrays",
                        R"({"targLyricsActStrArrStringTexts": ["a", "b"], "targLyricsTrigTimeArrFloatTimes": [1, 2.5],
                            "targNameStringText": "Song", "targTagsStringTexts": ["live"]})",
                        "Song", {"live"}, false},
        DescriptionCase{"SameNamesInsideSkippedValues",
                        R"({"targChordsActStrArrStringTexts": [{"targNameStringText": "inner"}, [["x"]]],
                            "unknown": {"targTagsStringTexts": ["inner"], "deep": {"a": [null, true, -1e3]}},
                            "targNameStringText": "outer"})",
                        "outer", {}, false},
        DescriptionCase{"FirstOfTwoWins", R"({"targNameStringText": "first", "targNameStringText": "second"})",
                        "first", {}, false},
        DescriptionCase{"KeptMemberOfTheWrongType",
                        R"({"targTagsStringTexts": {"targTagsStringTexts": ["x"]}, "targNameStringText": "N"})", "N",
                        {}, true},
        // Wrong types in what is skipped are the whole read's concern.
        DescriptionCase{"SkippedMemberOfTheWrongType",
                        R"({"targNameStringText": "N", "targLyricsTrigTimeArrFloatTimes": "soon"})", "N", {}, false},
        DescriptionCase{"SkippedLastMember", R"({"targNameStringText": "N", "targChordsActStrArrStringTexts": []})",
                        "N", {}, false}),
    [](const auto& info) { return info.param.name; });

struct DescriptionLengthCase
{
    const char* name;
    const char* text;
    // Holds for both reads: the whole record and the description alone must come to the same
    // answer.
    bool refused;
};

class TrackPlayDescriptionLengthTest : public ::testing::TestWithParam<DescriptionLengthCase>
{
};

// The arrays the description read skips must still be long enough for the record, measured as the
// whole read measures them, or a list would offer a track that cannot be opened.
TEST_P(TrackPlayDescriptionLengthTest, IsRefusedWhereTheRecordIs)
{
    const DescriptionLengthCase& c = GetParam();
    // Tries the row on the whole read first, so a mistaken row stops here and is not blamed on the
    // description read.
    ASSERT_EQ(!TrackPlayJSONConfConverter::ReadTrackPlayConfig(c.text).has_value(), c.refused)
        << "the whole read disagrees with the case";
    StoredFileReadReport report;
    const auto desc = TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(c.text, &report);
    EXPECT_EQ(!desc.has_value(), c.refused);
    EXPECT_EQ(!report.error.isEmpty(), c.refused) << report.error.toStdString();
    // An accepted row must not be marked damaged either, even where skipped arrays hold elements
    // of the wrong type.
    EXPECT_EQ(report.damaged, c.refused);
}

// Only direct elements count: [[1, 2, 3], {"a": [4]}, null] has three, enough for three lines.
// There the times come before the lines, so the lengths cannot be judged until both have been
// passed. A missing array, or a value that is no array, is too short for even one line. If an
// array occurs twice, the first decides, whether it is too short or long enough. With no events, a
// single duration type is merely surplus.
INSTANTIATE_TEST_SUITE_P(
    Texts, TrackPlayDescriptionLengthTest,
    ::testing::Values(
        DescriptionLengthCase{"FewerLyricTimes",
                              R"({"targLyricsActStrArrStringTexts": ["a", "b"], "targLyricsTrigTimeArrFloatTimes": [1],
                                  "targNameStringText": "N"})",
                              true},
        DescriptionLengthCase{"LyricTimesNotAnArray",
                              R"({"targLyricsActStrArrStringTexts": ["a"], "targLyricsTrigTimeArrFloatTimes": {"0": 1}})",
                              true},
        DescriptionLengthCase{"EventArraysMissing", R"({"targEventMainTypesStringNames": ["OnlyLandmark"]})", true},
        DescriptionLengthCase{
            "OneEventArrayShort",
            R"({"targEventMainTypesStringNames": ["OnlyLandmark", "LandmarkWithNote"],
                "targEventDurationTypesStringNames": ["OneShot", "Region"],
                "targEventOneShotDurTypeTrigTimesFloatTimes": [1, 2],
                "targEventRegDurTypeTrigStartTimesFloatTimes": [0, 0],
                "targEventRegDurTypeTrigEndTimesFloatTimes": [0, 0],
                "targEventRegDurTypeLyricAltRepTypesStringNames": ["None", "None"],
                "targEventLandmarkWithNoteMainTypeNoteTextStringTexts": ["", "Solo"],
                "targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts": ["(HC)HCRed"]})",
            true},
        DescriptionLengthCase{"TimesOnlyInsideAnotherMember",
                              R"({"targLyricsActStrArrStringTexts": ["a"],
                                  "other": {"targLyricsTrigTimeArrFloatTimes": [1]}})",
                              true},
        DescriptionLengthCase{"TheFirstOfTwoTimeArraysIsShort",
                              R"({"targLyricsActStrArrStringTexts": ["a"], "targLyricsTrigTimeArrFloatTimes": [],
                                  "targLyricsTrigTimeArrFloatTimes": [1]})",
                              true},
        DescriptionLengthCase{"TheFirstOfTwoTimeMembersIsNoArray",
                              R"({"targLyricsActStrArrStringTexts": ["a"], "targLyricsTrigTimeArrFloatTimes": 5,
                                  "targLyricsTrigTimeArrFloatTimes": [1]})",
                              true},
        DescriptionLengthCase{"TheFirstOfTwoTimeArraysIsLongEnough",
                              R"({"targLyricsActStrArrStringTexts": ["a"], "targLyricsTrigTimeArrFloatTimes": [1],
                                  "targLyricsTrigTimeArrFloatTimes": []})",
                              false},
        DescriptionLengthCase{"LongerArraysAreCut",
                              R"({"targLyricsActStrArrStringTexts": ["a"], "targLyricsTrigTimeArrFloatTimes": [1, 2, 3],
                                  "targEventDurationTypesStringNames": ["OneShot"]})",
                              false},
        // Elements of the wrong type, nested or not, still hold their places.
        DescriptionLengthCase{"ElementsOfAnyKindCount",
                              R"({"targLyricsTrigTimeArrFloatTimes": [[1, 2, 3], {"a": [4]}, null],
                                  "targLyricsActStrArrStringTexts": [1, ["x", "y"], "c"]})",
                              false}),
    [](const auto& info) { return info.param.name; });

TEST(TrackPlayJSONConfConverterTest, TheDescriptionIsRefusedWhereverTheTextIsBroken)
{
    // In turn: a comma with no element after it, a member without a value, half of a surrogate
    // pair, more text after the object, and an array at the top level. The first four faults lie
    // outside the name and tags, so the scan must check the syntax of what it skips and go on to
    // the end of the text.
    for (const char* text : {R"({"targNameStringText": "N", "targLyricsActStrArrStringTexts": ["a",]})",
                             R"({"targLyricsActStrArrStringTexts": [{"a": }], "targNameStringText": "N"})",
                             R"({"targNameStringText": "N", "targChordsActStrArrStringTexts": ["\ud800"]})",
                             R"({"targNameStringText": "N"} [])", R"(["targNameStringText", "N"])"}) {
        // New for each text, so an error left by the one before cannot satisfy the check.
        StoredFileReadReport report;
        EXPECT_FALSE(TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(text, &report))
            << text;
        EXPECT_FALSE(report.error.isEmpty()) << text;
    }
}

} // namespace
