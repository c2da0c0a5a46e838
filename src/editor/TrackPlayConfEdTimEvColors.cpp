// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdTimEvColors.h"

#include "core/GlobalStatics.h"
#include "storage/TrackPlayTimEvColorSpec.h"

#include <QCoreApplication>

#include <array>
#include <utility>

namespace quavolin {

// Resolves stored colour specs for display: which tints are on offer, what a spec is called and in
// which colour that name is drawn. Everything is static and holds no state beyond constant tables.
// TintSetInForce picks the tints that LabelColor expects as an argument, and the results of
// LabelColor and DisplayName are what CurrColorLabel needs to build its markup. A set is returned
// by value, so a caller keeps a usable copy after the scheme changes.
TrackPlayTimEvLandmarkColTintSet TrackPlayConfEdTimEvColors::TintSetInForce()
{
    if (const ColorScheme* scheme = GlobalStatics::GetCurrColorScheme()) {
        const TrackPlayTimEvLandmarkColTintSet& tints = scheme->colSchLinTrackPlayTimEvLandmarkColTintSet;
        // A set with names but no colours, or colours but no names, counts as no set.
        if (!tints.colTintSetNames.isEmpty() && !tints.colTintSetColorActs.isEmpty())
            return tints;
    }
    return ColorSchemeSet::builtIn().colSchArr.constFirst().colSchLinTrackPlayTimEvLandmarkColTintSet;
}

QString TrackPlayConfEdTimEvColors::DisplayName(const QString& spec)
{
    // The table holds untranslated names, marked for the translation tools; the lookup below
    // translates at each call, so the result follows the language in use then.
    static const std::array<std::pair<const char*, const char*>, 6> names{{
        {"HCRed", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Red")},
        {"HCGreen", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Green")},
        {"HCYellow", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Yellow")},
        {"HCOrange", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Orange")},
        {"HCPink", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Pink")},
        {"HCBlue", QT_TRANSLATE_NOOP("TrackPlayConfEdTimEvColors", "Blue")},
    }};
    for (const auto& [tint, name] : names) {
        if (spec == TrackPlayTimEvColorSpec::Named(QLatin1String(tint)))
            return QCoreApplication::translate("TrackPlayConfEdTimEvColors", name);
    }
    return spec;
}

ColorRgba TrackPlayConfEdTimEvColors::LabelColor(const QString& spec,
                                                 const TrackPlayTimEvLandmarkColTintSet& tints)
{
    // Only the whole text after the prefix names a tint: the file reader forgives trailing text
    // ("(HC)HCBlue(x)"), but the label would then colour a name it does not show as that tint.
    static const ColorRgba white{255, 255, 255, 255};
    const QString prefix = TrackPlayTimEvColorSpec::Named({});
    if (!spec.startsWith(prefix))
        return white;
    // Cutting the prefix off leaves just the tint name to look up; an unknown name gives no tint
    // and falls back to white.
    return TrackPlayTimEvColorSpec::Tint(QStringView(spec).sliced(prefix.size()), tints).value_or(white);
}

QColor TrackPlayConfEdTimEvColors::ToQColor(ColorRgba color)
{
    return QColor(color.r, color.g, color.b, color.a);
}

QString TrackPlayConfEdTimEvColors::HexRgb(ColorRgba color)
{
    // Each channel is padded to two digits, so red 255, green 0, blue 10 gives "#FF000A". Alpha is
    // dropped.
    return QStringLiteral("#%1%2%3")
        .arg(color.r, 2, 16, QLatin1Char('0'))
        .arg(color.g, 2, 16, QLatin1Char('0'))
        .arg(color.b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

QString TrackPlayConfEdTimEvColors::CurrColorLabel(const QString& displayName, ColorRgba color)
{
    // Both values go in through one arg call, so a "%1" inside the name stays as text instead of
    // being replaced.
    return QCoreApplication::translate("TrackPlayConfEdTimEvColors", "Current Color: ") +
           QStringLiteral("<b><font color=\"%1\">%2</font></b>")
               .arg(HexRgb(color), displayName.toHtmlEscaped());
}

} // namespace quavolin
