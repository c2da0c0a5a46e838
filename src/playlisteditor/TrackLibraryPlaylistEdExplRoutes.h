// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/ExplRouteCourse.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

namespace quavolin {

// The editor's five explanation routes in the one tutorial container: which part of which
// route is in view, and the settings flag of each route. A route is offered until it has been
// finished once; the settings keep that over launches.
class TrackLibraryPlaylistEdExplRoutes : public ExplRouteCourse
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the playlist editor's controller")

public:
    enum class Route
    {
        None,
        EdGen,
        EdTrackList,
        EdTrackListIfNoTrack,
        EdTrackListIfExTrackIfPortAsp,
        EdTrackListIfExTrackIfLandAsp
    };
    Q_ENUM(Route)

    // What the follow-up of the track-list route depends on.
    struct Scene
    {
        bool hasRows = false;
        bool hasCanvas = false;
        bool isPortrait = false;
    };

    explicit TrackLibraryPlaylistEdExplRoutes(std::function<Scene()> scene, QObject* parent = nullptr);

    [[nodiscard]] static int PartCount(Route route);
    [[nodiscard]] static bool HasDone(Route route);

    // What the editor offers on opening, on choosing the track list and on adding a track.
    void OfferOnOpening();
    void OfferOnTrackListChosen();
    void OfferOnTrackAdded();

    [[nodiscard]] Route route() const { return static_cast<Route>(routeId()); }

private:
    static void MarkExplRouteAsCompleted(Route route);
    void StartTrackListFollowUp();
    [[nodiscard]] Route WithTrackRoute(const Scene& scene) const;

    std::function<Scene()> m_scene;
};

} // namespace quavolin
