// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredDataPaths.h"
#include "QtPrinters.h"
#include "support/CasePrinter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Checks which entries of a data folder RemoveStaleSaveLeftovers() deletes. Each case puts one
// entry into a fresh temporary folder, dates it relative to a fixed moment, runs the clean-up with
// that same moment and compares both the returned names and what is left on disk. The table pairs
// names that must go with near misses that must stay.
enum class Kind
{
    File,
    Folder,
    Link
};

// One row of the table. A negative `secondsOld` dates the file into the future, and `kind` comes
// last so that rows for plain files can omit it.
struct LeftoverCase
{
    const char* what;
    const char* name;
    int secondsOld;
    bool removed;
    Kind kind = Kind::File;
};
using test::PrintTo;

class StaleSaveLeftovers : public ::testing::TestWithParam<LeftoverCase>
{
};

// The name pattern is what QSaveFile leaves when the process dies between linking its
// temporary under a name and renaming it over the file: "name.IblzZF", complete.
TEST_P(StaleSaveLeftovers, OnlyOldTemporariesOfOurOwnFilesAreRemoved)
{
    const LeftoverCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QString::fromUtf8(c.name));
    // For a link, the file written and dated is its target, so the link leads to an old, complete
    // file and is kept for being a link.
    QFile file(c.kind == Kind::Link ? dir.filePath("target") : path);
    if (c.kind == Kind::Folder) {
        ASSERT_TRUE(QDir().mkpath(path));
    } else {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("{}"), 2);
        // Buffered bytes written at close would renew the modification time set below.
        ASSERT_TRUE(file.flush());
    }
    if (c.kind == Kind::Link) {
        ASSERT_TRUE(QFile::link(file.fileName(), path));
    }
    // Taken once and passed on to the clean-up, so a slow run can't push the 50-second case past a
    // minute.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (file.isOpen()) {
        // With 120 the file is dated two minutes back; with -3600 the double negation puts it an
        // hour ahead.
        ASSERT_TRUE(file.setFileTime(now.addSecs(-c.secondsOld), QFileDevice::FileModificationTime));
        file.close();
    }

    const QStringList removed = StoredDataPaths::RemoveStaleSaveLeftovers(dir.path(), now);

    // The result holds bare file names, not full paths.
    EXPECT_EQ(removed, c.removed ? QStringList(QString::fromUtf8(c.name)) : QStringList());
    // exists() follows links, so isSymLink() is needed to still see a link whose target has gone.
    EXPECT_EQ(QFileInfo::exists(path) || QFileInfo(path).isSymLink(), !c.removed);
}

// Settings and YoungerThanAMinute share a name and differ only in age, 120 against 50 seconds. The
// suffix rows bracket the accepted form: six letters or digits pass, while five, seven or a hyphen
// don't. The first string becomes the test's name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Names, StaleSaveLeftovers,
    ::testing::Values(
        LeftoverCase{"Settings", "QuavolinAppSettings_Main.qvas.IblzZF", 120, true},
        LeftoverCase{"SettingsOfAnotherName", "Mine.qvas.AbCdEf", 120, true},
        LeftoverCase{"Index", "QuavolinTrackLib_Main.qvtl.QwErTy", 120, true},
        LeftoverCase{"Playlist", "QuavolinTrackPlaylist_Friday set.qvtp.ZzZzZz", 120, true},
        LeftoverCase{"DigitsOfOlderQt", "QuavolinTrackLib_Main.qvtl.ab1234", 120, true},
        LeftoverCase{"YoungerThanAMinute", "QuavolinAppSettings_Main.qvas.IblzZF", 50, false},
        // The clock was put back since: its age is unknown, so it may belong to a save in progress.
        LeftoverCase{"ModifiedInTheFuture", "QuavolinAppSettings_Main.qvas.IblzZF", -3600, false},
        // A track's configuration lives beside its audio, which may be in this folder too.
        LeftoverCase{"TrackConfiguration", "Song.wav.qvtc.IblzZF", 120, false},
        LeftoverCase{"CopyKeptBeforeRelocating", "QuavolinTrackLib_Main.qvtl.before-relocate", 120, false},
        LeftoverCase{"DamagedFileKeptAside", "QuavolinAppSettings_Main.qvas.broken", 120, false},
        LeftoverCase{"OurFileItself", "QuavolinAppSettings_Main.qvas", 120, false},
        LeftoverCase{"FiveLetters", "QuavolinAppSettings_Main.qvas.IblzZ", 120, false},
        LeftoverCase{"SevenLetters", "QuavolinAppSettings_Main.qvas.IblzZFx", 120, false},
        LeftoverCase{"NotAfterOurName", "notes.txt.IblzZF", 120, false},
        LeftoverCase{"OurNameInOtherCase", "QuavolinAppSettings_Main.QVAS.IblzZF", 120, false},
        LeftoverCase{"PlaylistWithoutItsPrefix", "Friday.qvtp.IblzZF", 120, false},
        LeftoverCase{"PunctuationInTheSuffix", "QuavolinAppSettings_Main.qvas.Ibl-ZF", 120, false},
        LeftoverCase{"Folder", "QuavolinAppSettings_Main.qvas.IblzZF", 120, false, Kind::Folder},
        LeftoverCase{"Link", "QuavolinAppSettings_Main.qvas.IblzZF", 120, false, Kind::Link}),
    [](const auto& info) { return std::string(info.param.what); });

} // namespace
