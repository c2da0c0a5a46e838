// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdSysController.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The timeline quick view over the transport's strip: every lyric line, chord and timeline
// event of the controller's rows at its place in the track, in one item: in three lanes from the
// top, lyric ticks, chord spans and the events' lane, with each event's markers (a region's two
// edges, its span washed) in its colour across all three. Painted into an image rather than built as one item
// per marker, so thousands of entries cost one texture; it repaints only when the controller's marks or the
// item's size change.
class TrackPlayConfEdQuickView : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(quavolin::TrackPlayConfEdSysController* controller READ controller WRITE setController NOTIFY
                   controllerChanged)
    Q_PROPERTY(QColor lyricColor READ lyricColor WRITE setLyricColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor chordColor READ chordColor WRITE setChordColor NOTIFY colorsChanged)
    // The colour of an event whose colour text names none.
    Q_PROPERTY(QColor timEvColor READ timEvColor WRITE setTimEvColor NOTIFY colorsChanged)
public:
    explicit TrackPlayConfEdQuickView(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;

    [[nodiscard]] TrackPlayConfEdSysController* controller() const { return m_controller; }
    void setController(TrackPlayConfEdSysController* controller);
    [[nodiscard]] QColor lyricColor() const { return m_lyricColor; }
    void setLyricColor(const QColor& color);
    [[nodiscard]] QColor chordColor() const { return m_chordColor; }
    void setChordColor(const QColor& color);
    [[nodiscard]] QColor timEvColor() const { return m_timEvColor; }
    void setTimEvColor(const QColor& color);

signals:
    void controllerChanged();
    void colorsChanged();

private:
    void setColor(QColor& color, const QColor& value);

    QPointer<TrackPlayConfEdSysController> m_controller;
    QMetaObject::Connection m_marksChanged;
    QColor m_lyricColor{0xA6, 0xAB, 0xB5};
    QColor m_chordColor{0x4F, 0x8C, 0xFF};
    QColor m_timEvColor{Qt::white};
};

} // namespace quavolin
