// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeScenes.h"
#include "storage/QtPrinters.h"
#include "support/CasePrinter.h"
#include "support/ConfigurablePlatform.h"
#include "support/LogCatcher.h"

#include "core/GlobalStatics.h"
#include "core/InitLoadController.h"
#include "core/NoticeController.h"
#include "core/PreRelTestPopupConstVar.h"
#include "core/SceneChangeController.h"
#include "engine/FileHelpers.h"
#include "engine/FrameAnimationPlayer.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredTrackLibJSONConverter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;
using S = InitLoadContLoadState;

namespace {

// Drives InitLoadController frame by frame through a whole launch, in a temporary data folder, and
// checks which states it visits, what lands on disk and what the user is told. Every test prepares
// the folder and the platform first, then calls Start() and steps the shared FrameClock by hand,
// so time passes only when a test says so. Signals from the controller record states and frame
// numbers on the way. The results are read from GlobalStatics, the scene controller, the notice
// and the files themselves. One step is a sixtieth of a second, so the limit of 600 frames used
// throughout is ten seconds.
constexpr float kFrame = 1.0f / 60.0f;
using test::PrintTo;

// Gives each test its own folder, clock, platform and controllers, while GlobalStatics is shared
// by the whole process. What one test leaves there would reach the next, which is why both SetUp
// and TearDown reset it.
class StartUp : public ::testing::Test
{
protected:
    // Must run before init.Start(): it points the platform at the temporary folder, empties the
    // global settings and registers the scene controller, the notice and the popup mark by tag. A
    // new object that start-up finds by tag has to be added here too.
    void SetUp() override
    {
        platform.dataPath = dir.path();
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::currActStorAppSettRuntRep = {};
        GlobalStatics::currActStorAppSettFilePath.clear();
        GlobalStatics::currActStorAppSettFileWasUnreadable = false;
        tags.add("CurrActSceneChangeContForGlobStat", &nav);
        tags.add("CurrActNoticeContForGlobStat", &notice);
        tags.add(PreRelTestPopupConstVar::tag(), &preRelTestMark);
    }
    // The global pointers refer to members of this fixture, which are destroyed right after this.
    // Left set, they would dangle into the next test, and SetUp does not clear
    // targSceneChangeController or targNoticeController itself.
    void TearDown() override
    {
        GlobalStatics::isInitialized = false;
        GlobalStatics::targPlatform = nullptr;
        GlobalStatics::targSceneChangeController = nullptr;
        GlobalStatics::targNoticeController = nullptr;
        GlobalStatics::currActStorAppSettFilePath.clear();
        GlobalStatics::currActStorAppSettFileWasUnreadable = false;
    }

    // Steps until `done` holds (at most ten seconds of frames); the frames it took.
    int stepUntil(const std::function<bool()>& done)
    {
        // The condition is tested before each step, so one that already holds takes no frame and
        // gives 0. Running out of time also ends the loop, without a failure and with 600 as the
        // result, so a caller has to check the condition again afterwards.
        int frames = 0;
        for (; frames < 600 && !done(); ++frames)
            clock.step(kFrame);
        return frames;
    }
    void stepSeconds(float seconds)
    {
        // Adds up floats, so the number of frames is close to seconds times 60 but may be one off
        // through rounding: three seconds are about 180 steps. Tests that need an exact frame
        // count keep their own counter instead.
        for (float t = 0; t < seconds; t += kFrame)
            clock.step(kFrame);
    }
    // The assertion inside only returns from this helper, not from the test that called it. A test
    // therefore goes on after a failure here, already marked as failed.
    void runToTheFirstScreen()
    {
        run();
        stepUntil([&] { return nav.hasLoadedInitScene(); });
        ASSERT_TRUE(nav.hasLoadedInitScene());
    }
    // Hidden and system entries are listed too, so that a stray dot file shows up in a comparison.
    // Sorting by name lets two listings, or a listing and a written-out list, be compared
    // directly.
    [[nodiscard]] QStringList dataFolder() const
    {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Runs start-up until the first screen has been asked for, recording each state once.
    QList<S> run()
    {
        // The signal is connected before Start(), so that states entered during that call are
        // recorded as well. The loop ends at LoadedAndInitialized or after 600 frames, whichever
        // comes first; reaching the end is for the test to check.
        QList<S> visited;
        QObject::connect(&init, &InitLoadController::stateChanged, [&](S s) { visited << s; });
        init.Start();
        for (int i = 0; i < 600 && init.mainInitLoadContLoadState() != S::LoadedAndInitialized; ++i)
            clock.step(kFrame);
        return visited;
    }

    // The name start-up gives a settings file it creates itself. It is not the only name it reads:
    // several tests store their settings under another name ending in .qvas.
    QString settingsPath() const { return dir.filePath("QuavolinAppSettings_Main.qvas"); }

    // The file's bytes as the app writes them.
    static QByteArray settingsBytes(const StoredAppSettingsRuntimeRep& rep)
    {
        return StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(
                   rep, true)
            .toUtf8();
    }
    void writeSettings(const QString& name, const StoredAppSettingsRuntimeRep& rep)
    {
        ASSERT_TRUE(files::writeWholeFile(dir.filePath(name), settingsBytes(rep)));
    }

    // Members are built in this order and destroyed in reverse. The controllers are handed
    // pointers and references to the clock, tags, platform and scenes, so those have to stay above
    // them, and init, which uses nearly everything, stays last.
    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    fakes::FakeScenes scenes{clock, tags};
    SceneChangeController nav{{&clock, &scenes, &tags, &platform, nullptr, nullptr, {}}};
    GlobalStaticsLaunchSetter setter{tags, platform};
    UiCanvas initCanvas{1.0};
    UiCanvas overlayCanvas{1.0};
    FrameAnimationPlayer intro{clock, 2.0f, false};
    NoticeController notice;
    PreRelTestPopupConstVar preRelTestMark;
    InitLoadController init{
        {&clock, &platform, &scenes, &setter, &intro, &initCanvas, &overlayCanvas, &tags}};
};

TEST_F(StartUp, VisitsTheStatesInOrderAndCreatesBothFilesOnFirstLaunch)
{
    // The folder is empty, so both decisions take the creating branch: CreaAndPopAppSett follows
    // DetAppAppSettAction, and CreaTrackLib follows DetAppTrackLibAction. LoadingAppSett belongs
    // to a launch that finds a settings file and must not appear here.
    const QList<S> expected{S::LoadingIntroAnimVidAndGenLoadAnimVid,
                            S::WaitForLoadingIntroAnimVidAndGenLoadAnimVid,
                            S::PlayingIntroAnimVid,
                            S::LoadingPersistOvScene,
                            S::WaitForLoadingPersistOvScene,
                            S::SettingGlobalStatics,
                            S::WaitForSettingGlobalStatics,
                            S::DetAppAppSettAction,
                            S::CreaAndPopAppSett,
                            S::WaitForCreaAndPopAppSett,
                            S::DetAppTrackLibAction,
                            S::CreaTrackLib,
                            S::WaitForCreaTrackLib,
                            S::FinalLoadInitOps,
                            S::WaitForFinalLoadInitOps,
                            S::LoadedAndInitialized};
    EXPECT_EQ(run(), expected);
    // value(0) gives an empty string when nothing was logged, so a missing load fails the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(scenes.log.value(0), "load PersistOvScene");
    EXPECT_TRUE(GlobalStatics::isInitialized);
    EXPECT_EQ(GlobalStatics::targTrackLibraryScanDirType, TrackLibraryScanDirType::PersistentDataPath);
    ASSERT_NE(GlobalStatics::GetCurrColorScheme(), nullptr);
    EXPECT_EQ(GlobalStatics::GetCurrColorScheme()->colSchName, "StandardDark");
    EXPECT_EQ(GlobalStatics::targSceneChangeController, &nav);

    const auto settings = files::readWholeText(settingsPath());
    ASSERT_TRUE(settings);
    EXPECT_EQ(
        *settings,
        StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep({}, true))
        << "desktop: base offsets 0, only the sample track flag set";
    // Compared with the literal text rather than with the converter's output, so a change in the
    // layout of an empty index is noticed too.
    const auto index = files::readWholeFile(dir.filePath("QuavolinTrackLib_Main.qvtl"));
    ASSERT_TRUE(index);
    EXPECT_EQ(*index,
              "{\n    \"entTypes\": [],\n    \"trackTypeFileLocs\": [],\n    \"playlistTypeNames\": []\n}");

    // run() stops on the frame that reaches LoadedAndInitialized; the scene controller's state is
    // looked at one frame later.
    clock.step(kFrame);
    EXPECT_TRUE(nav.initSceneLoadFinAllow);
    EXPECT_EQ(nav.mainState(), SceneChangeContState::InitSceneLoadProc) << "the first screen was asked for";
}

TEST_F(StartUp, AfterTheFirstScreenTheStoredRateCounterReadsOne)
{
    run();
    for (int i = 0; i < 600 && !nav.hasLoadedInitScene(); ++i)
        clock.step(kFrame);
    ASSERT_TRUE(nav.hasLoadedInitScene());
    // Read back from the file and not from GlobalStatics, which shows that the count was saved and
    // not merely raised in memory.
    const auto text = files::readWholeText(settingsPath());
    ASSERT_TRUE(text);
    const auto stored = StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->currUserSceneChangeCountBeforeRateRevPrompt, 1);
}

// The expected time is the length less 0.2 seconds, but not below zero, plus one second of
// waiting. A length of 2.0 gives 1.8 + 1.0 = 2.8 seconds, and a length of 0.1 gives 0 + 1.0.
struct IntroCase
{
    const char* name;
    float length;
    float secondsToOverlayLoad; // from the start of playback
    // GoogleTest finds this through argument-dependent lookup and prints the case's name in
    // messages instead of the bytes of the struct.
    friend void PrintTo(const IntroCase& c, std::ostream* os) { *os << c.name; }
};

class IntroEnd : public StartUp, public ::testing::WithParamInterface<IntroCase>
{
};

TEST_P(IntroEnd, TheOverlayLoadsOneSecondAfterTheIntroIsWithinItsLastFifthOfASecond)
{
    intro.setLength(GetParam().length);
    int frame = 0;
    int playFrame = -1;
    int overlayFrame = -1;
    // The handler runs in the middle of clock.step(), before the loop raises the counter, so it
    // notes the number of the step that caused the change. Only the difference between the two
    // numbers is used later.
    QObject::connect(&init, &InitLoadController::stateChanged, [&](S s) {
        if (s == S::PlayingIntroAnimVid)
            playFrame = frame;
        if (s == S::LoadingPersistOvScene)
            overlayFrame = frame;
    });
    init.Start();
    // Ends as soon as the overlay load is seen. Both frame numbers start at -1, so a state that
    // never came is told apart from one reached in frame 0 by the assertions that follow.
    for (; frame < 600 && overlayFrame < 0; ++frame)
        clock.step(kFrame);
    ASSERT_GE(playFrame, 0);
    ASSERT_GE(overlayFrame, 0);
    // Three frames of tolerance are 0.05 seconds and absorb rounding and the frames spent on
    // changing state. For the intro of two seconds, 2.8 seconds are 168 frames, so 165 to 171 are
    // accepted, give or take rounding at the edges.
    EXPECT_NEAR((overlayFrame - playFrame) * kFrame, GetParam().secondsToOverlayLoad, 3 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(Lengths, IntroEnd,
                         ::testing::Values(IntroCase{"TwoSeconds", 2.0f, 1.8f + 1.0f},
                                           // Shorter than the margin: the wait starts at once.
                                           IntroCase{"ShorterThanTheMargin", 0.1f, 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartUp, ALaterLaunchReadsTheSettingsAndCreatesNothing)
{
    StoredAppSettingsRuntimeRep stored;
    stored.isNotFirstRun = true;
    stored.currUserSceneChangeCountBeforeRateRevPrompt = 5;
    // Neither this name nor Mine.qvtl below is the one start-up would choose itself, so the test
    // also shows that files are found by their extension. The final listing proves that no file
    // with a standard name was added beside them.
    writeSettings("Other.qvas", stored);
    ASSERT_TRUE(
        files::writeWholeFile(dir.filePath("Mine.qvtl"), StoredTrackLibJSONConverter::ToJSON({}, true)));
    const QList<S> visited = run();
    EXPECT_TRUE(visited.contains(S::LoadingAppSett));
    EXPECT_FALSE(visited.contains(S::CreaAndPopAppSett));
    EXPECT_FALSE(visited.contains(S::CreaTrackLib));
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Mine.qvtl", "Other.qvas"}));
}

TEST_F(StartUp, ASettingsFileThatDoesNotParseIsKeptAsideAndReplaced)
{
    ASSERT_TRUE(files::writeWholeFile(settingsPath(), "{ not json"));
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, StoredAppSettingsRuntimeRep{});
    // The damaged bytes must survive unchanged under the name with .broken added, while the
    // original name holds a new file. An absent file reads as an empty string here and so fails
    // the comparison.
    EXPECT_EQ(files::readWholeFile(settingsPath() + ".broken").value_or(""), "{ not json");
    EXPECT_TRUE(files::exists(settingsPath()));
    EXPECT_TRUE(notice.isActive()) << "the user is told why the welcome shows again";
    EXPECT_TRUE(notice.text().contains(settingsPath() + ".broken")) << notice.text().toStdString();
}

TEST_F(StartUp, AfterKeepingADamagedSettingsFileAsideTheNextOneIsRead)
{
    // A.qvas sorts before B.qvas and is tried first. Once renamed to A.qvas.broken it no longer
    // counts as a settings file, and the search goes on to B.qvas instead of falling back to
    // defaults.
    ASSERT_TRUE(files::writeWholeFile(dir.filePath("A.qvas"), "{ not json"));
    StoredAppSettingsRuntimeRep stored;
    stored.currUserSceneChangeCountBeforeRateRevPrompt = 7;
    writeSettings("B.qvas", stored);
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored);
    // The trailing star in the pattern takes in the .broken file and leaves out the index file
    // that this launch creates. The list also shows that no default settings file was made.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.qvas*"}, QDir::Files), QStringList({"A.qvas.broken", "B.qvas"}));
}

TEST_F(StartUp, ASettingsFileGoneBeforeItIsReadIsNotTakenForAnUnreadableOne)
{
    StoredAppSettingsRuntimeRep stored;
    stored.isNotFirstRun = true;
    writeSettings("Gone.qvas", stored);
    // The file has to exist when start-up decides to load it and be gone when it is read. The
    // handler is called directly while LoadingAppSett is being announced, which falls between the
    // two.
    QObject::connect(&init, &InitLoadController::stateChanged, [&](S s) {
        if (s == S::LoadingAppSett)
            QFile::remove(dir.filePath("Gone.qvas"));
    });
    run();
    EXPECT_FALSE(notice.isActive()) << notice.text().toStdString();
    EXPECT_EQ(GlobalStatics::currActStorAppSettFilePath.toStdString(), settingsPath().toStdString())
        << "a fresh one, as on a first launch";
    // Saving is refused after a settings file was found unreadable, as the UnreadableSettings
    // tests show. A save that works proves that the vanished file did not count as one.
    EXPECT_TRUE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile());
}

// ---- which settings file is saved ----

TEST_F(StartUp, ChangesAreSavedToTheSettingsFileThatWasReadNotToAnotherBesideIt)
{
    StoredAppSettingsRuntimeRep read;
    read.isNotFirstRun = true;
    read.currUserSceneChangeCountBeforeRateRevPrompt = 3;
    writeSettings("A.qvas", read); // first by name, so start-up reads it
    StoredAppSettingsRuntimeRep other;
    other.currUserSceneChangeCountBeforeRateRevPrompt = 9;
    writeSettings("QuavolinAppSettings_Main.qvas", other);
    // Taken before start-up runs, so that the comparison at the end catches a rewrite of the
    // second file. If the save went to the standard name instead, A.qvas would stay at 3 and these
    // bytes would change.
    const QByteArray otherBytes = files::readWholeFile(settingsPath()).value_or("");

    runToTheFirstScreen(); // the first change of screen counts towards the rate prompt

    const auto text = files::readWholeText(dir.filePath("A.qvas"));
    ASSERT_TRUE(text);
    const auto stored = StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isNotFirstRun);
    EXPECT_EQ(stored->currUserSceneChangeCountBeforeRateRevPrompt, 4)
        << "the next launch reads what this one counted";
    EXPECT_EQ(files::readWholeFile(settingsPath()).value_or(""), otherBytes);
}

// A user who keeps the settings elsewhere and links them in keeps both the link and the file.
TEST_F(StartUp, ASettingsFileThatIsALinkIsSavedThroughToWhereItPoints)
{
    // The real file lies in a second temporary folder, so only the link is in the data folder. A
    // save that writes a new file and renames it over the path would replace the link and leave
    // the target with its old count.
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("Kept.qvas");
    StoredAppSettingsRuntimeRep stored;
    stored.isNotFirstRun = true;
    ASSERT_TRUE(files::writeWholeFile(target, settingsBytes(stored)));
    ASSERT_TRUE(QFile::link(target, settingsPath()));

    runToTheFirstScreen(); // the first change of screen is counted and saved

    EXPECT_TRUE(QFileInfo(settingsPath()).isSymLink()) << "the link is not replaced by a file";
    const auto text = files::readWholeText(target);
    ASSERT_TRUE(text);
    const auto saved = StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isNotFirstRun);
    EXPECT_EQ(saved->currUserSceneChangeCountBeforeRateRevPrompt, 1);
}

// ---- start-up files that cannot be written ----

struct UnwritableCase
{
    const char* what;
    // Puts the obstacle into the data folder; false when it cannot stand in the way here.
    bool (*block)(const QString& dataDir);
    // Called twice in a run that gets through, once by the test and once by its scope guard, and
    // also after a block that did not work. It has to be harmless when there is nothing left to
    // mend.
    void (*mend)(const QString& dataDir);
    // The state in which start-up waits. A case that stops the settings file is held at
    // CreaAndPopAppSett, while one that stops only the index gets past the settings and is held at
    // CreaTrackLib.
    S stuckIn;
    const char* namedInMessage;
};

class UnwritableDataFolder : public StartUp, public ::testing::WithParamInterface<UnwritableCase>
{
};

TEST_P(UnwritableDataFolder, SaysWhatFailedRetriesOnceASecondQuietlyAndGoesOnOnceMended)
{
    const UnwritableCase& c = GetParam();
    // Set up before the obstacle is placed, so that it also runs when the test is skipped or an
    // assertion returns early. A folder left read-only could not be emptied when the temporary
    // folder is removed.
    const auto restore = qScopeGuard([&] { c.mend(dir.path()); });
    if (!c.block(dir.path()))
        GTEST_SKIP() << "permissions do not stop this user from writing (running as root?)";
    LogCatcher log;
    int frame = 0;
    int firstProblemFrame = -1;
    // The signal comes again when the message is cleared, so only its first arrival is kept as the
    // starting point of the time measurements.
    QObject::connect(&init, &InitLoadController::startUpProblemChanged, [&] {
        if (firstProblemFrame < 0)
            firstProblemFrame = frame;
    });
    init.Start();
    for (; frame < 600 && firstProblemFrame < 0; ++frame)
        clock.step(kFrame);
    ASSERT_GE(firstProblemFrame, 0) << "no problem was reported";

    // Three seconds on it is still held up, and has said so once.
    for (; frame < firstProblemFrame + 150; ++frame)
        clock.step(kFrame);
    // By now 150 frames, or 2.5 seconds, have passed since the first failure. With one attempt a
    // second, two more have failed, at 60 and 120 frames, without moving the state on.
    EXPECT_EQ(init.mainInitLoadContLoadState(), c.stuckIn);
    EXPECT_FALSE(init.startUpProblemTitle().isEmpty());
    EXPECT_EQ(init.startUpProblemText().count(dir.path()), 1)
        << "the folder is named, once: " << init.startUpProblemText().toStdString();
    EXPECT_TRUE(init.startUpProblemText().contains(QLatin1String(c.namedInMessage)))
        << init.startUpProblemText().toStdString();
    // The filter keeps the warnings that mention quavolin.core, so messages from other categories
    // do not disturb the count. One warning after three failed attempts shows that the retries are
    // quiet.
    EXPECT_EQ(log.warnings().filter("quavolin.core").size(), 1) << log.warnings().join('\n').toStdString();
    EXPECT_FALSE(nav.hasLoadedInitScene());

    // Mended half way between two attempts: the next attempt, at the full second, goes through.
    c.mend(dir.path());
    const int mendedFrame = frame;
    for (; frame < mendedFrame + 120 && init.mainInitLoadContLoadState() == c.stuckIn; ++frame)
        clock.step(kFrame);
    // The mend comes at frame 150 after the first failure, and the next attempt falls in step 180.
    // The loop raises the counter once more before it sees the new state, which gives 181.
    // Retrying in every frame would give about 151.
    EXPECT_NEAR(frame - firstProblemFrame, 181, 3) << "attempts once a second, not every frame";
    EXPECT_TRUE(init.startUpProblemText().isEmpty()) << "the message goes away";
    stepUntil([&] { return init.mainInitLoadContLoadState() == S::LoadedAndInitialized; });
    EXPECT_EQ(init.mainInitLoadContLoadState(), S::LoadedAndInitialized);
    EXPECT_EQ(log.warnings().filter("quavolin.core").size(), 1);
}

// Makes a folder at the given path with another folder inside it. Being non-empty, it can neither
// be overwritten by a file nor be removed as an empty folder would be.
bool folderAt(const QString& path)
{
    return QDir().mkpath(path + "/in-the-way");
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, UnwritableDataFolder,
    ::testing::Values(
        UnwritableCase{
            "FolderWhereTheSettingsFileBelongs",
            [](const QString& d) { return folderAt(d + "/QuavolinAppSettings_Main.qvas"); },
            [](const QString& d) { QDir(d + "/QuavolinAppSettings_Main.qvas").removeRecursively(); },
            S::CreaAndPopAppSett, "\"QuavolinAppSettings_Main.qvas\""},
        UnwritableCase{"FolderWhereTheIndexFileBelongs",
                       [](const QString& d) { return folderAt(d + "/QuavolinTrackLib_Main.qvtl"); },
                       [](const QString& d) { QDir(d + "/QuavolinTrackLib_Main.qvtl").removeRecursively(); },
                       S::CreaTrackLib, "\"QuavolinTrackLib_Main.qvtl\""},
        UnwritableCase{"ReadOnlyDataFolder",
                       [](const QString& d) {
                           // Without the write permission on the folder, its contents can be
                           // listed but no file can be created in it.
                           QFile::setPermissions(d, QFile::ReadOwner | QFile::ExeOwner);
                           // Root writes regardless of the permission bits.
                           QFile probe(d + "/probe");
                           // Tries a real write instead of trusting the permission bits. A failed
                           // open means the obstacle works; otherwise the probe file is removed
                           // and false makes the test skip.
                           if (!probe.open(QIODevice::WriteOnly))
                               return true;
                           probe.remove();
                           return false;
                       },
                       [](const QString& d) {
                           QFile::setPermissions(d, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                       },
                       S::CreaAndPopAppSett, "settings file"},
        // A data folder that cannot be made, for root too.
        UnwritableCase{
            "FileWhereTheDataFolderBelongs",
            [](const QString& d) { return QDir(d).removeRecursively() && files::writeWholeFile(d, {}); },
            [](const QString& d) {
                // On the second call the folder is already back, with the files start-up has
                // written. The check then leaves it alone, and mkpath accepts a folder that
                // exists.
                if (QFileInfo(d).isFile())
                    QFile::remove(d);
                QDir().mkpath(d);
            },
            S::CreaAndPopAppSett, "settings file"}),
    [](const auto& info) { return std::string(info.param.what); });

// While start-up waits, what stood in the way may go and the user's own files come in its place
// (a drive mounted late, a folder restored from a copy): they are read, never written over.
struct ComebackCase
{
    const char* what;
    // Makes the data folder `d`, holding the user's settings or not, one that start-up cannot
    // finish in.
    void (*block)(const QString& d, const QByteArray& settings);
    // Decides whether block has to supply the settings: start-up reaches CreaTrackLib only after
    // the settings stage has succeeded, so that case writes them in advance.
    S stuckIn;
    // Mends it, putting the user's files in.
    void (*bringBack)(const QString& d, const QByteArray& settings, const QByteArray& index);
    // What the folder holds once start-up has gone on.
    QStringList folderAfter;
};

class DataFolderComesBack : public StartUp, public ::testing::WithParamInterface<ComebackCase>
{
};

TEST_P(DataFolderComesBack, TheUsersFilesThatCameBackAreReadAndLeftAsTheyAre)
{
    const ComebackCase& c = GetParam();
    // A folder below the temporary one that does not exist yet. The case of the missing folder
    // therefore needs no work in its block function.
    platform.dataPath = dir.filePath("data");
    StoredAppSettingsRuntimeRep stored;
    stored.isNotFirstRun = true;
    stored.currUserSceneChangeCountBeforeRateRevPrompt = 5;
    const QByteArray settings = settingsBytes(stored);
    // Written on one line, unlike the indented text the app produces. If start-up parsed this
    // index and wrote it again, even with the same content, the comparison of bytes would fail.
    const QByteArray index = "{\"entTypes\": [\"Track\"], \"trackTypeFileLocs\": [\"/music/a.wav\"], "
                             "\"playlistTypeNames\": [\"\"]}";
    c.block(platform.dataPath, settings);

    init.Start();
    // Waits for the first failure to be reported, so that the files come back while start-up is
    // already retrying and not before its first attempt.
    stepUntil([&] { return !init.startUpProblemText().isEmpty(); });
    ASSERT_EQ(init.mainInitLoadContLoadState(), c.stuckIn);
    c.bringBack(platform.dataPath, settings, index);
    stepUntil([&] { return init.mainInitLoadContLoadState() == S::LoadedAndInitialized; });

    ASSERT_EQ(init.mainInitLoadContLoadState(), S::LoadedAndInitialized);
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored);
    // The whole folder is compared, so a new default file beside the restored one counts as a
    // failure. This matters for Restored.qvtl, which does not have the name start-up was trying to
    // create.
    EXPECT_EQ(
        QDir(platform.dataPath).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(' ').toStdString(),
        c.folderAfter.join(' ').toStdString());
    // Relies on folderAfter naming the settings file first and the index second, which is also the
    // sorted order that the listing above needs.
    EXPECT_EQ(files::readWholeFile(platform.dataPath + "/" + c.folderAfter.value(0)).value_or(""), settings);
    EXPECT_EQ(files::readWholeFile(platform.dataPath + "/" + c.folderAfter.value(1)).value_or(""), index);
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, DataFolderComesBack,
    ::testing::Values(
        ComebackCase{"MissingDataFolder",
                     [](const QString&, const QByteArray&) {},
                     S::CreaAndPopAppSett,
                     [](const QString& d, const QByteArray& settings, const QByteArray& index) {
                         ASSERT_TRUE(QDir().mkpath(d));
                         ASSERT_TRUE(files::writeWholeFile(d + "/QuavolinAppSettings_Main.qvas", settings));
                         ASSERT_TRUE(files::writeWholeFile(d + "/QuavolinTrackLib_Main.qvtl", index));
                     },
                     {"QuavolinAppSettings_Main.qvas", "QuavolinTrackLib_Main.qvtl"}},
        ComebackCase{"FolderWhereTheIndexFileBelongs",
                     [](const QString& d, const QByteArray& settings) {
                         ASSERT_TRUE(folderAt(d + "/QuavolinTrackLib_Main.qvtl"));
                         ASSERT_TRUE(files::writeWholeFile(d + "/QuavolinAppSettings_Main.qvas", settings));
                     },
                     S::CreaTrackLib,
                     [](const QString& d, const QByteArray&, const QByteArray& index) {
                         // The obstacle has to go completely, including the folder inside it,
                         // before the index is put in under another name. Start-up must then look
                         // for an index again and not just repeat its attempt to create one.
                         ASSERT_TRUE(QDir(d + "/QuavolinTrackLib_Main.qvtl").removeRecursively());
                         ASSERT_TRUE(files::writeWholeFile(d + "/Restored.qvtl", index));
                     },
                     {"QuavolinAppSettings_Main.qvas", "Restored.qvtl"}}),
    [](const auto& info) { return std::string(info.param.what); });

// ---- a settings file that cannot be read ----

struct UnreadableCase
{
    const char* what;
    // Makes `path` a settings file that cannot be read; false when this user can read it anyway.
    bool (*make)(const QString& path);
};

class UnreadableSettings : public StartUp, public ::testing::WithParamInterface<UnreadableCase>
{
protected:
    void TearDown() override
    {
        // So that the folder can be removed; a link's target is not ours to change.
        if (!QFileInfo(settingsPath()).isSymLink())
            QFile::setPermissions(settingsPath(), QFile::ReadOwner | QFile::WriteOwner);
        StartUp::TearDown();
    }
    // What the folder holds of the settings file: kind, permissions and target, not its bytes.
    [[nodiscard]] QString settingsFileState() const
    {
        // The link is tested for first, because isFile() follows a link and would call a link to a
        // file a file. The target is part of the text, so a link pointed elsewhere is noticed too.
        const QFileInfo info(settingsPath());
        return QStringLiteral("%1 %2 %3")
            .arg(info.isSymLink() ? "link"
                 : info.isFile()  ? "file"
                                  : "none")
            .arg(int(info.permissions()))
            .arg(info.symLinkTarget());
    }
};

TEST_P(UnreadableSettings, IsReportedAndLeftAloneWhileTheRunGoesOnWithTheDefaults)
{
    if (!GetParam().make(settingsPath()))
        GTEST_SKIP() << "this user reads the file anyway (root ignores permission bits)";
    // Recorded after the unreadable file is in place and before start-up runs, so that any
    // difference later comes from start-up or from saving.
    const QString before = settingsFileState();
    const QStringList folderBefore = dataFolder();

    runToTheFirstScreen();

    StoredAppSettingsRuntimeRep defaults;
    defaults.currUserSceneChangeCountBeforeRateRevPrompt = 1; // the first change of screen, in memory only
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, defaults);
    EXPECT_TRUE(notice.isActive());
    EXPECT_TRUE(notice.text().contains(settingsPath())) << notice.text().toStdString();

    QString error;
    // Changes the settings in memory before asking for a save, so there is something new to store
    // and the refusal cannot be put down to unchanged settings.
    GlobalStatics::currActStorAppSettRuntRep.isNotFirstRun = true;
    EXPECT_FALSE(GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error))
        << "no save writes over it";
    EXPECT_TRUE(error.contains(settingsPath())) << error.toStdString();
    EXPECT_EQ(settingsFileState(), before);
    QStringList folderAfter = dataFolder();
    // The index is created as on any launch without one, so it is taken out before comparing.
    // Anything else that was added, such as a .broken copy, still makes the lists differ.
    folderAfter.removeOne("QuavolinTrackLib_Main.qvtl");
    EXPECT_EQ(folderAfter, folderBefore) << "nothing kept aside, nothing written beside it";
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSettings,
                         ::testing::Values(UnreadableCase{"NoPermission",
                                                          [](const QString& path) {
                                                              if (!files::writeWholeFile(path, "{}"))
                                                                  return false;
                                                              QFile::setPermissions(path, {});
                                                              // An empty result means the read failed, which is
                                                              // what the case needs. A user who can read the file
                                                              // in spite of its permissions gets false, and the
                                                              // test is skipped.
                                                              return !files::readWholeFile(path);
                                                          }},
                                           // Reading this process's own memory at address 0 fails with an I/O
                                           // error, for root too.
                                           UnreadableCase{"InputOutputError",
                                                          [](const QString& path) {
                                                              return QFile::link("/proc/self/mem", path) &&
                                                                     !files::readWholeFile(path);
                                                          }}),
                         [](const auto& info) { return std::string(info.param.what); });

// ---- what cut-short saves left behind ----

TEST_F(StartUp, RemovesTheOldLeftoversOfCutShortSavesAndNothingElse)
{
    const auto put = [&](const QString& name, int secondsOld) {
        QFile file(dir.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("{}"), 2);
        // The bytes must reach the file before its time is set. If they were still buffered,
        // writing them on close would move the modification time back to the present and the file
        // would not look old.
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-secondsOld),
                                     QFileDevice::FileModificationTime));
    };
    // The first two are old leftovers and must go. The third has the same kind of name but is only
    // ten seconds old, so the age limit has to lie between 10 and 120 seconds. In the fourth,
    // "broken" has six letters just like the random endings, so length and age alone must not
    // condemn it.
    put("QuavolinAppSettings_Main.qvas.IblzZF", 120);
    put("QuavolinTrackLib_Main.qvtl.QwErTy", 120);
    put("QuavolinTrackLib_Main.qvtl.AbCdEf", 10); // a save in progress elsewhere, perhaps
    put("QuavolinAppSettings_Main.qvas.broken", 120);

    run();

    // The two files with standard names were not there before; this launch made them. The other
    // two are the ones that had to be spared.
    EXPECT_EQ(dataFolder(),
              QStringList({"QuavolinAppSettings_Main.qvas", "QuavolinAppSettings_Main.qvas.broken",
                           "QuavolinTrackLib_Main.qvtl", "QuavolinTrackLib_Main.qvtl.AbCdEf"}));
}

// ---- the pre-release test popup ----

struct PreRelCase
{
    const char* what;
    bool enabled;
    bool indexExists;
};

class PreRelTestPopup : public StartUp, public ::testing::WithParamInterface<PreRelCase>
{
};

TEST_P(PreRelTestPopup, HoldsBeforeTheFirstScreenUntilOKOnlyInATestBuild)
{
    const PreRelCase& c = GetParam();
    if (c.indexExists) {
        // With an index present, start-up does not pass through CreaTrackLib. This checks that the
        // popup appears on that path as well as on a first launch.
        ASSERT_TRUE(
            files::writeWholeFile(dir.filePath("Mine.qvtl"), StoredTrackLibJSONConverter::ToJSON({}, true)));
    }
    init.enablePreRelTestPopups = c.enabled;
    int popupChanges = 0;
    QObject::connect(&init, &InitLoadController::preRelTestInitVarPopupChanged, [&] { ++popupChanges; });
    init.Start();
    stepUntil([&] { return init.mainInitLoadContLoadState() == S::FinalLoadInitOps; });
    // Gives start-up three seconds in which it could move on by itself. In a test build it must
    // still be waiting afterwards.
    stepSeconds(3.0f);

    if (c.enabled) {
        EXPECT_EQ(init.mainInitLoadContLoadState(), S::FinalLoadInitOps) << "holds until OK";
        EXPECT_TRUE(init.targPreRelTestInitVarPopupAct());
        EXPECT_EQ(nav.mainState(), SceneChangeContState::Idle) << "the first screen is not asked for yet";
        EXPECT_EQ(preRelTestMark.scale(), 0.0);
        // Pressing the button only notes the answer at once. The popup closes and the mark changes
        // its scale from 0 to 1 in the next frame, hence the step before those checks.
        init.pressPreRelTestInitVarPopupOKButton();
        EXPECT_TRUE(init.hasOKedPreRelTestInitVarPopupOKButton());
        clock.step(kFrame);
        EXPECT_FALSE(init.targPreRelTestInitVarPopupAct());
        EXPECT_EQ(preRelTestMark.scale(), 1.0);
        // One change for showing the popup and one for hiding it; a signal repeated in each frame
        // of the wait would give far more.
        EXPECT_EQ(popupChanges, 2);
    } else {
        init.pressPreRelTestInitVarPopupOKButton();
        EXPECT_FALSE(init.hasOKedPreRelTestInitVarPopupOKButton()) << "the button is not bound";
        EXPECT_EQ(popupChanges, 0);
        EXPECT_EQ(preRelTestMark.scale(), 0.0);
    }
    stepUntil([&] { return nav.hasLoadedInitScene(); });
    EXPECT_TRUE(nav.hasLoadedInitScene());
}

INSTANTIATE_TEST_SUITE_P(Builds, PreRelTestPopup,
                         ::testing::Values(PreRelCase{"TestBuildFirstLaunch", true, false},
                                           PreRelCase{"TestBuildWithAnIndex", true, true},
                                           PreRelCase{"ReleaseBuild", false, false}),
                         [](const auto& info) { return std::string(info.param.what); });

// Holds a screen, whether it counts as large, and the offsets that follow. The canvas value is
// added to UiCanvas::kBaseScaleFactor and equals baseGen in each of the cases listed.
struct ScreenCase
{
    const char* name;
    QSize pixels;
    float dpi;
    bool large;
    float baseGen;
    float baseTrackPlay;
    double canvas;
};

class DeviceScreens : public StartUp, public ::testing::WithParamInterface<ScreenCase>
{
};

TEST_P(DeviceScreens, LargeScreenRuleSetsBaseOffsetsAndCanvases)
{
    const ScreenCase& c = GetParam();
    EXPECT_EQ(InitLoadController::IsLargeScreen(c.pixels, c.dpi), c.large);
    // The platform has to be described before run(), since the offsets are worked out during
    // start-up. Android is needed because a desktop launch gives base offsets of 0, whatever the
    // screen.
    platform.platformKind = PlatformKind::Android;
    platform.pixelSize = c.pixels;
    platform.dpi = c.dpi;
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen,
              c.baseGen);
    EXPECT_EQ(
        GlobalStatics::currActStorAppSettRuntRep.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay,
        c.baseTrackPlay);
    EXPECT_DOUBLE_EQ(initCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor + c.canvas);
    EXPECT_DOUBLE_EQ(overlayCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor + c.canvas);
    EXPECT_EQ(GlobalStatics::targFileLoadScanRootDirType, FileLoadScanRootDirType::AndroidEnviroDirDocs);
}

TEST_F(StartUp, ALaterLaunchOnADeviceKeepsTheStoredBaseOffsetsAndStillAdjustsBothCanvases)
{
    StoredAppSettingsRuntimeRep stored;
    // These are the offsets a phone would get, stored on purpose on a device with the tablet's
    // screen. Working them out again would give -1 and -2.5, so a recalculation would show.
    stored.currUserSpecMainUICanvScalFactOffsPlatSpecBaseGen = -4.5f;
    stored.currUserSpecMainUICanvScalFactOffsPlatSpecBaseTrackPlay = -8.0f;
    writeSettings("QuavolinAppSettings_Main.qvas", stored);
    platform.platformKind = PlatformKind::Android;
    platform.pixelSize = {1600, 2560};
    platform.dpi = 320;
    run();
    EXPECT_EQ(GlobalStatics::currActStorAppSettRuntRep, stored) << "not recomputed for this large screen";
    // The canvases follow the screen and not the stored settings: -1 is the value for a large
    // screen, while the stored general offset is -4.5.
    EXPECT_DOUBLE_EQ(initCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor - 1);
    EXPECT_DOUBLE_EQ(overlayCanvas.scaleFactor(), UiCanvas::kBaseScaleFactor - 1);
}

// Dividing pixels by dpi gives the sizes in inches: the tablet is 5 by 8, the tall phone 2.7 by
// 5.85 and the phone 2.25 by 4. Only the first must count as large.
INSTANTIATE_TEST_SUITE_P(Screens, DeviceScreens,
                         ::testing::Values(ScreenCase{"tablet", {1600, 2560}, 320, true, -1, -2.5f, -1},
                                           ScreenCase{"tallPhone", {1080, 2340}, 400, false, -4.5f, -8, -4.5},
                                           ScreenCase{"phone", {1080, 1920}, 480, false, -4.5f, -8, -4.5}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
