// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayLyricPalette.h"

#include "trackplay/TrackPlayTextContrast.h"

namespace quavolin {

using Contrast = TrackPlayTextContrast;

TrackPlayLyricPalette::TrackPlayLyricPalette(QObject* parent) : QObject(parent)
{
    update();
}

void TrackPlayLyricPalette::setTint(const QColor& tint)
{
    if (tint == m_tint)
        return;
    m_tint = tint;
    update();
}

void TrackPlayLyricPalette::setBackground(const QColor& background)
{
    if (background == m_background)
        return;
    m_background = background;
    update();
}

// The tint's own alpha is left out: it could only fade the text below what the stage needs,
// while its hue is what the author chose.
void TrackPlayLyricPalette::update()
{
    m_current = Contrast::lightenedFor(m_tint, m_background, kCurrentMinRatio);
    m_neighbour = Contrast::lightenedFor(Contrast::over(m_current, kNeighbourShare, m_background),
                                         m_background, kNeighbourMinRatio);
    m_faint = Contrast::lightenedFor(Contrast::over(m_current, kFaintShare, m_background), m_background,
                                     kFaintMinRatio);
    emit colorsChanged();
}

} // namespace quavolin
