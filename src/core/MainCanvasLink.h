// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Tags.h"
#include "engine/UiCanvas.h"

#include <QObject>
#include <QPointer>

namespace quavolin {

// A screen controller's hold on the main canvas, the one its layout units are measured on. A
// test may run a screen without one; the screen then lays out with a fixed unit.
class MainCanvasLink
{
public:
    // Pixels per layout unit when there is no main canvas.
    static constexpr double kFallbackUnit = 2.5;

    // The canvas under the main canvas tag, or null (without the warning of a missed tag).
    [[nodiscard]] static UiCanvas* find(const Tags* tags);

    // Holds the main canvas found now and emits `unitChanged` on `receiver` whenever its scale
    // changes.
    template <typename Receiver>
    void follow(const Tags* tags, Receiver* receiver, void (Receiver::*unitChanged)())
    {
        m_canvas = find(tags);
        if (m_canvas)
            QObject::connect(m_canvas, &UiCanvas::scaleFactorChanged, receiver, unitChanged);
    }

    [[nodiscard]] double unit() const { return m_canvas ? m_canvas->unit() : kFallbackUnit; }
    // One pixel of a popup's design at the standard interface scale, as the overlay's panels
    // measure theirs: popups grow and shrink with the interface scale as the rows do.
    [[nodiscard]] double px() const { return m_canvas ? m_canvas->unit() / m_canvas->standardUnit() : 1.0; }
    // Taller than wide: the screens' small layout. False without a canvas.
    [[nodiscard]] bool isPortrait() const
    {
        return m_canvas && m_canvas->pixelHeight() > m_canvas->pixelWidth();
    }

private:
    QPointer<UiCanvas> m_canvas;
};

} // namespace quavolin
