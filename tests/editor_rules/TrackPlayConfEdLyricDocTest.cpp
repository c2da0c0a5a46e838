// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CasePrinter.h"
#include "trackplay/QStringPrinter.h"

#include "editor/rules/TrackPlayConfEdLyricDoc.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using D = TrackPlayConfEdLyricDoc;
using test::PrintTo;

// Checks how a chosen lyric file becomes lines of text and how those lines are given times.
// Decoding is tested on bytes in memory, readFile on real files in a temporary directory, and
// lineTimes on plain numbers. A read ends in one of two ways: lines, possibly none, or a reason
// for refusal. The byte count is passed explicitly because several cases hold NUL bytes, at which
// a plain C string would end.
QByteArray bytesOf(const char* data, size_t size)
{
    return QByteArray(data, qsizetype(size));
}

// ---- Decoding and splitting ---------------------------------------------------------------

struct DecodeCase
{
    const char* what;
    QByteArray bytes;
    // Expected lines; none when the document must be refused.
    std::optional<QStringList> lines;
};

class LyricDocDecode : public ::testing::TestWithParam<DecodeCase>
{
};

TEST_P(LyricDocDecode, GivesEveryLineAsItStandsOrRefusesWithAReason)
{
    const DecodeCase& c = GetParam();
    const D::Read read = D::decode(c.bytes);
    // An empty list and no list are different results here: an empty document is accepted with
    // zero lines, a broken one has no lines at all.
    EXPECT_EQ(read.lines, c.lines);
    // Ties the two fields together: a reason is given exactly when there are no lines.
    EXPECT_EQ(read.refusal.isEmpty(), c.lines.has_value()) << read.refusal.toStdString();
}

// sizeof counts the NUL that ends the literal, hence the minus one; NULs inside the literal are
// kept. It needs the literal itself, since sizeof a pointer would give the pointer's size.
#define BYTES(literal) bytesOf(literal, sizeof literal - 1)

// CR LF is one break but LF CR is two, so the text from two to three holds an empty line. Some
// literals are split before an a because a hex escape takes in every hex digit that follows, and
// \xBFa would be read as one escape. C3 needs a continuation byte and 28 is none; E2 82 is the
// start of a three-byte character. The odd-length case has three bytes after its mark, and D800
// has no second half.
INSTANTIATE_TEST_SUITE_P(
    Cases, LyricDocDecode,
    ::testing::Values(
        DecodeCase{"UTF-8 without a mark", BYTES("one\ntwo\nthree"), QStringList{"one", "two", "three"}},
        DecodeCase{"final break adds no line", BYTES("one\ntwo\n"), QStringList{"one", "two"}},
        DecodeCase{"CRLF with a UTF-8 mark", BYTES("\xEF\xBB\xBFone\r\ntwo\r\n"), QStringList{"one", "two"}},
        DecodeCase{"CR alone", BYTES("one\rtwo"), QStringList{"one", "two"}},
        DecodeCase{"CRLF is one break, empty lines kept", BYTES("one\r\n\r\ntwo\n\rthree"),
                   QStringList{"one", "", "two", "", "three"}},
        DecodeCase{"lines are not trimmed", BYTES("  a \t\n"), QStringList{"  a \t"}},
        DecodeCase{"only breaks", BYTES("\n\n"), QStringList{"", ""}},
        DecodeCase{"empty", QByteArray(), QStringList{}},
        DecodeCase{"a mark only", BYTES("\xEF\xBB\xBF"), QStringList{}},
        DecodeCase{"a second mark is text",
                   BYTES("\xEF\xBB\xBF\xEF\xBB\xBF"
                         "a"),
                   QStringList{QStringLiteral(u"\uFEFFa")}},
        DecodeCase{"CJK and accents", BYTES("\xE6\xAD\x8C\xE8\xA9\x9E\n\xC3\xA9t\xC3\xA9"),
                   QStringList{QStringLiteral(u"\u6B4C\u8A5E"), QStringLiteral(u"\u00E9t\u00E9")}},
        DecodeCase{"UTF-16 little-endian", BYTES("\xFF\xFEo\0n\0\xE9\0\r\0\n\0t\0w\0o\0"),
                   QStringList{QStringLiteral(u"on\u00E9"), "two"}},
        DecodeCase{"UTF-16 big-endian", BYTES("\xFE\xFF\0o\0n\0\n\x6B\x4C"),
                   QStringList{"on", QStringLiteral(u"\u6B4C")}},
        DecodeCase{"invalid UTF-8", BYTES("ok\n\xC3\x28"), std::nullopt},
        DecodeCase{"truncated UTF-8 at the end", BYTES("ok\xE2\x82"), std::nullopt},
        DecodeCase{"NUL in UTF-8", BYTES("a\0b"), std::nullopt},
        DecodeCase{"UTF-16 without a mark is UTF-8 with NULs", BYTES("o\0n\0"), std::nullopt},
        DecodeCase{"NUL in UTF-16",
                   BYTES("\xFF\xFE"
                         "a\0\0\0"),
                   std::nullopt},
        DecodeCase{"UTF-16 of odd length",
                   BYTES("\xFF\xFE"
                         "a\0b"),
                   std::nullopt},
        DecodeCase{"UTF-16 lone surrogate",
                   BYTES("\xFF\xFE"
                         "a\0\x00\xD8"),
                   std::nullopt}));

#undef BYTES

// ---- Reading the chosen file --------------------------------------------------------------

class LyricDocFile : public ::testing::Test
{
protected:
    // Each call replaces the same file. The QFile closes as the function returns, so the bytes are
    // on disk before the caller passes the path on to be read.
    QString write(const QByteArray& bytes)
    {
        const QString path = dir.filePath(QStringLiteral("lyrics.txt"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    // Removes itself and the file when the test ends.
    QTemporaryDir dir;
};

TEST_F(LyricDocFile, TakesADocumentOfExactlyTheLimitAndRefusesOneByteMore)
{
    QByteArray bytes(D::kMaxBytes, 'a');
    // Puts a break in front, so the document of exactly the limit has two lines: an empty one and
    // one very long one.
    bytes[0] = '\n';
    const D::Read atLimit = D::readFile(write(bytes));
    ASSERT_TRUE(atLimit.lines);
    EXPECT_EQ(atLimit.lines->size(), 2);

    bytes.append('a');
    const D::Read over = D::readFile(write(bytes));
    EXPECT_FALSE(over.lines);
    EXPECT_TRUE(over.refusal.contains(QStringLiteral("1 MiB")));
    // The limit holds for bytes already in memory as well, not just for the size of a file.
    EXPECT_FALSE(D::decode(bytes).lines);
}

TEST_F(LyricDocFile, RefusesWhatIsNoReadableFile)
{
    // Three ways of having no file to read: a name that does not exist, a directory, and a null
    // path. Each has to give a reason, not an empty document.
    for (const QString& path : {dir.filePath(QStringLiteral("absent.txt")), dir.path(), QString()}) {
        const D::Read read = D::readFile(path);
        EXPECT_FALSE(read.lines) << path.toStdString();
        EXPECT_FALSE(read.refusal.isEmpty());
    }
}

TEST_F(LyricDocFile, ReadsACrlfDocumentWithAMark)
{
    // A plain literal is enough here, as there is no NUL inside it.
    const D::Read read = D::readFile(write("\xEF\xBB\xBFVerse one\r\nVerse two\r\n"));
    EXPECT_EQ(read.lines, (QStringList{"Verse one", "Verse two"}));
}

// ---- Times of the imported lines ----------------------------------------------------------

struct TimesCase
{
    const char* what;
    qsizetype count;
    float start;
    float spacing;
    // One time for each line, so its size equals count.
    QList<float> expected;
};

class LyricDocTimes : public ::testing::TestWithParam<TimesCase>
{
};

TEST_P(LyricDocTimes, SpacesTheLinesFromTheStart)
{
    const TimesCase& c = GetParam();
    // Compares the floats exactly, which works because the times in the table are exact in binary.
    EXPECT_EQ(D::lineTimes(c.count, c.start, c.spacing), c.expected);
}

// Line i gets start + i * spacing: 10, 12.5, 15. The last case would reach 86,600 on its third
// line and is held at 86,400 s, one day. No spacing is allowed and gives every line the same time.
INSTANTIATE_TEST_SUITE_P(
    Cases, LyricDocTimes,
    ::testing::Values(TimesCase{"start and spacing", 3, 10.f, 2.5f, {10.f, 12.5f, 15.f}},
                      TimesCase{"the fields' defaults", 3, 0.f, 1.f, {0.f, 1.f, 2.f}},
                      TimesCase{"no spacing", 2, 4.f, 0.f, {4.f, 4.f}},
                      TimesCase{"no lines", 0, 4.f, 1.f, {}},
                      TimesCase{"held at the largest time", 3, 86000.f, 300.f, {86000.f, 86300.f, 86400.f}}));

} // namespace
