// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdQuickView.h"

#include "editor/TrackPlayConfEdQuickViewMarks.h"

#include <QPainter>
#include <algorithm>

namespace quavolin {

namespace {

// Markers stay this wide however many share a pixel, so a lone line is never lost.
constexpr double kMarkerWidth = 2;
// A region's wash lets the lanes under it show through; in the events' lane it is its bar.
constexpr int kRegionWashAlpha = 70;
constexpr int kRegionBarAlpha = 190;

// The event's own alpha comes along with its colour, so a translucent colour also gives
// translucent markers.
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
    // The old controller's connection goes first, or its changes would keep repainting this item
    // after the switch.
    disconnect(m_marksChanged);
    m_controller = controller;
    if (controller)
        m_marksChanged =
            connect(controller, &TrackPlayConfEdSysController::quickViewChanged, this, [this] { update(); });
    // The new controller's marks may differ already, without quickViewChanged being emitted, so
    // the repaint is asked for here. With null it clears the strip.
    update();
    emit controllerChanged();
}

// The reference is to one of the three colour members, which share this compare, repaint and
// notify step; setting an equal value does nothing.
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
    // The QPointer turns null when the controller is destroyed, so a late repaint draws nothing.
    if (!m_controller)
        return;
    const TrackPlayConfEdQuickViewMarks& marks = m_controller->quickViewMarks();
    const double w = width();
    const double lane = height() / 3;
    const auto x = [w](float fraction) { return w * double(fraction); };
    // Centred on its time: at fraction 0.5 of a 300 wide item it covers 149 to 151, and at 0 only
    // its right half lies inside.
    const auto tick = [&](float fraction, double top, double tall, const QColor& color) {
        painter->fillRect(QRectF(x(fraction) - kMarkerWidth / 2, top, kMarkerWidth, tall), color);
    };

    // Regions are filled first, so chords, lyric ticks and markers are painted over their washes.
    for (const TrackPlayConfEdQuickViewMarks::TimEv& timEv : marks.timEvs) {
        if (!timEv.isRegion)
            continue;
        const QColor color = colorOf(timEv, m_timEvColor);
        const double left = x(timEv.at.start), wide = x(timEv.at.end) - left;
        QColor wash = color;
        // Scales the event's own alpha: an opaque 255 gives 70, and 128 gives 35. Multiplying
        // before the integer division keeps the result from dropping to 0.
        wash.setAlpha(color.alpha() * kRegionWashAlpha / 255);
        painter->fillRect(QRectF(left, 0, wide, 2 * lane), wash);
        wash.setAlpha(color.alpha() * kRegionBarAlpha / 255);
        painter->fillRect(QRectF(left, 2 * lane, wide, height() - 2 * lane), wash);
    }
    // A pixel between neighbouring chords keeps them apart.
    for (const TrackPlayConfEdQuickViewMarks::Range& chord : marks.chords)
        painter->fillRect(
            QRectF(x(chord.start), lane + 1, std::max(x(chord.end) - x(chord.start) - 1, 1.0), lane - 2),
            m_chordColor);
    for (float lyric : marks.lyrics)
        tick(lyric, 0, lane, m_lyricColor);
    // Events are the landmarks of the track: their markers cross every lane.
    for (const TrackPlayConfEdQuickViewMarks::TimEv& timEv : marks.timEvs) {
        // A second pass over the same events, after every fill, so no wash or chord covers a
        // marker.
        const QColor color = colorOf(timEv, m_timEvColor);
        tick(timEv.at.start, 0, height(), color);
        if (timEv.isRegion)
            tick(timEv.at.end, 0, height(), color);
    }
}

} // namespace quavolin
