// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's flow: loading, the start panel, pause, scrubbing, the end of the track, the
// setlist pickers, every way out, the mends for broken files and the background checks.
#include "QStringPrinter.h"
#include "QuickTrackLibPickerStandIn.h"
#include "TrackPlayServices.h"
#include "TrackPlayTestConfig.h"

#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <gtest/gtest.h>

using namespace quavolin;
using test::TrackPlayServices;
using test::TrackPlayTestConfig;

namespace {

using S = TrackPlayTimelineEventActivityStatus;

// Clip length in seconds, for each test except the sample track's. Other literals hang on it: on a
// timeline 500 wide, 25 units are one second, the track ends at 19.9 s and the end reads "0:20".
// Changing it means reworking the scrub cases and the expected time texts.
constexpr float kLength = 20.f;

TrackPlayConfig songConfig()
{
    return TrackPlayTestConfig().lyric("one", 2.f).lyric("two", 6.f).chord("Am G", 1.f, 5.f).region(3.f, 8.f);
}

// Fixture that drives a real controller against files written for the test. Tests write a track or
// setlist, hand the entry to the controller, step frames until it is initialized and then set the
// player's time frame by frame. GoogleTest builds a fresh fixture for each test, so no state
// carries over.
class TrackPlayController : public ::testing::Test
{
protected:
    // The name is fixed to "Song", and the last test relies on that when it deletes Song.wav.
    void openTrack(const TrackPlayConfig& config = songConfig())
    {
        const QString path = s.writeTrack("Song", config, kLength);
        c->InitTrackPlay(s.trackEntry(path));
        // Loading takes several frames, so the helper steps until it is done. A failed ASSERT
        // returns from this helper only: the calling test carries on, and the errors it reports
        // after that are follow-ups of this one.
        ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    }
    // A setlist "Gig" of `tracks` tracks named Song 1, Song 2, ...
    TrackLibraryEntryInfo writeSetlist(int tracks)
    {
        QStringList paths;
        // Names count from 1 while the path list counts from 0, so index 1 is "Song 2".
        for (int i = 1; i <= tracks; ++i)
            paths << s.writeTrack(QStringLiteral("Song %1").arg(i), songConfig(), kLength);
        return s.writePlaylist("Gig", paths);
    }
    // `start` is the zero-based place in the setlist: start 2 opens "Song 3".
    void openSetlist(int tracks, int start)
    {
        c->InitTrackPlayFromTrackLibPlaylist(writeSetlist(tracks), start);
        ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    }
    // Presses Play and runs one frame at 0.5 s. The player's time is left at 0.5, which the scrub
    // test uses to tell an untouched time from a moved one.
    void playing()
    {
        c->TrigInitTrackPlay();
        s.playFrame(0.5f);
    }
    // Shared check for failures that leave the screen: a notice with a title is up, and the
    // library scene gets its one init call and nothing more. `why` labels the failure, since many
    // tests end here.
    void wentBackToTheLibrary(const char* why)
    {
        EXPECT_TRUE(s.notice.isActive()) << why;
        EXPECT_FALSE(s.notice.title().isEmpty());
        const auto arrival = s.arrival();
        EXPECT_EQ(arrival.scene, "TrackLibraryScene") << why;
        EXPECT_EQ(arrival.calls, QStringList{"InitTrackLibrary"}) << why;
    }

    TrackPlayServices s;
    // Must stay below `s`: members are initialized in order of declaration and this one calls
    // s.makeController(). Destruction runs the other way round, so the controller goes before the
    // services.
    std::unique_ptr<TrackPlaySysController> c = s.makeController();
};

// ---- Loading, start panel, top bar ---------------------------------------------------------

TEST_F(TrackPlayController, BuildsOnceTheClipIsLoadedAndWaitsOnTheStartPanel)
{
    const QString path = s.writeTrack("Song", songConfig(), kLength);
    c->InitTrackPlay(s.trackEntry(path));
    EXPECT_FALSE(c->isInitialized()) << "the clip is still loading";
    EXPECT_EQ(c->trackName(), "Song");
    ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    EXPECT_FLOAT_EQ(s.player().clipLength(), kLength);
    EXPECT_FALSE(c->hasTrigInitPlay()) << "the start panel shows";
    EXPECT_EQ(c->trackDescText(), "120 BPM  ·  A Minor");
    EXPECT_FALSE(c->isNoLyrTrackInfoActive());
    EXPECT_EQ(c->cue()->lyricLines()->rowCount(), 2);

    EXPECT_FALSE(c->isTopBarTrackNameShown()) << "the name box waits a tenth of a second";
    // After five steps the name box is still hidden and after seven it shows, so it may appear on
    // the sixth or the seventh. The exact frame is left open.
    s.step(5);
    EXPECT_FALSE(c->isTopBarTrackNameShown());
    s.step(2);
    EXPECT_TRUE(c->isTopBarTrackNameShown());

    c->TrigTrackPlayPauseTogg();
    EXPECT_FALSE(c->isPlaying()) << "pause does nothing before Play";
    // Moves the time away from 0 first, so that the 0 expected below proves that Play rewinds and
    // is not just the value left from loading.
    s.player().setTime(7.f);
    c->TrigInitTrackPlay();
    EXPECT_TRUE(c->isPlaying());
    EXPECT_TRUE(c->hasTrigInitPlay());
    EXPECT_TRUE(s.player().isPlaying());
    EXPECT_EQ(s.player().time(), 0.f) << "Play starts from the top";
}

TEST_F(TrackPlayController, ATrackWithoutLyricsShowsItsNameInstead)
{
    // A chord but no lyric line: other cues do not count as something to show in place of the
    // name.
    openTrack(TrackPlayTestConfig().chord("C", 0.f, 1.f));
    EXPECT_TRUE(c->isNoLyrTrackInfoActive());
}

TEST_F(TrackPlayController, HiddenLyricsShowTheNameInsteadEvenWithLines)
{
    // The line is in the config but its display is switched off, so the flag cannot be worked out
    // from the number of lines alone.
    openTrack(TrackPlayTestConfig().lyric("la", 1.f).showLyrics(false));
    EXPECT_TRUE(c->isNoLyrTrackInfoActive());
}

// ---- Playing, pause, scrubbing -------------------------------------------------------------

TEST_F(TrackPlayController, FollowsThePlayersTimeEveryFrame)
{
    openTrack();
    playing();
    // The first frame lands on the region's start at 3 s, the second just inside it, and the
    // status is read only after both.
    s.playFrame(3.f);
    s.playFrame(3.1f);
    EXPECT_EQ(c->cue()->eventStatus(0), S::Active);
    EXPECT_TRUE(c->cue()->chordGroups()->isActive(0));
    // One jump of 3.4 s passes both the end of the chord group and the second lyric's start at 6
    // s, so the cues must catch up within a single frame.
    s.playFrame(6.5f);
    EXPECT_FALSE(c->cue()->chordGroups()->isActive(0));
    EXPECT_EQ(c->cue()->currLyricArrInd(), 1);
    EXPECT_FLOAT_EQ(c->cue()->progress(), 6.5f / kLength);
    // 6.5 s reads as 0:06, so the half second is not rounded up. The end of the track differs:
    // there 19.9 s reads as 0:20.
    EXPECT_EQ(c->cue()->currTimeText(), "0:06");
}

TEST_F(TrackPlayController, ThePauseToggleShowsAndHidesThePausePopup)
{
    openTrack();
    playing();
    c->TrigTrackPlayPauseTogg();
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FALSE(s.player().isPlaying());
    EXPECT_TRUE(c->isPausePopupActive());
    s.playFrame(9.f);
    EXPECT_EQ(c->cue()->eventStatus(0), S::Inactive) << "paused: the cues stand still";
    c->TrigTrackPlayPauseTogg();
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FALSE(c->isPausePopupActive());
}

// One pointer position on a timeline 500 wide and where it should lead. Progress is x / 500 held
// between 0 and 1, and time is progress times the length: 125 gives 0.25 and 5 s.
struct ScrubCase
{
    double pointerX;
    float progress;
    // Held to 0.1 s before the end, so at the right edge it parts from progress: progress is 1
    // while the time is 19.9 s, not 20.
    float time;
};

// GoogleTest finds this through the type's namespace, so it has to stay in the same one as
// ScrubCase. Without it, failures print the raw bytes of the struct.
void PrintTo(const ScrubCase& c, std::ostream* os)
{
    *os << "x=" << c.pointerX;
}

// Adds a parameter to the fixture, so TEST_P bodies can use openTrack() and playing() along with
// GetParam().
class Scrubbing : public TrackPlayController, public ::testing::WithParamInterface<ScrubCase>
{
};

TEST_P(Scrubbing, MapsThePointerOntoTheTimelineAndKeepsTheTimeInTheClip)
{
    openTrack();
    playing();
    c->TrigTrackPlayPauseTogg();
    TrackPlayScrubPlayHeadCont& head = *c->playHead();
    head.press(GetParam().pointerX, 500.0);
    // The first frame after a press only enters the scrubbing state, so the time is still the 0.5
    // s left by playing(). The second step is the one that applies the pointer.
    s.step();
    EXPECT_TRUE(c->isScrubbing()) << "scrubbing starts on the frame the head is held";
    EXPECT_FLOAT_EQ(s.player().time(), 0.5f) << "and moves the time from the next";
    s.step();
    EXPECT_FLOAT_EQ(s.player().time(), GetParam().time);
    EXPECT_FLOAT_EQ(c->cue()->progress(), GetParam().progress);
    // Raised by the scrub and still up after the release: resuming is what resets the cues and
    // clears it.
    EXPECT_TRUE(c->isPendingPostScrubReset());
    head.release();
    s.step();
    EXPECT_FALSE(c->isScrubbing()) << "and stops on the first frame after the release";
}

// Both edges and a point beyond each. -120 is held to 0, and 900 / 500 = 1.8 is held to 1, so both
// 500 and 900 give 19.9 s.
INSTANTIATE_TEST_SUITE_P(Pointers, Scrubbing,
                         ::testing::Values(ScrubCase{-120.0, 0.f, 0.f}, ScrubCase{0.0, 0.f, 0.f},
                                           ScrubCase{125.0, 0.25f, 5.f}, ScrubCase{250.0, 0.5f, 10.f},
                                           ScrubCase{500.0, 1.f, kLength - 0.1f},
                                           ScrubCase{900.0, 1.f, kLength - 0.1f}));

TEST_F(TrackPlayController, ResumingAfterAScrubResetsEveryCue)
{
    openTrack();
    playing();
    // Two frames at the same time let the cue settle on Active before the test relies on it.
    s.playFrame(4.f);
    s.playFrame(4.f);
    ASSERT_EQ(c->cue()->eventStatus(0), S::Active);
    c->TrigTrackPlayPauseTogg();
    c->playHead()->press(50.0, 500.0); // 2 s: before the region
    // Two steps are needed: one to start the scrub and one to move the time to 50 / 500 * 20 = 2
    // s. The release is noticed on the step after it.
    s.step(2);
    c->playHead()->release();
    s.step();
    c->TrigTrackPlayPauseTogg();
    EXPECT_TRUE(c->isPlaying());
    EXPECT_FALSE(c->isPausePopupActive());
    EXPECT_FALSE(c->isPendingPostScrubReset());
    EXPECT_EQ(c->cue()->eventStatus(0), S::PostScrubResInact);
    // The status after the scrub is a passing one. Two frames at 2 s, outside the region, bring
    // the cue back to plain Inactive, from where it can be triggered again.
    s.playFrame(2.f);
    s.playFrame(2.f);
    EXPECT_EQ(c->cue()->eventStatus(0), S::Inactive);
}

TEST_F(TrackPlayController, ResumingAfterAScrubPastTheEndEndsTheTrack)
{
    openTrack();
    playing();
    c->TrigTrackPlayPauseTogg();
    // Beyond the right edge, so the time is held to 19.9 s. That is exactly where the track counts
    // as ended, and the first step after resuming must end it.
    c->playHead()->press(900.0, 500.0);
    s.step(2);
    c->playHead()->release();
    s.step();
    c->TrigTrackPlayPauseTogg();
    s.step();
    EXPECT_TRUE(c->isInTrackEndState()) << "the player must not start over from the top";
    EXPECT_TRUE(c->isEndOfTrackPopupActive());
    EXPECT_GE(s.player().time(), kLength - 0.1f);
}

TEST_F(TrackPlayController, ADragCutShortByResumingDoesNotMoveTheTimeAtTheNextPause)
{
    openTrack();
    playing();
    c->TrigTrackPlayPauseTogg();
    // Drags to 250 / 500 * 20 = 10 s and keeps holding. Ten is the value that must not come back
    // once the player has moved on to 12 s.
    c->playHead()->press(250.0, 500.0);
    s.step(2);
    c->TrigTrackPlayPauseTogg();
    s.playFrame(12.f);
    EXPECT_TRUE(c->isPlaying()) << "the hold that was under way does not pause again";
    // The release comes only now, long after the resume. It must not be taken for a new tap when
    // the next pause allows scrubbing again.
    c->playHead()->release();
    c->TrigTrackPlayPauseTogg();
    s.step();
    EXPECT_FALSE(c->isScrubbing());
    EXPECT_FLOAT_EQ(s.player().time(), 12.f) << "not back to where the drag was";
}

// The two flags give four ways to take the head: dragged or tapped, with the track paused or
// playing. All four must end in the same paused state.
struct TakeHoldCase
{
    const char* name;
    bool whilePlaying;
    // Pressed and released between two frames, else held for a frame first.
    bool tap;
};

void PrintTo(const TakeHoldCase& c, std::ostream* os)
{
    *os << c.name;
}

class TakingThePlayHead : public TrackPlayController, public ::testing::WithParamInterface<TakeHoldCase>
{
};

TEST_P(TakingThePlayHead, MovesTheTimeThereAndLeavesTheTrackPaused)
{
    openTrack();
    playing();
    s.playFrame(3.f);
    // Only the paused cases press pause. In the others, taking the head has to pause the track by
    // itself.
    if (!GetParam().whilePlaying)
        c->TrigTrackPlayPauseTogg();
    TrackPlayScrubPlayHeadCont& head = *c->playHead();
    // 400 / 500 * 20 = 16 s, where a tap ends. A drag goes on to 375, which is 15 s, so the
    // expected time shows which position was used.
    head.press(400.0, 500.0);
    if (GetParam().tap) {
        // No frame runs between press and release, so the head has to remember the tap until the
        // next step, or the tap would be lost.
        head.release();
    } else {
        s.step();
        EXPECT_TRUE(c->isScrubbing());
        head.move(375.0, 500.0);
        s.step();
        head.release();
    }
    // A tap gets its first frames here: within these two steps the scrub must start, move the time
    // and end again. For a drag they only let the release take effect.
    s.step(2);
    EXPECT_FALSE(c->isPlaying()) << "the track stays paused after the play head has moved";
    EXPECT_FALSE(s.player().isPlaying());
    EXPECT_TRUE(c->isPausePopupActive()) << "paused as by the pause button";
    EXPECT_FALSE(c->isScrubbing());
    EXPECT_FLOAT_EQ(s.player().time(), GetParam().tap ? 16.f : 15.f);
    EXPECT_EQ(c->cue()->currTimeText(), GetParam().tap ? "0:16" : "0:15");
    EXPECT_TRUE(c->isPendingPostScrubReset());
    c->TrigTrackPlayPauseTogg();
    EXPECT_TRUE(c->isPlaying()) << "Resume plays on from there";
    // Both 15 s and 16 s lie past the second lyric's start at 6 s. No frame is played after
    // resuming, so the index must already be right.
    EXPECT_EQ(c->cue()->currLyricArrInd(), 1);
}

// The last argument turns each case's name into the test's name. GoogleTest needs these to be
// unique and made of letters, digits and underscores; without the function the cases would just be
// numbered.
INSTANTIATE_TEST_SUITE_P(Inputs, TakingThePlayHead,
                         ::testing::Values(TakeHoldCase{"DragWhilePaused", false, false},
                                           TakeHoldCase{"TapWhilePaused", false, true},
                                           TakeHoldCase{"DragWhilePlaying", true, false},
                                           TakeHoldCase{"TapWhilePlaying", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- End of track --------------------------------------------------------------------------

TEST_F(TrackPlayController, TheEndATenthOfASecondEarlyStopsTheStepForGood)
{
    openTrack();
    playing();
    // 19.89 s, just short of the limit. The next frame at 19.9 s sits on it and must already end
    // the track, so the comparison includes the limit itself.
    s.playFrame(kLength - 0.11f);
    EXPECT_FALSE(c->isInTrackEndState());
    s.playFrame(kLength - 0.1f);
    EXPECT_TRUE(c->isInTrackEndState());
    EXPECT_FALSE(c->isPlaying());
    EXPECT_FALSE(s.player().isPlaying());
    EXPECT_TRUE(c->isEndOfTrackPopupActive());
    EXPECT_FALSE(c->isIncInPlaylistVarIsActive());
    const QString shown = c->cue()->currTimeText();
    EXPECT_EQ(shown, "0:20") << "the time at the end reads as the length beside it";
    EXPECT_EQ(shown, c->cue()->lengthText());
    // Puts the player back to 3 s. An ended track no longer follows the player, so the text must
    // stay at 0:20.
    s.playFrame(3.f);
    EXPECT_EQ(c->cue()->currTimeText(), shown) << "not even the time display runs";
    c->TrigTrackPlayPauseTogg();
    EXPECT_FALSE(c->isPlaying()) << "the pause toggle no longer plays";
}

// A starting place in a setlist and what should follow it. `finished` holds where start is the
// last index, as with start 2 of 3 tracks.
struct SetlistEndCase
{
    int tracks;
    int start;
    bool finished;
    // Text shown for what comes next: the following track's name, or the closing text on the last
    // track.
    const char* next;
};

// Adds 1 to the zero-based start, so {3, 0} prints as "track 1 of 3".
void PrintTo(const SetlistEndCase& c, std::ostream* os)
{
    *os << "track " << c.start + 1 << " of " << c.tracks;
}

class SetlistEnd : public TrackPlayController, public ::testing::WithParamInterface<SetlistEndCase>
{
};

TEST_P(SetlistEnd, TheEndPopupKnowsWhetherMoreFollows)
{
    openSetlist(GetParam().tracks, GetParam().start);
    EXPECT_EQ(c->nextTrackText(), QString::fromLatin1(GetParam().next)) << "top bar and no-lyrics panel";
    // The next track's config is an optional, and it is empty exactly in the cases where the
    // setlist is finished.
    EXPECT_EQ(c->currNextSpecTrackPlayConfigIfYesPlaylist().has_value(), !GetParam().finished);
    playing();
    s.playFrame(kLength);
    EXPECT_TRUE(c->isEndOfTrackPopupActive());
    // Holds for every place in a setlist, the last one included. Whether more follows is a
    // separate flag, checked on the next line.
    EXPECT_TRUE(c->isIncInPlaylistVarIsActive());
    EXPECT_EQ(c->isIncInPlaylistButFinishedVarIsActive(), GetParam().finished);
}

// First, middle and last of three, then a setlist of one, whose first track is also its last and
// so has nothing to follow it.
INSTANTIATE_TEST_SUITE_P(Positions, SetlistEnd,
                         ::testing::Values(SetlistEndCase{3, 0, false, "Song 2"},
                                           SetlistEndCase{3, 1, false, "Song 3"},
                                           SetlistEndCase{3, 2, true, "End Of Playlist"},
                                           SetlistEndCase{1, 0, true, "End Of Playlist"}));

// ---- Setlist pickers -----------------------------------------------------------------------

TEST_F(TrackPlayController, TheQuickViewMarksTheTrackPlayingNow)
{
    openSetlist(4, 2);
    EXPECT_EQ(c->trackName(), "Song 3");
    c->TrigQuickSetlistViewPopup();
    TrackPlaySetlistPicker& view = *c->quickSetlistView();
    // Watches the model from here to the end of the test and aborts if it breaks Qt's model rules,
    // for instance while the selection changes below.
    QAbstractItemModelTester tester(view.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_TRUE(view.isActive());
    EXPECT_TRUE(c->isInSkipTrackPlaylistMode());
    EXPECT_EQ(view.title(), "Gig");
    auto* entries = c->quickSetlistView()->entries();
    ASSERT_EQ(entries->rowCount(), 4);
    QStringList numbers, names;
    for (int i = 0; i < 4; ++i) {
        const QModelIndex at = entries->index(i);
        EXPECT_EQ(at.data(TrackPlaySetlistEntryListModel::IsCurrentTrackRole).toBool(), i == 2);
        numbers << at.data(TrackPlaySetlistEntryListModel::NumberTextRole).toString();
        names << at.data(TrackPlaySetlistEntryListModel::NameRole).toString();
    }
    EXPECT_EQ(numbers, QStringList({"#1", "#2", "#3", "#4"}));
    EXPECT_EQ(names, QStringList({"Song 1", "Song 2", "Song 3", "Song 4"}));
    EXPECT_FALSE(view.hasChoice()) << "Skip waits for a choice";

    // Selects twice on purpose: the second choice must replace the first and take its mark away.
    // Ending on row 0 also shows that 0 is a real choice.
    c->quickSetlistView()->select(3);
    c->quickSetlistView()->select(0);
    EXPECT_TRUE(view.hasChoice());
    EXPECT_EQ(view.choice(), 0);
    EXPECT_TRUE(entries->index(0).data(TrackPlaySetlistEntryListModel::IsSelectedRole).toBool());
    EXPECT_FALSE(entries->index(3).data(TrackPlaySetlistEntryListModel::IsSelectedRole).toBool())
        << "one mark only";
    c->SkipToChosenPlaylistTrack();
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, "TrackPlayScene");
    // The setlist's name and the chosen zero-based index travel to the new scene, so "Gig 0" means
    // Song 1.
    EXPECT_EQ(arrival.calls, QStringList{"InitTrackPlayFromTrackLibPlaylist Gig 0"});
}

// Closing takes two stages. Cancelling empties the rows at once, while the popup, its overlay and
// the choice last until the next frame clears them together.
TEST_F(TrackPlayController, TheSkipListClosesAFrameAfterItsRowsAreGone)
{
    openSetlist(3, 0);
    c->TrigSkipTrackSetlistPopup();
    TrackPlaySetlistPicker& list = *c->skipTrackList();
    EXPECT_EQ(list.entries()->index(1).data(TrackPlaySetlistEntryListModel::IsCurrentTrackRole).toBool(),
              false);
    list.select(2);
    c->CancelSkipTrackSetlistPopup();
    EXPECT_EQ(list.entries()->rowCount(), 0) << "the rows go at once";
    EXPECT_TRUE(s.overlay.isActiveSlightObsBack());
    EXPECT_TRUE(list.isActive());
    EXPECT_EQ(list.choice(), 2);
    s.step();
    EXPECT_FALSE(list.isActive());
    EXPECT_FALSE(list.hasChoice());
    // Index 0 is also the value after a reset, so only hasChoice() tells an empty choice from the
    // first track.
    EXPECT_EQ(list.choice(), 0);
    EXPECT_FALSE(c->isInSkipTrackPlaylistMode());
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack());
    c->SkipToChosenPlaylistTrack();
    EXPECT_EQ(s.arrival().scene, QString()) << "nothing chosen, nowhere to go";
}

TEST_F(TrackPlayController, OnlySetlistsHavePickers)
{
    openTrack();
    c->TrigSkipTrackSetlistPopup();
    c->TrigQuickSetlistViewPopup();
    EXPECT_FALSE(c->skipTrackList()->isActive());
    EXPECT_FALSE(c->quickSetlistView()->isActive());
}

// ---- Ways out ------------------------------------------------------------------------------

struct WayOut
{
    const char* name;
    // When set, a setlist of three is opened at its first track and `preview` is not looked at.
    bool setlist;
    bool preview;
    // The button under test, called while the track is playing.
    std::function<void(TrackPlaySysController&)> act;
    const char* scene;
    // The one call expected on arrival: the method, then the entry's name and, for setlists, the
    // zero-based index.
    const char* call;
};

void PrintTo(const WayOut& w, std::ostream* os)
{
    *os << w.name;
}

class WaysOut : public TrackPlayController, public ::testing::WithParamInterface<WayOut>
{
};

// After the button, the test also asks for the library. Cases that lead to another scene would
// fail here if a later request replaced the first.
TEST_P(WaysOut, GoWhereTheyShouldWithTheSameEntry)
{
    const WayOut& w = GetParam();
    if (w.setlist) {
        openSetlist(3, 0);
    } else {
        const QString path = s.writeTrack("Song", songConfig(), kLength);
        if (w.preview)
            c->InitTrackPlayFromEditorPreview(s.trackEntry(path));
        else
            c->InitTrackPlay(s.trackEntry(path));
        ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    }
    playing();
    w.act(*c);
    EXPECT_FALSE(s.player().isPlaying());
    c->GenGoBackToTrackLib(); // a second request must not overwrite the first one
    const auto arrival = s.arrival();
    EXPECT_EQ(arrival.scene, QString::fromLatin1(w.scene));
    EXPECT_EQ(arrival.calls, QStringList{QString::fromLatin1(w.call)});
}

// The two back buttons part in a preview: the top bar returns to the editor with the same track,
// while leaving from the start panel goes to the library. The setlist cases start at index 0, so
// next is 1 and the skip goes to 2.
INSTANTIATE_TEST_SUITE_P(
    Buttons, WaysOut,
    ::testing::Values(WayOut{"BackToLibrary", false, false, [](auto& c) { c.TopBarGoBack(); },
                             "TrackLibraryScene", "InitTrackLibrary"},
                      WayOut{"PreviewBackToEditor", false, true, [](auto& c) { c.TopBarGoBack(); },
                             "TrackPlayConfEdScene", "InitTrackPlayConfEd Song"},
                      WayOut{"StartPanelExitInPreview", false, true, [](auto& c) { c.GenGoBackToTrackLib(); },
                             "TrackLibraryScene", "InitTrackLibrary"},
                      WayOut{"EndOfTrackToLibrary", false, false,
                             [](auto& c) {
                                 // The end-of-track buttons belong to a track that has stopped.
                                 // Pausing first gives that state without playing to the end.
                                 c.PauseTrackPlay();
                                 c.EndOfTrackGoBackToTrackLib();
                             },
                             "TrackLibraryScene", "InitTrackLibrary"},
                      WayOut{"NextSetlistTrack", true, false,
                             [](auto& c) {
                                 c.PauseTrackPlay();
                                 c.EndOfTrackGoToNextPlaylistTrack();
                             },
                             "TrackPlayScene", "InitTrackPlayFromTrackLibPlaylist Gig 1"},
                      WayOut{"SkipToATrack", true, false, [](auto& c) { c.SkipToSpecPlaylistTrack(2); },
                             "TrackPlayScene", "InitTrackPlayFromTrackLibPlaylist Gig 2"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Broken files: a clear message and back to the library ---------------------------------

TEST_F(TrackPlayController, AClipThatWillNotDecodeGoesBackToTheLibrary)
{
    const QString path = s.writeTrack("Song", songConfig(), kLength);
    // Replaces the audio with 4096 bytes that are no sound file. The path still exists and the
    // settings are intact, so the failure comes from decoding and not from a missing file.
    ASSERT_TRUE(files::writeWholeFile(path, QByteArray(4096, 'x')));
    c->InitTrackPlay(s.trackEntry(path));
    ASSERT_TRUE(s.stepUntil([this] { return s.notice.isActive(); }));
    EXPECT_FALSE(c->isInitialized());
    wentBackToTheLibrary("undecodable audio");
    EXPECT_EQ(s.loader.currLoadState(), AudClipLoaderLoadState::Idle)
        << "the loader is free for the next screen";
}

TEST_F(TrackPlayController, ASetlistTrackWithoutItsSettingsGoesBackToTheLibrary)
{
    const TrackLibraryEntryInfo gig = writeSetlist(2);
    // Only the settings of "Song 2" go, its audio stays. Starting at index 1 makes it the track to
    // load.
    ASSERT_TRUE(QFile::remove(StoredDataPaths::trackConfigFile(gig.playlistTypeAudFileLocPaths[1])));
    c->InitTrackPlayFromTrackLibPlaylist(gig, 1);
    ASSERT_TRUE(s.stepUntil([this] { return s.notice.isActive(); }));
    EXPECT_FALSE(c->isInitialized());
    wentBackToTheLibrary("missing track settings");
}

TEST_F(TrackPlayController, ASetlistTrackWhoseAudioWillNotDecodeIsNamedInTheNotice)
{
    const TrackLibraryEntryInfo gig = writeSetlist(2);
    ASSERT_TRUE(files::writeWholeFile(gig.playlistTypeAudFileLocPaths[1], QByteArray(4096, 'x')));
    c->InitTrackPlayFromTrackLibPlaylist(gig, 1);
    ASSERT_TRUE(s.stepUntil([this] { return s.notice.isActive(); }));
    // The user picked a setlist and not a file, so the notice has to say which track is broken.
    EXPECT_TRUE(s.notice.text().contains("\"Song 2\"")) << s.notice.text().toStdString();
    wentBackToTheLibrary("undecodable setlist audio");
}

TEST_F(TrackPlayController, AnEmptySetlistNeverStarts)
{
    // No step runs before the notice is checked: an empty setlist is turned away inside the init
    // call itself, before the loader is asked for anything.
    c->InitTrackPlayFromTrackLibPlaylist(s.writePlaylist("Gig", {}), 0);
    EXPECT_EQ(s.notice.title(), "This setlist has no tracks yet");
    EXPECT_EQ(s.loader.currLoadState(), AudClipLoaderLoadState::Idle) << "no audio was asked for";
    wentBackToTheLibrary("empty setlist");
    // A few more frames, then Play, to show that nothing starts late and that Play has no effect
    // on a screen that was never initialized.
    s.step(3);
    EXPECT_FALSE(c->isInitialized());
    c->TrigInitTrackPlay();
    EXPECT_FALSE(c->isPlaying());
}

TEST_F(TrackPlayController, ASetlistThatCannotBeReadGoesBackToTheLibrary)
{
    TrackLibraryEntryInfo gig = writeSetlist(2);
    // The setlist's text inside the entry is spoiled while the files on disk stay good, so it is
    // the entry's copy that gets parsed.
    gig.playlistTypePlaylistQVTPCont = "{ not json";
    c->InitTrackPlayFromTrackLibPlaylist(gig, 0);
    wentBackToTheLibrary("unreadable setlist");
}

TEST_F(TrackPlayController, ATrackWhoseSettingsCannotBeReadGoesBackToTheLibrary)
{
    TrackLibraryEntryInfo entry = s.trackEntry(s.writeTrack("Song", songConfig(), kLength));
    // Well-formed JSON, but an array where settings are expected. This checks the shape of the
    // content, unlike the setlist test above, whose text does not parse at all.
    entry.trackTypeTrackQVTCContent = "[]";
    c->InitTrackPlay(entry);
    wentBackToTheLibrary("unreadable track settings");
}

TEST_F(TrackPlayController, ABrokenNextTrackStillLetsThisOnePlay)
{
    const TrackLibraryEntryInfo gig = writeSetlist(2);
    // Spoils the settings of the track after the one being opened. They are needed only for its
    // name, so the fault must not stop the current track.
    ASSERT_TRUE(
        files::writeWholeFile(StoredDataPaths::trackConfigFile(gig.playlistTypeAudFileLocPaths[1]), "oops"));
    c->InitTrackPlayFromTrackLibPlaylist(gig, 0);
    ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    EXPECT_EQ(c->nextTrackText(), "Song 2") << "its file's name stands in";
    c->TrigSkipTrackSetlistPopup();
    EXPECT_EQ(c->skipTrackList()->entries()->index(1).data(TrackPlaySetlistEntryListModel::NameRole),
              "Song 2");
}

// ---- Background and foreground -------------------------------------------------------------

TEST_F(TrackPlayController, GoingToTheBackgroundPausesAPlayingTrack)
{
    openTrack();
    s.platform.setForeground(false);
    EXPECT_FALSE(c->isPausePopupActive()) << "nothing before Play";
    s.platform.setForeground(true);
    playing();
    s.platform.setForeground(false);
    EXPECT_FALSE(c->isPlaying());
    EXPECT_TRUE(c->isPausePopupActive());
    // A second round trip with the popup already up. The background handler must not act as a
    // toggle, which would resume the track.
    s.platform.setForeground(true);
    s.platform.setForeground(false);
    EXPECT_FALSE(c->isPlaying()) << "with the pause popup up, nothing changes";
    EXPECT_TRUE(c->isPausePopupActive());
}

TEST_F(TrackPlayController, ComingBackWithTheFilesInPlaceStaysPaused)
{
    openTrack();
    playing();
    // Coming back starts a check that the track's files still exist. With all of them there it
    // must leave the pause popup up and ask for no scene change.
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    EXPECT_TRUE(c->isPausePopupActive());
    EXPECT_FALSE(s.overlay.isActiveSlightObsBack()) << "the check's overlay is gone again";
    EXPECT_EQ(s.arrival().scene, QString());
}

// One file to delete while the app is in the background. `file` builds its path from the entry;
// the data folder is passed along because the setlist file is found by folder and name.
struct LostFile
{
    const char* name;
    bool setlist;
    std::function<QString(const TrackLibraryEntryInfo&, const QString& dataDir)> file;
};

void PrintTo(const LostFile& f, std::ostream* os)
{
    *os << f.name;
}

class LostFiles : public TrackPlayController, public ::testing::WithParamInterface<LostFile>
{
};

TEST_P(LostFiles, ComingBackWithoutThemGoesBackToTheLibrary)
{
    TrackLibraryEntryInfo entry;
    if (GetParam().setlist) {
        entry = writeSetlist(2);
        c->InitTrackPlayFromTrackLibPlaylist(entry, 0);
    } else {
        entry = s.trackEntry(s.writeTrack("Song", songConfig(), kLength));
        c->InitTrackPlay(entry);
    }
    ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }));
    test::QuickTrackLibPickerStandIn picker;
    // Registered under the tag by which the controller looks up an open picker, so that its cancel
    // call can be counted.
    s.tags.add("CurrActQuickTrackLibContForGlobStat", &picker);
    playing();
    s.platform.setForeground(false);
    // The order matters: the file goes after the move to the background and before the return,
    // because the check runs on coming back.
    ASSERT_TRUE(QFile::remove(GetParam().file(entry, s.dir.path())));
    s.platform.setForeground(true);
    EXPECT_EQ(picker.cancels, 1) << "an open quick library picker is closed";
    wentBackToTheLibrary(GetParam().name);
}

// For a setlist, the files of every track count and not just those of the one playing: index 0
// plays, yet losing the audio at index 1 also ends the session.
INSTANTIATE_TEST_SUITE_P(
    Files, LostFiles,
    ::testing::Values(
        LostFile{"TrackAudio", false, [](auto& e, auto&) { return e.trackTypeTrackAudFileLoc; }},
        LostFile{"TrackSettings", false,
                 [](auto& e, auto&) { return StoredDataPaths::trackConfigFile(e.trackTypeTrackAudFileLoc); }},
        LostFile{"SetlistFile", true,
                 [](auto& e, auto& dir) { return StoredDataPaths::playlistFile(dir, e.playlistTypeName); }},
        LostFile{"OtherSetlistTrack", true, [](auto& e, auto&) { return e.playlistTypeAudFileLocPaths[1]; }},
        LostFile{"SetlistTrackSettings", true,
                 [](auto& e, auto&) {
                     return StoredDataPaths::trackConfigFile(e.playlistTypeAudFileLocPaths[0]);
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackPlayController, TheSampleTrackIsNeverCheckedAgainstFiles)
{
    TrackLibraryEntryInfo sample;
    sample.trackTypeName = "Sample Track";
    sample.trackTypeTrackQVTCContent =
        *files::readWholeText(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc");
    // Points at a file that does not exist. Loading still succeeds, so the sample's audio does not
    // come from this path, and a file check on return would fail.
    sample.trackTypeTrackAudFileLoc = s.dir.filePath("gone.ogg");
    c->InitTrackPlayForSampleTrack(sample);
    ASSERT_TRUE(s.stepUntil([this] { return c->isInitialized(); }, 30.0));
    EXPECT_TRUE(c->isPlayingSampleTrack());
    EXPECT_EQ(c->trackName(), "Sample Track");
    // The sample's own length, far from kLength, so this also shows that the right clip was
    // loaded. The tolerance allows for a length that is not a whole number of seconds.
    EXPECT_NEAR(s.player().clipLength(), 77.f, 0.1f);
    playing();
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    EXPECT_TRUE(c->isPausePopupActive());
    EXPECT_EQ(s.arrival().scene, QString());
}

TEST_F(TrackPlayController, AfterTheEndTheBackgroundChangesNothing)
{
    openTrack();
    playing();
    s.playFrame(kLength);
    ASSERT_TRUE(c->isInTrackEndState());
    // With the audio gone, a file check on return would lead to the library. No scene change below
    // therefore shows that the check is skipped once the track has ended.
    ASSERT_TRUE(QFile::remove(s.trackEntry(s.dir.filePath("Song.wav")).trackTypeTrackAudFileLoc));
    s.platform.setForeground(false);
    s.platform.setForeground(true);
    EXPECT_FALSE(c->isPausePopupActive());
    EXPECT_EQ(s.arrival().scene, QString());
}

} // namespace
