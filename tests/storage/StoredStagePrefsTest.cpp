// SPDX-License-Identifier: GPL-3.0-or-later
// The stage preferences: what a file of them reads as, what a later version's members become,
// and the file kept aside when it is damaged.
#include "LibraryFolder.h"
#include "QtPrinters.h"

#include "storage/StoredStagePrefsFile.h"
#include "storage/StoredStagePrefsJSONConverter.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

using A = StageKeyAction;

std::optional<StoredStagePrefs> read(const QString& text, StoredFileReadReport* report = nullptr)
{
    return StoredStagePrefsJSONConverter::FromJSON(text, report);
}

TEST(StageKeyMapTest, EveryCommonPedalModeHasItsKeysAndNoKeyDoesTwoThings)
{
    // The table is spelled out instead of being derived from the map, so a default that gets lost
    // or moves to another action fails here under its key name.
    const StageKeyMap map = StageKeyMap::defaults();
    const std::pair<int, A> expected[] = {
        {Qt::Key_Space, A::PlayPause},        {Qt::Key_Return, A::PlayPause},
        {Qt::Key_Enter, A::PlayPause},        {Qt::Key_MediaTogglePlayPause, A::PlayPause},
        {Qt::Key_MediaPlay, A::PlayPause},    {Qt::Key_PageDown, A::NextSong},
        {Qt::Key_Right, A::NextSong},         {Qt::Key_MediaNext, A::NextSong},
        {Qt::Key_PageUp, A::PrevSong},        {Qt::Key_Left, A::PrevSong},
        {Qt::Key_MediaPrevious, A::PrevSong}, {Qt::Key_S, A::SkipList},
        {Qt::Key_L, A::QuickSetlistView}};
    for (const auto& [key, action] : expected)
        EXPECT_EQ(map.actionOf(key), action) << StoredStagePrefsJSONConverter::keyName(key).toStdString();
    EXPECT_EQ(map.actionOf(Qt::Key_Tab), std::nullopt);
    EXPECT_EQ(map.actionOf(Qt::Key_Escape), std::nullopt) << "Escape is the way back";
}

// Space starts out with PlayPause. Learning it for NextSong replaces that action's whole list, so
// PageDown does nothing afterwards, and takes Space away from PlayPause, which keeps Return.
TEST(StageKeyMapTest, ALearnedKeyReplacesTheActionsKeysAndLeavesTheOtherAction)
{
    StageKeyMap map = StageKeyMap::defaults();
    map.learnKey(A::NextSong, Qt::Key_Space);
    EXPECT_EQ(map.keysOf(A::NextSong), QList<int>{Qt::Key_Space});
    EXPECT_EQ(map.actionOf(Qt::Key_Space), A::NextSong);
    EXPECT_EQ(map.actionOf(Qt::Key_PageDown), std::nullopt);
    EXPECT_EQ(map.actionOf(Qt::Key_Return), A::PlayPause) << "the play keys keep the rest";
}

TEST(StoredStagePrefsTest, WrittenAndReadBackIsTheSameRecordWithKeysByName)
{
    StoredStagePrefs prefs;
    prefs.isStageKeyGuardOn = false;
    prefs.stageKeyMap.learnKey(A::PrevSong, Qt::Key_VolumeDown);
    const QByteArray text = StoredStagePrefsJSONConverter::ToJSON(prefs);
    // The exact text is checked: the switch is stored as the number 0 or 1, and keys by their Qt
    // names instead of their numeric codes.
    EXPECT_TRUE(text.contains("\"isStageKeyGuardOnBinBool\": 0")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"stageKeyMapPrevSong\": [\n        \"Key_VolumeDown\"\n    ]"))
        << text.toStdString();
    StoredFileReadReport report;
    EXPECT_EQ(read(QString::fromUtf8(text), &report), prefs);
    EXPECT_FALSE(report.damaged);
}

// A text and what it has to read as. Each text is a JSON object, so the read succeeds in all
// cases; `damaged` tells whether something in it was of the wrong kind and had to be passed over.
struct ReadCase
{
    const char* name;
    const char* text;
    bool guard;
    // The keys of NextSong as read.
    QList<int> nextSong;
    bool damaged;
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

class StoredStagePrefsReadTest : public ::testing::TestWithParam<ReadCase>
{
};

// The value is asserted first because the checks after it dereference it. Damage is compared in
// both directions, since a false alarm would make the next write keep a needless copy.
TEST_P(StoredStagePrefsReadTest, ReadsAsTheRulesOfTheOtherFilesSay)
{
    const ReadCase& c = GetParam();
    StoredFileReadReport report;
    const auto prefs = read(QString::fromUtf8(c.text), &report);
    ASSERT_TRUE(prefs.has_value()) << report.error.toStdString();
    EXPECT_EQ(prefs->isStageKeyGuardOn, c.guard);
    EXPECT_EQ(prefs->stageKeyMap.keysOf(A::NextSong), c.nextSong);
    EXPECT_EQ(report.damaged, c.damaged);
}

// Taken from the defaults, so the cases that expect no change need no edit when NextSong gets
// another default key.
const QList<int> kDefaultNext = StageKeyMap::defaults().keysOf(A::NextSong);

// A value of the right type never counts as damage here: 2 is a number other than 1 and turns the
// guard off, whereas the text "0" leaves the default and is damage. An empty list means no keys, a
// missing one the defaults. In a list, 7 is dropped as damage and Key_B stays. In the last case
// PlayPause takes Key_Right out of NextSong's three defaults, which leaves two.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoredStagePrefsReadTest,
    ::testing::Values(
        // A file of an earlier version, without what came later, keeps the defaults for it.
        ReadCase{"Empty", "{}", true, kDefaultNext, false},
        ReadCase{"GuardOff", R"({"isStageKeyGuardOnBinBool": 0})", false, kDefaultNext, false},
        ReadCase{"GuardNotOne", R"({"isStageKeyGuardOnBinBool": 2})", false, kDefaultNext, false},
        ReadCase{"GuardWrongType", R"({"isStageKeyGuardOnBinBool": "0"})", true, kDefaultNext, true},
        ReadCase{"LearnedKey", R"({"stageKeyMapNextSong": ["Key_B"]})", true, {Qt::Key_B}, false},
        ReadCase{"NoKeys", R"({"stageKeyMapNextSong": []})", true, {}, false},
        ReadCase{"KeysNotAList", R"({"stageKeyMapNextSong": "Key_B"})", true, kDefaultNext, true},
        ReadCase{"KeyOfTheWrongType", R"({"stageKeyMapNextSong": [7, "Key_B"]})", true, {Qt::Key_B}, true},
        // A key name from a later Qt is of no use here, and no damage.
        ReadCase{"UnknownKeyName",
                 R"({"stageKeyMapNextSong": ["Key_FromTheFuture", "Key_B"]})",
                 true,
                 {Qt::Key_B},
                 false},
        // Another action's learned key is no longer NextSong's.
        ReadCase{"KeyTakenByAnotherAction",
                 R"({"stageKeyMapPlayPause": ["Key_Right"]})",
                 true,
                 {Qt::Key_PageDown, Qt::Key_MediaNext},
                 false}),
    [](const auto& info) { return std::string(info.param.name); });

// "zeta" comes before "alpha" in the file, so sorted members would fail the test. The known member
// between them is read into its own field and must not turn up in otherMembers.
TEST(StoredStagePrefsTest, MembersOfALaterVersionAreKeptOnWritingInTheirOrder)
{
    const auto prefs = read(QString::fromUtf8(
        R"({"zeta": {"deep": [1, 2.5, null, true, "\u00e9\ud83c\udfb8"]}, "isStageKeyGuardOnBinBool": 1, "alpha": "x"})"));
    ASSERT_TRUE(prefs.has_value());
    const QString written = QString::fromUtf8(StoredStagePrefsJSONConverter::ToJSON(*prefs));
    const auto again = read(written);
    ASSERT_TRUE(again.has_value()) << written.toStdString();
    EXPECT_EQ(again->otherMembers, prefs->otherMembers);
    ASSERT_EQ(prefs->otherMembers.size(), 2);
    EXPECT_EQ(prefs->otherMembers[0].first, "zeta");
    // The value is held as compact JSON text: the spaces are gone and characters outside ASCII are
    // written as escapes with capital hex digits.
    EXPECT_EQ(prefs->otherMembers[0].second, R"({"deep":[1,2.5,null,true,"\u00E9\uD83C\uDFB8"]})");
    EXPECT_EQ(prefs->otherMembers[1], std::pair(QString("alpha"), QString(R"("x")")));
}

// However deep a later version nests a value, and whatever digits its numbers have, it is written
// back as it came, and that text reads and writes again unchanged.
TEST(StoredStagePrefsTest, AMemberOfALaterVersionComesBackAsItCameHoweverDeepOrPrecise)
{
    // A reader or writer that called itself for each level would run out of stack at 100000 of
    // them, and the number has more digits than a double keeps, so it comes back equal only if its
    // text is carried along.
    const QString deep =
        QString("[").repeated(100000) + "1.10000000000000000000001e-300" + QString("]").repeated(100000);
    const auto prefs = read(R"({"later": )" + deep + R"(, "big": 1e253, "zero": -0})");
    ASSERT_TRUE(prefs.has_value());
    ASSERT_EQ(prefs->otherMembers.size(), 3);
    EXPECT_EQ(prefs->otherMembers[0].second, deep);
    // Formatting a parsed number again could give 1e+253 here, and 0 for the next one.
    EXPECT_EQ(prefs->otherMembers[1].second, "1e253");
    EXPECT_EQ(prefs->otherMembers[2].second, "-0");
    const QByteArray written = StoredStagePrefsJSONConverter::ToJSON(*prefs);
    const auto again = read(QString::fromUtf8(written));
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(StoredStagePrefsJSONConverter::ToJSON(*again), written);
}

class StoredStagePrefsFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }
    // Asks the code under test for the path, so the file name is not repeated in the tests.
    [[nodiscard]] QString path() const { return StoredStagePrefsFile::path(folder.dataDir()); }

    LibraryFolder folder;
};

// A missing file is the normal first start: no damage is reported, and reading alone must not
// create a file.
TEST_F(StoredStagePrefsFileTest, NoFileGivesTheDefaultsAndWritesNothing)
{
    const auto r = StoredStagePrefsFile::read(folder.dataDir());
    EXPECT_EQ(r.prefs, StoredStagePrefs{});
    EXPECT_FALSE(r.damaged);
    EXPECT_TRUE(r.keptAsidePath.isEmpty());
    EXPECT_EQ(folder.dataFiles(), QStringList());
}

// The text stops before its last two brackets. Although the guard's 0 could be made out, nothing
// is taken from a text that does not parse. The file is moved, not copied: its bytes are under the
// new name and the old path is empty.
TEST_F(StoredStagePrefsFileTest, AFileThatDoesNotParseIsKeptAsideAndTheDefaultsStand)
{
    LibraryFolder::put(path(), "{\"isStageKeyGuardOnBinBool\": 0, \"stageKeyMapNextSong\": [\"Key_B\"");
    const auto r = StoredStagePrefsFile::read(folder.dataDir());
    EXPECT_EQ(r.prefs, StoredStagePrefs{});
    EXPECT_EQ(r.keptAsidePath, path() + ".broken");
    EXPECT_EQ(LibraryFolder::contents(path() + ".broken"),
              "{\"isStageKeyGuardOnBinBool\": 0, \"stageKeyMapNextSong\": [\"Key_B\"");
    EXPECT_EQ(LibraryFolder::contents(path()), "<missing>");
}

// Unlike a text that does not parse, this one stays in place after reading, and only `damaged`
// tells of the loss. The copy is left to the first write.
TEST_F(StoredStagePrefsFileTest, APartlyDamagedFileIsCopiedAsideBeforeTheFirstWriteOverIt)
{
    LibraryFolder::put(path(), R"({"isStageKeyGuardOnBinBool": "no", "stageKeyMapNextSong": ["Key_B"]})");
    auto r = StoredStagePrefsFile::read(folder.dataDir());
    EXPECT_TRUE(r.damaged);
    EXPECT_EQ(r.prefs.stageKeyMap.keysOf(A::NextSong), QList<int>{Qt::Key_B}) << "what could be read stays";
    // The flag from the read has to be handed on: it is what makes the write keep a copy before
    // the unreadable guard value is replaced by the default.
    ASSERT_TRUE(StoredStagePrefsFile::write(folder.dataDir(), r.prefs, r.damaged));
    EXPECT_EQ(LibraryFolder::contents(path() + ".broken"),
              R"({"isStageKeyGuardOnBinBool": "no", "stageKeyMapNextSong": ["Key_B"]})");
    EXPECT_EQ(StoredStagePrefsFile::read(folder.dataDir()).prefs, r.prefs);
}

} // namespace
