// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

// In a namespace of its own so that QML can name the sections (TrackPlayConfEdSect.Chords).
namespace TrackPlayConfEdSect {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdSect)

enum class TrackPlayConfEdUISectChoiType
{
    Description = 0,
    Lyrics = 1,
    Timeline = 2,
    Chords = 3
};
Q_ENUM_NS(TrackPlayConfEdUISectChoiType)

} // namespace TrackPlayConfEdSect

using TrackPlayConfEdUISectChoiType = TrackPlayConfEdSect::TrackPlayConfEdUISectChoiType;

// The bar shows Chords before Timeline, so the last two positions are not the values.
[[nodiscard]] constexpr int sectionBarPosition(TrackPlayConfEdUISectChoiType sect)
{
    switch (sect) {
    case TrackPlayConfEdUISectChoiType::Description:
        return 0;
    case TrackPlayConfEdUISectChoiType::Lyrics:
        return 1;
    case TrackPlayConfEdUISectChoiType::Chords:
        return 2;
    case TrackPlayConfEdUISectChoiType::Timeline:
        return 3;
    }
    return 0;
}

} // namespace quavolin
