// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryColorTag.h"

#include <QStringList>
#include <array>

namespace quavolin {

namespace {

// Splits a tag at its first ">" into a colour head and the text to show. parse() tries the named
// heads first, then the "<rgb-r-g-b" form, and gives nothing when neither fits.
struct NamedColor
{
    // Lower case, with the "<" but without the ">", because it is compared with the lower-cased
    // part before the ">".
    const char* head;
    int r, g, b;
};

constexpr std::array<NamedColor, 8> kNamedColors{{
    {"<red", 236, 17, 0},
    {"<green", 27, 195, 30},
    {"<blue", 0, 117, 243},
    {"<yellow", 203, 181, 0},
    {"<orange", 241, 144, 0},
    {"<pink", 238, 0, 153},
    {"<purple", 144, 54, 222},
    {"<cyan", 7, 200, 153},
}};

// A decimal integer from 0 to 255, digits only ("007" is 7).
std::optional<int> channel(const QString& text)
{
    if (text.isEmpty())
        return std::nullopt;
    // toInt() alone would let signs and surrounding spaces through, such as "+5".
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    bool ok = false;
    // The flag catches digit strings too long for an int.
    const int value = text.toInt(&ok);
    return ok && value < 256 ? std::optional(value) : std::nullopt;
}

std::optional<QColor> rgbColor(const QString& head)
{
    // "<rgb-255-128-0" gives four parts; a negative number adds a dash and so a fifth part, which
    // is refused.
    const QStringList parts = head.split(QLatin1Char('-'));
    if (parts.size() != 4 || parts[0] != QLatin1String("<rgb"))
        return std::nullopt;
    const auto r = channel(parts[1]);
    const auto g = channel(parts[2]);
    const auto b = channel(parts[3]);
    if (!r || !g || !b)
        return std::nullopt;
    return QColor(*r, *g, *b);
}

} // namespace

std::optional<TrackLibraryColorTag> TrackLibraryColorTag::parse(const QString& tag)
{
    const qsizetype close = tag.indexOf(QLatin1Char('>'));
    // Without a ">" there is no text to show in colour: the whole tag stays plain.
    if (close < 0)
        return std::nullopt;
    const QString head = tag.left(close).toLower();
    std::optional<QColor> color;
    for (const NamedColor& named : kNamedColors) {
        if (head == QLatin1String(named.head)) {
            color = QColor(named.r, named.g, named.b);
            break;
        }
    }
    if (!color)
        color = rgbColor(head);
    if (!color)
        return std::nullopt;
    // A second ">" ends the text: "<red>Rock>x" shows "Rock".
    const qsizetype next = tag.indexOf(QLatin1Char('>'), close + 1);
    const QString text = next < 0 ? tag.mid(close + 1) : tag.mid(close + 1, next - close - 1);
    return TrackLibraryColorTag{*color, text};
}

} // namespace quavolin
