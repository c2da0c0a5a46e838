// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/UiCanvas.h"

#include <algorithm>

namespace quavolin {

// Stores the scale factor and pixel size, signalling only real changes, and derives the layout
// unit from the factor.
void UiCanvas::setScaleFactor(double factor)
{
    if (factor == m_scaleFactor)
        return;
    m_scaleFactor = factor;
    emit scaleFactorChanged();
}

double UiCanvas::unit() const
{
    // With 0.1 pixels per unit per factor, factor 10 gives 1.0, which the floor raises to 1.2.
    return std::max(kMinPixelsPerUnit, m_scaleFactor * m_pixelsPerUnitPerFactor);
}

void UiCanvas::setPixelWidth(double w)
{
    if (w == m_pixelWidth)
        return;
    m_pixelWidth = w;
    emit pixelSizeChanged();
}

void UiCanvas::setPixelHeight(double h)
{
    if (h == m_pixelHeight)
        return;
    m_pixelHeight = h;
    emit pixelSizeChanged();
}

} // namespace quavolin
