// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "core/FolderChoiQuickDialog.h"
#include "core/GenLoadOvController.h"
#include "core/GlobalStaticsLaunchSetter.h"
#include "core/InitLoadController.h"
#include "core/NoticeController.h"
#include "core/OutputDeviceNotice.h"
#include "core/PreRelTestPopupConstVar.h"
#include "core/ResponsiveUIController.h"
#include "core/SceneChangeController.h"
#include "core/TextureLoader.h"
#include "core/TrackLibRunView.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioEngine.h"
#include "engine/DesktopPlatform.h"
#include "engine/FrameAnimationPlayer.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/SceneHost.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"
#include "engine/UiCanvas.h"
#include "engine/WindowFrameSource.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/ContexFileChoiQuickDialog.h"
#include "pickers/QuickTrackLibController.h"

#include <QQmlEngine>
#include <QQuickWindow>
#include <memory>

namespace quavolin {

// The app's object graph: platform, frame clock, tags, the scene host, the window and the
// services every screen uses, handed down by constructor.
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
    [[nodiscard]] FrameClock& clock() { return m_clock; }
    [[nodiscard]] const Tags& tags() const { return m_tags; }

private:
    void defineScenes();
    void registerServices();
    void followContentLayerSize();
    [[nodiscard]] QVariantMap overlayServices();
    Routine StartInitSceneIntCo();

    DesktopPlatform m_platform;
    FrameClock m_clock;
    Tags m_tags;
    ScreenRegistry m_screens;
    FrameAnimationPlayer m_intro;
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<WindowFrameSource> m_frames;
    // Built before the services that load scenes, destroyed before every service: the screens'
    // controllers still reach the services as they go.
    std::unique_ptr<SceneHost> m_sceneHost;

    AudioEngine m_audio;
    AudioDecoder m_decoder;
    AudioClipLoader m_audioClipLoader;
    TextureLoader m_textureLoader;
    AudioPlaySysController m_audioPlay;
    FrameAnimationPlayer m_loadingAnimation;
    GenLoadOvController m_loadOverlay;
    NoticeController m_notice;
    OutputDeviceNotice m_deviceNotice{m_notice};
    FolderChoiQuickDialog m_folderDialog;
    TrackLibRunView m_libRunView;
    PreRelTestPopupConstVar m_preRelTestMark;
    ContexFileChoiQuickDialog m_fileDialog;
    ContexFileChoiController m_fileChooser;
    QuickTrackLibController m_quickTrackLib;
    UiCanvas m_initCanvas;
    UiCanvas m_overlayCanvas;
    // The content screens' main canvas: one for every screen, rescaled on each change.
    UiCanvas m_contentCanvas;
    ResponsiveUIController m_responsiveUI;
    SceneChangeController m_navigation;
    GlobalStaticsLaunchSetter m_launchSetter;
    InitLoadController m_initLoad;
    Routine m_startUp;
};

} // namespace quavolin
