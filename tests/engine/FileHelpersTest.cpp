// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileHelpers.h"
#include "support/FileSizeLimit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace quavolin;

namespace {

// Exercises the files:: helpers on real files in a temporary directory made anew for each test.
// The fixture writes and reads with plain QFile, so the helpers are not used to check themselves.
// Writes come first: those that must fail, with the old contents and the directory listing
// compared afterwards, then those that may be skipped. The reads follow, with each line-splitting
// case going through a file on disk.
class FileHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(tmp.isValid()); }

    [[nodiscard]] QString path(const QString& name) const { return tmp.filePath(name); }

    void put(const QString& name, const QByteArray& bytes)
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    [[nodiscard]] QByteArray contents(const QString& name) const
    {
        QFile file(path(name));
        // The marker tells a file that cannot be opened from an empty one, which reads as an empty
        // array.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    [[nodiscard]] QStringList entries(const QString& dir = {}) const
    {
        // Hidden entries are included so that a leftover temporary file with a leading dot shows
        // up too; sorting by name makes two listings comparable.
        return QDir(path(dir)).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }

    QTemporaryDir tmp;
};

// ---- writes that cannot succeed ----

struct FailedWrite
{
    const char* name;
    // Prepares "dir" so that writing "dir/target" must fail; false to skip the case.
    bool (*prepare)(const QString& dir);
    // Relative to the temporary directory. The error must name this path, which need not be the
    // file that holds the old contents.
    const char* target = "dir/target";
    bool underSizeLimit = false;
    friend void PrintTo(const FailedWrite& c, std::ostream* os) { *os << c.name; }
};

class FileHelpersFailedWriteTest : public FileHelpersTest, public ::testing::WithParamInterface<FailedWrite>
{
};

TEST_P(FileHelpersFailedWriteTest, ReportsTheErrorAndLeavesTheOldContentsAlone)
{
    const FailedWrite& c = GetParam();
    ASSERT_TRUE(QDir(tmp.path()).mkdir("dir"));
    put("dir/target", "old contents");
    const QString dir = path("dir");
    const bool applies = c.prepare(dir);
    // Armed before the skip below, so the owner's rights come back on that way out too; without
    // them QTemporaryDir could not delete what lies in dir.
    const auto restore = qScopeGuard(
        [&] { QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner); });
    if (!applies)
        GTEST_SKIP() << "this failure cannot be provoked for the current user";
    // Listed after prepare, so that what a case puts there itself, such as sub, is not taken for a
    // leftover.
    const QStringList before = entries("dir");

    QString error;
    bool written = true;
    {
        // Stays empty unless the case asks for a limit, and is destroyed with this block, before
        // the checks run.
        std::optional<FileSizeLimit> limit;
        if (c.underSizeLimit)
            limit.emplace(4096);
        // 262144 bytes cannot fit under the 4096 given to the limit, so the DiskFull case has to
        // fail.
        written = files::writeWholeFile(path(c.target), QByteArray(256 * 1024, 'x'), &error);
    }

    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(path(c.target))) << error.toStdString();
    EXPECT_EQ(contents("dir/target"), "old contents");
    EXPECT_EQ(entries("dir"), before) << "a temporary file was left behind";
}

bool readOnlyDirectory(const QString& dir)
{
    QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner);
    // Root (or anyone with CAP_DAC_OVERRIDE) writes regardless of the permission bits.
    QFile probe(dir + "/probe");
    // Tries a write instead of reading the bits back: if it succeeds, the permissions do not bind
    // this user and the case is skipped.
    if (probe.open(QIODevice::WriteOnly)) {
        probe.remove();
        return false;
    }
    return true;
}

// ParentIsARegularFile asks for a path below a file. In DirectoryAtTheTarget, sub holds keep, so
// it cannot be removed like an empty directory to make room.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileHelpersFailedWriteTest,
    ::testing::Values(FailedWrite{"ReadOnlyDirectory", readOnlyDirectory},
                      FailedWrite{"ParentIsARegularFile", [](const QString&) { return true; },
                                  "dir/target/inner"},
                      FailedWrite{"DirectoryAtTheTarget",
                                  [](const QString& dir) { return QDir(dir).mkpath("sub/keep"); }, "dir/sub"},
                      FailedWrite{"DiskFull", [](const QString&) { return true; }, "dir/target", true}),
    [](const auto& info) { return info.param.name; });

// ---- writes that may be skipped ----

TEST_F(FileHelpersTest, WriteIfChangedLeavesAnEqualFileUntouched)
{
    put("f", "same");
    // Three days back, so that a rewrite shows as a different time even where timestamps are
    // coarse.
    const QDateTime longAgo = QDateTime::currentDateTime().addDays(-3);
    {
        QFile file(path("f"));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(longAgo, QFileDevice::FileModificationTime));
    }
    const auto modified = [&] { return QFileInfo(path("f")).lastModified(); };
    // Read back instead of using longAgo, since the file system may store the time less precisely.
    const QDateTime before = modified();

    EXPECT_EQ(files::writeWholeFileIfChanged(path("f"), "same"), files::WriteOutcome::Unchanged);
    EXPECT_EQ(modified(), before);

    // The new bytes are as long as the old ones, so comparing sizes alone would miss the change.
    EXPECT_EQ(files::writeWholeFileIfChanged(path("f"), "diff"), files::WriteOutcome::Written);
    EXPECT_EQ(contents("f"), "diff");
    EXPECT_NE(modified(), before);

    // A missing file does not count as equal to empty contents: it still has to be created.
    EXPECT_EQ(files::writeWholeFileIfChanged(path("new"), ""), files::WriteOutcome::Written);
    EXPECT_EQ(contents("new"), "");

    QString error;
    EXPECT_EQ(files::writeWholeFileIfChanged(path("f/inner"), "x", &error), files::WriteOutcome::Failed);
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(FileHelpersTest, KeepDamagedAsideNumbersEachCopy)
{
    // The first copy gets no number, the next ones 2 and 3; an earlier copy is not overwritten.
    for (const QByteArray version : {"one", "two", "three"}) {
        put("rec.json", version);
        EXPECT_FALSE(files::keepDamagedAside(path("rec.json")).isEmpty());
    }
    EXPECT_EQ(contents("rec.json.broken"), "one");
    EXPECT_EQ(contents("rec.json.broken2"), "two");
    EXPECT_EQ(contents("rec.json.broken3"), "three");
    // The damaged file keeps its place and contents, so it is copied aside and not moved.
    EXPECT_EQ(contents("rec.json"), "three");
    EXPECT_EQ(files::keepDamagedAside(path("missing.json")), QString());
}

// ---- reads ----

struct LinesCase
{
    const char* name;
    QByteArray bytes;
    QStringList lines;
    friend void PrintTo(const LinesCase& c, std::ostream* os) { *os << c.name; }
};

class FileHelpersLinesTest : public FileHelpersTest, public ::testing::WithParamInterface<LinesCase>
{
};

TEST_P(FileHelpersLinesTest, SplitsAtEveryKindOfLineEnd)
{
    put("text.txt", GetParam().bytes);
    const auto lines = files::readLines(path("text.txt"));
    ASSERT_TRUE(lines.has_value());
    EXPECT_EQ(*lines, GetParam().lines);
}

// Mixed traced: the first \r ends "a", \r\n together end an empty line, \n ends "b", the \r after
// it ends another empty line, and "c" remains, five lines in all. A terminator at the very end
// opens no further line, and an empty file has no lines.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileHelpersLinesTest,
    ::testing::Values(
        LinesCase{"Empty", "", {}}, LinesCase{"NoTerminator", "a\nb", {"a", "b"}},
        LinesCase{"FinalTerminator", "a\nb\n", {"a", "b"}}, LinesCase{"Windows", "a\r\nb\r\n", {"a", "b"}},
        LinesCase{"OldMac", "a\rb\r", {"a", "b"}},
        LinesCase{"Mixed", "a\r\r\nb\n\rc", {"a", "", "b", "", "c"}},
        LinesCase{"OnlyTerminators", "\r\n\n", {"", ""}},
        LinesCase{"KeepsSpaces", " a \n\t\n", {" a ", "\t"}},
        LinesCase{"Utf8", "Grüße\n\xE2\x99\xAA", {QString::fromUtf8("Grüße"), QString::fromUtf8("♪")}},
        LinesCase{"ByteOrderMark", "\xEF\xBB\xBFverse\nchorus", {"verse", "chorus"}},
        LinesCase{"InvalidUtf8", "a\xFF\n", {QString("a") + QChar::ReplacementCharacter}}),
    [](const auto& info) { return info.param.name; });

TEST_F(FileHelpersTest, ReadsFailWithAReasonInsteadOfReturningGarbage)
{
    ASSERT_TRUE(QDir(tmp.path()).mkdir("dir"));
    {
        QFile huge(path("huge"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(files::kMaxReadBytes + 1)); // sparse: costs no disk space
    }
    // No file, a directory, and one byte more than kMaxReadBytes. An empty result would pass for
    // an empty file, so both readers must return no value.
    for (const QString name : {"missing", "dir", "huge"}) {
        QString error;
        EXPECT_FALSE(files::readWholeFile(path(name), &error).has_value()) << name.toStdString();
        EXPECT_TRUE(error.contains(path(name))) << error.toStdString();
        EXPECT_FALSE(files::readLines(path(name)).has_value());
    }
}

TEST_F(FileHelpersTest, ReadWholeTextSaysWhetherTheBytesWereUtf8)
{
    // The literal is split before the e because a hex escape takes in every hex digit that
    // follows. The three leading bytes are a byte order mark, which must not reach the text.
    put("valid", "\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e");
    put("invalid", "M\xF6tley");
    // Starts as true, so the valid file has to clear it.
    bool invalid = true;
    EXPECT_EQ(files::readWholeText(path("valid"), nullptr, &invalid), QString::fromUtf8("Grüße"));
    EXPECT_FALSE(invalid);
    // 0xF6 cannot occur in UTF-8, so it becomes one replacement character and reading goes on
    // after it.
    EXPECT_EQ(files::readWholeText(path("invalid"), nullptr, &invalid),
              QString("M") + QChar::ReplacementCharacter + "tley");
    EXPECT_TRUE(invalid);
}

TEST_F(FileHelpersTest, FirstFileMatchingGoesByNameAndSkipsDirectories)
{
    put("b.qvas", "");
    put("c.qvtl", "");
    put("a.qvas", "");
    // Sorts first, but its extension differs in case.
    put("A.QVAS", "");
    // Sorts before a.qvas and matches the pattern, so it would win if directories counted.
    ASSERT_TRUE(QDir(tmp.path()).mkdir("0.qvas"));

    EXPECT_EQ(files::firstFileMatching(tmp.path(), "*.qvas"), tmp.path() + "/a.qvas");
    EXPECT_EQ(files::firstFileMatching(tmp.path(), "*.qvtp"), QString());
    EXPECT_EQ(files::firstFileMatching(path("missing"), "*.qvas"), QString());
}

} // namespace
