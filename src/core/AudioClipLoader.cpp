// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AudioClipLoader.h"

#include "core/CoreLog.h"

namespace quavolin {

// Runs one decode at a time as a small state machine. LoadAudioClip passes the path to the decoder
// and keeps the request number; the decoder's loaded or failed signal, matched by that number,
// sets the outcome; GetAndNullifyLastLoadedAudClip hands over the clip and returns to Idle.
AudioClipLoader::AudioClipLoader(AudioDecoder& decoder, QObject* parent) : QObject(parent), m_decoder(decoder)
{
    connect(&m_decoder, &AudioDecoder::loaded, this, &AudioClipLoader::onLoaded);
    connect(&m_decoder, &AudioDecoder::failed, this, &AudioClipLoader::onFailed);
}

void AudioClipLoader::LoadAudioClip(const QString& locinput)
{
    // A failure needs no collecting: the next load may start straight from it.
    if (m_state != AudClipLoaderLoadState::Idle && m_state != AudClipLoaderLoadState::FailedToLoadAudioClip)
        return;
    m_lastError.clear();
    m_state = AudClipLoaderLoadState::LoadingAudioClip;
    m_request = m_decoder.load(locinput);
}

std::shared_ptr<const AudioClip> AudioClipLoader::GetAndNullifyLastLoadedAudClip()
{
    if (m_state == AudClipLoaderLoadState::LoadingAudioClip)
        m_decoder.abandon(m_request);
    // With the number forgotten, a late signal for the old request fails the id check.
    m_request = 0;
    m_state = AudClipLoaderLoadState::Idle;
    // Emptying the member leaves the loader no share in the clip.
    return std::exchange(m_lastLoadedAudioClip, nullptr);
}

void AudioClipLoader::onLoaded(quint64 id, std::shared_ptr<const AudioClip> clip)
{
    if (id != m_request)
        return;
    m_lastLoadedAudioClip = std::move(clip);
    m_state = AudClipLoaderLoadState::LoadedAudioClip;
}

void AudioClipLoader::onFailed(quint64 id, const QString& error)
{
    if (id != m_request)
        return;
    qCWarning(lcCore) << "audio load failed:" << error;
    m_lastError = error;
    m_state = AudClipLoaderLoadState::FailedToLoadAudioClip;
}

} // namespace quavolin
