// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace quavolin {

// Decodes audio files on worker threads. A request is answered on this object's thread by
// exactly one of loaded() or failed(), unless it was abandoned first. loaded() comes as soon as
// the header and the first stretch are decoded; the clip then keeps filling on the worker, which
// stops early once nobody holds the clip any more. Used from the thread it lives in.
class AudioDecoder : public QObject
{
    Q_OBJECT
public:
    using RequestId = quint64;

    explicit AudioDecoder(QObject* parent = nullptr);
    // Stops the decoding still under way (such clips stay partly decoded) and waits for it.
    ~AudioDecoder() override;

    // Never returns 0.
    RequestId load(const QString& path);
    // Its result is dropped instead of delivered.
    void abandon(RequestId id);
    [[nodiscard]] bool isPending(RequestId id) const { return m_pending.contains(id); }

signals:
    void loaded(quint64 id, std::shared_ptr<const quavolin::AudioClip> clip);
    void failed(quint64 id, const QString& error);

private:
    void decode(RequestId id, const QString& path);
    void deliver(RequestId id, const std::shared_ptr<const AudioClip>& clip, const QString& error);

    QSet<RequestId> m_pending;
    RequestId m_lastId = 0;
    std::atomic<bool> m_stopping{false};
    QThreadPool m_workers;
};

} // namespace quavolin
