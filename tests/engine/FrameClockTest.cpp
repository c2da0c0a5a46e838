// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameClock.h"

#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <array>
#include <gtest/gtest.h>
#include <memory>

using namespace quavolin;

// Checks the order in which a FrameClock runs its steps, what changing the subscriptions during a
// frame does, how a step's life is tied to its Subscription handle, and what drives the clock in
// real time: its timer or the frames of a FrameSource. A test holds on to a handle for as long as
// the step should run, because giving it up ends the step. Where no real time is needed the tests
// call step() or emit frames themselves; the others run the event loop through qWaitFor until
// enough frames have passed.
TEST(FrameClockTest, StepsRunByOrderThenSubscriptionWithTheFrameAlreadyCounted)
{
    FrameClock clock;
    QStringList log;
    QObject::connect(&clock, &FrameClock::frameStepped, [&] { log << QStringLiteral("stepped"); });
    // b and d share order -1, a and e share 2, so the log shows both the sorting by order and that
    // equals keep the order they subscribed in.
    const std::array<std::pair<const char*, int>, 5> steps{
        {{"a", 2}, {"b", -1}, {"c", 0}, {"d", -1}, {"e", 2}}};
    // Keeps the handles alive until the end of the test, or the steps would end before the first
    // frame.
    std::vector<FrameClock::Subscription> subscriptions;
    for (const auto& [name, order] : steps) {
        subscriptions.push_back(clock.subscribe(
            [&, name = QString::fromLatin1(name)](float dt) {
                // The count and the time already include the running frame, 0.5 and then 0.75; the
                // last field is 1 when the dt passed in equals deltaTime().
                log << QStringLiteral("%1 %2 %3 %4")
                           .arg(name)
                           .arg(clock.frameCount())
                           .arg(clock.time())
                           .arg(dt == clock.deltaTime());
            },
            order));
    }

    clock.step(0.5f);
    clock.step(0.25f);

    EXPECT_EQ(log,
              QStringList({"b 1 0.5 1", "d 1 0.5 1", "c 1 0.5 1", "a 1 0.5 1", "e 1 0.5 1", "stepped",
                           "b 2 0.75 1", "d 2 0.75 1", "c 2 0.75 1", "a 2 0.75 1", "e 2 0.75 1", "stepped"}));
    EXPECT_FLOAT_EQ(clock.deltaTime(), 0.25f);
}

// Three logging steps A, B, C (orders 0, 1, 2); on frame 1, B changes the subscriptions.
class FrameClockChangeDuringFrameTest;
struct ChangeDuringFrame
{
    const char* name;
    // Gets the fixture itself, hence the forward declaration, and works on its public clock, subs
    // and logging().
    void (*change)(FrameClockChangeDuringFrameTest&);
    const char* frame1;
    const char* frame2;
    friend void PrintTo(const ChangeDuringFrame& c, std::ostream* os) { *os << c.name; }
};

class FrameClockChangeDuringFrameTest : public ::testing::TestWithParam<ChangeDuringFrame>
{
public:
    FrameClock::Subscription logging(char name, int order)
    {
        return clock.subscribe(
            [this, name](float) {
                log += name;
                // B makes its change once, so frame2 shows the settled result.
                if (name == 'B' && clock.frameCount() == 1)
                    GetParam().change(*this);
            },
            order);
    }

    FrameClock clock;
    QString log;
    std::array<FrameClock::Subscription, 4> subs; // A, B, C and a spare for D
};

TEST_P(FrameClockChangeDuringFrameTest, TakesEffectSafelyAndAtTheRightFrame)
{
    subs[0] = logging('A', 0);
    subs[1] = logging('B', 1);
    subs[2] = logging('C', 2);

    clock.step(1 / 60.f);
    EXPECT_EQ(log, QLatin1String(GetParam().frame1));
    log.clear();
    clock.step(1 / 60.f);
    EXPECT_EQ(log, QLatin1String(GetParam().frame2));
}

// An ended step does not run again, not even later in the same frame: B ending C gives "AB". A new
// step waits for the next frame whatever its order, so D is missing from each frame1, and at order
// 1 it then takes B's place between A and C. A step() from inside a step is ignored, or the log
// would hold more than one "ABC". EndsItself and EndsEveryStep give up B's handle while B is still
// running, so its function has to outlast the call.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameClockChangeDuringFrameTest,
    ::testing::Values(
        ChangeDuringFrame{"EndsItself", [](auto& t) { t.subs[1].reset(); }, "ABC", "AC"},
        ChangeDuringFrame{"EndsALaterStep", [](auto& t) { t.subs[2].reset(); }, "AB", "AB"},
        ChangeDuringFrame{"EndsAnEarlierStep", [](auto& t) { t.subs[0].reset(); }, "ABC", "BC"},
        ChangeDuringFrame{"EndsEveryStep", [](auto& t) { t.subs = {}; }, "AB", ""},
        ChangeDuringFrame{"ReplacesItself", [](auto& t) { t.subs[1] = t.logging('D', 1); }, "ABC", "ADC"},
        ChangeDuringFrame{"AddsAnEarlierStep", [](auto& t) { t.subs[3] = t.logging('D', -1); }, "ABC",
                          "DABC"},
        ChangeDuringFrame{"AddsALaterStep", [](auto& t) { t.subs[3] = t.logging('D', 5); }, "ABC", "ABCD"},
        ChangeDuringFrame{"AddsAndEndsAStep",
                          [](auto& t) {
                              t.subs[3] = t.logging('D', 5);
                              t.subs[3].reset();
                          },
                          "ABC", "ABC"},
        ChangeDuringFrame{"StepsTheClockAgain", [](auto& t) { t.clock.step(1.f); }, "ABC", "ABC"}),
    [](const auto& info) { return info.param.name; });

TEST(FrameClockTest, SubscriptionHandleMovesAndOutlivesTheClock)
{
    auto clock = std::make_unique<FrameClock>();
    int runs = 0;
    FrameClock::Subscription first = clock->subscribe([&](float) { ++runs; });
    FrameClock::Subscription moved = std::move(first);
    first.reset(); // moved-from: must not end the step it handed on
    clock->step(1.f);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(first.isActive());
    EXPECT_TRUE(moved.isActive());

    moved = clock->subscribe([&](float) { runs += 10; }); // ends the step it held before
    clock->step(1.f);
    // Had the first step survived the assignment, this would be 12: 1, then 1 + 10.
    EXPECT_EQ(runs, 11);

    clock.reset();
    EXPECT_FALSE(moved.isActive());
    // The clock is gone, so the handle must not reach for it any more.
    moved.reset();
}

// A step's captures may own other subscriptions; freeing the step ends those too.
TEST(FrameClockTest, FreeingAStepThatOwnsAnotherSubscription)
{
    FrameClock clock;
    int innerRuns = 0;
    int witnessRuns = 0;
    // Order 2 puts it behind the inner steps at 1, so one run in each of the three frames shows
    // that freeing its neighbours neither skips nor repeats it.
    const FrameClock::Subscription witness = clock.subscribe([&](float) { ++witnessRuns; }, 2);
    // Once this returns, the captured pointer is what keeps the inner handle, so freeing the outer
    // step's function ends the inner step as well.
    auto makeOwner = [&] {
        auto inner =
            std::make_shared<FrameClock::Subscription>(clock.subscribe([&](float) { ++innerRuns; }, 1));
        return clock.subscribe([inner](float) {});
    };

    FrameClock::Subscription outside = makeOwner();
    outside.reset();
    clock.step(1.f);
    EXPECT_EQ(innerRuns, 0);

    FrameClock::Subscription inside = makeOwner();
    // Order -1 comes before the inner step's 1, so the owner is ended while that step is still due
    // in the same frame.
    FrameClock::Subscription ender = clock.subscribe([&](float) { inside.reset(); }, -1);
    clock.step(1.f); // the inner step still runs: it is freed only after the frame
    clock.step(1.f);
    // One run in the frame that ended the owner, none in the frame after it.
    EXPECT_EQ(innerRuns, 1);
    EXPECT_EQ(witnessRuns, 3);
}

// The parameter is the rate given to startRealTime(); both rates must clamp and stop alike.
class FrameClockRealTimeTest : public ::testing::TestWithParam<int>
{
};

TEST_P(FrameClockRealTimeTest, ClampsAStalledFrameAndStopsFromInsideAStep)
{
    FrameClock clock;
    std::vector<float> dts;
    bool stopOnNextFrame = false;
    const FrameClock::Subscription recorder = clock.subscribe([&](float dt) {
        dts.push_back(dt);
        if (stopOnNextFrame)
            clock.stopRealTime();
    });

    clock.startRealTime(GetParam());
    ASSERT_TRUE(QTest::qWaitFor([&] { return dts.size() >= 3; }, 5000));
    for (float dt : dts) {
        EXPECT_GE(dt, 0.f);
        EXPECT_LE(dt, FrameClock::kMaxRealTimeDt);
    }

    // Blocks the event loop, so no frame can run. The next one comes at least 0.4 s after the
    // last, which must be cut to kMaxRealTimeDt.
    QThread::msleep(400);
    dts.clear();
    stopOnNextFrame = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dts.empty(); }, 5000));
    EXPECT_EQ(dts.front(), FrameClock::kMaxRealTimeDt);
    EXPECT_FALSE(clock.isRunningRealTime());

    // Runs the event loop a little longer, so a timer left running would show in the count.
    const qint64 frames = clock.frameCount();
    QTest::qWait(100);
    EXPECT_EQ(clock.frameCount(), frames);
}

INSTANTIATE_TEST_SUITE_P(TargetFps, FrameClockRealTimeTest, ::testing::Values(0, 60),
                         [](const auto& info) { return info.param ? "Fps60" : "Unlimited"; });

namespace {

// A display whose frames and exposure the test sets.
class FakeFrameSource final : public FrameSource
{
public:
    [[nodiscard]] bool isDrawing() const override { return drawing; }
    // Only counts the request; no frame follows until the test sends one.
    void requestFrame() override { ++requests; }
    void setDrawing(bool on)
    {
        drawing = on;
        emit drawingChanged();
    }
    void frame() { emit frameDue(); }

    bool drawing = false;
    int requests = 0;
};

// The timer's switch-over rules are FramePacing's; here the clock's wiring. Frames are emitted
// without running the event loop, so the timer cannot step in between.
class FrameClockFollowingFramesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set directly, without drawingChanged, so the clock finds a source that is already
        // drawing when it starts to follow it.
        source.drawing = true;
        clock.followFrames(&source);
    }

    // Declared before the clock and so destroyed after it: the source outlives the clock that
    // follows it.
    FakeFrameSource source;
    FrameClock clock;
};

} // namespace

TEST_F(FrameClockFollowingFramesTest, EachFrameStepsOnceWhileItDraws)
{
    clock.startRealTime(60);
    for (int i = 0; i < 3; ++i)
        source.frame();
    EXPECT_EQ(clock.frameCount(), 3);
    EXPECT_EQ(source.requests, 0) << "a screen that changes asks for its frames itself";
}

TEST_F(FrameClockFollowingFramesTest, HiddenTheTimerStepsAndTheFirstFrameBackAsksForTheNext)
{
    clock.startRealTime(60);
    source.frame();
    source.setDrawing(false);
    source.frame();
    EXPECT_EQ(clock.frameCount(), 1) << "frames nobody sees do not step";

    ASSERT_TRUE(QTest::qWaitFor([&] { return clock.frameCount() >= 3; }, 5000)) << "the timer steps";
    source.setDrawing(true);
    // No event loop runs from here on, so the timer cannot change this count.
    const qint64 stepped = clock.frameCount();
    source.frame();
    EXPECT_EQ(clock.frameCount(), stepped) << "this frame shows the timer's step";
    // The frame that did not step has to ask for another, since an unchanged screen might not
    // bring one.
    EXPECT_EQ(source.requests, 1);
    source.frame();
    EXPECT_EQ(clock.frameCount(), stepped + 1);
}

TEST_F(FrameClockFollowingFramesTest, FramesStepOnlyInRealTimeAndNotFromInsideAStep)
{
    source.frame();
    EXPECT_EQ(clock.frameCount(), 0) << "a hand-stepped clock is stepped by hand";

    clock.startRealTime(60);
    // A step that makes the window draw at once (a grab with the basic render loop).
    const FrameClock::Subscription grabbing = clock.subscribe([&](float) { source.frame(); });
    // If the frame sent from inside the step counted, it would run that step again, which would
    // send another frame, and so on without end.
    source.frame();
    EXPECT_EQ(clock.frameCount(), 1);

    // The source is still drawing, so it is the end of real time that keeps the next frame from
    // stepping.
    clock.stopRealTime();
    source.frame();
    EXPECT_EQ(clock.frameCount(), 1);
}
