// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameClock.h"

#include "engine/EngineLog.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace quavolin {

// Shared with the subscriptions so that they can outlive the clock.
class FrameClock::Registry
{
    struct Entry
    {
        quint64 id;
        int order;
        Step step;
        bool live = true;
    };

    static auto findIn(auto& entries, quint64 id)
    {
        return std::find_if(entries.begin(), entries.end(), [id](const Entry& e) { return e.id == id; });
    }

    // After every entry of the same order: ids only grow, so ties keep subscription order.
    void insertSorted(Entry entry)
    {
        auto pos = std::upper_bound(m_entries.begin(), m_entries.end(), entry.order,
                                    [](int order, const Entry& e) { return order < e.order; });
        m_entries.insert(pos, std::move(entry));
    }

public:
    quint64 add(Step step, int order)
    {
        const quint64 id = m_nextId++;
        Entry entry{id, order, std::move(step)};
        if (m_stepping)
            m_joining.push_back(std::move(entry));
        else
            insertSorted(std::move(entry));
        return id;
    }

    void remove(quint64 id)
    {
        // A step's destruction may end other subscriptions, so it dies only once the lists
        // are consistent again.
        Step doomed;
        if (auto it = findIn(m_joining, id); it != m_joining.end()) {
            doomed = std::move(it->step);
            m_joining.erase(it);
        } else if (auto it = findIn(m_entries, id); it != m_entries.end()) {
            if (m_stepping) {
                // It may be the step running now: it is skipped from here on and freed after the frame.
                it->live = false;
                return;
            }
            doomed = std::move(it->step);
            m_entries.erase(it);
        }
    }

    [[nodiscard]] bool contains(quint64 id) const
    {
        auto it = findIn(m_entries, id);
        return (it != m_entries.end() && it->live) || findIn(m_joining, id) != m_joining.end();
    }

    [[nodiscard]] bool isStepping() const { return m_stepping; }

    // Indices stay valid during the frame: removals only mark entries, additions wait in m_joining.
    void runFrame(float dt)
    {
        m_stepping = true;
        for (std::size_t i = 0; i < m_entries.size(); ++i) {
            if (m_entries[i].live)
                m_entries[i].step(dt);
        }
        m_stepping = false;

        std::vector<Step> doomed;
        for (Entry& entry : m_entries) {
            if (!entry.live)
                doomed.push_back(std::move(entry.step));
        }
        std::erase_if(m_entries, [](const Entry& e) { return !e.live; });
        std::vector<Entry> joining = std::exchange(m_joining, {});
        for (Entry& entry : joining)
            insertSorted(std::move(entry));
    }

private:
    std::vector<Entry> m_entries; // sorted by order, then id
    std::vector<Entry> m_joining;
    quint64 m_nextId = 1;
    bool m_stepping = false;
};

FrameClock::Subscription::Subscription(std::weak_ptr<Registry> registry, quint64 id)
    : m_registry(std::move(registry)), m_id(id)
{
}

FrameClock::Subscription::Subscription(Subscription&& other) noexcept
    : m_registry(std::move(other.m_registry)), m_id(std::exchange(other.m_id, 0))
{
}

FrameClock::Subscription& FrameClock::Subscription::operator=(Subscription&& other) noexcept
{
    if (this != &other) {
        reset();
        m_registry = std::move(other.m_registry);
        m_id = std::exchange(other.m_id, 0);
    }
    return *this;
}

FrameClock::Subscription::~Subscription()
{
    reset();
}

void FrameClock::Subscription::reset()
{
    const auto registry = std::exchange(m_registry, {}).lock();
    if (registry)
        registry->remove(std::exchange(m_id, 0));
}

bool FrameClock::Subscription::isActive() const
{
    const auto registry = m_registry.lock();
    return registry && registry->contains(m_id);
}

FrameClock::FrameClock(QObject* parent) : QObject(parent), m_registry(std::make_shared<Registry>())
{
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    m_frameTimer.setSingleShot(true);
    connect(&m_frameTimer, &QTimer::timeout, this, &FrameClock::onTimer);
}

FrameClock::~FrameClock() = default;

FrameClock::Subscription FrameClock::subscribe(Step step, int order)
{
    return Subscription(m_registry, m_registry->add(std::move(step), order));
}

void FrameClock::step(float dt)
{
    if (m_registry->isStepping()) {
        qCWarning(lcEngine) << "FrameClock::step called from inside a frame; ignored";
        return;
    }
    ++m_frameCount;
    m_time += dt;
    m_deltaTime = dt;
    m_registry->runFrame(dt);
    emit frameStepped();
}

void FrameClock::startRealTime(int targetFps)
{
    m_realTime = true;
    m_sinceStart.start();
    m_pacing = FramePacing(targetFps > 0 ? 1'000'000'000LL / targetFps : 0, 0);
    m_pacing.setDrawing(m_frames && m_frames->isDrawing());
    armTimer();
}

void FrameClock::stopRealTime()
{
    m_realTime = false;
    m_frameTimer.stop();
}

void FrameClock::followFrames(FrameSource* source)
{
    if (m_frames)
        disconnect(m_frames, nullptr, this, nullptr);
    m_frames = source;
    if (source) {
        // Direct: the step must run before the frame takes in the scene, not after it.
        connect(source, &FrameSource::frameDue, this, &FrameClock::onFrameDue, Qt::DirectConnection);
        connect(source, &FrameSource::drawingChanged, this, &FrameClock::onDrawingChanged);
    }
    onDrawingChanged();
}

void FrameClock::onDrawingChanged()
{
    m_pacing.setDrawing(m_frames && m_frames->isDrawing());
    if (m_realTime)
        armTimer();
}

void FrameClock::onFrameDue()
{
    if (!m_realTime || m_registry->isStepping())
        return;
    const FramePacing::Call call = m_pacing.onFrame(m_sinceStart.nsecsElapsed());
    if (call.askForAnotherFrame && m_frames)
        m_frames->requestFrame();
    if (!call.step)
        return;
    stepRealTime(call);
    // The timer now only stands in if the frames stop.
    if (m_realTime)
        armTimer();
}

void FrameClock::onTimer()
{
    const FramePacing::Call call = m_pacing.onTimer(m_sinceStart.nsecsElapsed());
    if (call.step) {
        stepRealTime(call);
        if (!m_realTime || m_frameTimer.isActive()) // a step stopped or restarted the clock
            return;
        m_pacing.timerStepEnded(m_sinceStart.nsecsElapsed());
    }
    armTimer();
}

void FrameClock::stepRealTime(const FramePacing::Call& call)
{
    step(std::clamp(float(double(call.sinceLastStepNs) / 1e9), 0.f, kMaxRealTimeDt));
}

void FrameClock::armTimer()
{
    // Rounded up: a timer that fires early only has to be set again.
    const qint64 waitNs = std::max<qint64>(m_pacing.timerDueNs() - m_sinceStart.nsecsElapsed(), 0);
    m_frameTimer.start(int((waitNs + 999'999) / 1'000'000));
}

} // namespace quavolin
