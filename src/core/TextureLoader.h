// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFutureWatcher>
#include <QImage>
#include <QObject>
#include <memory>

namespace quavolin {

// FailedToLoadTexture is declared but never entered: a failure is delivered as LoadedTexture
// with the placeholder image.
enum class TexLoaderLoadState { Idle = 0, LoadingTexture = 1, LoadedTexture = 2, FailedToLoadTexture = 3 };

// Turns an image file path into a decoded image, one request at a time, decoded off the GUI
// thread; callers poll the state once per frame and collect the result.
class TextureLoader : public QObject
{
    Q_OBJECT
public:
    explicit TextureLoader(QObject* parent = nullptr);
    ~TextureLoader() override;

    // Handed out when a load fails or nothing was loaded.
    QImage failedToLoadTexPlaceholder;

    [[nodiscard]] TexLoaderLoadState currLoadState() const { return m_state; }
    [[nodiscard]] bool lastLoadedTextureWasFailure() const { return m_lastWasFailure; }

    // Ignored unless idle.
    void LoadTexture(const QString& locinput);
    // The loaded image, or the placeholder; the loader is idle afterwards and a load still
    // under way is abandoned.
    QImage GetAndNullifyLastLoadedTexture();

private:
    void finish(const QImage& image);

    TexLoaderLoadState m_state = TexLoaderLoadState::Idle;
    std::unique_ptr<QFutureWatcher<QImage>> m_watcher;
    QImage m_lastLoadedTexture;
    bool m_hasLastLoadedTexture = false;
    bool m_lastWasFailure = false;
};

} // namespace quavolin
