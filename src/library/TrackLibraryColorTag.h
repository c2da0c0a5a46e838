// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <optional>

namespace quavolin {

// A tag such as "<red>Rock" or "<rgb-255-128-0>Live": shown as its text after the head,
// tinted in the head's colour. Only track rows read tags this way.
struct TrackLibraryColorTag
{
    QColor color;
    QString displayText;

    // Nothing for a plain tag: an unknown head, an "<rgb" head whose numbers are not all
    // below 256, or a tag without any ">".
    [[nodiscard]] static std::optional<TrackLibraryColorTag> parse(const QString& tag);
};

} // namespace quavolin
