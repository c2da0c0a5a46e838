// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Routine.h"

#include "engine/EngineLog.h"

#include <utility>

namespace quavolin {

// Runs a coroutine body in slices driven by a frame clock. start() subscribes and runs the body to
// its first co_await; there await_suspend() parks the wait's check in the promise, advance() asks
// it each frame, and resume() continues the body once it is true. The promise holds the shared
// state: busy is set around the body and the check, so cancel() can tell whether to destroy the
// coroutine now or mark it for endIfAbandoned().
Routine::Wait::Wait(std::function<bool(float dt)> due, bool askAtOnce)
    : m_due(std::move(due)), m_askAtOnce(askAtOnce)
{
}

bool Routine::Wait::await_ready()
{
    return m_askAtOnce && m_due(0.f);
}

void Routine::Wait::await_suspend(Handle handle)
{
    m_promise = &handle.promise();
    m_promise->wait = std::move(m_due);
}

void Routine::Wait::await_resume()
{
    // A wait that was ready at once skipped await_suspend(), so m_promise is still null. The
    // exchange empties waitFailure, or the next co_await would throw it again.
    if (m_promise && m_promise->waitFailure)
        std::rethrow_exception(std::exchange(m_promise->waitFailure, nullptr));
}

void Routine::promise_type::unhandled_exception() noexcept
{
    try {
        throw;
    } catch (const std::exception& e) {
        qCWarning(lcEngine) << "A routine ended with an exception:" << e.what();
    } catch (...) {
        qCWarning(lcEngine) << "A routine ended with an exception";
    }
}

Routine::Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other) {
        cancel();
        m_handle = std::exchange(other.m_handle, {});
    }
    return *this;
}

Routine::~Routine()
{
    cancel();
}

void Routine::start(FrameClock& clock, int order)
{
    if (!m_handle || m_handle.promise().started) {
        qCWarning(lcEngine) << "Routine::start: nothing to start, or started already";
        return;
    }
    // Only the handle from here on: the body may destroy this Routine.
    const Handle handle = m_handle;
    handle.promise().started = true;
    // Subscribed before the body runs, so that a body ending in its first slice has a subscription
    // for resume() to drop.
    handle.promise().frames = clock.subscribe([handle](float dt) { advance(handle, dt); }, order);
    resume(handle);
}

void Routine::cancel()
{
    const Handle handle = std::exchange(m_handle, {});
    if (!handle)
        return;
    // Destroying a coroutine that is not suspended is undefined, and it would also free a check
    // that is still executing.
    if (handle.promise().busy)
        handle.promise().abandoned = true;
    else
        handle.destroy();
}

bool Routine::isRunning() const
{
    return m_handle && m_handle.promise().started && !m_handle.done();
}

bool Routine::isDone() const
{
    return m_handle && m_handle.done();
}

void Routine::advance(Handle handle, float dt)
{
    promise_type& promise = handle.promise();
    promise.busy = true;
    bool due = true;
    try {
        due = promise.wait(dt);
    } catch (...) {
        // due stays true, so the body resumes and await_resume() throws this at its co_await.
        promise.waitFailure = std::current_exception();
    }
    promise.busy = false;
    if (!endIfAbandoned(handle) && due)
        resume(handle);
}

void Routine::resume(Handle handle)
{
    handle.promise().busy = true;
    handle.resume();
    handle.promise().busy = false;
    if (!endIfAbandoned(handle) && handle.done())
        handle.promise().frames.reset();
}

bool Routine::endIfAbandoned(Handle handle)
{
    if (!handle.promise().abandoned)
        return false;
    handle.destroy();
    return true;
}

Routine::Wait nextFrame()
{
    return Routine::Wait([](float) { return true; });
}

Routine::Wait seconds(float s)
{
    // Float frame times seldom add up to exactly `s`; a microsecond of slack keeps a wait of
    // exactly n frames from slipping to n + 1.
    constexpr double kSlack = 1e-6;
    // With 0.1f frames, seconds(0.3f) has waited 0.3000000045 after three, just under 0.3f's
    // 0.3000000119; the slack lets it resume there.
    return Routine::Wait([s, waited = 0.0](float dt) mutable {
        waited += dt;
        return waited >= double(s) - kSlack;
    });
}

Routine::Wait until(std::function<bool()> pred)
{
    return Routine::Wait([pred = std::move(pred)](float) { return pred(); }, true);
}

} // namespace quavolin
