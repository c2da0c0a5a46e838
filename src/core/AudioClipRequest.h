// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"

#include <QString>
#include <memory>

namespace quavolin {

// One screen's wait for a clip from the app's loader (GlobalStatics). Whatever the loader still
// holds when the request starts belongs to nobody and is discarded; a request still open when
// its owner goes is abandoned, so its clip never reaches the next screen.
class AudioClipRequest
{
public:
    AudioClipRequest() = default;
    ~AudioClipRequest();
    AudioClipRequest(const AudioClipRequest&) = delete;
    AudioClipRequest& operator=(const AudioClipRequest&) = delete;

    // False when the app has no loader.
    bool Start(const QString& path);
    [[nodiscard]] bool isOpen() const { return m_isOpen; }
    // The loader has a clip or has given up; with no loader there is nothing to wait for.
    [[nodiscard]] bool hasEnded() const;
    // The clip, or null with the reason when the load failed or the clip has no length.
    [[nodiscard]] std::shared_ptr<const AudioClip> Take(QString* error = nullptr);
    void Abandon();

private:
    bool m_isOpen = false;
};

} // namespace quavolin
