// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// The one gate every way of adding audio passes: a file chosen as a track must open as audio.
// A file that does not (random bytes behind ".wav", a damaged copy) is refused with a notice
// that names it, at once, instead of failing later on play.
class AudioFileAdmission
{
public:
    AudioFileAdmission() = delete;

    // True when `path` opens as audio; otherwise the user is told and the result is false.
    [[nodiscard]] static bool AdmitOrTell(const QString& path);
};

} // namespace quavolin
