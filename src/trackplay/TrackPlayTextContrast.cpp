// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayTextContrast.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

namespace {

// Undoes the sRGB curve of one 0–255 channel, giving light intensity from 0 to 1. Channels up to
// 10 take the straight part; 128 is about 0.502 and comes out near 0.216, well under half the
// light.
double linear(int channel)
{
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QColor opaque(const QColor& c)
{
    return QColor(c.red(), c.green(), c.blue());
}

// What the screen shows of the colour: whole 8-bit channels.
QColor withLightness(float hue, float saturation, double lightness)
{
    const QColor c = QColor::fromHslF(hue, saturation, float(lightness));
    return QColor(c.red(), c.green(), c.blue());
}

} // namespace

double TrackPlayTextContrast::relativeLuminance(const QColor& c)
{
    return 0.2126 * linear(c.red()) + 0.7152 * linear(c.green()) + 0.0722 * linear(c.blue());
}

double TrackPlayTextContrast::contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The 0.05 keeps the divisor above zero when the darker colour is black: white on black gives
    // 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor TrackPlayTextContrast::over(const QColor& color, double opacity, const QColor& background)
{
    const double a = std::clamp(opacity, 0.0, 1.0);
    // Mixes the stored channel values, not linear light: 255 at opacity 0.5 over 0 is 127.5,
    // rounded to 128.
    const auto mix = [a](int fg, int bg) { return int(std::lround(a * fg + (1.0 - a) * bg)); };
    return QColor(mix(color.red(), background.red()), mix(color.green(), background.green()),
                  mix(color.blue(), background.blue()));
}

QColor TrackPlayTextContrast::lightenedFor(const QColor& color, const QColor& background, double minRatio)
{
    const QColor start = opaque(color);
    if (contrastRatio(start, background) >= minRatio)
        return start;
    // Every channel grows with the lightness when hue and saturation stay, and so does the
    // luminance: the least lightness that passes is found by halving.
    const QColor hsl = start.toHsl();
    // Qt reports hue -1 for greys; 0 stands in, and with no saturation it has no effect on the
    // colour.
    const float hue = std::max(0.f, hsl.hslHueF());
    const float saturation = hsl.hslSaturationF();
    double low = hsl.lightnessF();
    double high = 1.0;
    if (contrastRatio(withLightness(hue, saturation, high), background) < minRatio)
        return Qt::white;
    // `high` has always passed the test and is what gets returned, never an untested midpoint.
    // After 24 halvings the gap is far finer than an 8-bit channel step.
    for (int i = 0; i < 24; ++i) {
        const double mid = (low + high) / 2;
        (contrastRatio(withLightness(hue, saturation, mid), background) >= minRatio ? high : low) = mid;
    }
    return withLightness(hue, saturation, high);
}

} // namespace quavolin
