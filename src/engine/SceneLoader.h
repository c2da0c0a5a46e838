// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Routine.h"

#include <QString>
#include <memory>

namespace quavolin {

// Progress of an asynchronous scene operation, polled once per frame by its requester.
struct SceneOperation
{
    bool isDone = false;
    // 0..1; a load whose activation is held back stops at 0.9 until it is allowed.
    float progress = 0.0f;
    // Set to false right after a load is requested to hold back its activation.
    bool allowSceneActivation = true;
    // The operation could not complete (the scene is unknown or failed to build); it still
    // counts as done so that nobody waits for it forever.
    bool failed = false;
};

// Loads content screens beside the persistent overlay, one operation at a time each.
class SceneLoader
{
public:
    virtual ~SceneLoader() = default;

    // Loads the scene additively; its controller and QML are created fresh on every load.
    [[nodiscard]] virtual std::shared_ptr<SceneOperation> LoadSceneAsync(const QString& sceneName) = 0;
    // Destroys the scene's QML tree and its controller.
    [[nodiscard]] virtual std::shared_ptr<SceneOperation> UnloadSceneAsync(const QString& sceneName) = 0;
    // Trims component and image caches of what no scene uses any more.
    [[nodiscard]] virtual std::shared_ptr<SceneOperation> UnloadUnusedAssets() = 0;
    virtual void SetActiveScene(const QString& sceneName) = 0;
    [[nodiscard]] virtual QString activeScene() const = 0;
};

// Resumes a routine once the operation is done.
[[nodiscard]] inline Routine::Wait untilDone(std::shared_ptr<SceneOperation> op)
{
    return until([op = std::move(op)] { return op->isDone; });
}

} // namespace quavolin
