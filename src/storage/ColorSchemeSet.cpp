// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/ColorSchemeSet.h"

namespace quavolin {

// Builds the built-in set, which holds a single scheme, from constants in code; each call makes a
// new one.
ColorSchemeSet ColorSchemeSet::builtIn()
{
    ColorScheme dark;
    dark.colSchName = QStringLiteral("StandardDark");
    // Tints and names match by position, the first tint with HCRed, so reorder both lists
    // together.
    dark.colSchLinTrackPlayTimEvLandmarkColTintSet = {
        {{0xEC, 0x11, 0x00, 0xFF},
         {0x1B, 0xC3, 0x1E, 0xFF},
         {0xCB, 0xB5, 0x00, 0xFF},
         {0xF1, 0x90, 0x00, 0xFF},
         {0xEE, 0x00, 0x99, 0xFF},
         {0x00, 0x75, 0xF3, 0xFF}},
        {QStringLiteral("HCRed"), QStringLiteral("HCGreen"), QStringLiteral("HCYellow"), QStringLiteral("HCOrange"),
         QStringLiteral("HCPink"), QStringLiteral("HCBlue")}};
    return ColorSchemeSet{{dark}};
}

} // namespace quavolin
