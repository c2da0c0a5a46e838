// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdExplRoutes.h"

#include "core/GlobalStatics.h"
#include "playlisteditor/TrackLibraryPlaylistEdLog.h"

namespace quavolin {

namespace {

using Route = TrackLibraryPlaylistEdExplRoutes::Route;

// Decides which explanation route the playlist editor starts next and records the finished ones in
// the app settings. The Offer methods check HasDone and then call StartExplRoute of the base
// course, which works with plain route numbers and reaches this class through three callbacks. One
// of them leads on from EdTrackList to a follow-up that fits the screen. Rows, canvas and
// orientation are fetched through m_scene at each decision, so the choice follows the screen as it
// is then.
StoredAppSettingsRuntimeRep& settings()
{
    return GlobalStatics::currActStorAppSettRuntRep;
}

// Both flags must be set. MarkExplRouteAsCompleted sets them together, so finishing either
// layout's route is enough, while settings that hold only one of them still get the offer.
bool hasDoneBothWithTrackRoutes()
{
    return settings().hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute &&
           settings().hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute;
}

} // namespace

// The base is built before m_scene, so the callbacks may only be stored during construction: the
// third one reaches m_scene through StartTrackListFollowUp().
TrackLibraryPlaylistEdExplRoutes::TrackLibraryPlaylistEdExplRoutes(std::function<Scene()> scene,
                                                                   QObject* parent)
    : ExplRouteCourse({[](int route) { return PartCount(static_cast<Route>(route)); },
                       [](int route) { MarkExplRouteAsCompleted(static_cast<Route>(route)); },
                       [this](int route) {
                           if (static_cast<Route>(route) == Route::EdTrackList)
                               StartTrackListFollowUp();
                       }},
                      parent),
      m_scene(std::move(scene))
{
}

int TrackLibraryPlaylistEdExplRoutes::PartCount(Route route)
{
    switch (route) {
    case Route::None:
        return 0;
    case Route::EdGen:
        return 3;
    case Route::EdTrackList:
    case Route::EdTrackListIfNoTrack:
        return 1;
    case Route::EdTrackListIfExTrackIfPortAsp:
    case Route::EdTrackListIfExTrackIfLandAsp:
        return 2;
    }
    // Reached only by a number cast to Route that matches no enumerator; it has no parts to show.
    return 0;
}

bool TrackLibraryPlaylistEdExplRoutes::HasDone(Route route)
{
    const StoredAppSettingsRuntimeRep& s = settings();
    switch (route) {
    // None counts as done, so it is not offered.
    case Route::None:
        return true;
    case Route::EdGen:
        return s.hasDoneUserTutTrackLibPlayEdEdGenExplRoute;
    case Route::EdTrackList:
        return s.hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute;
    case Route::EdTrackListIfNoTrack:
        return s.hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute;
    case Route::EdTrackListIfExTrackIfPortAsp:
    case Route::EdTrackListIfExTrackIfLandAsp:
        // Either one teaches the same controls, in the other layout.
        return hasDoneBothWithTrackRoutes();
    }
    return true;
}

// ---- When a route is offered -------------------------------------------------------------------

void TrackLibraryPlaylistEdExplRoutes::OfferOnOpening()
{
    if (!HasDone(Route::EdGen))
        StartExplRoute(static_cast<int>(Route::EdGen));
}

// The follow-ups are offered again on later visits until they are finished too: a user who
// left in the middle of one would never see it again otherwise.
void TrackLibraryPlaylistEdExplRoutes::OfferOnTrackListChosen()
{
    if (!HasDone(Route::EdTrackList))
        StartExplRoute(static_cast<int>(Route::EdTrackList));
    else
        StartTrackListFollowUp();
}

// A row has just been added, so hasRows is not consulted here. Without a canvas the route is None
// and nothing starts.
void TrackLibraryPlaylistEdExplRoutes::OfferOnTrackAdded()
{
    const Route route = WithTrackRoute(m_scene());
    if (route != Route::None && !HasDone(route))
        StartExplRoute(static_cast<int>(route));
}

void TrackLibraryPlaylistEdExplRoutes::StartTrackListFollowUp()
{
    const Scene scene = m_scene();
    // An empty list gets EdTrackListIfNoTrack whether or not there is a canvas. With rows, a
    // portrait canvas gives EdTrackListIfExTrackIfPortAsp and any other shape the landscape one.
    const Route route = scene.hasRows ? WithTrackRoute(scene) : Route::EdTrackListIfNoTrack;
    if (route != Route::None && !HasDone(route))
        StartExplRoute(static_cast<int>(route));
}

Route TrackLibraryPlaylistEdExplRoutes::WithTrackRoute(const Scene& scene) const
{
    if (!scene.hasCanvas)
        return Route::None;
    return scene.isPortrait ? Route::EdTrackListIfExTrackIfPortAsp : Route::EdTrackListIfExTrackIfLandAsp;
}

// ---- Finishing -------------------------------------------------------------------------------

void TrackLibraryPlaylistEdExplRoutes::MarkExplRouteAsCompleted(Route route)
{
    StoredAppSettingsRuntimeRep& s = settings();
    switch (route) {
    case Route::None:
        // Leaves before the save below, as no flag has changed.
        return;
    case Route::EdGen:
        s.hasDoneUserTutTrackLibPlayEdEdGenExplRoute = true;
        break;
    case Route::EdTrackList:
        s.hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute = true;
        break;
    case Route::EdTrackListIfNoTrack:
        s.hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute = true;
        break;
    case Route::EdTrackListIfExTrackIfPortAsp:
    case Route::EdTrackListIfExTrackIfLandAsp:
        s.hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute = true;
        s.hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute = true;
        break;
    }
    QString error;
    // A failed write is only logged. The flag stays set in the settings held in memory, so the
    // route counts as done there even though the file does not say so.
    if (!GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error))
        qCWarning(lcPlaylistEd) << "cannot save the settings:" << error;
}

} // namespace quavolin
