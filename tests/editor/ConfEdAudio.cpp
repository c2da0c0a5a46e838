// SPDX-License-Identifier: GPL-3.0-or-later
#include "ConfEdAudio.h"

#include "core/GlobalStatics.h"

#include <algorithm>

namespace quavolin::test {

// Makes a test's own players, and on request its clip loader, the app's, and clears both pointers
// on destruction so that neither outlives its object.
ConfEdAudio::ConfEdAudio()
{
    GlobalStatics::targAudioPlaySysController = &players;
}

ConfEdAudio::~ConfEdAudio()
{
    GlobalStatics::targAudioClipLoader = nullptr;
    GlobalStatics::targAudioPlaySysController = nullptr;
}

void ConfEdAudio::holdClip(double seconds, float at)
{
    const int rate = 8000;
    // A fraction of a frame is cut off: 2.5 seconds give 20000 frames, one sample each.
    const auto frames = qint64(seconds * rate);
    auto clip = std::make_shared<AudioClip>(rate, 1, frames);
    std::fill_n(clip->writableFrame(0), frames, 0.f);
    clip->publishDecoded(frames);
    clip->finishDecoding();
    players.SetTrackPlayConfEdAudSrc(std::move(clip));
    players.GetTrackPlayConfEdAudSrc().setTime(at);
}

void ConfEdAudio::useAudioLoader()
{
    GlobalStatics::targAudioClipLoader = &loader;
}

} // namespace quavolin::test
