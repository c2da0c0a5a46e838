// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/TopBarSectChoiCourse.h"
#include "playlisteditor/TrackLibPlaylistEdUISectChoiType.h"

namespace quavolin {

// The playlist editor's tab bar: two tabs, Description first.
class TrackLibraryPlaylistEdTopBarSectChoi : public TopBarSectChoiCourse
{
public:
    static constexpr int kTabCount = 2;

    TrackLibraryPlaylistEdTopBarSectChoi() : TopBarSectChoiCourse(kTabCount) {}

    void Start(TrackLibPlaylistEdUISectChoiType tab)
    {
        TopBarSectChoiCourse::Start(tab == TrackLibPlaylistEdUISectChoiType::TrackList ? 1 : 0);
    }
};

} // namespace quavolin
