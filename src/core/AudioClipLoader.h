// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioDecoder.h"

#include <QObject>
#include <memory>

namespace quavolin {

enum class AudClipLoaderLoadState { Idle = 0, LoadingAudioClip = 1, LoadedAudioClip = 2, FailedToLoadAudioClip = 3 };

// Turns an audio file path into a clip, one request at a time; screens poll the state once per
// frame and collect the result. A file that is missing or will not decode ends in
// FailedToLoadAudioClip, so nobody waits for it forever.
class AudioClipLoader : public QObject
{
    Q_OBJECT
public:
    explicit AudioClipLoader(AudioDecoder& decoder, QObject* parent = nullptr);

    [[nodiscard]] AudClipLoaderLoadState currLoadState() const { return m_state; }
    // Why the last load failed.
    [[nodiscard]] const QString& lastLoadError() const { return m_lastError; }

    // Ignored while a load is under way or its clip has not been collected.
    void LoadAudioClip(const QString& locinput);
    // The loaded clip (null otherwise); the loader is idle afterwards, and a load still under
    // way is abandoned: its clip never reaches a later caller.
    std::shared_ptr<const AudioClip> GetAndNullifyLastLoadedAudClip();

private:
    void onLoaded(quint64 id, std::shared_ptr<const AudioClip> clip);
    void onFailed(quint64 id, const QString& error);

    AudioDecoder& m_decoder;
    AudClipLoaderLoadState m_state = AudClipLoaderLoadState::Idle;
    AudioDecoder::RequestId m_request = 0;
    std::shared_ptr<const AudioClip> m_lastLoadedAudioClip;
    QString m_lastError;
};

} // namespace quavolin
