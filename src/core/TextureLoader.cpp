// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TextureLoader.h"

#include "core/CoreLog.h"
#include "engine/FileHelpers.h"

#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

namespace quavolin {

namespace {

// Decodes one image at a time on a worker thread and holds the result until it is collected.
// LoadTexture moves the state from idle to loading, finish() stores the image or the placeholder,
// and GetAndNullifyLastLoadedTexture hands it out and returns to idle. That last call must be made
// before another load is accepted, even after a failure.
QImage makePlaceholder()
{
    QImage image(64, 64, QImage::Format_RGB32);
    image.fill(QColor(0x1B, 0x1D, 0x22));
    return image;
}

// Thumbnails never need more than this; larger photos are scaled while they decode.
constexpr int kMaxSide = 1024;

QImage decode(const QString& path)
{
    QImageReader reader(path);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // The limit keeps the proportions: 4000 by 3000 becomes 1024 by 768. If the reader cannot tell
    // the size beforehand, the image is decoded at full size.
    if (size.isValid() && std::max(size.width(), size.height()) > kMaxSide)
        reader.setScaledSize(size.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        qCWarning(lcCore) << "cannot load the image" << path << ":" << reader.errorString();
    return image;
}

} // namespace

TextureLoader::TextureLoader(QObject* parent) : QObject(parent), failedToLoadTexPlaceholder(makePlaceholder()) {}

TextureLoader::~TextureLoader()
{
    if (m_watcher)
        m_watcher->waitForFinished();
}

void TextureLoader::LoadTexture(const QString& locinput)
{
    if (m_state != TexLoaderLoadState::Idle)
        return;
    m_state = TexLoaderLoadState::LoadingTexture;
    if (!files::exists(locinput)) {
        finish(QImage());
        return;
    }
    auto watcher = std::make_unique<QFutureWatcher<QImage>>();
    QFutureWatcher<QImage>* w = watcher.get();
    // Connected before the future is set so the end of a quick decode is not missed. The pointer
    // comparison drops the result of a watcher that has been given up since.
    connect(w, &QFutureWatcher<QImage>::finished, this, [this, w] {
        if (m_watcher.get() == w)
            finish(w->result());
    });
    w->setFuture(QtConcurrent::run(decode, locinput));
    m_watcher = std::move(watcher);
}

void TextureLoader::finish(const QImage& image)
{
    // The flag outlives collection of the image, so a caller can still ask afterwards whether it
    // received the placeholder.
    m_lastWasFailure = image.isNull();
    m_lastLoadedTexture = m_lastWasFailure ? failedToLoadTexPlaceholder : image;
    m_hasLastLoadedTexture = true;
    m_state = TexLoaderLoadState::LoadedTexture;
}

QImage TextureLoader::GetAndNullifyLastLoadedTexture()
{
    // Whatever is still decoding belongs to nobody now.
    if (m_watcher)
        m_watcher.release()->deleteLater();
    const bool has = m_state == TexLoaderLoadState::LoadedTexture && m_hasLastLoadedTexture;
    QImage image = has ? m_lastLoadedTexture : failedToLoadTexPlaceholder;
    m_lastLoadedTexture = QImage();
    m_hasLastLoadedTexture = false;
    m_state = TexLoaderLoadState::Idle;
    return image;
}

} // namespace quavolin
