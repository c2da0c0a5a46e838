// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// The colours of the lyric lines on stage for the lyrics' tint: the current line, its two
// neighbours and the rest, each opaque and as it appears. The neighbours and the rest are the
// current line's colour dimmed over the background, and every one keeps the tint's hue but is
// made light enough to read from a distance.
class TrackPlayLyricPalette : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor tint READ tint WRITE setTint NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background WRITE setBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor current READ current NOTIFY colorsChanged)
    Q_PROPERTY(QColor neighbour READ neighbour NOTIFY colorsChanged)
    Q_PROPERTY(QColor faint READ faint NOTIFY colorsChanged)

public:
    // Least contrast against the background of each kind of line.
    static constexpr double kCurrentMinRatio = 7.0;
    static constexpr double kNeighbourMinRatio = 4.5;
    static constexpr double kFaintMinRatio = 3.0;
    // How much of the current line's colour the others show over the background.
    static constexpr double kNeighbourShare = 0.5;
    static constexpr double kFaintShare = 0.2;

    explicit TrackPlayLyricPalette(QObject* parent = nullptr);

    [[nodiscard]] QColor tint() const { return m_tint; }
    void setTint(const QColor& tint);
    [[nodiscard]] QColor background() const { return m_background; }
    void setBackground(const QColor& background);

    [[nodiscard]] QColor current() const { return m_current; }
    [[nodiscard]] QColor neighbour() const { return m_neighbour; }
    [[nodiscard]] QColor faint() const { return m_faint; }

signals:
    void colorsChanged();

private:
    void update();

    QColor m_tint = Qt::white;
    QColor m_background = Qt::black;
    QColor m_current;
    QColor m_neighbour;
    QColor m_faint;
};

} // namespace quavolin
