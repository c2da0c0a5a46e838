// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/DesktopPlatform.h"
#include "engine/FrameAnimationPlayer.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/SceneHost.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace quavolin {

// The app's object graph: platform, frame clock, tags, the scene host and the window.
class AppShell
{
public:
    explicit AppShell(const QString& dataDir);
    ~AppShell();
    AppShell(const AppShell&) = delete;
    AppShell& operator=(const AppShell&) = delete;

    // Shows the window and starts the frame clock with the start-up scene; false (logged) if
    // the window's QML does not load.
    [[nodiscard]] bool start();
    [[nodiscard]] QQuickWindow* window() const { return m_window.get(); }

private:
    void defineScenes();
    [[nodiscard]] QVariantMap overlayServices() const;
    Routine playIntroThenLoadOverlay();

    DesktopPlatform m_platform;
    FrameClock m_clock;
    Tags m_tags;
    ScreenRegistry m_screens;
    FrameAnimationPlayer m_intro;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    // Destroyed before the window and the engine: its scenes live in the window's layers.
    SceneHost m_sceneHost;
    Routine m_startUp;
};

} // namespace quavolin
