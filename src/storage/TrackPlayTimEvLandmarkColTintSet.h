// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/ColorRgba.h"

#include <QList>
#include <QStringList>

namespace quavolin {

// The named colours a timeline event can carry; entry i of both arrays is one colour.
struct TrackPlayTimEvLandmarkColTintSet
{
    QList<ColorRgba> colTintSetColorActs;
    QStringList colTintSetNames;
};

} // namespace quavolin
