// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UiCanvas.h"

#include <QSize>
#include <QString>
#include <ostream>

namespace quavolin::test {

// A window size a screen's QML is shown at, and the name its screenshots end in.
struct ScreenSize
{
    int width;
    int height;
    const char* suffix;

    [[nodiscard]] QSize size() const { return {width, height}; }
    [[nodiscard]] QString shotSuffix() const { return QLatin1Char('-') + QString::fromLatin1(suffix); }
    // The canvas the screen lays out on, the size of the window.
    void sizeCanvas(UiCanvas& canvas) const
    {
        canvas.setPixelWidth(width);
        canvas.setPixelHeight(height);
    }

    friend void PrintTo(const ScreenSize& s, std::ostream* os) { *os << s.suffix; }
};

} // namespace quavolin::test
