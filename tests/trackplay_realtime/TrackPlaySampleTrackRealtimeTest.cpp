// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in sample track through the real audio player, in real time, from the start panel
// to the end-of-track popup. Tolerances are generous: this checks that every cue comes, in
// order and in time; the figures come from the benchmarks.
#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "core/GlobalStatics.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioEngine.h"
#include "engine/FileHelpers.h"
#include "storage/ColorSchemeSet.h"
#include "trackplay/TrackPlaySysController.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <vector>

using namespace quavolin;

namespace {

// A cue comes within this long after its time: a couple of frames plus the output's jitter.
constexpr float kLateness = 0.25f;

// The index points into the configuration's arrays, and the time is the player's when a frame
// first showed the cue, not when it was due.
struct Cue
{
    int index;
    float at;
};

class SampleTrackRealtime : public ::testing::Test
{
protected:
    SampleTrackRealtime()
    {
        // qWaitFor runs the event loop for up to 10 s while the engine starts; its result is
        // dropped, so a timeout does not end the test here.
        static_cast<void>(QTest::qWaitFor([this] { return audio.isRunning(); }, 10000));
        if (!audio.usesDevice())
            std::cout << "no sound device: playing into the silent output\n";
        // The controller has already been built by its member initialiser when this body runs, so
        // these statics serve what it does later, not its construction.
        GlobalStatics::targAudioClipLoader = &loader;
        GlobalStatics::targAudioPlaySysController = &players;
        GlobalStatics::mainColorSchemeSet = ColorSchemeSet::builtIn();
        GlobalStatics::SetCurrColorScheme(QStringLiteral("StandardDark"));
    }
    ~SampleTrackRealtime() override
    {
        // The controller goes while the loader and players are still reachable through the
        // statics. These are then cleared, since they point at members that die right after this
        // body.
        controller.reset();
        GlobalStatics::targAudioClipLoader = nullptr;
        GlobalStatics::targAudioPlaySysController = nullptr;
    }

    // One frame of real time: the event loop runs, then the clock steps by what really passed.
    void frame()
    {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
        QThread::msleep(12);
        // restart() returns the elapsed milliseconds and starts again in one call, so no time is
        // lost between frames; 16 ms steps the clock by 0.016 s.
        clock.step(float(sinceFrame.restart()) / 1000.f);
    }

    // The order of the members matters: the loader is built on the decoder, the players on the
    // engine's mixer and the controller on the clock and tags. Destruction runs the other way.
    AudioEngine audio;
    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
    AudioPlaySysController players{audio.mixer()};
    FrameClock clock;
    Tags tags;
    QTemporaryDir cache;
    QElapsedTimer sinceFrame;
    std::unique_ptr<TrackPlaySysController> controller = std::make_unique<TrackPlaySysController>(
        TrackPlaySysController::Services{&clock, &tags, cache.path()});
};

TEST_F(SampleTrackRealtime, EveryCueComesInOrderAndInTime)
{
    TrackLibraryEntryInfo sample;
    sample.trackTypeName = QStringLiteral("Sample Track");
    // The text comes from Qt's resource system and is dereferenced at once, so the sample track
    // must be built into the test.
    sample.trackTypeTrackQVTCContent =
        *files::readWholeText(QStringLiteral(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc"));
    controller->InitTrackPlayForSampleTrack(sample);
    // Started before the first frame(), which reads it, and after the call above, so the time that
    // call takes is not in the first step.
    sinceFrame.start();
    QElapsedTimer loading;
    loading.start();
    // Loading gets its events and clock steps from frame(); the 30 s limit keeps a failed load
    // from hanging the test.
    while (!controller->isInitialized() && loading.elapsed() < 30000)
        frame();
    ASSERT_TRUE(controller->isInitialized());

    const TrackPlayConfig& config = controller->currSpecTrackPlayConfig();
    TrackPlayCueEngine& cue = *controller->cue();
    AudioPlayer& player = players.GetTrackPlayAudSrc();
    std::vector<Cue> lines, chords, events;
    // Everything starts as unlit and inactive, so a cue is recorded on the frame where it turns
    // on.
    std::vector<bool> chordLit(size_t(config.targChordsActStrArr.size())),
        eventActive(size_t(config.targEventMainTypes.size()));
    // The first line counts as current from the start, so it is never recorded as a change.
    int line = 0;

    controller->TrigInitTrackPlay();
    QElapsedTimer playing;
    playing.start();
    // The limit of 100 s ends the loop if the end state never comes; the check after it then
    // fails.
    while (!controller->isInTrackEndState() && playing.elapsed() < 100000) {
        frame();
        // Read once after the frame, so cues first seen in the same frame share one time.
        const float t = player.time();
        // The braces evaluate left to right: line takes the new index, which is stored with the
        // time.
        if (cue.currLyricArrInd() != line)
            lines.push_back({line = cue.currLyricArrInd(), t});
        for (size_t c = 0; c < chordLit.size(); ++c) {
            const bool lit = cue.chordGroups()->isActive(int(c));
            // Only the step from unlit to lit is recorded. A chord lit a second time would add an
            // entry and break the count below.
            if (lit && !chordLit[c])
                chords.push_back({int(c), t});
            chordLit[c] = lit;
        }
        for (size_t e = 0; e < eventActive.size(); ++e) {
            const bool active = cue.eventStatus(qsizetype(e)) == TrackPlayTimelineEventActivityStatus::Active;
            if (active && !eventActive[e])
                events.push_back({int(e), t});
            eventActive[e] = active;
        }
    }

    ASSERT_TRUE(controller->isInTrackEndState()) << "the end never came";
    EXPECT_TRUE(controller->isEndOfTrackPopupActive());
    EXPECT_NEAR(playing.elapsed() / 1000.0, player.clipLength(), 3.0) << "played in real time";

    float latest = 0.f;
    // Returns how late a cue came and keeps the largest value over lines, chords and events for
    // the figure printed at the end.
    const auto late = [&latest](float at, float due) {
        latest = std::max(latest, at - due);
        return at - due;
    };
    ASSERT_EQ(lines.size(), size_t(config.targLyricsTrigTimeArr.size() - 1)) << "every line after the first";
    for (size_t i = 0; i < lines.size(); ++i) {
        const float due = config.targLyricsTrigTimeArr[lines[i].index];
        EXPECT_EQ(lines[i].index, int(i) + 1);
        EXPECT_GE(lines[i].at, due) << "line " << lines[i].index;
        EXPECT_LT(late(lines[i].at, due), kLateness) << "line " << lines[i].index;
    }
    ASSERT_EQ(chords.size(), chordLit.size()) << "every chord lit once";
    for (size_t i = 0; i < chords.size(); ++i) {
        const float due = config.targChordsTrigStartTimeArr[chords[i].index];
        EXPECT_EQ(chords[i].index, int(i));
        // Strictly after its start, whereas a line or an event may also come exactly on time.
        EXPECT_GT(chords[i].at, due) << "chord " << chords[i].index;
        EXPECT_LT(late(chords[i].at, due), kLateness) << "chord " << chords[i].index;
    }
    ASSERT_EQ(events.size(), eventActive.size()) << "every event activated once";
    for (size_t i = 0; i < events.size(); ++i) {
        // The start comes from the cue rules, which spares this loop from telling one-shots and
        // regions apart.
        const float due = TrackPlayCueRules::eventWindow(config, events[i].index).start;
        // Holds as long as the sample track lists its events in the order they start.
        EXPECT_EQ(events[i].index, int(i)) << "in the order of their times";
        EXPECT_GE(events[i].at, due) << "event " << events[i].index;
        EXPECT_LT(late(events[i].at, due), kLateness) << "event " << events[i].index;
    }
    std::cout << "latest cue: " << latest * 1000.f << " ms after its time\n";
}

} // namespace
