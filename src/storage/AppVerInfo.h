// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// The version text written into every saved track configuration and playlist.
inline QString appVerInfo()
{
    return QStringLiteral("0");
}

} // namespace quavolin
