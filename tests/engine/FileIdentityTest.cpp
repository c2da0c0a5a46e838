// SPDX-License-Identifier: GPL-3.0-or-later
// Two paths are one file when they reach the same inode: a link does, as a second case of a
// name does on a case-insensitive file system; a copy with the same bytes does not.
#include "engine/FileIdentity.h"
#include "engine/FileHelpers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace quavolin;

namespace {

TEST(FileIdentity, TellsOneFileFromTwo)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("Set.qvtp"));
    const QString copy = dir.filePath(QStringLiteral("copy.qvtp"));
    const QString soft = dir.filePath(QStringLiteral("set.qvtp"));
    const QString hard = dir.filePath(QStringLiteral("hard.qvtp"));
    ASSERT_TRUE(files::writeWholeFile(a, "same"));
    ASSERT_TRUE(files::writeWholeFile(copy, "same"));
    ASSERT_TRUE(QFile::link(a, soft));
    ASSERT_EQ(::link(QFile::encodeName(a).constData(), QFile::encodeName(hard).constData()), 0);

    EXPECT_TRUE(files::isSameFile(a, a));
    EXPECT_TRUE(files::isSameFile(a, soft));
    EXPECT_TRUE(files::isSameFile(hard, a));
    EXPECT_FALSE(files::isSameFile(a, copy));
    EXPECT_FALSE(files::isSameFile(a, dir.filePath(QStringLiteral("missing"))));
    EXPECT_FALSE(files::isSameFile(QString(), QString()));
}

} // namespace
