// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/SceneLoader.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

namespace quavolin {

class ContexFileChoiController;
class TrackLibRunView;

// What "TrackLibraryScene" stands for: its QML, the tag of its controller and a fresh
// TrackLibrarySysController for every load.
class TrackLibraryScene
{
public:
    TrackLibraryScene() = delete;

    [[nodiscard]] static QUrl qmlUrl();
    // `scenes` and `fileChooser` may be null.
    [[nodiscard]] static SceneDefinition definition(FrameClock& clock, Tags& tags, SceneLoader* scenes,
                                                    ContexFileChoiController* fileChooser,
                                                    TrackLibRunView& libRunView);
};

} // namespace quavolin
