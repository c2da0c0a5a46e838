// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// The built-in sample track's audio ships as a resource, and the decoder reads files: it is
// copied out once and read from there.
class SampleTrackAudio
{
public:
    SampleTrackAudio() = delete;

    static constexpr const char* kResourcePath = ":/assets/QuavolinIntSampTrack_AudioFile.ogg";

    // The copy in `dir` (the app's cache location if empty), written when it is missing or
    // differs in size; "" (logged) if it cannot be written.
    [[nodiscard]] static QString cachedCopy(const QString& dir);
};

} // namespace quavolin
