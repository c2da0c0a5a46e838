// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredFileWrite.h"
#include "LibraryFolder.h"
#include "QtPrinters.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Googletest builds a new fixture, and with it a new LibraryFolder, for each test, so the listings
// of the data folder show only what that test left there.
class StoredFileWriteTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp skips the test body, so nothing is written when the folder could
    // not be made.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    [[nodiscard]] QString file(const QString& name) const { return folder.dataDir() + '/' + name; }

    LibraryFolder folder;
};

// The third argument says that the file on disk is damaged. The copy must hold the old bytes,
// which shows that it was made before the replacement.
TEST_F(StoredFileWriteTest, KeepsADamagedFileAsideBeforeReplacingIt)
{
    folder.put(file("index.qvtl"), "{\"entTypes\": [1]}");
    ASSERT_TRUE(writeStoredFile(file("index.qvtl"), "new", true));
    EXPECT_EQ(folder.contents(file("index.qvtl")), "new");
    EXPECT_EQ(folder.contents(file("index.qvtl.broken")), "{\"entTypes\": [1]}");
}

TEST_F(StoredFileWriteTest, AnIntactFileIsReplacedWithoutACopy)
{
    folder.put(file("a.qvtp"), "old");
    ASSERT_TRUE(writeStoredFile(file("a.qvtp"), "new", false));
    EXPECT_EQ(folder.contents(file("a.qvtp")), "new");
    EXPECT_EQ(folder.dataFiles(), QStringList({"a.qvtp"}));
}

TEST_F(StoredFileWriteTest, EqualBytesAreNotWrittenAgain)
{
    folder.put(file("a.qvtp"), "same");
    folder.ageAllFiles();
    ASSERT_TRUE(writeStoredFile(file("a.qvtp"), "same", false));
    EXPECT_TRUE(folder.filesWrittenSinceAgeing().isEmpty());
    // The counterpart of the check above: a real write does show up in the list, so the empty list
    // means that nothing was written.
    ASSERT_TRUE(writeStoredFile(file("b.qvtp"), "new file", false));
    EXPECT_EQ(folder.filesWrittenSinceAgeing(), QStringList({"data/b.qvtp"}));
}

TEST_F(StoredFileWriteTest, AFailedWriteReportsWhyAndLeavesTheOldFileIntact)
{
    folder.put(file("a.qvtp"), "old contents");
    QString error;
    // Starts as true, so that the check below can only pass through the result of the call.
    bool written = true;
    {
        // 4096 bytes can't fit under a limit of 64. The block ends the limit's lifetime before the
        // checks run.
        const FileSizeLimit diskFull(64);
        written = writeStoredFile(file("a.qvtp"), QByteArray(4096, 'x'), false, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(error.contains(file("a.qvtp"))) << error.toStdString();
    EXPECT_EQ(folder.contents(file("a.qvtp")), "old contents");
    EXPECT_EQ(folder.dataFiles(), QStringList({"a.qvtp"})) << "a temporary file was left behind";
}

// A replacement that fails leaves the damaged file where it is, so a copy would only be one
// more at every try (the clean-up pass rewrites a setlist at every list build).
TEST_F(StoredFileWriteTest, AFailedReplacementOfADamagedFileLeavesNoCopy)
{
    folder.put(file("a.qvtp"), "damaged");
    {
        const FileSizeLimit diskFull(64);
        for (int attempt = 0; attempt < 2; ++attempt)
            EXPECT_FALSE(writeStoredFile(file("a.qvtp"), QByteArray(4096, 'x'), true));
    }
    EXPECT_EQ(folder.contents(file("a.qvtp")), "damaged");
    EXPECT_EQ(folder.dataFiles(), QStringList({"a.qvtp"}));
}

TEST_F(StoredFileWriteTest, ADirectoryWhereTheFileShouldBeFailsTheWrite)
{
    // The directory has something in it, so it can't be replaced like an empty one; the last check
    // makes sure that its contents survive the attempt.
    ASSERT_TRUE(QDir(folder.dataDir()).mkpath("a.qvtp/inside"));
    QString error;
    EXPECT_FALSE(writeStoredFile(file("a.qvtp"), "new", false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(QDir(file("a.qvtp/inside")).exists());
}

// The copy of a large damaged file fails where a small replacement would still fit: the
// damaged file must then stay as it is.
TEST_F(StoredFileWriteTest, ADamagedFileThatCannotBeKeptAsideIsNotReplaced)
{
    // The sizes single out the copy: over 8192 bytes against a limit of 1024, while the
    // replacement has just two. If a failed copy were ignored, the write would succeed and the
    // only version of the damaged data would be lost.
    const QByteArray damaged = "{\"entTypes\": [1], \"pad\": \"" + QByteArray(8192, 'p') + "\"}";
    folder.put(file("index.qvtl"), damaged);
    QString error;
    bool written = true;
    {
        const FileSizeLimit diskAlmostFull(1024);
        written = writeStoredFile(file("index.qvtl"), "{}", true, &error);
    }
    EXPECT_FALSE(written);
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(folder.contents(file("index.qvtl")), damaged);
    // A partial copy would be mistaken for the whole damaged file later on.
    EXPECT_EQ(folder.dataFiles(), QStringList({"index.qvtl"})) << "a partial copy was left behind";
}

} // namespace
