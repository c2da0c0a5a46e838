// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/ScreenRegistry.h"
#include "engine/Tags.h"

namespace quavolin {

class TrackLibRunView;

// What "TrackLibraryPlaylistEdScene" stands for: its QML, the tag of its controller and a
// fresh TrackLibraryPlaylistEdSysController for every load.
class TrackLibraryPlaylistEdScene
{
public:
    TrackLibraryPlaylistEdScene() = delete;

    [[nodiscard]] static QUrl qmlUrl();
    [[nodiscard]] static SceneDefinition definition(FrameClock& clock, Tags& tags,
                                                    TrackLibRunView& libRunView);
};

} // namespace quavolin
