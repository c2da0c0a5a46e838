// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

namespace quavolin {

// What "TrackPlayConfEdScene" stands for: its QML, the tag of its controller and a fresh
// TrackPlayConfEdSysController for every load. The QML measures itself on the main canvas.
class TrackPlayConfEdScene
{
public:
    TrackPlayConfEdScene() = delete;

    [[nodiscard]] static QUrl qmlUrl();
    [[nodiscard]] static SceneDefinition definition(FrameClock& clock, Tags& tags);
};

} // namespace quavolin
