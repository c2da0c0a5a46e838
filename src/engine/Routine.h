// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"

#include <coroutine>
#include <exception>
#include <functional>

namespace quavolin {

// Work that spans frames, written as a coroutine and polled once per frame by a FrameClock:
//
//     Routine LoadSomethingIntCo(...) { co_await nextFrame(); co_await seconds(0.5f); ... }
//
// The Routine owns the coroutine: cancelling or destroying it destroys the body's locals, and
// the body never continues. That is safe from anywhere, the body itself included: a body that
// lets go of its own Routine runs on to its next co_await and ends there.
class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a routine waits for. Make one with nextFrame(), seconds() or until().
    class Wait
    {
    public:
        // `due` is asked once per frame, with the frame's dt, until it returns true; with
        // `askAtOnce` it is first asked (with dt 0) before suspending at all.
        explicit Wait(std::function<bool(float dt)> due, bool askAtOnce = false);

        bool await_ready();
        void await_suspend(Handle handle);
        void await_resume();

    private:
        std::function<bool(float dt)> m_due;
        bool m_askAtOnce;
        promise_type* m_promise = nullptr;
    };

    struct promise_type
    {
        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        // Logged; the routine counts as finished.
        void unhandled_exception() noexcept;
        // Only our waits: anything else would suspend the body with nobody to resume it.
        Wait await_transform(Wait wait) noexcept { return wait; }

        FrameClock::Subscription frames;
        std::function<bool(float dt)> wait;
        std::exception_ptr waitFailure; // thrown by a wait's check; rethrown at its co_await
        bool started = false;
        bool busy = false;      // the body or its wait's check is on the stack
        bool abandoned = false; // let go while busy; the frame ends as soon as it is not
    };

    Routine() = default;
    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Runs the body at once up to its first co_await, then from the clock's frames at `order`.
    void start(FrameClock& clock, int order = 0);
    void cancel();

    [[nodiscard]] bool isRunning() const;
    // The body ran to its end (or ended with an exception). A cancelled routine is not done.
    [[nodiscard]] bool isDone() const;

private:
    explicit Routine(Handle handle) noexcept : m_handle(handle) {}

    static void advance(Handle handle, float dt);
    static void resume(Handle handle);
    static bool endIfAbandoned(Handle handle);

    Handle m_handle;
};

// Resumes on the next frame.
[[nodiscard]] Routine::Wait nextFrame();
// Resumes on the first frame at which the frames' dt since the co_await add up to `s`;
// seconds(0) resumes on the next frame.
[[nodiscard]] Routine::Wait seconds(float s);
// Resumes on the first frame at which `pred` is true; carries on at once if it already is.
// Build the wait in an ordinary function, never with a capturing lambda written in a
// coroutine body: g++ 12 destroys such a lambda's captures twice (see untilDone()).
[[nodiscard]] Routine::Wait until(std::function<bool()> pred);

} // namespace quavolin
