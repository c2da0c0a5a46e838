// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

namespace quavolin {

// A row's time as the text it is held in: the shortest text that reads back as the same
// 32-bit float, with the device's decimal separator, so an unedited row saves its time
// unchanged.
class TrackPlayConfEdRowTime
{
public:
    TrackPlayConfEdRowTime() = delete;

    [[nodiscard]] static QString ToText(float seconds);
    // Only finite times of 0 or more; "" is no time.
    [[nodiscard]] static std::optional<float> FromText(const QString& text);
    // "{0:0}:{1:00}" of whole minutes and seconds; a text that is no time shows 0:00.
    [[nodiscard]] static QString MinSecText(const QString& text);
    [[nodiscard]] static QString MinSecText(float seconds);
};

} // namespace quavolin
