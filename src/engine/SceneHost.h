// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/FrameIncubationController.h"
#include "engine/SceneLoader.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

#include <QPointer>
#include <QQuickItem>
#include <array>
#include <memory>
#include <vector>

class QQmlEngine;

namespace quavolin {

// Loads scenes as QML trees into the window's layers. Compiling and building happen
// asynchronously, a slice per frame; a load stops at 0.9 until its activation is allowed and
// then shows its root in its layer. Every load builds a fresh tree and a fresh controller,
// and every operation finishes on a later frame than the one that asked for it.
class SceneHost final : public SceneLoader
{
public:
    // Before the screens' own steps, so they see a finished operation in the frame it finishes.
    static constexpr int kFrameOrder = -1000;

    // Becomes `engine`'s incubation controller; call it before the engine creates a window.
    SceneHost(QQmlEngine& engine, FrameClock& clock, Tags& tags, const ScreenRegistry& screens);
    ~SceneHost() override;
    SceneHost(const SceneHost&) = delete;
    SceneHost& operator=(const SceneHost&) = delete;

    // Roots are sized to their layer and follow it.
    void setLayer(SceneLayer layer, QQuickItem* item);

    [[nodiscard]] std::shared_ptr<SceneOperation> LoadSceneAsync(const QString& sceneName) override;
    // Unloads the earliest loaded instance of the scene; a load of it still running is
    // abandoned (done and failed) and nothing of it appears.
    [[nodiscard]] std::shared_ptr<SceneOperation> UnloadSceneAsync(const QString& sceneName) override;
    [[nodiscard]] std::shared_ptr<SceneOperation> UnloadUnusedAssets() override;
    // Only an activated scene can become the active one; anything else is logged and ignored.
    void SetActiveScene(const QString& sceneName) override;
    [[nodiscard]] QString activeScene() const override { return m_activeScene; }

    // The root of the earliest activated instance of the scene, or null.
    [[nodiscard]] QQuickItem* sceneRoot(const QString& sceneName) const;

private:
    struct Scene;
    struct Finishing
    {
        std::shared_ptr<SceneOperation> operation;
        qint64 requestedAt;
        std::unique_ptr<Scene> scene; // unloads only
    };

    void step();
    void advance(Scene& scene);
    void startIncubation(Scene& scene);
    void activate(Scene& scene);
    void showNotAvailable(Scene& scene);
    void releaseUnusedAssets();
    [[nodiscard]] bool isActivated(const QString& sceneName) const;

    QQmlEngine& m_engine;
    FrameClock& m_clock;
    Tags& m_tags;
    const ScreenRegistry& m_screens;
    FrameIncubationController m_incubation;
    std::array<QPointer<QQuickItem>, 3> m_layers;
    std::vector<std::unique_ptr<Scene>> m_scenes; // in load order
    std::vector<Finishing> m_unloads;
    std::vector<Finishing> m_releases;
    QString m_activeScene;
    FrameClock::Subscription m_frames;
};

} // namespace quavolin
