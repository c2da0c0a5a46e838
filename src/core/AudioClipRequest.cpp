// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/AudioClipRequest.h"

#include "core/AudioClipLoader.h"
#include "core/GlobalStatics.h"

namespace quavolin {

// Holds one claim on the shared loader, from Start until Take or Abandon. The clip and the load
// state stay in the loader, and the request itself knows only whether it is open. The owner calls
// Start, polls hasEnded and then calls Take.
AudioClipRequest::~AudioClipRequest()
{
    Abandon();
}

bool AudioClipRequest::Start(const QString& path)
{
    AudioClipLoader* loader = GlobalStatics::targAudioClipLoader;
    if (!loader)
        return false;
    // LoadAudioClip ignores calls while a clip is loading or uncollected, so without this the new
    // path would be dropped.
    if (loader->currLoadState() != AudClipLoaderLoadState::Idle)
        static_cast<void>(loader->GetAndNullifyLastLoadedAudClip());
    loader->LoadAudioClip(path);
    m_isOpen = true;
    return true;
}

bool AudioClipRequest::hasEnded() const
{
    const AudioClipLoader* loader = GlobalStatics::targAudioClipLoader;
    return !loader || loader->currLoadState() == AudClipLoaderLoadState::LoadedAudioClip ||
           loader->currLoadState() == AudClipLoaderLoadState::FailedToLoadAudioClip;
}

std::shared_ptr<const AudioClip> AudioClipRequest::Take(QString* error)
{
    AudioClipLoader* loader = GlobalStatics::targAudioClipLoader;
    m_isOpen = false;
    if (!loader) {
        if (error)
            *error = QStringLiteral("there is no audio loader");
        return nullptr;
    }
    // Read before collecting, which resets the state to Idle and would hide the failure.
    const bool failed = loader->currLoadState() == AudClipLoaderLoadState::FailedToLoadAudioClip;
    const QString reason = loader->lastLoadError();
    std::shared_ptr<const AudioClip> clip = loader->GetAndNullifyLastLoadedAudClip();
    if (!failed && clip && clip->lengthSeconds() > 0.f)
        return clip;
    // A clip of length 0 loaded without an error, so it needs a reason of its own.
    if (error)
        *error = failed || !clip ? reason : QStringLiteral("the audio holds no sound");
    return nullptr;
}

void AudioClipRequest::Abandon()
{
    // A request already taken or never started must not discard a clip the loader now holds for
    // another.
    if (!std::exchange(m_isOpen, false))
        return;
    if (AudioClipLoader* loader = GlobalStatics::targAudioClipLoader)
        static_cast<void>(loader->GetAndNullifyLastLoadedAudClip());
}

} // namespace quavolin
