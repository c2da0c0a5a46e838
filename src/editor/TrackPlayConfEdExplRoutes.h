// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ExplRouteCourse.h"
#include "editor/TrackPlayConfEdContexPopupType.h"
#include "editor/TrackPlayConfEdUISectChoiType.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace quavolin {

// The track editor's sixteen explanation routes in its one tutorial container. A route is
// offered where it explains something until it has been finished once; the settings keep that
// over launches. A section's route is followed at once by the one for its list as it stands.
class TrackPlayConfEdExplRoutes : public ExplRouteCourse
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the track editor's controller")

public:
    enum class Route
    {
        None,
        EdGen,
        EdLyr,
        EdLyrIfNoLyr,
        EdLyrIfExLyr,
        EdChord,
        EdChordIfNoChord,
        EdChordIfExChord,
        EdTimeline,
        EdTimelineIfNoTimeline,
        EdTimelineIfExTimeline,
        EdLyrEdPop1,
        EdLyrEdPop2IfIndLine,
        EdLyrEdPop2IfDoc,
        EdChordEdPop,
        EdTimelineEdPop1,
        EdTimelineEdPop2
    };
    Q_ENUM(Route)

    // How many rows a section's list holds now.
    using RowCount = std::function<int(TrackPlayConfEdUISectChoiType)>;

    explicit TrackPlayConfEdExplRoutes(RowCount rowCount, QObject* parent = nullptr);

    [[nodiscard]] static int PartCount(Route route);
    [[nodiscard]] static bool HasDone(Route route);

    // The places where routes start.
    void OfferOnOpening();
    void OfferOnSectChoi(TrackPlayConfEdUISectChoiType sect);
    void OfferOnPopupOpened(TrackPlayConfEdContexPopupType popup);
    // A lyric submitted, a chord or an event accepted.
    void OfferOnEntrySubmitted(TrackPlayConfEdUISectChoiType sect);

    [[nodiscard]] Route route() const { return static_cast<Route>(routeId()); }

private:
    void offer(Route route);
    void followUp(Route finished);
    static void MarkExplRouteAsCompleted(Route route);

    RowCount m_rowCount;
};

} // namespace quavolin
