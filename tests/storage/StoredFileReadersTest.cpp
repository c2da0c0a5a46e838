// SPDX-License-Identifier: GPL-3.0-or-later
// Properties every reader of a stored file shares: it refuses text that is not one JSON
// object, and it survives any bytes at all.
#include "QtPrinters.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredStagePrefsJSONConverter.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace quavolin;

namespace {

// Reads a text and, when that succeeds, writes the record again as the app would store it.
using ReadAndWrite = std::function<std::optional<QString>(const QString& text, StoredFileReadReport* report)>;

// One row of kReaders: a stored format reduced to a read-then-write function and a generator of
// valid text. The record types stay hidden inside the functions, so the tests below handle text
// alone, and a new row takes a format through each suite that draws on kReaders.
struct Reader
{
    const char* name;
    // An empty result means that the text was refused; the reason is then expected in the report's
    // error. A text that was read with losses still gives a result, with `damaged` set in the
    // report.
    ReadAndWrite readAndWrite;
    // A valid file of this kind, with some of everything it can hold.
    std::function<QString()> sample;
};

// Googletest finds this by argument-dependent lookup and prints the name; without it a failure
// would show the raw bytes of the struct.
void PrintTo(const Reader& r, std::ostream* os)
{
    *os << r.name;
}

// Record is deduced from both arguments, so a reader can't be paired with the writer of another
// record. The writer comes as a plain function pointer, which carries no default arguments, hence
// the explicit flag in the call.
template <typename Record>
std::optional<QString> rewrite(const std::optional<Record>& record, QString (*write)(const Record&, bool))
{
    return record ? std::optional<QString>(write(*record, true)) : std::nullopt;
}

// Gives the index writer the signature that rewrite() asks for: text instead of UTF-8 bytes, and a
// second parameter, which is ignored because the flag passed on is fixed.
QString writeIndex(const StoredTrackLibRuntimeRep& rep, bool)
{
    return QString::fromUtf8(StoredTrackLibJSONConverter::ToJSON(rep, true));
}

// The event arrays are parallel: index i in each describes event i, so they all hold three
// entries. Event 0 is a region from 1 to 8.25 with the note "Intro"; event 1 is a one-shot at
// 12.5. Times that don't apply to an event's duration type are filled with 0 to keep the lengths
// equal, and an event added here needs an entry in each array.
QString trackConfigSample()
{
    using Main = TrackPlayTimelineEventMainType;
    using Duration = TrackPlayTimelineEventDurationType;
    using AltRep = TrackPlayTimelineEventLyricAltRepType;
    TrackPlayConfig c;
    c.targName = QString::fromUtf8("Sample ♪");
    c.shouldUseThumbMain = true;
    c.targThumbMainFileLoc = "/img/m.jpg";
    c.targBPM = "96";
    c.targKey = "E Minor";
    c.targTags = {"live", "", "slow"};
    c.targEventMainTypes = {Main::LandmarkWithNote, Main::OnlyLandmark, Main::LandmarkWithNote};
    c.targEventDurationTypes = {Duration::Region, Duration::OneShot, Duration::OneShot};
    c.targEventOneShotDurTypeTrigTimes = {0.f, 12.5f, 30.f};
    c.targEventRegDurTypeTrigStartTimes = {1.f, 0.f, 0.f};
    c.targEventRegDurTypeTrigEndTimes = {8.25f, 0.f, 0.f};
    c.targEventRegDurTypeLyricAltRepTypes = {AltRep::OnlyColoredText, AltRep::None,
                                             AltRep::ColoredTextAndBackground};
    // The quotes in the last note have to be escaped on writing, and the empty note in the middle
    // has to keep its place, or the notes after it would move to other events.
    c.targEventLandmarkWithNoteMainTypeNoteText = {"Intro", "", "Solo \"loud\""};
    c.targEventLandmarkMainTypeNoteColorSpecFormats = {"(HC)HCRed", "(RGBA)1, 2, 3, 4", "(HC)HCBlue"};
    c.shouldShowTimelineVisDivs = true;
    c.shouldShowLyrics = true;
    c.shouldShowChords = true;
    for (int i = 0; i < 3; ++i) {
        c.targLyricsActStrArr.append(QStringLiteral("line %1 of the song").arg(i));
        c.targLyricsTrigTimeArr.append(2.5f * i);
        c.targChordsActStrArr.append(i % 2 ? "Am" : "G7/B");
        c.targChordsTrigStartTimeArr.append(1.f * i);
        c.targChordsTrigEndTimeArr.append(1.f * i + 0.75f);
    }
    return TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true);
}

QString playlistSample()
{
    TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank("Friday Set");
    p.targTags = {"live", "2024"};
    p.shouldUseThumbBack = true;
    p.targThumbBackFileLoc = "/img/b.jpg";
    // The first path comes twice because a playlist may repeat a track; a reader that dropped
    // duplicates would change the list.
    p.targTrackFileLocPaths = {"/m/a.mp3", "/m/b.wav", "/m/a.mp3", QString::fromUtf8("/m/ü.ogg")};
    return TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(p, true);
}

QString settingsSample()
{
    StoredAppSettingsRuntimeRep s;
    s.isNotFirstRun = true;
    s.currUserSpecMainUICanvScalFactOffsGen = 0.25f;
    s.currUserSpecMainUICanvScalFactOffsTrackPlay = -1.5f;
    s.hasDoneUserTutTrackLibraryLibExplRoute = true;
    s.currUserSceneChangeCountBeforeRateRevPrompt = 12;
    return StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(s,
                                                                                                      true);
}

// Tracks and playlists are appended in turn, five of each, so the index holds both kinds and their
// order of arrival is mixed.
QString indexSample()
{
    StoredTrackLibRuntimeRep rep;
    for (int i = 0; i < 5; ++i) {
        rep.appendTrack(QStringLiteral("/storage/emulated/0/Music/song %1.mp3").arg(i));
        rep.appendPlaylist(QStringLiteral("Set %1").arg(i));
    }
    return writeIndex(rep, true);
}

QString stagePrefsSample()
{
    StoredStagePrefs p;
    p.isStageKeyGuardOn = false;
    p.stageKeyMap.learnKey(StageKeyAction::NextSong, Qt::Key_B);
    p.otherMembers = {{"laterMember", R"({"a":[1,2,"\u00e9"]})"}};
    return QString::fromUtf8(StoredStagePrefsJSONConverter::ToJSON(p));
}

// The parameterized suites take their readers from this table. Each name becomes part of a test
// name, so it must be unique and made of letters, digits or underscores.
const Reader kReaders[] = {
    {"TrackConfig",
     [](const QString& t, StoredFileReadReport* r) {
         return rewrite(TrackPlayJSONConfConverter::ReadTrackPlayConfig(t, r),
                        &TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig);
     },
     trackConfigSample},
    {"Playlist",
     [](const QString& t, StoredFileReadReport* r) {
         return rewrite(
             TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(t, r),
             &TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig);
     },
     playlistSample},
    {"Settings",
     [](const QString& t, StoredFileReadReport* r) {
         return rewrite(
             StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(t, r),
             &StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep);
     },
     settingsSample},
    {"Index",
     [](const QString& t, StoredFileReadReport* r) {
         return rewrite(StoredTrackLibJSONConverter::FromJSON(t, r), &writeIndex);
     },
     indexSample},
    {"StagePrefs",
     [](const QString& t, StoredFileReadReport* r) -> std::optional<QString> {
         // This writer is called without a flag and gives bytes, so its result is converted here
         // instead of going through rewrite().
         const auto prefs = StoredStagePrefsJSONConverter::FromJSON(t, r);
         return prefs ? std::optional(QString::fromUtf8(StoredStagePrefsJSONConverter::ToJSON(*prefs)))
                      : std::nullopt;
     },
     stagePrefsSample},
};

// ---- text that is not one JSON object ----

struct NotAnObjectCase
{
    const char* name;
    QString text;
};

class StoredFileNotAnObjectTest : public ::testing::TestWithParam<std::tuple<Reader, NotAnObjectCase>>
{
};

// Both halves matter: a refusal without an error text would leave the caller with nothing to tell
// the user.
TEST_P(StoredFileNotAnObjectTest, IsAnErrorForTheCaller)
{
    const auto& [reader, c] = GetParam();
    StoredFileReadReport report;
    EXPECT_FALSE(reader.readAndWrite(c.text, &report).has_value());
    EXPECT_FALSE(report.error.isEmpty());
}

// Combine pairs each reader with each text. Some texts are JSON with another root (42), some break
// the grammar (a trailing comma, a comment), and some follow the grammar but have no usable value:
// 1e400 is beyond the largest double, about 1.8e308, and half a surrogate pair is no character.
// The NUL cases are joined from pieces because a C string literal converted to QString would end
// at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredFileNotAnObjectTest,
    ::testing::Combine(
        ::testing::ValuesIn(kReaders),
        ::testing::Values(NotAnObjectCase{"Empty", ""}, NotAnObjectCase{"Whitespace", " \n\t "},
                          NotAnObjectCase{"Array", "[]"}, NotAnObjectCase{"ArrayOfObject", "[{}]"},
                          NotAnObjectCase{"Number", "42"}, NotAnObjectCase{"String", "\"{}\""},
                          NotAnObjectCase{"Null", "null"}, NotAnObjectCase{"Unclosed", "{"},
                          NotAnObjectCase{"MissingValue", "{\"a\": }"},
                          NotAnObjectCase{"TrailingComma", "{\"a\": 1,}"},
                          NotAnObjectCase{"SingleQuotes", "{'a': 1}"},
                          NotAnObjectCase{"Comment", "/* c */ {}"}, NotAnObjectCase{"NaN", "{\"a\": NaN}"},
                          NotAnObjectCase{"TooBig", "{\"a\": 1e400}"}, NotAnObjectCase{"TwoObjects", "{} {}"},
                          NotAnObjectCase{"TextAfter", "{}x"},
                          NotAnObjectCase{"ControlCharInString", "{\"a\": \"\t\"}"},
                          NotAnObjectCase{"LoneHighSurrogateEscape", "{\"a\": \"\\ud800\"}"},
                          NotAnObjectCase{"LoneLowSurrogateEscape", "{\"a\": \"x\\udc00\"}"},
                          NotAnObjectCase{"SwappedSurrogateEscapes", "{\"a\": \"\\udfb8\\ud83c\"}"},
                          NotAnObjectCase{"NulThenMore", QString("{}") + QChar(0) + "{\"a\": 1}"},
                          NotAnObjectCase{"NulInside", QString("{\"a\":") + QChar(0) + "1}"})),
    [](const auto& info) {
        // Gives names such as TrackConfig_Empty, so a single pair can be picked with a test
        // filter.
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class StoredFileValidTextTest : public ::testing::TestWithParam<Reader>
{
};

// An unknown member holding every kind of escape, including a surrogate pair and an escaped
// backslash before "udc00", which are not lone surrogates.
TEST_P(StoredFileValidTextTest, AcceptsEveryValidEscape)
{
    StoredFileReadReport report;
    const auto written = GetParam().readAndWrite(
        R"({"unknown": "\ud83c\udfb8 \\udc00 \\\ud83c\udfb8 \" \/ \b \f \n \r \t \u00e9"})", &report);
    EXPECT_TRUE(written.has_value()) << report.error.toStdString();
    // Neither the unknown member nor the absence of all known ones counts as damage.
    EXPECT_FALSE(report.damaged);
}

INSTANTIATE_TEST_SUITE_P(Readers, StoredFileValidTextTest, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- any bytes at all ----

// Seeded, so that a failure can be reproduced.
class Mutator
{
public:
    // The engine's sequence is fixed by the C++ standard, but that of
    // std::uniform_int_distribution is not, so a seed gives the same variants only with the same
    // standard library.
    explicit Mutator(std::uint32_t seed) : m_rng(seed) {}

    // Works on its own copy, so the caller's sample stays intact. Up to three changes are stacked,
    // and a later one works on what the earlier ones left, which may be an empty text.
    QByteArray mutate(QByteArray bytes)
    {
        const int count = pick(1, 3);
        for (int i = 0; i < count; ++i) {
            // The kinds are equally likely. Bit flips, cuts and insertions mostly hit the parser,
            // while the replaced values can leave valid JSON and so reach the checks on types,
            // ranges and array lengths behind it.
            switch (pick(0, 6)) {
            case 0:
                flipBits(bytes);
                break;
            case 1:
                // Both ends of the range are possible: 0 empties the text, and the full size
                // leaves it as it is.
                bytes.truncate(pick(0, int(bytes.size())));
                break;
            case 2:
                bytes.insert(pick(0, int(bytes.size())), oneOf(kTokens));
                break;
            case 3:
                replaceValue(bytes, oneOf(kValues));
                break;
            case 4:
                replaceValue(bytes, nested());
                break;
            case 5:
                replaceValue(bytes, hugeNumber());
                break;
            default:
                bytes.insert(pick(0, int(bytes.size())), oneOf(kBadUtf8));
                break;
            }
        }
        return bytes;
    }

private:
    static constexpr const char* kTokens[] = {
        "{",    "}",    "[",    "]",         ",",       ":",       "\"",      "\\",
        "null", "true", "-",    "\"key\": ", "\\u0000", "\\ud800", "\\udc00", "\\uD83C\\uDFB8",
        "e5",   ".",    "0x1F", " ",         "\n",      "\"\"",    "[]",      "{}"};
    // Put in place of a real value, most of these have the wrong type for the member they land in,
    // or are numbers at an edge, such as 1e-320, which a double holds only with reduced precision.
    static constexpr const char* kValues[] = {"0",
                                              "1",
                                              "-1",
                                              "2",
                                              "1.5",
                                              "-0",
                                              "1e-320",
                                              "\"x\"",
                                              "\"\"",
                                              "[]",
                                              "{}",
                                              "null",
                                              "true",
                                              "false",
                                              "[1, \"a\", null, [], {}]",
                                              "{\"targNameStringText\": []}",
                                              "\"\\u0000\"",
                                              "\"\\udc00\""};
    // The "\x00" entry is an empty C string; oneOf() recognizes it by that and gives a single NUL
    // byte.
    static constexpr const char* kBadUtf8[] = {"\xFF",     "\xC3",     "\xED\xA0\x80", "\xF4\x90\x80\x80",
                                               "\xC0\xAF", "\xE2\x82", "\x00",         "\xEF\xBB\xBF"};

    // Both bounds are included and lo must not exceed hi. Callers therefore pass size() for an
    // insertion point, size() - 1 for an index, and rule out an empty range first.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }
    template <std::size_t N> QByteArray oneOf(const char* const (&options)[N])
    {
        const char* chosen = options[pick(0, int(N) - 1)];
        // The NUL byte is a token of its own.
        return *chosen ? QByteArray(chosen) : QByteArray(1, '\0');
    }

    // An empty text has no byte to change, and the range 0 to -1 would be invalid. The XOR with a
    // single set bit changes exactly one bit: bit 1 turns '{' (0x7B) into 'y' (0x79).
    void flipBits(QByteArray& bytes)
    {
        if (!bytes.isEmpty())
            bytes[pick(0, int(bytes.size()) - 1)] ^= char(1 << pick(0, 7));
    }

    // A value of the text wrapped in arrays and objects, deep enough to break a recursive
    // parser; sometimes left unbalanced.
    QByteArray nested()
    {
        // On average one draw in eight goes thousands of levels deep; the others stay at 64 or
        // fewer, which keeps the texts short.
        const int depth = pick(1, 8) == 1 ? pick(2000, 10000) : pick(1, 64);
        const bool asObjects = pick(0, 1);
        const QByteArray open =
            asObjects ? QByteArray("{\"a\":").repeated(depth) : QByteArray("[").repeated(depth);
        // Five times in six there are as many closers as openers. Otherwise the number is drawn
        // anew: depth 3 with one closer gives [[[0], which has to be refused.
        const QByteArray close =
            QByteArray(asObjects ? "}" : "]").repeated(pick(0, 5) ? depth : pick(0, depth));
        return open + oneOf(kValues) + close;
    }

    // Numbers around the limits of a double and of 64-bit integers. A 1 with 20 zeros is still an
    // ordinary double, with 400 it is out of range; the small ones can underflow to zero. The last
    // is 2 to the power of 64, one more than an unsigned 64-bit integer holds.
    QByteArray hugeNumber()
    {
        switch (pick(0, 4)) {
        case 0:
            return "1" + QByteArray(pick(20, 400), '0');
        case 1:
            return "-0." + QByteArray(pick(20, 400), '0') + "1";
        case 2:
            return "1e" + QByteArray::number(pick(300, 100000));
        case 3:
            return "-1e-" + QByteArray::number(pick(300, 100000));
        default:
            return "18446744073709551616";
        }
    }

    // Replaces one value (the text after a ":" , "[" or "," up to the next delimiter, or a
    // whole array or object) with `by`.
    void replaceValue(QByteArray& bytes, const QByteArray& by)
    {
        // Strings are not recognized here, so the commas in "(RGBA)1, 2, 3, 4" count as starts too
        // and a replacement can land in the middle of a string.
        const auto isStart = [](char c) { return c == ':' || c == '[' || c == ','; };
        const qsizetype starts = std::count_if(bytes.cbegin(), bytes.cend(), isStart);
        // Happens after a cut close to the beginning, for instance when only "{" is left. The draw
        // below needs at least one start.
        if (starts == 0) {
            bytes = by;
            return;
        }
        auto it = bytes.cbegin();
        // The loop needs no end check, since n is below the number of starts just counted; n goes
        // down only at a start. In {"a": 1, "b": 2} with n = 1 the colon uses up one and the comma
        // matches, so here the "value" is the key "b".
        for (qsizetype n = pick(0, int(starts) - 1);; ++it) {
            if (isStart(*it) && n-- == 0)
                break;
        }
        // Steps past the delimiter and the layout after it, so that the spacing survives. If
        // nothing follows, the length below is 0 and `by` is appended.
        qsizetype from = it - bytes.cbegin() + 1;
        while (from < bytes.size() && (bytes.at(from) == ' ' || bytes.at(from) == '\n'))
            ++from;
        bytes.replace(from, valueLength(bytes, from), by);
    }

    // A string ends with its closing quote and an array or object with the bracket that brings the
    // depth back to 0, both included; anything else ends before the next comma or closer. For [1,
    // "]"], 2 the result is 8, because the bracket inside the string is not counted. Square and
    // curly brackets share one depth, as the text may already be corrupted.
    static qsizetype valueLength(const QByteArray& bytes, qsizetype from)
    {
        qsizetype end = from;
        int depth = 0;
        bool inString = false;
        for (; end < bytes.size(); ++end) {
            const char c = bytes.at(end);
            if (inString) {
                if (c == '\\') {
                    // Skips the escaped character, so \" does not end the string.
                    ++end;
                } else if (c == '"') {
                    inString = false;
                    if (depth == 0)
                        return end + 1 - from;
                }
            } else if (c == '"') {
                inString = true;
            } else if (c == '[' || c == '{') {
                ++depth;
            } else if (c == ']' || c == '}') {
                // This closer belongs to the array or object around the value and has to stay.
                if (depth == 0)
                    break;
                if (--depth == 0)
                    return end + 1 - from;
            } else if (c == ',' && depth == 0) {
                break;
            }
        }
        // A backslash as the last byte moves `end` to one past the size, by the skip and then the
        // loop's own step; the clamp keeps the length inside the text.
        return std::min(end, bytes.size()) - from;
    }

    // Each draw advances it, so a variant depends on all those before it: to get variant 500
    // again, the loop has to run from 0.
    std::mt19937 m_rng;
};

// The first line where two texts differ, both versions.
QString firstDifference(const QString& a, const QString& b)
{
    const QStringList la = a.split('\n'), lb = b.split('\n');
    for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
        // value() gives the placeholder past the end of the shorter list, so a text that merely
        // stops early shows up as "<end>" against the other's line.
        const QString x = la.value(i, "<end>"), y = lb.value(i, "<end>");
        if (x != y)
            return QStringLiteral("line %1: %2 | %3").arg(i + 1).arg(x, y);
    }
    return QStringLiteral("no difference");
}

class StoredFileFuzzTest : public ::testing::TestWithParam<Reader>
{
};

// Whatever the bytes, the reader returns; what it accepts it writes in a form that reads
// back intact and writes again byte for byte (or the library would rewrite files forever).
TEST_P(StoredFileFuzzTest, SurvivesCorruptedFilesAndWritesAStableForm)
{
    constexpr int kVariants = 10000;
    const Reader& reader = GetParam();
    const QByteArray sample = reader.sample().toUtf8();
    // Each reader starts with a fresh engine, so its variants don't depend on which other tests
    // ran before.
    Mutator mutator(20240613u);
    int accepted = 0;
    for (int i = 0; i < kVariants; ++i) {
        // Each variant starts from the intact sample; damage carried over from one to the next
        // would soon leave nothing readable.
        const QByteArray bytes = mutator.mutate(sample);
        StoredFileReadReport report;
        const auto written = reader.readAndWrite(QString::fromUtf8(bytes), &report);
        if (!written) {
            ASSERT_FALSE(report.error.isEmpty()) << "variant " << i << ": " << bytes.toStdString();
            continue;
        }
        ++accepted;
        StoredFileReadReport again;
        // Compared with the first written text and not with the corrupted bytes, since reading may
        // drop or replace what it can't use. From then on nothing may change, and the second read
        // may find no damage.
        const auto rewritten = reader.readAndWrite(*written, &again);
        ASSERT_TRUE(rewritten.has_value()) << "variant " << i << ": " << again.error.toStdString();
        ASSERT_FALSE(again.damaged) << "variant " << i << ": " << written->toStdString();
        if (*rewritten != *written)
            FAIL() << "variant " << i << ": " << firstDifference(*rewritten, *written).toStdString()
                   << " from " << bytes.toStdString();
    }
    // The corruption must leave enough readable variants for the second half to mean something.
    EXPECT_GT(accepted, kVariants / 10);
    // Goes into the test's XML report, where a falling share of accepted variants can be seen
    // before it reaches the limit above.
    RecordProperty("accepted", accepted);
}

INSTANTIATE_TEST_SUITE_P(Readers, StoredFileFuzzTest, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

// The values are matched by position, so their order has to follow the members of the description.
// Several neighbours are texts, and swapping two of them would still compile.
TrackPlayConfigDescJSONFormAlt descriptionOf(const TrackPlayConfigJSONFormAlt& f)
{
    return {f.targNameStringText,
            f.shouldUseThumbBackIntBinBool,
            f.shouldUseThumbMainIntBinBool,
            f.targThumbBackFileLocStringText,
            f.targThumbMainFileLocStringText,
            f.targBPMStringMain,
            f.targKeyStringText,
            f.targStyleStringText,
            f.targTagsStringTexts};
}

// Lists read only a track's description. Over the same corrupted files that read must refuse
// exactly what the whole read (as far as the record) refuses, or the list would offer tracks
// that cannot be played, and find the description the whole read finds.
TEST(TrackConfigDescriptionFuzzTest, AgreesWithTheWholeRead)
{
    constexpr int kVariants = 10000;
    const QByteArray sample = trackConfigSample().toUtf8();
    Mutator mutator(20240614u);
    int accepted = 0;
    int refusedForShortArrays = 0;
    for (int i = 0; i < kVariants; ++i) {
        const QString text = QString::fromUtf8(mutator.mutate(sample));
        StoredFileReadReport descReport;
        // Three reads of the same text: the whole form, the record made of it, and the description
        // alone. The form read goes less far than the record read, which is how the count below
        // can tell the two kinds of refusal apart.
        const auto form = TrackPlayJSONConfConverter::GetTrackPlayConfigJSONFormAltFromString(text);
        const auto record = TrackPlayJSONConfConverter::ReadTrackPlayConfig(text);
        const auto desc =
            TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(text, &descReport);
        ASSERT_EQ(desc.has_value(), record.has_value()) << "variant " << i << ": " << text.toStdString();
        if (!desc) {
            ASSERT_FALSE(descReport.error.isEmpty()) << "variant " << i;
            // A form that was read although the description was refused means that the JSON itself
            // was fine and a later check, such as that of the arrays' lengths, turned it down.
            refusedForShortArrays += form ? 1 : 0;
            continue;
        }
        ++accepted;
        ASSERT_TRUE(*desc == descriptionOf(*form)) << "variant " << i << ": " << text.toStdString();
    }
    EXPECT_GT(accepted, kVariants / 10);
    EXPECT_GT(refusedForShortArrays, 0) << "no variant tried the arrays' lengths";
}

} // namespace
