// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/ColorRgba.h"
#include "storage/TrackPlayTimEvLandmarkColTintSet.h"

#include <QString>
#include <optional>

namespace quavolin {

// The colour text of a timeline event: "(HC)" + a tint-set name, or "(RGBA)r, g, b, a".
class TrackPlayTimEvColorSpec
{
public:
    TrackPlayTimEvColorSpec() = delete;

    // The colour the text names, or nothing when it names none (the element keeps its colour).
    [[nodiscard]] static std::optional<ColorRgba> Read(const QString& spec,
                                                       const TrackPlayTimEvLandmarkColTintSet& tints);

    // The colour of the tint named exactly `name`; a later equal name wins.
    [[nodiscard]] static std::optional<ColorRgba> Tint(QStringView name,
                                                       const TrackPlayTimEvLandmarkColTintSet& tints);

    // The form the app writes for a tint-set colour.
    [[nodiscard]] static QString Named(const QString& tintName) { return QStringLiteral("(HC)") + tintName; }
};

} // namespace quavolin
