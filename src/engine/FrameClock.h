// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FramePacing.h"
#include "engine/FrameSource.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

namespace quavolin {

// Steps every controller and routine once per frame, in a fixed order. The app runs it in real
// time on the GUI thread, on the window's frames while they are drawn and on a timer otherwise
// (see FramePacing); tests step it by hand so frame-exact rules can be checked.
class FrameClock : public QObject
{
    Q_OBJECT
    class Registry;

public:
    using Step = std::function<void(float dt)>;

    // A stalled frame (a debugger break, a blocking dialog) counts as this long at most, so
    // waits and animations do not jump ahead wildly.
    static constexpr float kMaxRealTimeDt = 0.25f;

    // Keeps a step subscribed for as long as it lives. Outliving the clock is harmless.
    class Subscription
    {
    public:
        Subscription() = default;
        Subscription(Subscription&& other) noexcept;
        Subscription& operator=(Subscription&& other) noexcept;
        Subscription(const Subscription&) = delete;
        Subscription& operator=(const Subscription&) = delete;
        ~Subscription();

        void reset();
        [[nodiscard]] bool isActive() const;

    private:
        friend class FrameClock;
        Subscription(std::weak_ptr<Registry> registry, quint64 id);

        std::weak_ptr<Registry> m_registry;
        quint64 m_id = 0;
    };

    explicit FrameClock(QObject* parent = nullptr);
    ~FrameClock() override;

    // Steps run once per frame in ascending order, ties in subscription order. A step
    // subscribed during a frame first runs on the next one.
    [[nodiscard]] Subscription subscribe(Step step, int order = 0);

    // One frame: advances the counters, runs the steps, then emits frameStepped().
    void step(float dt);

    [[nodiscard]] qint64 frameCount() const { return m_frameCount; }
    [[nodiscard]] double time() const { return m_time; }
    [[nodiscard]] float deltaTime() const { return m_deltaTime; }

    // targetFps <= 0 steps as often as the event loop allows, and never on frames.
    void startRealTime(int targetFps);
    void stopRealTime();
    [[nodiscard]] bool isRunningRealTime() const { return m_realTime; }
    // While running in real time, the source's frames step the clock whenever it draws; null
    // leaves it all to the timer.
    void followFrames(FrameSource* source);

signals:
    void frameStepped();

private:
    void onTimer();
    void onFrameDue();
    void onDrawingChanged();
    void stepRealTime(const FramePacing::Call& call);
    void armTimer();

    std::shared_ptr<Registry> m_registry;
    qint64 m_frameCount = 0;
    double m_time = 0.0;
    float m_deltaTime = 0.f;

    QTimer m_frameTimer;
    QElapsedTimer m_sinceStart;
    bool m_realTime = false;
    FramePacing m_pacing;
    QPointer<FrameSource> m_frames;
};

} // namespace quavolin
