// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveformBars.h"

#include <QPainter>
#include <algorithm>

namespace quavolin {

// Draws an audio envelope as a row of filled rectangles. The setters keep what paint needs and ask
// for a repaint, as does the builder's envelopeChanged signal; paint then reads the envelope from
// the builder, so no copy of the peaks is held here.
WaveformBars::WaveformBars(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void WaveformBars::setBuilder(AudioPeakEnvelopeBuilder* builder)
{
    if (builder == m_builder)
        return;
    // Otherwise the former builder would go on causing repaints after the swap.
    disconnect(m_envelopeChanged);
    m_builder = builder;
    if (builder)
        m_envelopeChanged =
            connect(builder, &AudioPeakEnvelopeBuilder::envelopeChanged, this, [this] { update(); });
    update();
    emit builderChanged();
}

void WaveformBars::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

void WaveformBars::paint(QPainter* painter)
{
    if (!m_builder)
        return;
    const AudioPeakEnvelope& envelope = m_builder->envelope();
    if (envelope.bucketCount() == 0)
        return;
    // Divides by all buckets, not just the filled ones, so bars keep their place as the envelope
    // fills: 800 wide with 400 buckets gives 2 each.
    const double step = width() / envelope.bucketCount();
    const double middle = height() / 2;
    for (int i = 0; i < envelope.filledBuckets(); ++i) {
        // y grows downwards: at height 100, a maximum of 0.5 gives top 25.
        const double top = middle * (1 - std::clamp(envelope.maxAt(i), -1.0f, 1.0f));
        const double bottom = middle * (1 - std::clamp(envelope.minAt(i), -1.0f, 1.0f));
        // Silence still shows as a thin line, so the decoded part reads as such.
        const double tall = std::max(bottom - top, 1.0);
        painter->fillRect(QRectF(step * i, (top + bottom - tall) / 2, step, tall), m_color);
    }
}

} // namespace quavolin
