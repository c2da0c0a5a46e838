// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Routine.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

using namespace quavolin;

namespace {

// Counts the live copies of itself, so a test sees whether a routine's locals were destroyed.
struct Alive
{
    // The count lives outside the object, so it can still be read after every copy is gone; it has
    // to outlive all of them.
    explicit Alive(int* count) : count(count) { ++*count; }
    // A copy must count as well: arguments are copied or moved into the coroutine frame, and each
    // of those objects later runs the destructor. Uncounted copies would drive the count below
    // zero.
    Alive(const Alive& other) : count(other.count) { ++*count; }
    ~Alive() { --*count; }
    int* count;
};

class RoutineTest : public ::testing::Test
{
protected:
    void stepFrames(int n, float dt = 1 / 60.f)
    {
        for (int i = 0; i < n; ++i)
            clock.step(dt);
    }

    // Starts at frame 0 and advances only when a test steps it, so frame numbers in the cases are
    // exact.
    FrameClock clock;
};

// ---- waits ----

struct WaitCase
{
    const char* name;
    enum Kind
    {
        NextFrame,
        Seconds,
        Until
    } kind;
    float dt;
    // Zero and negative values are valid and still cost one frame.
    float seconds = 0.f;   // Seconds
    qint64 untilFrame = 0; // Until: true from this frame on
    // The routine idles until this frame before it begins the wait under test, so the wait starts
    // inside a clock step and not inside start().
    qint64 awaitOnFrame = 0;
    // Absolute frame number, not a distance: half a second at 60 frames per second, awaited on
    // frame 3, gives 3 + 30 = 33.
    qint64 resumesOnFrame = 0;
    friend void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }
};

// The coroutine frame keeps references, not copies, so the case, the clock and resumedOn must
// outlive the routine. The test declares resumedOn before the routine for that reason.
Routine waitOnce(const WaitCase& c, const FrameClock& clock, qint64& resumedOn)
{
    // With awaitOnFrame 0 this loop is skipped and the wait begins within start().
    while (clock.frameCount() < c.awaitOnFrame)
        co_await nextFrame();
    switch (c.kind) {
    case WaitCase::NextFrame:
        co_await nextFrame();
        break;
    case WaitCase::Seconds:
        co_await seconds(c.seconds);
        break;
    case WaitCase::Until:
        // The lambda may capture by reference because the parameters it reads live in the
        // coroutine frame, which stays alive while the routine is suspended here.
        co_await until([&] { return clock.frameCount() >= c.untilFrame; });
        break;
    }
    resumedOn = clock.frameCount();
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase>
{
};

TEST_P(RoutineWaitTest, ResumesOnExactlyTheDueFrame)
{
    const WaitCase& c = GetParam();
    // Frame 0 is a real result, for an until that is true already, so "not resumed yet" needs a
    // negative value.
    qint64 resumedOn = -1;
    Routine routine = waitOnce(c, clock, resumedOn);
    // Calling the coroutine function runs none of its body; the wait begins with start().
    EXPECT_FALSE(routine.isRunning());
    routine.start(clock);
    // The limit turns a routine that never resumes into a failed comparison instead of a hang.
    // Where frame 0 is expected, start() has already set resumedOn and no step is made.
    while (resumedOn < 0 && clock.frameCount() < 1000) {
        EXPECT_TRUE(routine.isRunning());
        clock.step(c.dt);
    }
    EXPECT_EQ(resumedOn, c.resumesOnFrame);
    EXPECT_TRUE(routine.isDone());
    EXPECT_FALSE(routine.isRunning());
}

constexpr float k60 = 1 / 60.f;
// A time wait ends on the first frame whose summed steps reach it: 0.501 s at 1/60 needs 31 frames
// because 30 give 0.5 s, and 0.3 s with steps of 0.25 ends on the second, at 0.5 s. Zero seconds
// still waits a frame, while an until that is true already goes straight on.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineWaitTest,
    ::testing::Values(WaitCase{"NextFrame", WaitCase::NextFrame, k60, 0, 0, 0, 1},
                      WaitCase{"NextFrameAwaitedLater", WaitCase::NextFrame, k60, 0, 0, 4, 5},
                      WaitCase{"ZeroSeconds", WaitCase::Seconds, k60, 0.f, 0, 0, 1},
                      WaitCase{"NegativeSeconds", WaitCase::Seconds, k60, -1.f, 0, 0, 1},
                      WaitCase{"OneFrameOfSeconds", WaitCase::Seconds, k60, k60, 0, 0, 1},
                      WaitCase{"HalfSecond", WaitCase::Seconds, k60, 0.5f, 0, 0, 30},
                      WaitCase{"HalfSecondAwaitedLater", WaitCase::Seconds, k60, 0.5f, 0, 3, 33},
                      WaitCase{"JustOverHalfSecond", WaitCase::Seconds, k60, 0.501f, 0, 0, 31},
                      WaitCase{"TenthsThatDoNotSumExactly", WaitCase::Seconds, 0.1f, 0.3f, 0, 0, 3},
                      WaitCase{"LongFrameOvershoots", WaitCase::Seconds, 0.25f, 0.3f, 0, 0, 2},
                      WaitCase{"UntilTrue", WaitCase::Until, k60, 0, 5, 0, 5},
                      WaitCase{"UntilTrueAlreadyDoesNotSuspend", WaitCase::Until, k60, 0, 0, 0, 0},
                      WaitCase{"UntilTrueAlreadyLater", WaitCase::Until, k60, 0, 2, 7, 7}),
    [](const auto& info) { return info.param.name; });

// ---- ending a routine from outside ----

struct Trace
{
    int alive = 0;
    // Set after a routine's last await, so it stays false if the routine was ended while suspended
    // there.
    bool continued = false;
};

// Holds two counted objects that show different stages: the by-value parameter exists from the
// call on, the local only once start() has run the body. Destroying the coroutine frame must
// release both.
Routine guarded(Alive param, Trace& trace)
{
    Alive local(param.count);
    co_await nextFrame();
    co_await nextFrame(); // due on frame 2
    trace.continued = true;
}

struct EndCase
{
    const char* name;
    // Ends the routine through the reference; the referenced object itself stays, so the test can
    // still query it afterwards.
    void (*end)(Routine&);
    bool started = true;
    bool fromInsideFrame2 = false; // from an earlier step of the frame the routine is due in
    friend void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
};

class RoutineEndTest : public RoutineTest, public ::testing::WithParamInterface<EndCase>
{
};

TEST_P(RoutineEndTest, DestroysTheLocalsAndNeverContinues)
{
    const EndCase& c = GetParam();
    Trace trace;
    // The temporary argument dies at the end of this statement, which leaves just the one in the
    // coroutine frame.
    Routine routine = guarded(Alive(&trace.alive), trace);
    EXPECT_EQ(trace.alive, 1); // the parameter's copy in the coroutine frame
    // Declared outside the branch so that the subscription lasts through the frames stepped below.
    FrameClock::Subscription ender;
    if (c.started) {
        routine.start(clock);
        EXPECT_EQ(trace.alive, 2);
        stepFrames(1);
    }

    if (c.fromInsideFrame2) {
        // One frame has passed, so the next step is frame 2, in which the routine is due. Order -1
        // puts this callback ahead of it: the routine is ended when the clock is already in the
        // middle of the frame that would resume it.
        ender = clock.subscribe(
            [&](float) {
                if (clock.frameCount() == 2)
                    c.end(routine);
            },
            -1);
    } else {
        c.end(routine);
    }
    // Goes past frame 2, where a routine still attached to the clock would set continued.
    stepFrames(3);

    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(trace.continued);
    EXPECT_FALSE(routine.isRunning());
    // Done means that the body ran to its end or threw; a routine ended from outside is neither
    // running nor done.
    EXPECT_FALSE(routine.isDone());
}

void cancel(Routine& r)
{
    r.cancel();
}
void destroy(Routine& r)
{
    // The local takes over the coroutine and destroys it on return, while the caller's object is
    // left moved-from but still valid to ask.
    Routine gone = std::move(r);
}
void assignOver(Routine& r)
{
    r = Routine();
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineEndTest,
                         ::testing::Values(EndCase{"Cancel", cancel}, EndCase{"Destroy", destroy},
                                           EndCase{"AssignOver", assignOver},
                                           EndCase{"CancelBeforeStart", cancel, false},
                                           EndCase{"CancelInsideFrame", cancel, true, true},
                                           EndCase{"DestroyInsideFrame", destroy, true, true}),
                         [](const auto& info) { return info.param.name; });

// ---- a routine ending itself ----

struct Owner
{
    // Owning the routine by value means that deleting the owner destroys the Routine object while
    // its own body is executing.
    Routine routine;
};

struct SelfEndCase
{
    const char* name;
    enum How
    {
        Cancel,
        AssignOver,
        DeleteOwner,
        Restart,
        CancelFromUntilCheck
    } how;
    // With 0 the routine ends itself inside start(), before the clock has made a step; with 2 it
    // does so while being resumed by the clock.
    qint64 onFrame;
    friend void PrintTo(const SelfEndCase& c, std::ostream* os) { *os << c.name; }
};

struct SelfEndTrace : Trace
{
    bool ranOnToTheAwait = false;
    int restarts = 0;
};

// Declared ahead because the two functions need each other: a restart creates a new selfEnding
// from within the old one.
Routine selfEnding(Owner* owner, FrameClock& clock, SelfEndCase c, SelfEndTrace& trace);

// Runs on the stack of the very routine it ends, so control returns into that routine's body
// afterwards.
void endFromInside(Owner* owner, FrameClock& clock, const SelfEndCase& c, SelfEndTrace& trace)
{
    switch (c.how) {
    case SelfEndCase::Cancel:
    case SelfEndCase::CancelFromUntilCheck:
        owner->routine.cancel();
        break;
    case SelfEndCase::AssignOver:
        owner->routine = Routine();
        break;
    case SelfEndCase::DeleteOwner:
        // From here on the caller's owner pointer dangles; selfEnding touches only the trace and
        // the clock after this call.
        delete owner;
        break;
    case SelfEndCase::Restart:
        ++trace.restarts;
        // Frame 1000 is far beyond what the test steps, so the replacement just keeps waiting and
        // does not end itself too. Assigning it releases the routine that is executing this line.
        owner->routine = selfEnding(owner, clock, {c.name, SelfEndCase::Cancel, 1000}, trace);
        owner->routine.start(clock);
        break;
    }
}

// The case is taken by value because a restart passes a temporary, which is gone by the time the
// new routine resumes.
Routine selfEnding(Owner* owner, FrameClock& clock, SelfEndCase c, SelfEndTrace& trace)
{
    Alive local(&trace.alive);
    if (c.how == SelfEndCase::CancelFromUntilCheck) {
        // Here the routine is ended from its condition and not from its body. The condition still
        // returns true on that frame, so the test shows that a true result does not resume a
        // cancelled routine.
        co_await until([&] {
            if (clock.frameCount() == c.onFrame)
                endFromInside(owner, clock, c, trace);
            return clock.frameCount() >= c.onFrame;
        });
        trace.continued = true;
        co_return;
    }
    while (clock.frameCount() < c.onFrame)
        co_await nextFrame();
    endFromInside(owner, clock, c, trace);
    // Reached even though the routine has just been ended: its coroutine frame cannot go away
    // while it executes, so it runs on and is destroyed at the await below.
    trace.ranOnToTheAwait = true;
    co_await nextFrame();
    trace.continued = true;
}

class RoutineSelfEndTest : public RoutineTest, public ::testing::WithParamInterface<SelfEndCase>
{
};

TEST_P(RoutineSelfEndTest, RunsOnToItsNextAwaitAndEndsThere)
{
    const SelfEndCase& c = GetParam();
    SelfEndTrace trace;
    // A raw pointer, since in the DeleteOwner cases the routine itself deletes it.
    auto* owner = new Owner;
    owner->routine = selfEnding(owner, clock, c, trace);
    // For frame 0 the routine is ended, and perhaps its owner deleted, while this call is still on
    // the stack.
    owner->routine.start(clock);
    while (clock.frameCount() < c.onFrame)
        clock.step(k60);

    // After a restart the old routine's local must be gone and the replacement's must exist, hence
    // one and not two.
    const int restartedLocals = c.how == SelfEndCase::Restart ? 1 : 0;
    EXPECT_EQ(trace.alive, restartedLocals);
    EXPECT_EQ(trace.ranOnToTheAwait, c.how != SelfEndCase::CancelFromUntilCheck);
    stepFrames(3);
    EXPECT_FALSE(trace.continued);
    EXPECT_EQ(trace.restarts, restartedLocals);
    if (c.how == SelfEndCase::Restart) {
        EXPECT_TRUE(owner->routine.isRunning());
    }
    if (c.how != SelfEndCase::DeleteOwner)
        delete owner;
    // Deleting the owner also destroyed a restarted routine that was still waiting, so the count
    // reaches zero in every case.
    EXPECT_EQ(trace.alive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineSelfEndTest,
    ::testing::Values(SelfEndCase{"CancelWhileStarting", SelfEndCase::Cancel, 0},
                      SelfEndCase{"CancelInAFrame", SelfEndCase::Cancel, 2},
                      SelfEndCase{"AssignOver", SelfEndCase::AssignOver, 2},
                      SelfEndCase{"DeleteOwnerWhileStarting", SelfEndCase::DeleteOwner, 0},
                      SelfEndCase{"DeleteOwnerInAFrame", SelfEndCase::DeleteOwner, 2},
                      SelfEndCase{"RestartInAFrame", SelfEndCase::Restart, 2},
                      SelfEndCase{"CancelFromUntilCheck", SelfEndCase::CancelFromUntilCheck, 2}),
    [](const auto& info) { return info.param.name; });

// ---- starting inside a frame, order ----

Routine logging(QStringList& log, const FrameClock& clock)
{
    log << QStringLiteral("routine %1").arg(clock.frameCount());
    co_await nextFrame();
    log << QStringLiteral("routine %1").arg(clock.frameCount());
    co_await nextFrame();
    log << QStringLiteral("routine %1").arg(clock.frameCount());
}

TEST_F(RoutineTest, StartedInsideAFrameRunsAtOnceThenInOrderFromTheNextFrame)
{
    QStringList log;
    Routine routine;
    const FrameClock::Subscription step = clock.subscribe([&](float) {
        log << QStringLiteral("step %1").arg(clock.frameCount());
        if (clock.frameCount() == 1) {
            routine = logging(log, clock);
            // Order -1 comes before the logging step, but that frame's turn has passed, so the
            // body runs at once, after "step 1". From frame 2 on the order counts and "routine 2"
            // precedes "step 2".
            routine.start(clock, -1);
        }
    });
    stepFrames(4);
    EXPECT_EQ(log,
              QStringList({"step 1", "routine 1", "routine 2", "step 2", "routine 3", "step 3", "step 4"}));
    EXPECT_TRUE(routine.isDone());
}

TEST_F(RoutineTest, OutlivesItsClock)
{
    auto ownClock = std::make_unique<FrameClock>();
    QStringList log;
    Routine routine = logging(log, *ownClock);
    routine.start(*ownClock);
    // The routine is suspended on this clock. It still counts as running afterwards, and
    // cancelling it must work without the clock it was subscribed to.
    ownClock.reset();
    EXPECT_TRUE(routine.isRunning());
    routine.cancel();
    EXPECT_EQ(log, QStringList({"routine 0"}));
}

// ---- exceptions ----

struct ThrowCase
{
    const char* name;
    enum Where
    {
        BeforeFirstAwait,
        InBody,
        InUntilCheck,
        InUntilCheckCaught,
        NotAStdException
    } where;
    // The frame on which isDone() turns true; 0 means within start().
    qint64 doneOnFrame;
    friend void PrintTo(const ThrowCase& c, std::ostream* os) { *os << c.name; }
};

Routine throwing(ThrowCase c, const FrameClock& clock, Trace& trace, bool& caught)
{
    Alive local(&trace.alive);
    // Returns false on every other frame, so the until can end only through the exception.
    const auto failOnFrame2 = [&] {
        if (clock.frameCount() == 2)
            throw std::runtime_error("check failed");
        return false;
    };
    switch (c.where) {
    case ThrowCase::BeforeFirstAwait:
        // Thrown while start() is on the stack; the test calls start() unguarded, so the routine
        // has to keep the exception to itself.
        throw std::runtime_error("failed at once");
    case ThrowCase::InBody:
        co_await nextFrame();
        throw std::runtime_error("failed in frame 1");
    case ThrowCase::NotAStdException:
        co_await nextFrame();
        // An int matches no handler for std::exception, so this needs a catch-all.
        throw 42;
    case ThrowCase::InUntilCheck:
        co_await until(failOnFrame2);
        break;
    case ThrowCase::InUntilCheckCaught:
        try {
            // The check is called by the clock in frame 2, yet its exception comes out of the
            // co_await, where the body can catch it.
            co_await until(failOnFrame2);
        } catch (const std::runtime_error&) {
            caught = true;
        }
        // One more wait shows that a routine that caught the exception can still suspend and
        // resume: it finishes on frame 3, not 2.
        co_await nextFrame();
        co_return;
    }
    trace.continued = true;
}

class RoutineThrowTest : public RoutineTest, public ::testing::WithParamInterface<ThrowCase>
{
};

TEST_P(RoutineThrowTest, EndsTheRoutineWithoutTakingTheClockDown)
{
    const ThrowCase& c = GetParam();
    Trace trace;
    bool caught = false;
    Routine routine = throwing(c, clock, trace, caught);
    routine.start(clock);
    while (!routine.isDone() && clock.frameCount() < 10)
        clock.step(k60);
    EXPECT_EQ(clock.frameCount(), c.doneOnFrame);
    // The Routine object still exists here, so the local was destroyed by the routine's ending and
    // not by its owner going away.
    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(trace.continued);
    EXPECT_EQ(caught, c.where == ThrowCase::InUntilCheckCaught);
    EXPECT_FALSE(routine.isRunning());
}

INSTANTIATE_TEST_SUITE_P(Cases, RoutineThrowTest,
                         ::testing::Values(ThrowCase{"BeforeFirstAwait", ThrowCase::BeforeFirstAwait, 0},
                                           ThrowCase{"InBody", ThrowCase::InBody, 1},
                                           ThrowCase{"NotAStdException", ThrowCase::NotAStdException, 1},
                                           ThrowCase{"InUntilCheck", ThrowCase::InUntilCheck, 2},
                                           ThrowCase{"InUntilCheckCaughtByTheBody",
                                                     ThrowCase::InUntilCheckCaught, 3}),
                         [](const auto& info) { return info.param.name; });

} // namespace
