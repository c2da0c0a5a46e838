// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioMixer.h"
#include "engine/SilentAudioOutput.h"

namespace quavolin::test {

// The editor's audio in a test: the app's players over a mixer and an output that takes nothing
// until the test moves its clock on, and the app's loader. The players are the app's for the
// life of this object.
class ConfEdAudio
{
public:
    ConfEdAudio();
    ~ConfEdAudio();
    ConfEdAudio(const ConfEdAudio&) = delete;
    ConfEdAudio& operator=(const ConfEdAudio&) = delete;

    // Puts a silent clip of `seconds` into the editor's player and sets its time to `at`; once
    // the editor is open, which lets go of any clip it finds there.
    void holdClip(double seconds, float at);

    // The editor's audio comes through the app's loader from here on; without it the editor
    // has no clip but the ones a test holds.
    void useAudioLoader();

    // Until the output is advanced it takes nothing, and a player's time is exactly what the
    // test sets; then it renders nothing ahead of the listener, so a player's time is the clock's.
    qint64 audioNowNs = 0;
    AudioMixer mixer{48000, [this] { return audioNowNs; }};
    SilentAudioOutput output{mixer, 0.0};
    AudioPlaySysController players{mixer};
    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
};

} // namespace quavolin::test
