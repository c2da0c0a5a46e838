// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace quavolin {

// A screen's drawing surface: its scale factor decides how large one layout unit is, and its
// pixel size is what the view reports. QML sizes everything in `unit`s.
class UiCanvas : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double scaleFactor READ scaleFactor WRITE setScaleFactor NOTIFY scaleFactorChanged)
    Q_PROPERTY(double unit READ unit NOTIFY scaleFactorChanged)
    Q_PROPERTY(double pixelWidth READ pixelWidth WRITE setPixelWidth NOTIFY pixelSizeChanged)
    Q_PROPERTY(double pixelHeight READ pixelHeight WRITE setPixelHeight NOTIFY pixelSizeChanged)

public:
    // The scale factor of every canvas before any adjustment.
    static constexpr double kBaseScaleFactor = 10.0;
    // Below this, text and touch targets stop being usable, whatever the settings say.
    static constexpr double kMinPixelsPerUnit = 1.2;

    explicit UiCanvas(double pixelsPerUnitPerFactor, QObject* parent = nullptr)
        : QObject(parent), m_pixelsPerUnitPerFactor(pixelsPerUnitPerFactor)
    {
    }

    [[nodiscard]] double scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(double factor);
    // Pixels per layout unit.
    [[nodiscard]] double unit() const;
    // Pixels per layout unit at the base scale factor.
    [[nodiscard]] double standardUnit() const { return kBaseScaleFactor * m_pixelsPerUnitPerFactor; }

    [[nodiscard]] double pixelWidth() const { return m_pixelWidth; }
    [[nodiscard]] double pixelHeight() const { return m_pixelHeight; }
    void setPixelWidth(double w);
    void setPixelHeight(double h);

signals:
    void scaleFactorChanged();
    void pixelSizeChanged();

private:
    double m_pixelsPerUnitPerFactor;
    double m_scaleFactor = kBaseScaleFactor;
    double m_pixelWidth = 0.0;
    double m_pixelHeight = 0.0;
};

} // namespace quavolin
