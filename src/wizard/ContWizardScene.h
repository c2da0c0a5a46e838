// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

namespace quavolin {

class TrackLibRunView;

// What "ContWizardScene" stands for: its QML, the tag of its controller and a fresh
// ContWizardSysController for every load.
class ContWizardScene
{
public:
    ContWizardScene() = delete;

    [[nodiscard]] static QUrl qmlUrl();
    [[nodiscard]] static SceneDefinition definition(FrameClock& clock, Tags& tags,
                                                    TrackLibRunView& libRunView);
};

} // namespace quavolin
