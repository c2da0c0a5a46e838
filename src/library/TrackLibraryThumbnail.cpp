// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryThumbnail.h"

#include <QPainter>

namespace quavolin {

// Paints an image held in memory, scaled to the item with its proportions kept. Both setters
// signal the change and schedule a repaint, and paint works out the placement afresh from the
// current item size.
TrackLibraryThumbnail::TrackLibraryThumbnail(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TrackLibraryThumbnail::setImage(const QImage& image)
{
    m_image = image;
    emit imageChanged();
    update();
}

void TrackLibraryThumbnail::setCrop(bool crop)
{
    if (crop == m_crop)
        return;
    m_crop = crop;
    emit cropChanged();
    update();
}

double TrackLibraryThumbnail::aspectRatio() const
{
    return m_image.isNull() || m_image.height() == 0 ? 0.0 : double(m_image.width()) / m_image.height();
}

void TrackLibraryThumbnail::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const QSizeF picture = m_image.size();
    // A 200x100 picture in a 100x100 item stays 200x100 at x = -50 with crop, and becomes 100x50
    // at y = 25 without.
    const QSizeF target =
        picture.scaled(size(), m_crop ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF at((width() - target.width()) / 2, (height() - target.height()) / 2, target.width(),
                    target.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->setClipRect(boundingRect());
    painter->drawImage(at, m_image);
}

} // namespace quavolin
