// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// Draws a decoded thumbnail that the library holds in memory (no image provider, no file
// read by the view). `crop` fills the item and cuts what overflows; otherwise the whole
// picture fits inside, centred.
class TrackLibraryThumbnail : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QImage image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool crop READ crop WRITE setCrop NOTIFY cropChanged)
    // Width / height of the picture, 0 without one.
    Q_PROPERTY(double aspectRatio READ aspectRatio NOTIFY imageChanged)

public:
    explicit TrackLibraryThumbnail(QQuickItem* parent = nullptr);

    [[nodiscard]] QImage image() const { return m_image; }
    void setImage(const QImage& image);
    [[nodiscard]] bool crop() const { return m_crop; }
    void setCrop(bool crop);
    [[nodiscard]] double aspectRatio() const;

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void cropChanged();

private:
    QImage m_image;
    bool m_crop = false;
};

} // namespace quavolin
