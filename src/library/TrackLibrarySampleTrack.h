// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackLibraryEntryInfo.h"

namespace quavolin {

// The built-in sample track, an entry that exists only in memory; its audio and configuration
// come from the app's resources.
class TrackLibrarySampleTrack
{
public:
    TrackLibrarySampleTrack() = delete;

    [[nodiscard]] static QString configResource()
    {
        return QStringLiteral(":/assets/QuavolinIntSampTrack_QVTCTextVar.qvtc");
    }
    [[nodiscard]] static TrackLibraryEntryInfo entry();
};

} // namespace quavolin
