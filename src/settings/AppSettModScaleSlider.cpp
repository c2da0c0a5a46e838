// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppSettModScaleSlider.h"

#include <QtMath>
#include <algorithm>

namespace quavolin {

// Derives a slider's range from the standard factor and keeps value, percentage and resulting unit
// in step. configure sets standard and range before it clamps the value, and setValue relies on
// that range; until then it is 0 to 0. Both store through take, which updates the preview canvas
// before it signals.
AppSettModScaleSlider::Range AppSettModScaleSlider::rangeFor(double standardFactor,
                                                             double pixelsPerUnitPerFactor)
{
    // Only a hand-edited settings file gives such a standard; the slider then holds still.
    if (standardFactor <= 0.0)
        return {};
    const double step = kStepShare * standardFactor;
    int lowest = kSmallestSteps;
    if (pixelsPerUnitPerFactor > 0.0) {
        // Raises the lower end step by step: if 80 % and 85 % fall at or below the floor, lowest
        // stops at -2, or 90 %. It ends at 0 at the latest, so offset 0 stays in range.
        while (lowest < 0 &&
               (standardFactor + lowest * step) * pixelsPerUnitPerFactor <= UiCanvas::kMinPixelsPerUnit)
            ++lowest;
    }
    return {lowest * step, kLargestSteps * step, step};
}

AppSettModScaleSlider::AppSettModScaleSlider(double pixelsPerUnitPerFactor, QObject* parent)
    : QObject(parent), m_pixelsPerUnitPerFactor(pixelsPerUnitPerFactor), m_resulting(pixelsPerUnitPerFactor)
{
}

void AppSettModScaleSlider::configure(double standardFactor, double value)
{
    const Range range = rangeFor(standardFactor, m_pixelsPerUnitPerFactor);
    const bool changed = range != m_range || standardFactor != m_standard;
    m_standard = standardFactor;
    m_range = range;
    if (changed)
        emit rangeChanged();
    const double clamped = std::clamp(value, m_range.from, m_range.to);
    // A new standard alters percent and resultingUnit even at the same offset, and both notify
    // through valueChanged.
    if (changed || clamped != m_value)
        take(clamped);
}

void AppSettModScaleSlider::setValue(double value)
{
    const double clamped = std::clamp(value, m_range.from, m_range.to);
    if (clamped != m_value)
        take(clamped);
}

void AppSettModScaleSlider::take(double value)
{
    m_value = value;
    m_resulting.setScaleFactor(m_standard + value);
    emit valueChanged();
}

int AppSettModScaleSlider::percent() const
{
    // Standard 2.0 with offset 0.2 gives 110.
    return m_standard > 0.0 ? qRound(100.0 * (m_standard + m_value) / m_standard) : 100;
}

double AppSettModScaleSlider::resultingUnit() const
{
    return m_pixelsPerUnitPerFactor > 0.0 ? m_resulting.unit() : 0.0;
}

} // namespace quavolin
