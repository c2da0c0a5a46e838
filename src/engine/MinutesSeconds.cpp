// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MinutesSeconds.h"

#include <cmath>

namespace quavolin {

MinutesSeconds MinutesSeconds::of(float t)
{
    const float minutes = std::floor(t / 60.f);
    return {int(minutes), int(std::floor(t - 60.f * minutes))};
}

QString MinutesSeconds::text() const
{
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

} // namespace quavolin
