// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/ColorRgba.h"
#include "storage/TrackPlayTimEvLandmarkColTintSet.h"

#include <QColor>
#include <QString>

namespace quavolin {

// The colours the event popup offers and how it names them: the current scheme's tint set,
// the display names of the six standard tints, and the styled current-colour label.
class TrackPlayConfEdTimEvColors
{
public:
    TrackPlayConfEdTimEvColors() = delete;

    // The current scheme's tint set; the standard scheme's while no scheme is set or the current
    // one offers no colour, so the popup always has a first colour for a new event.
    [[nodiscard]] static TrackPlayTimEvLandmarkColTintSet TintSetInForce();

    // "Red" for "(HC)HCRed" and so on for the six standard tints; any other spec is its own name.
    [[nodiscard]] static QString DisplayName(const QString& spec);

    // The colour the label shows a spec in: its tint when it names one of `tints`, else white
    // (an explicit colour from a file is shown as its text, in white).
    [[nodiscard]] static ColorRgba LabelColor(const QString& spec,
                                              const TrackPlayTimEvLandmarkColTintSet& tints);

    [[nodiscard]] static QColor ToQColor(ColorRgba color);

    // "#RRGGBB".
    [[nodiscard]] static QString HexRgb(ColorRgba color);

    // The label for Text.StyledText: "Current Color: " and the name in bold, in its colour. The
    // name can come from a file, so it is escaped: it can never add markup or fetch an image.
    [[nodiscard]] static QString CurrColorLabel(const QString& displayName, ColorRgba color);
};

} // namespace quavolin
