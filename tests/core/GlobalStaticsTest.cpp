// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GlobalStatics.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "support/ConfigurablePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Returns a marker for a file that cannot be opened, so a missing file and an empty one give
// different results in a comparison.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

// Replaces whatever the file held. The assertions need a function returning void, and a failure
// leaves this helper but not the test that called it. The file is closed, and its bytes flushed,
// when the local goes out of scope.
void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives each test its own temporary data directory and fresh settings, since the code under test
// keeps its state in statics that would carry over.
class GlobalStaticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Saves under the usual name land in this directory, which is removed with the fixture.
        platform.dataPath = dir.path();
        GlobalStatics::targPlatform = &platform;
        GlobalStatics::currActStorAppSettRuntRep = {};
        GlobalStatics::currActStorAppSettFileWasDamaged = false;
    }
    void TearDown() override
    {
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::currActStorAppSettRuntRep = {};
        GlobalStatics::currActStorAppSettFileWasDamaged = false;
        // SetUp() does not clear this path, so it must happen here, or the next test would save to
        // a file in a directory that no longer exists.
        GlobalStatics::currActStorAppSettFilePath.clear();
        GlobalStatics::mainColorSchemeSet = {};
    }

    [[nodiscard]] QString settingsPath() const { return dir.filePath("QuavolinAppSettings_Main.qvas"); }
    // Serialises the record as it is at the moment of the call, so the expected text follows the
    // latest change. Call it after the save and before altering the record again.
    [[nodiscard]] static QByteArray settingsText()
    {
        return StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(
                   GlobalStatics::currActStorAppSettRuntRep, true)
            .toUtf8();
    }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
};

// ---- colour schemes ----

ColorScheme scheme(const QString& name, quint8 red)
{
    // The red value is a marker that tells apart two schemes of the same name.
    ColorScheme s;
    s.colSchName = name;
    s.colSchLinTrackPlayTimEvLandmarkColTintSet = {{{red, 0, 0, 255}}, {"HCRed"}};
    return s;
}

// Reads the marker of the scheme in force. Without a scheme it gives 0, which the tests do not use
// as a marker.
quint8 currentRed()
{
    const ColorScheme* current = GlobalStatics::GetCurrColorScheme();
    return current ? current->colSchLinTrackPlayTimEvLandmarkColTintSet.colTintSetColorActs.value(0).r : 0;
}

TEST_F(GlobalStaticsTest, TheLastSchemeOfTheNameWinsAndAnUnknownNameKeepsTheCurrentOne)
{
    GlobalStatics::mainColorSchemeSet = {{scheme("Dark", 1), scheme("Light", 2), scheme("Dark", 3)}};
    GlobalStatics::SetCurrColorScheme("Dark");
    ASSERT_NE(GlobalStatics::GetCurrColorScheme(), nullptr);
    EXPECT_EQ(GlobalStatics::GetCurrColorScheme()->colSchName, "Dark");
    // Two schemes are called "Dark", with markers 1 and 3; the name alone could not show that the
    // later one was taken.
    EXPECT_EQ(currentRed(), 3);

    GlobalStatics::SetCurrColorScheme("Light");
    EXPECT_EQ(currentRed(), 2);
    // "Light" was chosen just before, so a fallback to the first scheme would give 1 and a
    // fallback to none would give 0.
    GlobalStatics::SetCurrColorScheme("Missing");
    EXPECT_EQ(currentRed(), 2);
    // Names are matched with regard to case: "dark" is unknown here and leaves "Light" in force.
    GlobalStatics::SetCurrColorScheme("dark");
    EXPECT_EQ(currentRed(), 2);
}

// ---- screen orientation ----

struct OrientationCase
{
    const char* name;
    // The side the screen is on when the call is made, and the one it should be on after a limit
    // to landscape.
    ScreenOrientation before;
    ScreenOrientation landscape;
};

class GlobalStaticsOrientationTest : public GlobalStaticsTest,
                                     public ::testing::WithParamInterface<OrientationCase>
{
};

TEST_P(GlobalStaticsOrientationTest, OnlyLandscapeTurnsToALandscapeSideAndKeepsRotatingBetweenBoth)
{
    platform.orientation = GetParam().before;
    GlobalStatics::TrigOnlyLandscapeScreenOrientations();
    // Either portrait position turns to LandscapeLeft, while a screen already in landscape keeps
    // its side, so a device held in LandscapeRight is not flipped over.
    EXPECT_EQ(platform.orientation, GetParam().landscape);
    // The side and the mode are separate: the turn fixes a side for a moment, and the mode then
    // returns to rotation, now limited to the landscape sides.
    EXPECT_EQ(platform.orientationMode, ScreenOrientation::AutoRotation);
    EXPECT_FALSE(platform.autorotateToPortrait);
    EXPECT_FALSE(platform.autorotateToPortraitUpsideDown);
    // Portrait is forbidden before the turn, so the device cannot rotate there in between.
    const QString landscape =
        GetParam().landscape == ScreenOrientation::LandscapeRight ? "LandscapeRight" : "LandscapeLeft";
    EXPECT_EQ(platform.orientationRequests,
              QStringList({"portrait off", "upside-down off", landscape, "AutoRotation"}));
}

TEST_P(GlobalStaticsOrientationTest, NoLimitsAllowsPortraitAgainWithoutTurningTheScreen)
{
    // Starts from the opposite of what is expected, so the checks below pass only if the call
    // changed all three values.
    platform.orientation = GetParam().before;
    platform.autorotateToPortrait = false;
    platform.autorotateToPortraitUpsideDown = false;
    platform.orientationMode = ScreenOrientation::LandscapeLeft;
    GlobalStatics::TrigNoScreenOrientationLimits();
    EXPECT_EQ(platform.orientation, GetParam().before);
    EXPECT_EQ(platform.orientationMode, ScreenOrientation::AutoRotation);
    EXPECT_TRUE(platform.autorotateToPortrait);
    EXPECT_TRUE(platform.autorotateToPortraitUpsideDown);
    // No side appears among the requests: lifting the limits leaves any turn to the rotation.
    EXPECT_EQ(platform.orientationRequests, QStringList({"portrait on", "upside-down on", "AutoRotation"}));
}

INSTANTIATE_TEST_SUITE_P(
    From, GlobalStaticsOrientationTest,
    ::testing::Values(
        OrientationCase{"Portrait", ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft},
        OrientationCase{"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown,
                        ScreenOrientation::LandscapeLeft},
        OrientationCase{"LandscapeLeft", ScreenOrientation::LandscapeLeft, ScreenOrientation::LandscapeLeft},
        OrientationCase{"LandscapeRight", ScreenOrientation::LandscapeRight,
                        ScreenOrientation::LandscapeRight}),
    [](const auto& info) { return info.param.name; });

// ---- saving the settings ----

TEST_F(GlobalStaticsTest, SavingWritesTheSettingsInForceToTheFileTheyCameFrom)
{
    // Start-up read a settings file of another name: that one is written, not the usual name.
    put(dir.filePath("Other.qvas"), "{}");
    // Stands in for the path that start-up would have recorded.
    GlobalStatics::currActStorAppSettFilePath = dir.filePath("Other.qvas");
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = true;
    GlobalStatics::currActStorAppSettRuntRep.currUserSceneChangeCountBeforeRateRevPrompt = -1;
    QString error;
    ASSERT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error)) << error.toStdString();
    EXPECT_EQ(contents(dir.filePath("Other.qvas")), settingsText());
    // The file list proves that the save left neither a second file under the usual name nor a
    // temporary one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList("Other.qvas"));

    // Before start-up has chosen one, the usual name.
    GlobalStatics::currActStorAppSettFilePath.clear();
    // An empty path falls back to the usual name in the platform's data directory.
    ASSERT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error)) << error.toStdString();
    EXPECT_EQ(contents(settingsPath()), settingsText());
}

TEST_F(GlobalStaticsTest, ASettingsFileReadDamagedIsKeptAsideOnceBeforeTheFirstSave)
{
    put(settingsPath(), R"({"isNotFirstRunBinBool": "yes"})");
    // Set by hand because no settings are read in this test. This flag, not the content of the
    // file, tells the save to keep the old one.
    GlobalStatics::currActStorAppSettFileWasDamaged = true;
    ASSERT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile());
    EXPECT_FALSE(GlobalStatics::currActStorAppSettFileWasDamaged);
    // The second save differs from the first. If it also set a file aside, ".broken" would hold
    // the text of the first save and the user's original would be lost.
    GlobalStatics::currActStorAppSettRuntRep.isNotFirstRun = true;
    ASSERT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile());

    EXPECT_EQ(contents(settingsPath()), settingsText());
    EXPECT_EQ(contents(settingsPath() + ".broken"), R"({"isNotFirstRunBinBool": "yes"})");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"QuavolinAppSettings_Main.qvas", "QuavolinAppSettings_Main.qvas.broken"}));
}

TEST_F(GlobalStaticsTest, AFailedSaveGoesToTheCallerAndTheRecordKeepsItsChanges)
{
    // A directory with something in it takes the place of the file, so it can neither be opened
    // for writing nor simply be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkpath("QuavolinAppSettings_Main.qvas/in-the-way"));
    GlobalStatics::currActStorAppSettRuntRep.isNotFirstRun = true;
    QString error;
    EXPECT_FALSE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error));
    EXPECT_FALSE(error.isEmpty());
    // The record is not rolled back, so a later save can still write the change.
    EXPECT_TRUE(GlobalStatics::currActStorAppSettRuntRep.isNotFirstRun);
}

TEST_F(GlobalStaticsTest, BeforeStartUpNothingIsSavedOrTurned)
{
    // SetUp() installed a platform; taking it away gives the state before start-up.
    GlobalStatics::targPlatform = nullptr;
    QString error;
    EXPECT_FALSE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error));
    EXPECT_FALSE(error.isEmpty());
    // Neither call has a result to check: they pass by returning without touching the null
    // platform.
    GlobalStatics::TrigOnlyLandscapeScreenOrientations();
    GlobalStatics::TrigNoScreenOrientationLimits();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
}

} // namespace
