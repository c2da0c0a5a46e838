// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

namespace TrackPlayConfEdPendTimEvVal {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdPendTimEvVal)

// Which value of the pending timeline event a control sets.
enum class TrackPlayConfEdPendNewTimEvValSetType
{
    EventMainType = 0,
    EventDurationType = 1,
    EventOneShotDurTypeTrigTime = 2,
    EventRegDurTypeTrigStartTime = 3,
    EventRegDurTypeTrigEndTime = 4,
    EventLandmarkWithNoteMainTypeNoteText = 5,
    EventLandmarkMainTypeColor = 6,
    EventLyricAltRepTypeBoolToggle = 7
};
Q_ENUM_NS(TrackPlayConfEdPendNewTimEvValSetType)

} // namespace TrackPlayConfEdPendTimEvVal

using TrackPlayConfEdPendNewTimEvValSetType =
    TrackPlayConfEdPendTimEvVal::TrackPlayConfEdPendNewTimEvValSetType;

} // namespace quavolin
