// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace quavolin {

// Contrast of text against the stage's dark background, measured as the eye sees it: relative
// luminance and contrast ratio as the web's accessibility guidelines define them, of colours
// as they appear on screen (opaque, 8 bits per channel).
class TrackPlayTextContrast
{
public:
    TrackPlayTextContrast() = delete;

    // 0 for black, 1 for white; the colour's alpha is not taken into account.
    [[nodiscard]] static double relativeLuminance(const QColor& color);
    // From 1 (the same luminance) to 21 (black on white), whichever of the two is lighter.
    [[nodiscard]] static double contrastRatio(const QColor& a, const QColor& b);
    // `color` drawn with `opacity` over `background`: the opaque colour that appears.
    [[nodiscard]] static QColor over(const QColor& color, double opacity, const QColor& background);
    // `color` (taken opaque) with its hue and saturation kept and its lightness raised no more
    // than it takes to stand out by `minRatio` against the dark `background`; unchanged if it
    // already does. White when nothing lighter reaches the ratio.
    [[nodiscard]] static QColor lightenedFor(const QColor& color, const QColor& background, double minRatio);
};

} // namespace quavolin
