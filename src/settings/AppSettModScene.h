// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

namespace quavolin {

// What "AppSettModScene" stands for: its QML, the tag of its controller and a fresh
// AppSettModSysController for every load.
class AppSettModScene
{
public:
    AppSettModScene() = delete;

    [[nodiscard]] static QUrl qmlUrl();
    // `pixelsPerUnitPerFactor`: the canvases' constant, which sets how small the interface may get.
    [[nodiscard]] static SceneDefinition definition(Tags& tags, double pixelsPerUnitPerFactor);
};

} // namespace quavolin
