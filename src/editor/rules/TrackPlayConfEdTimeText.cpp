// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include "engine/MinutesSeconds.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace quavolin {

namespace {

// Converts between typed text and stored seconds, with this one range test guarding both
// directions. Text goes through read, which take builds on to update the caller's value only on
// success. Going back, write and minutesSeconds replace a time outside the range with 0 before
// formatting it.
bool isTime(double seconds)
{
    return std::isfinite(seconds) && seconds >= 0.0 &&
           seconds <= double(TrackPlayConfEdTimeText::kMaxSeconds);
}

} // namespace

std::optional<float> TrackPlayConfEdTimeText::read(const QString& text, float whenEmpty,
                                                   const QLocale& numberFormat)
{
    if (text.isEmpty())
        return whenEmpty;
    QLocale strict = numberFormat;
    // Added to the caller's options rather than replacing them, and set on a copy, so the given
    // locale keeps its own settings.
    strict.setNumberOptions(strict.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = strict.toDouble(text, &ok);
    // The range is tested on the double, before narrowing: 86400.0001 is refused here, though as a
    // float it would round to exactly 86400.
    if (!ok || !isTime(value))
        return std::nullopt;
    // "-0" is a time of 0, not a negative one.
    return float(value) + 0.f;
}

QString TrackPlayConfEdTimeText::take(const QString& text, float whenEmpty, float& kept,
                                      const QLocale& numberFormat)
{
    const std::optional<float> t = read(text, whenEmpty, numberFormat);
    if (!t)
        return write(kept, numberFormat);
    kept = *t;
    return text;
}

QString TrackPlayConfEdTimeText::write(float seconds, const QLocale& numberFormat)
{
    if (!isTime(seconds))
        seconds = 0.f;
    // The float's own shortest digits decide how many decimals the device's format shows, so the
    // text reads back as the same float and not as its longer double expansion.
    char ascii[64];
    const auto res = std::to_chars(ascii, ascii + sizeof ascii, seconds + 0.f, std::chars_format::fixed);
    const char* point = static_cast<const char*>(std::memchr(ascii, '.', size_t(res.ptr - ascii)));
    // 0.1f has the shortest form "0.1", so one decimal is shown although its double value begins
    // 0.10000000149. A whole number has no point and gets no decimals.
    const int decimals = point ? int(res.ptr - point - 1) : 0;
    QLocale plain = numberFormat;
    plain.setNumberOptions(plain.numberOptions() | QLocale::OmitGroupSeparator);
    return plain.toString(double(seconds), 'f', decimals);
}

QString TrackPlayConfEdTimeText::minutesSeconds(float seconds)
{
    if (!isTime(seconds))
        seconds = 0.f;
    return MinutesSeconds::of(seconds).text();
}

QString TrackPlayConfEdTimeText::minutesSeconds(const QString& text, const QLocale& numberFormat)
{
    // Two fallbacks are at work: empty text becomes 0 inside read, and refused text becomes 0
    // through value_or.
    return minutesSeconds(read(text, 0.f, numberFormat).value_or(0.f));
}

} // namespace quavolin
