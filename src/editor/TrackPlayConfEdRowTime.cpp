// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdRowTime.h"

#include <QLocale>
#include <charconv>
#include <cmath>

namespace quavolin {

QString TrackPlayConfEdRowTime::ToText(float seconds)
{
    char buffer[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // always with a point, whatever the locale.
    const auto [end, ec] = std::to_chars(std::begin(buffer), std::end(buffer), seconds);
    if (ec != std::errc())
        return QStringLiteral("0");
    // to_chars adds no terminating null, so the length is passed.
    QString text = QString::fromLatin1(buffer, end - buffer);
    text.replace(QLatin1Char('.'), QLocale().decimalPoint());
    return text;
}

std::optional<float> TrackPlayConfEdRowTime::FromText(const QString& text)
{
    QLocale locale;
    // "1,5" in an English locale is no 15 seconds.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text.trimmed(), &ok);
    // The range is checked while the value is still a double, since narrowing one beyond float's
    // range is undefined.
    if (!ok || !std::isfinite(value) || value < 0.0 || value > double(std::numeric_limits<float>::max()))
        return std::nullopt;
    return float(value);
}

QString TrackPlayConfEdRowTime::MinSecText(const QString& text)
{
    return MinSecText(FromText(text).value_or(0.f));
}

QString TrackPlayConfEdRowTime::MinSecText(float t)
{
    // For 125.7 this gives 2 minutes and 5 whole seconds, shown as 2:05; fractions are cut, not
    // rounded.
    const double minutes = std::floor(t / 60.0);
    const double seconds = std::floor(t - 60.0 * minutes);
    return QStringLiteral("%1:%2").arg(qint64(minutes)).arg(qint64(seconds), 2, 10, QLatin1Char('0'));
}

} // namespace quavolin
