// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayTimEvLandmarkColTintSet.h"

#include <QString>

namespace quavolin {

// Pairs a colour scheme's name with the tint set that belongs to it.
struct ColorScheme
{
    QString colSchName;
    TrackPlayTimEvLandmarkColTintSet colSchLinTrackPlayTimEvLandmarkColTintSet;
};

} // namespace quavolin
