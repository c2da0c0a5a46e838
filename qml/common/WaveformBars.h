// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioPeakEnvelopeBuilder.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// One vertical bar per bucket of the builder's envelope, from its lowest to its highest sample
// around the middle, across the item's width; buckets not yet computed are left blank. Painted
// into an image rather than built as geometry, so it also shows where Qt Quick renders in
// software; it repaints only when the envelope or the size changes.
class WaveformBars : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        quavolin::AudioPeakEnvelopeBuilder* builder READ builder WRITE setBuilder NOTIFY builderChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit WaveformBars(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    [[nodiscard]] AudioPeakEnvelopeBuilder* builder() const { return m_builder; }
    void setBuilder(AudioPeakEnvelopeBuilder* builder);
    [[nodiscard]] QColor color() const { return m_color; }
    void setColor(const QColor& color);

signals:
    void builderChanged();
    void colorChanged();

private:
    QPointer<AudioPeakEnvelopeBuilder> m_builder;
    QMetaObject::Connection m_envelopeChanged;
    QColor m_color = Qt::white;
};

} // namespace quavolin
