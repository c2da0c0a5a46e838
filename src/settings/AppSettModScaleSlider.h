// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/UiCanvas.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One interface-scale slider of the settings screen. Its value is the user's offset to a
// canvas scale factor whose standard (offset 0) is the base factor plus the platform's offset.
// It runs from 80 % to 150 % of the standard in steps of 5 %, but never down to where the
// canvas's layout unit sits at its floor, since below that moving the slider changes nothing.
class AppSettModScaleSlider : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the settings screen")
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double from READ from NOTIFY rangeChanged)
    Q_PROPERTY(double to READ to NOTIFY rangeChanged)
    Q_PROPERTY(double stepSize READ stepSize NOTIFY rangeChanged)
    // The resulting scale factor as a share of the standard, in whole percent.
    Q_PROPERTY(int percent READ percent NOTIFY valueChanged)
    // Pixels per layout unit of a canvas drawn with the value, for a preview; 0 if not known.
    Q_PROPERTY(double resultingUnit READ resultingUnit NOTIFY valueChanged)

public:
    struct Range
    {
        double from = 0.0;
        double to = 0.0;
        double stepSize = 0.0;
        bool operator==(const Range&) const = default;
    };

    static constexpr int kSmallestSteps = -4;
    static constexpr int kLargestSteps = 10;
    static constexpr double kStepShare = 0.05;

    // `pixelsPerUnitPerFactor` <= 0: the canvas is not known, only the shares bound the range.
    [[nodiscard]] static Range rangeFor(double standardFactor, double pixelsPerUnitPerFactor);

    // `pixelsPerUnitPerFactor`: the canvases' constant, or 0 if not known.
    explicit AppSettModScaleSlider(double pixelsPerUnitPerFactor, QObject* parent = nullptr);

    // A value outside the new range is brought into it.
    void configure(double standardFactor, double value);

    [[nodiscard]] double value() const { return m_value; }
    // Clamped to the range.
    void setValue(double value);
    [[nodiscard]] double from() const { return m_range.from; }
    [[nodiscard]] double to() const { return m_range.to; }
    [[nodiscard]] double stepSize() const { return m_range.stepSize; }
    [[nodiscard]] int percent() const;
    [[nodiscard]] double resultingUnit() const;

signals:
    void valueChanged();
    void rangeChanged();

private:
    void take(double value);

    double m_pixelsPerUnitPerFactor;
    double m_standard = 0.0;
    Range m_range;
    double m_value = 0.0;
    // What a canvas would draw with the value.
    UiCanvas m_resulting;
};

} // namespace quavolin
