// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioPlayer.h"

#include <QObject>

namespace quavolin {

// The app's two players, the track play screen's and the editor's. They outlive the screens,
// so a clip survives a change of screen until it is released.
class AudioPlaySysController : public QObject
{
    Q_OBJECT
public:
    explicit AudioPlaySysController(AudioMixer& mixer, QObject* parent = nullptr)
        : QObject(parent), m_trackPlay(mixer), m_confEd(mixer)
    {
    }

    void SetTrackPlayAudSrc(std::shared_ptr<const AudioClip> clip) { m_trackPlay.setClip(std::move(clip)); }
    void SetTrackPlayConfEdAudSrc(std::shared_ptr<const AudioClip> clip) { m_confEd.setClip(std::move(clip)); }
    [[nodiscard]] AudioPlayer& GetTrackPlayAudSrc() { return m_trackPlay; }
    [[nodiscard]] AudioPlayer& GetTrackPlayConfEdAudSrc() { return m_confEd; }
    void NullifyTrackPlayAudSrcClip() { m_trackPlay.setClip(nullptr); }
    void NullifyTrackPlayConfEdAudSrcClip() { m_confEd.setClip(nullptr); }

private:
    AudioPlayer m_trackPlay;
    AudioPlayer m_confEd;
};

} // namespace quavolin
