// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's transport over the track's own audio, through the editor with the frame clock
// stepped by hand: the wait for the clip, play and pause, scrubbing, a clip that will not load,
// leaving, and timing lyric rows from the keyboard.
#include "ConfEdServices.h"
#include "library/QtPrinters.h"
#include "support/AudioTestFiles.h"
#include "support/CasePrinter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quavolin;

namespace {

using test::PrintTo;

// Drives the editor's transport from outside, through an editor opened on a sine file that the
// fixture writes beside a config of three lyric rows. A test opens the editor, steps frames until
// the clip is ready, then plays, scrubs or sends keys, and reads the outcome from the transport,
// the player and the lyric rows. The player belongs to the fixture's services and not to the
// editor, so its volume, position and clip can be set before an editor opens and checked after it
// is gone. Readiness has to come first: until then the track length is 0 and keys are turned down.
constexpr int kRate = 8000;
// In seconds. At 100 a position in seconds is also a percentage, so progress 0.75 is 75 s and the
// expected values can be checked by eye.
constexpr double kLength = 100.0;
// What writeSine writes.
constexpr float kSineAmplitude = 0.5f;

class ConfEdTransport : public ::testing::Test
{
protected:
    // The row times are out of order on purpose, so that a test can tell list order from time
    // order. The second and third lie 0.02 s from either end of the track, which is less than the
    // smallest key nudge of 0.05 s, so one key press is enough to reach the limit.
    ConfEdTransport()
    {
        s.useAudioLoader();
        TrackPlayConfig c = test::ConfEdServices::fullConfig();
        c.targLyricsActStrArr = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
        c.targLyricsTrigTimeArr = {10.f, 0.02f, 99.98f};
        audio = addTrackWithAudio(QStringLiteral("long.wav"), c, kLength);
    }

    // The sine goes to the path that the added track reports, which makes it that track's audio.
    // The same path later names the track to openEditor and storedConfig.
    QString addTrackWithAudio(const QString& fileName, const TrackPlayConfig& c, double seconds)
    {
        const QString path = s.addTrack(fileName, c);
        test::writeSine(path, test::AudioFileKind::Wav, seconds, kRate, 1);
        return path;
    }

    // The editor on the track, once its clip is in the player and decoded to the end (the
    // frames of a test pass faster than the decoder).
    std::unique_ptr<TrackPlayConfEdSysController> openReady(const QString& path)
    {
        auto ed = s.openEditor(path);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one. After a timeout the editor is still handed back
        // and the test goes on with a failure recorded.
        EXPECT_TRUE(s.stepUntil([&] {
            return ed->transport()->isReady() && player().loadState() == AudioClip::LoadState::Loaded;
        }));
        return ed;
    }

    AudioPlayer& player() { return s.players.GetTrackPlayConfEdAudSrc(); }

    // Goes from list position to row id to row, since rows are looked up by id. A row that is not
    // found gives an empty string, so the comparison fails instead of the test following a null
    // pointer.
    static QString lyricTime(TrackPlayConfEdSysController& ed, int index)
    {
        const TracPlLyrEdListRep* row = ed.lyricRows()->find(ed.lyricRows()->idAt(index));
        return row ? row->lyricTrigTime : QString();
    }

    // Editors are locals of the test bodies, so they are destroyed before the services they were
    // opened from.
    test::ConfEdServices s;
    QString audio;
};

TEST_F(ConfEdTransport, WaitsForTheClipThenHoldsItPausedAtTheStart)
{
    // Set before the editor opens, and to something other than the full volume of the other tests,
    // so that a volume put back to 1 instead of to its earlier value would be noticed.
    player().setVolume(0.6f);
    auto ed = s.openEditor(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    EXPECT_TRUE(t.isLoading());
    EXPECT_FALSE(t.isReady());
    EXPECT_EQ(t.trackLength(), 0.0);
    // Nothing takes a time from the transport while it waits.
    const int row = ed->lyricRows()->idAt(0);
    ed->ChanLyrTrigTimeFromRecTimeBut(row);
    ed->SelectLyricRow(row);
    EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Return, Qt::NoModifier));
    t.TrigTrackPlayPrevTogg();
    EXPECT_FALSE(t.isPlayingTrackPlayPreview());
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());

    ASSERT_TRUE(s.stepUntil([&] { return t.isReady(); }));
    EXPECT_FALSE(t.isLoading());
    EXPECT_DOUBLE_EQ(t.trackLength(), kLength);
    EXPECT_FALSE(player().isPlaying()) << "started and paused at once, silently";
    EXPECT_EQ(player().time(), 0.f);
    EXPECT_EQ(player().volume(), 0.6f) << "the volume is back after the silent start";
    EXPECT_EQ(t.currTimeText(), QStringLiteral("0:00"));
    EXPECT_FALSE(s.notice.isActive());
    // The stamp asked for during the wait is dropped, not kept until the clip arrives: the first
    // row still has its stored time after loading.
    EXPECT_EQ(lyricTime(*ed, 0), QStringLiteral("10"));
}

TEST_F(ConfEdTransport, AResultLeftInTheLoaderIsNotTakenForTheTracks)
{
    // Three seconds against the 100 s of the fixture's file: the length alone tells which clip the
    // editor took.
    TrackPlayConfig other;
    other.targName = QStringLiteral("other");
    const QString stale = addTrackWithAudio(QStringLiteral("stale.wav"), other, 3.0);
    // Loaded without an editor and waited for, so that a finished result is already sitting in the
    // loader when the editor opens.
    s.loader.LoadAudioClip(stale);
    ASSERT_TRUE(
        s.stepUntil([&] { return s.loader.currLoadState() == AudClipLoaderLoadState::LoadedAudioClip; }));

    auto ed = openReady(audio);
    EXPECT_DOUBLE_EQ(ed->transport()->trackLength(), kLength);
}

TEST_F(ConfEdTransport, PlayingShowsTheTimeAndTheProgressAndPauseKeepsThem)
{
    auto ed = openReady(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    t.TrigTrackPlayPrevTogg();
    EXPECT_TRUE(t.isPlayingTrackPlayPreview());
    // 65 seconds at 60 frames a second, which the transport has to show as 1:05.
    s.playFrames(65 * 60);
    t.TrigTrackPlayPrevTogg();
    EXPECT_FALSE(t.isPlayingTrackPlayPreview());
    EXPECT_FALSE(player().isPlaying());
    // Half a second of frames after the pause. Had the position gone on moving it would be near
    // 65.5, far outside the tolerance of 0.02 below.
    s.playFrames(30);
    EXPECT_EQ(t.currTimeText(), QStringLiteral("1:05"));
    EXPECT_NEAR(t.currTime(), 65.0, 0.02);
    EXPECT_NEAR(t.progress(), 65.0 / kLength, 0.05 / kLength);
}

TEST_F(ConfEdTransport, PlayedToTheEndTheButtonOffersPlayAgain)
{
    auto ed = openReady(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    t.SetScrubPlayHeadActivated(true);
    // 99.5 of a strip 100 wide is 99.5 s, half a second before the end, so the 60 frames played
    // below run past it. A frame is stepped between the move and the release.
    t.ScrubTo(99.5, 100.0);
    s.step();
    t.SetScrubPlayHeadActivated(false);
    t.TrigTrackPlayPrevTogg();
    s.playFrames(60);
    EXPECT_FALSE(t.isPlayingTrackPlayPreview());
    // At the end the transport keeps full progress and the full time, 100 s or 1:40, until play is
    // pressed again. Only that press takes the position back to 0.
    EXPECT_DOUBLE_EQ(t.progress(), 1.0);
    EXPECT_EQ(t.currTimeText(), QStringLiteral("1:40"));
    t.TrigTrackPlayPrevTogg();
    EXPECT_TRUE(t.isPlayingTrackPlayPreview()) << "play again starts from the top";
    EXPECT_EQ(player().time(), 0.f);
}

TEST_F(ConfEdTransport, HoldingTheHandleWhilePlayingMutesAndMovesThePosition)
{
    auto ed = openReady(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    t.TrigTrackPlayPrevTogg();
    s.playFrames(30);
    t.SetScrubPlayHeadActivated(true);
    // 300 of 400 is 0.75 of the track, so 75 s or 1:15. The strip is wider than the track is long,
    // so a pointer position mistaken for seconds could not pass.
    t.ScrubTo(300.0, 400.0);
    s.playFrames(1);
    EXPECT_TRUE(t.isScrubbingPlayTrackPlayPreview());
    EXPECT_EQ(player().volume(), 0.f);
    EXPECT_DOUBLE_EQ(t.progress(), 0.75);
    EXPECT_NEAR(player().time(), 75.f, 0.02f);
    EXPECT_EQ(t.currTimeText(), QStringLiteral("1:15"));

    t.SetScrubPlayHeadActivated(false);
    // The release alone is not enough for the check below: the volume is expected back once a
    // frame has run.
    s.playFrames(1);
    EXPECT_FALSE(t.isScrubbingPlayTrackPlayPreview());
    EXPECT_EQ(player().volume(), 1.f) << "released, the next frame plays aloud again";
    EXPECT_TRUE(t.isPlayingTrackPlayPreview());

    // Paused, a scrub is heard.
    t.TrigTrackPlayPrevTogg();
    t.SetScrubPlayHeadActivated(true);
    // 40 of 400 is a tenth, so 10 s. The volume stays at 1 here, unlike in the scrub above,
    // because the track was paused before the handle was taken.
    t.ScrubTo(40.0, 400.0);
    s.playFrames(1);
    EXPECT_EQ(player().volume(), 1.f);
    EXPECT_EQ(t.currTimeText(), QStringLiteral("0:10"));
}

// One pointer position on a strip, both in the same unit. The expected time is stripX / stripWidth
// * 100 s, held between 0 and 100; where the two give no usable fraction the position must not
// move at all.
struct ScrubCase
{
    const char* what;
    double stripX;
    double stripWidth;
    // Where the position ends, from a start at 50 s.
    double seconds;
};

class ConfEdTransportScrub : public ConfEdTransport, public ::testing::WithParamInterface<ScrubCase>
{
};

TEST_P(ConfEdTransportScrub, ThePositionStaysWithinTheTrack)
{
    auto ed = openReady(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    // The middle of the track, so that a scrub which is ignored (50) cannot be confused with one
    // held at the start (0) or at the end (100).
    player().setTime(50.f);
    t.SetScrubPlayHeadActivated(true);
    t.ScrubTo(GetParam().stripX, GetParam().stripWidth);
    s.step();
    EXPECT_NEAR(player().time(), GetParam().seconds, 1e-3);
    EXPECT_TRUE(std::isfinite(t.progress()));
    EXPECT_GE(t.progress(), 0.0);
    EXPECT_LE(t.progress(), 1.0);
}

// 25 of 100 gives 25 s, -20 would give -20 s and is held at 0, and 180 would give 180 s and is
// held at 100. The other four leave the start position alone. For the endless width this is a rule
// of its own: 40 divided by infinity is a perfectly good 0, yet the expected result is 50 and not
// a jump to the start.
INSTANTIATE_TEST_SUITE_P(Cases, ConfEdTransportScrub,
                         ::testing::Values(ScrubCase{"inside", 25.0, 100.0, 25.0},
                                           ScrubCase{"left of the strip", -20.0, 100.0, 0.0},
                                           ScrubCase{"right of the strip", 180.0, 100.0, kLength},
                                           ScrubCase{"strip of no width", 40.0, 0.0, 50.0},
                                           ScrubCase{"strip of negative width", 40.0, -5.0, 50.0},
                                           ScrubCase{"pointer at no number",
                                                     std::numeric_limits<double>::quiet_NaN(), 100.0, 50.0},
                                           ScrubCase{"strip of endless width", 40.0,
                                                     std::numeric_limits<double>::infinity(), 50.0}));

// Audio that the loader cannot give, or gives without any length.
struct UnloadableCase
{
    const char* what;
    // Runs after the fixture has written a good file and before the editor opens, so the track
    // keeps its config and only its audio is ruined.
    std::function<void(const QString& path)> spoil;
};

class ConfEdTransportUnloadable : public ConfEdTransport, public ::testing::WithParamInterface<UnloadableCase>
{
};

TEST_P(ConfEdTransportUnloadable, ANoticeAndTheEditorStaysWithTheTransportOff)
{
    GetParam().spoil(audio);
    auto ed = s.openEditor(audio);
    TrackPlayConfEdTransport& t = *ed->transport();
    int told = 0;
    // Connected before the first frame is stepped, so the end of the wait is counted. The signal
    // is expected even though isReady stays false: it reports that loading has finished, whatever
    // the result.
    QObject::connect(&t, &TrackPlayConfEdTransport::readyChanged, [&] { ++told; });
    // Waits on isLoading, since isReady is not going to turn true for these files and waiting on
    // it would only run into the time limit.
    ASSERT_TRUE(s.stepUntil([&] { return !t.isLoading(); }));
    EXPECT_EQ(told, 1) << "the screen learns that the wait is over";
    EXPECT_TRUE(s.notice.isActive());
    EXPECT_FALSE(t.isReady());
    EXPECT_EQ(t.trackLength(), 0.0);

    // Everything that needs the audio is inert and nothing divides by the missing length.
    const int row = ed->lyricRows()->idAt(0);
    ed->ChanLyrTrigTimeFromRecTimeBut(row);
    ed->SelectLyricRow(row);
    // False means that the key was not used. Space plays when there is a clip, so without one it
    // has to be turned down too.
    EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Right, Qt::NoModifier));
    EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Space, Qt::NoModifier));
    t.TrigTrackPlayPrevTogg();
    t.SetScrubPlayHeadActivated(true);
    // On a loaded track this would be progress 0.5; here it has to stay 0.
    t.ScrubTo(50.0, 100.0);
    s.step(2);
    EXPECT_FALSE(t.isPlayingTrackPlayPreview());
    EXPECT_FALSE(t.isScrubbingPlayTrackPlayPreview());
    EXPECT_EQ(t.progress(), 0.0);
    EXPECT_EQ(t.currTimeText(), QStringLiteral("0:00"));
    EXPECT_EQ(lyricTime(*ed, 0), QStringLiteral("10"));
    EXPECT_FALSE(ed->hasMadeChangeInCurrSess());

    // The rest of the editor works: an edit is saved.
    ed->SetTextCompValFromInpFiVal(TrackPlayConfEdDescFieldType::Name, QStringLiteral("Still here"), true);
    s.notice.dismiss();
    ed->SaveTrackPlayConfAndExit(false);
    EXPECT_EQ(s.arrival().scene, SceneNames::trackLibrary());
    EXPECT_EQ(s.storedConfig(audio)->targName, QStringLiteral("Still here"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdTransportUnloadable,
    ::testing::Values(UnloadableCase{"not audio",
                                     [](const QString& p) { test::writeBytes(p, "RIFF....junk"); }},
                      UnloadableCase{"gone", [](const QString& p) { QFile::remove(p); }},
                      UnloadableCase{"no frames", [](const QString& p) {
                                         // Overwrites the good file through the same writer, so
                                         // that only the length differs: 0 s at 8000 frames a
                                         // second is no frames.
                                         test::writeSine(p, test::AudioFileKind::Wav, 0.0, kRate, 1);
                                     }}));

// Leaving before the clip is there abandons it; leaving after lets go of it.
struct LeaveCase
{
    const char* what;
    // False leaves while the load is still under way, true once the clip is in the player and
    // decoded.
    bool waitForClip;
    // True deletes the editor without the exit call, so its destruction alone has to give up the
    // loader and the player.
    bool destroyOnly;
};

class ConfEdTransportLeave : public ConfEdTransport, public ::testing::WithParamInterface<LeaveCase>
{
};

TEST_P(ConfEdTransportLeave, TheLoaderIsFreeAndThePlayerEmpty)
{
    // openEditor returns without the wait that openReady adds, so no frame is stepped here before
    // the editor is left.
    auto ed = GetParam().waitForClip ? openReady(audio) : s.openEditor(audio);
    if (GetParam().waitForClip) {
        // Asking for buckets sets off a waveform build and the toggle starts playback, so both may
        // be at work on the clip when the editor is left.
        ed->transport()->waveform()->setBucketCount(64);
        ed->transport()->TrigTrackPlayPrevTogg();
    }
    if (GetParam().destroyOnly) {
        // The pointer is null from here on, which is why the checks on the transport stand only in
        // the other branch.
        ed.reset();
    } else {
        ed->ExitTrackPlayConfEdWithoutSave();
        EXPECT_FALSE(ed->transport()->waveform()->isBuilding());
        EXPECT_FALSE(ed->transport()->isReady());
    }
    EXPECT_EQ(s.loader.currLoadState(), AudClipLoaderLoadState::Idle);
    // A decoder still at work delivers nowhere.
    s.stepUntil([] { return false; }, 0.3);
    EXPECT_EQ(s.loader.currLoadState(), AudClipLoaderLoadState::Idle);
    EXPECT_EQ(player().clip(), nullptr);
    EXPECT_FALSE(player().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(Cases, ConfEdTransportLeave,
                         ::testing::Values(LeaveCase{"back while loading", false, false},
                                           LeaveCase{"unloaded while loading", false, true},
                                           LeaveCase{"back while playing", true, false},
                                           LeaveCase{"unloaded while playing", true, true}));

TEST_F(ConfEdTransport, TheWaveformIsBuiltFromTheEditorsClip)
{
    auto ed = openReady(audio);
    AudioPeakEnvelopeBuilder& waveform = *ed->transport()->waveform();
    waveform.setBucketCount(50);
    // Both conditions are needed: the envelope has to cover the whole clip and the builder has to
    // have stopped before the values are read.
    ASSERT_TRUE(s.stepUntil([&] { return waveform.envelope().isComplete() && !waveform.isBuilding(); }));
    const AudioPeakEnvelope& e = waveform.envelope();
    // Fatal, because bucket 25 is read below and has to exist.
    ASSERT_EQ(e.bucketCount(), 50);
    // 100 s at 8000 frames a second is 800,000 frames. Over 50 buckets that is 16,000 frames or 2
    // s each, long enough for a bucket to hold the sine's highest and lowest points.
    EXPECT_EQ(e.frames(), qint64(kLength * kRate));
    EXPECT_NEAR(e.maxAt(25), kSineAmplitude, 0.01);
    EXPECT_NEAR(e.minAt(25), -kSineAmplitude, 0.01);
}

TEST_F(ConfEdTransport, TheSampleTrackPlaysItsOwnAudio)
{
    TrackLibraryEntryInfo entry = s.entryFor(audio);
    entry.trackTypeTrackAudFileLoc = QStringLiteral("");
    auto ed = s.openEditorFor(entry, true);
    // A wait on isLoading ends on failure too, so a clip that does not load shows up in the next
    // check and not as a timeout. The limit is raised to 30 because this is not the short file of
    // the fixture.
    ASSERT_TRUE(s.stepUntil([&] { return !ed->transport()->isLoading(); }, 30.0));
    EXPECT_TRUE(ed->transport()->isReady());
    EXPECT_EQ(player().loadState(), AudioClip::LoadState::Loaded);
    EXPECT_GT(ed->transport()->trackLength(), 60.0);
    EXPECT_FALSE(s.notice.isActive());
}

// ---- Keyboard timing ---------------------------------------------------------------------------

struct KeyCase
{
    const char* what;
    // The row selected first (-1: none), the key pressed.
    int selected;
    // Key and modifiers are plain integers, so that the table can mix Qt's enumerators with a bare
    // 0 for no modifier.
    int key;
    int modifiers;
    // Whether the editor takes the key for itself. This is separate from the change below: space
    // is used but changes no row.
    bool used;
    // The rows' times afterwards, the row selected then (-1: none), and whether it is a change.
    QStringList times;
    int selectedAfter;
    // Also settles how often the recorded signal is expected, once for a change and not at all
    // otherwise.
    bool change;
};

class ConfEdTransportKeys : public ConfEdTransport, public ::testing::WithParamInterface<KeyCase>
{
};

// Rows at 10, 0.02 and 99.98 s; the transport stands at 42.5 s.
TEST_P(ConfEdTransportKeys, StampsAndNudgesTheSelectedRow)
{
    const KeyCase& c = GetParam();
    auto ed = openReady(audio);
    ed->ChangeCurrUISectChoi(TrackPlayConfEdUISectChoiType::Lyrics);
    // Differs from all three row times, so a stamp cannot be mistaken for a row left alone, and is
    // exact as a float, so its text is plainly 42.5.
    player().setTime(42.5f);
    // Row id 0 stands for no selection, both here and in what selectedLyricRowId returns.
    ed->SelectLyricRow(c.selected < 0 ? 0 : ed->lyricRows()->idAt(c.selected));
    QList<int> flashed;
    QObject::connect(ed.get(), &TrackPlayConfEdSysController::lyricTrigTimeRecorded,
                     [&](int id) { flashed << id; });

    EXPECT_EQ(ed->HandleTransportKey(c.key, c.modifiers), c.used);
    // The extra parentheses keep the preprocessor from splitting the braced list at its commas
    // into further macro arguments.
    EXPECT_EQ((QStringList{lyricTime(*ed, 0), lyricTime(*ed, 1), lyricTime(*ed, 2)}), c.times);
    EXPECT_EQ(ed->selectedLyricRowId(), c.selectedAfter < 0 ? 0 : ed->lyricRows()->idAt(c.selectedAfter));
    EXPECT_EQ(ed->hasMadeChangeInCurrSess(), c.change);
    EXPECT_EQ(flashed.size(), c.change ? 1 : 0);
}

// The fixture's three times as the rows show them, without trailing zeros.
const QStringList kAsStored{QStringLiteral("10"), QStringLiteral("0.02"), QStringLiteral("99.98")};

// Works on a copy, so the shared list stays as it is. The index has to be 0 to 2.
QStringList withTime(int index, const char* time)
{
    QStringList times = kAsStored;
    times[index] = QString::fromLatin1(time);
    return times;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfEdTransportKeys,
    ::testing::Values(
        KeyCase{"enter stamps and selects the next", 0, Qt::Key_Return, 0, true, withTime(0, "42.5"), 1,
                true},
        KeyCase{"keypad enter does the same", 1, Qt::Key_Enter, Qt::KeypadModifier, true, withTime(1, "42.5"),
                2, true},
        KeyCase{"enter on the last row selects none", 2, Qt::Key_Return, 0, true, withTime(2, "42.5"), -1,
                true},
        KeyCase{"right is later", 0, Qt::Key_Right, 0, true, withTime(0, "10.05"), 0, true},
        KeyCase{"left is earlier", 0, Qt::Key_Left, 0, true, withTime(0, "9.95"), 0, true},
        KeyCase{"shift right by half a second", 0, Qt::Key_Right, Qt::ShiftModifier, true,
                withTime(0, "10.5"), 0, true},
        KeyCase{"shift left by half a second", 0, Qt::Key_Left, Qt::ShiftModifier, true, withTime(0, "9.5"),
                0, true},
        KeyCase{"left stops at the start", 1, Qt::Key_Left, 0, true, withTime(1, "0"), 1, true},
        KeyCase{"right stops at the end", 2, Qt::Key_Right, Qt::ShiftModifier, true, withTime(2, "100"), 2,
                true},
        KeyCase{"space plays and times nothing", 0, Qt::Key_Space, 0, true, kAsStored, 0, false},
        KeyCase{"enter with nothing selected", -1, Qt::Key_Return, 0, false, kAsStored, -1, false},
        KeyCase{"control enter is someone else's", 0, Qt::Key_Return, Qt::ControlModifier, false, kAsStored,
                0, false},
        KeyCase{"another key", 0, Qt::Key_A, 0, false, kAsStored, 0, false}));

TEST_F(ConfEdTransport, SpacePlaysAndPausesAndANudgeAgainstTheStartTimesNothing)
{
    auto ed = openReady(audio);
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Space, Qt::NoModifier));
    EXPECT_TRUE(ed->transport()->isPlayingTrackPlayPreview());
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Space, Qt::NoModifier));
    EXPECT_FALSE(ed->transport()->isPlayingTrackPlayPreview());

    int flashes = 0;
    QObject::connect(ed.get(), &TrackPlayConfEdSysController::lyricTrigTimeRecorded, [&] { ++flashes; });
    ed->ChangeCurrUISectChoi(TrackPlayConfEdUISectChoiType::Lyrics);
    ed->SelectLyricRow(ed->lyricRows()->idAt(1));
    // The first press takes 0.02 down to 0. The second finds the row at the limit already: the key
    // is still used, but nothing changes, so the signal count stays at 1.
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_TRUE(ed->HandleTransportKey(Qt::Key_Left, Qt::ShiftModifier));
    EXPECT_EQ(lyricTime(*ed, 1), QStringLiteral("0"));
    EXPECT_EQ(flashes, 1);
}

TEST_F(ConfEdTransport, TheSelectionFollowsItsRowAndGoesWithIt)
{
    auto ed = openReady(audio);
    // Fetched before the deletion, because the row moves from position 1 to position 0 while its
    // id stays the same.
    const int second = ed->lyricRows()->idAt(1);
    ed->SelectLyricRow(second);
    ed->RemoveLyricEntry(ed->lyricRows()->idAt(0));
    EXPECT_EQ(ed->selectedLyricRowId(), second) << "a row deleted above does not move the selection";
    ed->RemoveLyricEntry(second);
    EXPECT_EQ(ed->selectedLyricRowId(), 0);
    EXPECT_FALSE(ed->HandleTransportKey(Qt::Key_Return, Qt::NoModifier));
    // One row is still in the list, so this is refused for its unknown id and not because there is
    // nothing to select.
    ed->SelectLyricRow(12345);
    EXPECT_EQ(ed->selectedLyricRowId(), 0) << "no row has that id";
}

} // namespace
