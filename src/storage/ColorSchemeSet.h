// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/ColorScheme.h"

#include <QList>

namespace quavolin {

struct ColorSchemeSet
{
    QList<ColorScheme> colSchArr;

    // The app's built-in schemes: "StandardDark" with its six event colours.
    [[nodiscard]] static ColorSchemeSet builtIn();
};

} // namespace quavolin
