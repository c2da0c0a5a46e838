// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/MinutesSeconds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace quavolin {

MinutesSeconds MinutesSeconds::of(float t)
{
    const float minutes = std::floor(t / 60.f);
    return {int(minutes), int(std::floor(t - 60.f * minutes))};
}

QString MinutesSeconds::text() const
{
    QString out;
    writeTo(out);
    return out;
}

void MinutesSeconds::writeTo(QString& out) const
{
    // Digits from the right: the seconds' two, the colon, then the minutes' (a "-" ahead of a
    // negative time's).
    std::array<char16_t, 16> digits{};
    auto at = digits.end();
    const auto put = [&at](int value, int width) {
        unsigned v = unsigned(value < 0 ? -qint64(value) : value);
        for (int n = 0; n < width || v > 0; ++n, v /= 10)
            *--at = char16_t(u'0' + v % 10);
    };
    put(seconds, 2);
    *--at = u':';
    put(minutes, 1);
    if (minutes < 0)
        *--at = u'-';
    const auto length = qsizetype(digits.end() - at);
    out.resize(length);
    std::copy(at, digits.end(), reinterpret_cast<char16_t*>(out.data()));
}

} // namespace quavolin
