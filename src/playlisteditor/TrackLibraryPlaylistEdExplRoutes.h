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
class TrackLibraryPlaylistEdExplRoutes : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the playlist editor's controller")
    // The tutorial container ("genIsActive").
    Q_PROPERTY(bool genIsActive READ genIsActive NOTIFY changed)
    Q_PROPERTY(quavolin::TrackLibraryPlaylistEdExplRoutes::Route route READ route NOTIFY changed)
    // The part in view, from 1; 0 while every part is hidden.
    Q_PROPERTY(int part READ part NOTIFY changed)
    Q_PROPERTY(int partCount READ partCount NOTIFY changed)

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

    // The next button of the part in view; the last part's finishes the route.
    Q_INVOKABLE void NextExplRoutePart();

    [[nodiscard]] bool genIsActive() const { return m_course.genIsActive(); }
    [[nodiscard]] Route route() const { return static_cast<Route>(m_course.route()); }
    [[nodiscard]] int part() const { return m_course.part(); }
    [[nodiscard]] int partCount() const { return m_course.partCount(); }

signals:
    void changed();

private:
    static void MarkExplRouteAsCompleted(Route route);
    void StartTrackListFollowUp();
    [[nodiscard]] Route WithTrackRoute(const Scene& scene) const;

    std::function<Scene()> m_scene;
    // One mechanism for the five routes' Chan...ExplRouteActScrNum.
    ExplRouteCourse m_course;
};

} // namespace quavolin
