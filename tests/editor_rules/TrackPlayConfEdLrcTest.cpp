// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CasePrinter.h"
#include "trackplay/QStringPrinter.h"

#include "editor/rules/TrackPlayConfEdLrc.h"
#include "editor/rules/TrackPlayConfEdLyricDoc.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quavolin;

namespace {

using L = TrackPlayConfEdLrc;
using test::PrintTo;

// Checks that LRC text is read into timed lines and written back. Bytes pass through the lyric
// document's decoder first, and the lines it gives go to read, whose result is compared with a
// table for text, time and the count of refused lines. Writing is tested one line at a time, and a
// round trip then sends many lines out and in again. Bytes that the decoder refuses become an
// empty list here, so a case expecting lines fails at its line count. The cases share no state.
QStringList linesOf(const QByteArray& bytes)
{
    return TrackPlayConfEdLyricDoc::decode(bytes).lines.value_or(QStringList{});
}

// ---- Reading the shapes found in the wild -------------------------------------------------

struct ReadCase
{
    const char* what;
    QByteArray file;
    // In the order of time, which need not be the order in the file.
    QList<L::Line> expected;
    // Counts lines that carry a time which cannot be accepted, such as [00:60.00]. Lines with no
    // time at all, such as [chorus] or a title, are skipped without being counted.
    qsizetype refusedLines = 0;
};

class LrcRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(LrcRead, GivesTheTimedLinesInTimeOrder)
{
    const ReadCase& c = GetParam();
    const L::Read read = L::read(linesOf(c.file));
    // Fatal, because the loop reads as many lines as are expected.
    ASSERT_EQ(read.lines.size(), c.expected.size());
    for (qsizetype i = 0; i < c.expected.size(); ++i) {
        EXPECT_EQ(read.lines[i].text, c.expected[i].text) << "line " << i;
        // Leaves room for float rounding, yet still tells 12.345 from 12.34.
        EXPECT_NEAR(read.lines[i].time, c.expected[i].time, 1e-4) << "line " << i;
    }
    EXPECT_EQ(read.refusedLines, c.refusedLines);
}

// Minutes count 60 s each: 01:02.50 is 62.5 and 1:5.25 is 65.25. An offset is in milliseconds and
// is subtracted from every line, wherever it stands: +500 turns 10 into 9.5 and 0.2 into 0, since
// -0.3 is held at the start, while -250 turns 10 into 10.25. An offset that cannot be read leaves
// the earlier one in force. 1441 minutes is 86,460 s, past the 86,400 of one day.
INSTANTIATE_TEST_SUITE_P(
    Cases, LrcRead,
    ::testing::Values(
        ReadCase{"centiseconds", "[00:12.34]One\n[01:02.50]Two\n", {{12.34f, "One"}, {62.5f, "Two"}}},
        ReadCase{"CRLF with a mark",
                 "\xEF\xBB\xBF[00:01.00]One\r\n[00:02.00]Two\r\n",
                 {{1.f, "One"}, {2.f, "Two"}}},
        ReadCase{"tenths, milliseconds, whole seconds, short fields",
                 "[00:12.3]a\n[00:12.345]b\n[00:13]c\n[1:5.25]d\n",
                 {{12.3f, "a"}, {12.345f, "b"}, {13.f, "c"}, {65.25f, "d"}}},
        ReadCase{
            "hours refused, the other lines kept", "[1:02:03.00]Hours\n[00:04.00]Kept\n", {{4.f, "Kept"}}, 1},
        ReadCase{
            "negative times refused", "[00:-03.00]Neg\n[-00:03.00]Neg\n[00:03.00]Kept\n", {{3.f, "Kept"}}, 2},
        ReadCase{"seconds past 59 refused", "[00:60.00]No\n", {}, 1},
        ReadCase{"two times on one line",
                 "[00:20.00][00:05.00]Chorus\n[00:10.00]Verse\n",
                 {{5.f, "Chorus"}, {10.f, "Verse"}, {20.f, "Chorus"}}},
        ReadCase{"positive offset shows earlier",
                 "[offset:+500]\n[00:10.00]a\n[00:00.20]b\n",
                 {{0.f, "b"}, {9.5f, "a"}}},
        ReadCase{"negative offset shows later, wherever it stands",
                 "[00:10.00]a\n[offset:-250]\n",
                 {{10.25f, "a"}}},
        ReadCase{"an offset that is no number is ignored",
                 "[offset:+500]\n[offset:soon]\n[offset:1.5]\n[00:10.00]a\n",
                 {{9.5f, "a"}}},
        ReadCase{"metadata with trailing spaces skipped",
                 "[ar: Someone ]  \n[ti:Song]\n[al:Album] \n[by:me]\n[length: 03:25]\n[re:tool]\n[ve:1.0]\n"
                 "[00:01.00]Only\n",
                 {{1.f, "Only"}}},
        ReadCase{"word times dropped to the line time",
                 "[00:12.00]<00:12.00>Hello <00:12.50>big <00:13.00> world <00:14.00>\n",
                 {{12.f, "Hello big world"}}},
        ReadCase{
            "lines without a time skipped", "Title\n\n[chorus]\n[00:01.00]Sung\nplain\n", {{1.f, "Sung"}}},
        ReadCase{"a bracket after the time is text",
                 "[00:01.00][chorus] <3 [ar:x]\n",
                 {{1.f, "[chorus] <3 [ar:x]"}}},
        ReadCase{
            "text trimmed, an empty line kept", "  [00:01.00]  Hi  \n[00:02.00]\n", {{1.f, "Hi"}, {2.f, ""}}},
        ReadCase{
            "CJK kept", "[00:01.00]\xE6\xAD\x8C\xE8\xA9\x9E\n", {{1.f, QStringLiteral(u"\u6B4C\u8A5E")}}},
        ReadCase{"equal times keep the file's order",
                 "[00:03.00]b\n[00:01.00]first\n[00:03.00]c\n",
                 {{1.f, "first"}, {3.f, "b"}, {3.f, "c"}}},
        ReadCase{"unclosed and empty tags are no times", "[00:01.00\n[]x\n[:]y\n", {}},
        ReadCase{"past one day refused", "[1441:00.00]late\n", {}, 1}));

TEST(LrcReadOrder, EqualTimesKeepTheFilesOrderInALongFile)
{
    // Long on purpose: a sort that does not keep equal elements in order may still happen to do so
    // on a handful of lines.
    QStringList file;
    // The seconds run 2, 1, 0 over and over, so the file is far from sorted and about 67 lines
    // share each time. The text is the line's number in the file.
    for (int i = 0; i < 200; ++i)
        file.append(QStringLiteral("[00:0%1.00]%2").arg(2 - i % 3).arg(i));
    const L::Read read = L::read(file);
    ASSERT_EQ(read.lines.size(), file.size());
    for (qsizetype i = 1; i < read.lines.size(); ++i) {
        const L::Line& before = read.lines[i - 1];
        const L::Line& after = read.lines[i];
        ASSERT_LE(before.time, after.time);
        // Exact comparison is fine here, because equal times come from the very same tag text.
        if (before.time == after.time) {
            EXPECT_LT(before.text.toInt(), after.text.toInt()) << "line " << i;
        }
    }
}

TEST(LrcDetect, TellsLrcFromPlainLines)
{
    // One timed line is enough, even with blanks before it. Below, metadata and bracketed words do
    // not count, nor does a time that stands after other text.
    EXPECT_TRUE(L::isLrc({"[ti:Song]", "  [00:01.00]a"}));
    EXPECT_FALSE(L::isLrc({"[ti:Song]", "[chorus]", "Words [00:01.00]"}));
    EXPECT_FALSE(L::isLrc({}));
}

// ---- Writing ------------------------------------------------------------------------------

struct WriteCase
{
    const char* what;
    L::Line line;
    const char* expected;
};

class LrcWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(LrcWrite, WritesCentisecondLineTimes)
{
    // write takes a list, so each case passes a list of one line.
    EXPECT_EQ(L::write({GetParam().line}), QString::fromUtf8(GetParam().expected));
}

// 12.344 s is 1234.4 centiseconds and rounds to 1234. Rounding has to come before the split into
// minutes: 59.999 s is 6000 centiseconds and so 01:00.00, not a second field of 60, which read
// would refuse. Minutes simply grow past two digits, 6000.5 s being 100:00.50. A CR LF pair
// becomes one space, not two, and %1 in a lyric has to survive any formatting by placeholders.
INSTANTIATE_TEST_SUITE_P(
    Cases, LrcWrite,
    ::testing::Values(WriteCase{"start", {0.f, "a"}, "[00:00.00]a\n"},
                      WriteCase{"rounded to the nearest centisecond", {12.344f, "a"}, "[00:12.34]a\n"},
                      WriteCase{"rounded up", {12.346f, "a"}, "[00:12.35]a\n"},
                      WriteCase{"carry into the minute", {59.999f, "a"}, "[01:00.00]a\n"},
                      WriteCase{"past 99 minutes", {6000.5f, "a"}, "[100:00.50]a\n"},
                      WriteCase{"NaN", {std::numeric_limits<float>::quiet_NaN(), "a"}, "[00:00.00]a\n"},
                      WriteCase{"negative", {-2.f, "a"}, "[00:00.00]a\n"},
                      WriteCase{"breaks in the text", {1.f, "a\r\nb\nc\rd"}, "[00:01.00]a b c d\n"},
                      WriteCase{"placeholders in the text", {1.f, "%1 %4"}, "[00:01.00]%1 %4\n"}));

TEST(LrcRoundTrip, ExportThenImportGivesTheSameLinesWithin10Ms)
{
    QList<L::Line> lines;
    // Steps of 7.777 s rarely fall on a whole centisecond, so rounding is put to work. The last
    // time is about 2325 s, well within the one day that read accepts.
    for (int i = 0; i < 300; ++i)
        lines.append({i * 7.777f + 0.003f, QStringLiteral("line %1 \u6B4C").arg(i)});
    // An empty line at the same time as the one before it: it must neither be dropped nor change
    // places.
    lines.append({lines.last().time, QString()});

    const L::Read read = L::read(linesOf(L::write(lines).toUtf8()));
    ASSERT_EQ(read.lines.size(), lines.size());
    EXPECT_EQ(read.refusedLines, 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(read.lines[i].text, lines[i].text);
        // Rounding to the nearest centisecond moves a time by 5 ms at most, and the rest is room
        // for float error.
        EXPECT_NEAR(read.lines[i].time, lines[i].time, 0.01) << "line " << i;
    }
}

} // namespace
