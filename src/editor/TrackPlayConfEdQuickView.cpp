// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdQuickView.h"

#include "editor/TrackPlayConfEdQuickViewMarks.h"

#include <QPainter>
#include <algorithm>

namespace quavolin {

namespace {

// Markers stay this wide however many share a pixel, so a lone line is never lost.
constexpr double kMarkerWidth = 2;
// A region's wash lets the lanes under it show through.
constexpr int kRegionWashAlpha = 90;

QColor colorOf(const TrackPlayConfEdQuickViewMarks::TimEv& timEv, const QColor& fallback)
{
    if (!timEv.color)
        return fallback;
    return QColor(timEv.color->r, timEv.color->g, timEv.color->b, timEv.color->a);
}

} // namespace

TrackPlayConfEdQuickView::TrackPlayConfEdQuickView(QQuickItem* parent) : QQuickPaintedItem(parent) {}

void TrackPlayConfEdQuickView::setController(TrackPlayConfEdSysController* controller)
{
    if (controller == m_controller)
        return;
    disconnect(m_marksChanged);
    m_controller = controller;
    if (controller)
        m_marksChanged =
            connect(controller, &TrackPlayConfEdSysController::quickViewChanged, this, [this] { update(); });
    update();
    emit controllerChanged();
}

void TrackPlayConfEdQuickView::setColor(QColor& color, const QColor& value)
{
    if (color == value)
        return;
    color = value;
    update();
    emit colorsChanged();
}

void TrackPlayConfEdQuickView::setLyricColor(const QColor& color)
{
    setColor(m_lyricColor, color);
}

void TrackPlayConfEdQuickView::setChordColor(const QColor& color)
{
    setColor(m_chordColor, color);
}

void TrackPlayConfEdQuickView::setTimEvColor(const QColor& color)
{
    setColor(m_timEvColor, color);
}

void TrackPlayConfEdQuickView::paint(QPainter* painter)
{
    if (!m_controller)
        return;
    const TrackPlayConfEdQuickViewMarks& marks = m_controller->quickViewMarks();
    const double w = width();
    const double lane = height() / 3;
    const auto x = [w](float fraction) { return w * double(fraction); };
    const auto tick = [&](float fraction, double top, const QColor& color) {
        painter->fillRect(QRectF(x(fraction) - kMarkerWidth / 2, top, kMarkerWidth, lane), color);
    };

    for (const TrackPlayConfEdQuickViewMarks::TimEv& timEv : marks.timEvs) {
        if (!timEv.isRegion)
            continue;
        QColor wash = colorOf(timEv, m_timEvColor);
        wash.setAlpha(wash.alpha() * kRegionWashAlpha / 255);
        painter->fillRect(QRectF(x(timEv.at.start), 0, x(timEv.at.end) - x(timEv.at.start), height()), wash);
    }
    // A pixel between neighbouring chords keeps them apart.
    for (const TrackPlayConfEdQuickViewMarks::Range& chord : marks.chords)
        painter->fillRect(
            QRectF(x(chord.start), lane + 1, std::max(x(chord.end) - x(chord.start) - 1, 1.0), lane - 2),
            m_chordColor);
    for (float lyric : marks.lyrics)
        tick(lyric, 0, m_lyricColor);
    for (const TrackPlayConfEdQuickViewMarks::TimEv& timEv : marks.timEvs) {
        const QColor color = colorOf(timEv, m_timEvColor);
        tick(timEv.at.start, 2 * lane, color);
        if (timEv.isRegion)
            tick(timEv.at.end, 2 * lane, color);
    }
}

} // namespace quavolin
