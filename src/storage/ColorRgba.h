// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace quavolin {

// A 32-bit colour, one byte each for red, green, blue and alpha.
struct ColorRgba
{
    quint8 r = 0;
    quint8 g = 0;
    quint8 b = 0;
    quint8 a = 255;

    bool operator==(const ColorRgba&) const = default;
};

} // namespace quavolin
