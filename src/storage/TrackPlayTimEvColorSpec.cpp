// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackPlayTimEvColorSpec.h"

#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace quavolin {

namespace {

// Reads the colour text of an event by cutting it at its parentheses. The word between them picks
// the form; what follows is either looked up by Tint() among the tint names or split at commas
// into numbers for channel(). An unknown form, too few pieces or a bad number gives an empty
// result instead of a partly read colour.
std::optional<quint8> channel(const QString& piece)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(piece.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Clamping must precede the cast, as converting an out-of-range double to quint8 is undefined.
    // 254.9 gives 254, 300 gives 255 and -3 gives 0.
    return static_cast<quint8>(std::clamp(std::trunc(value), 0.0, 255.0));
}

} // namespace

std::optional<ColorRgba> TrackPlayTimEvColorSpec::Tint(QStringView name,
                                                       const TrackPlayTimEvLandmarkColTintSet& tints)
{
    std::optional<ColorRgba> found;
    // A name without a colour, or a colour without a name, is left out.
    const qsizetype n = std::min(tints.colTintSetNames.size(), tints.colTintSetColorActs.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (tints.colTintSetNames[i] == name)
            found = tints.colTintSetColorActs[i];
    }
    return found;
}

std::optional<ColorRgba> TrackPlayTimEvColorSpec::Read(const QString& spec,
                                                       const TrackPlayTimEvLandmarkColTintSet& tints)
{
    static const QRegularExpression parens(QStringLiteral("[()]"));
    const QStringList parts = spec.split(parens);
    // "(HC)Red" splits into "", "HC" and "Red", so a usable text has at least three parts.
    if (parts.size() < 3)
        return std::nullopt;

    if (parts[1] == QLatin1String("HC"))
        return Tint(parts[2], tints);
    if (parts[1] == QLatin1String("RGBA")) {
        const QStringList pieces = parts[2].split(QLatin1Char(','));
        if (pieces.size() < 4)
            return std::nullopt;
        const auto r = channel(pieces[0]), g = channel(pieces[1]), b = channel(pieces[2]),
                   a = channel(pieces[3]);
        if (!r || !g || !b || !a)
            return std::nullopt;
        return ColorRgba{*r, *g, *b, *a};
    }
    return std::nullopt;
}

} // namespace quavolin
