// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdExplRoutes.h"

#include "core/GlobalStatics.h"
#include "editor/TrackPlayConfEdLog.h"

#include <array>
#include <initializer_list>

namespace quavolin {

namespace {

using Route = TrackPlayConfEdExplRoutes::Route;
using Sect = TrackPlayConfEdUISectChoiType;
using Popup = TrackPlayConfEdContexPopupType;
using Flag = bool StoredAppSettingsRuntimeRep::*;
using S = StoredAppSettingsRuntimeRep;

// Starts the editor's explanation routes and records the finished ones, both from one table that
// gives a route its part count and its settings flags. The OfferOn methods turn an event into a
// route through sectRoutes or popupRoute and hand it to offer, which starts it unless its own flag
// is set. The base class calls back through the three functions given at construction, for the
// part count, for the completion mark and for the follow-up. The flags live in the global
// settings, so they are shared by whatever else reads those settings.
struct RouteRow
{
    // Zero only for Route::None; the real routes have one to five.
    int parts;
    // The first is the route's own; a route for a list with entries also finishes the one for
    // an empty list.
    std::array<Flag, 2> flags;
};

// The switch has no default, so a compiler that warns about unhandled enumerators can point at a
// new route that lacks its row. None and values outside the enum reach the return at the end.
RouteRow row(Route route)
{
    switch (route) {
    case Route::None:
        break;
    case Route::EdGen:
        return {3, {&S::hasDoneUserTutTrackPlayConfEdEdGenExplRoute}};
    case Route::EdLyr:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdLyrExplRoute}};
    case Route::EdLyrIfNoLyr:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute}};
    case Route::EdLyrIfExLyr:
        // Two flags are set on finishing this route, so HasDone is then true for EdLyrIfNoLyr as
        // well. The reverse does not hold: finishing EdLyrIfNoLyr leaves this one to be offered
        // after a submitted entry.
        return {5,
                {&S::hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute,
                 &S::hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute}};
    case Route::EdChord:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdChordExplRoute}};
    case Route::EdChordIfNoChord:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute}};
    case Route::EdChordIfExChord:
        return {5,
                {&S::hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute,
                 &S::hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute}};
    case Route::EdTimeline:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute}};
    case Route::EdTimelineIfNoTimeline:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute}};
    case Route::EdTimelineIfExTimeline:
        return {5,
                {&S::hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute,
                 &S::hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute}};
    case Route::EdLyrEdPop1:
        return {2, {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute}};
    case Route::EdLyrEdPop2IfIndLine:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute}};
    case Route::EdLyrEdPop2IfDoc:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute}};
    case Route::EdChordEdPop:
        return {1, {&S::hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute}};
    case Route::EdTimelineEdPop1:
        return {2, {&S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRoute}};
    case Route::EdTimelineEdPop2:
        return {2, {&S::hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute}};
    }
    // Both flags are null here. HasDone takes a null own flag as done, so offer does not start
    // None, and marking it completed writes nothing.
    return {0, {}};
}

struct SectRoutes
{
    Route section;
    Route ifNoRows;
    Route ifRows;
};

SectRoutes sectRoutes(Sect sect)
{
    switch (sect) {
    case Sect::Description:
        break;
    case Sect::Lyrics:
        return {Route::EdLyr, Route::EdLyrIfNoLyr, Route::EdLyrIfExLyr};
    case Sect::Chords:
        return {Route::EdChord, Route::EdChordIfNoChord, Route::EdChordIfExChord};
    case Sect::Timeline:
        return {Route::EdTimeline, Route::EdTimelineIfNoTimeline, Route::EdTimelineIfExTimeline};
    }
    // The description section has no routes, and offer ignores None.
    return {Route::None, Route::None, Route::None};
}

// Adding a single line and editing a lyric share a route, so finishing it in either popup stops
// the offer in both. Popups without a case offer nothing.
Route popupRoute(Popup popup)
{
    switch (popup) {
    case Popup::AddNewLyric:
        return Route::EdLyrEdPop1;
    case Popup::AddNewLyricIndLine:
    case Popup::EditLyric:
        return Route::EdLyrEdPop2IfIndLine;
    case Popup::AddNewLyricFromDoc:
        return Route::EdLyrEdPop2IfDoc;
    case Popup::AddNewChord:
    case Popup::EditChord:
        return Route::EdChordEdPop;
    case Popup::AddNewTimEv:
        return Route::EdTimelineEdPop1;
    case Popup::EditTimEv:
        return Route::EdTimelineEdPop2;
    default:
        return Route::None;
    }
}

} // namespace

// The callbacks take int and cast back to Route. The base is built before m_rowCount, so the
// follow-up callback may run only after construction has ended.
TrackPlayConfEdExplRoutes::TrackPlayConfEdExplRoutes(RowCount rowCount, QObject* parent)
    : ExplRouteCourse({[](int route) { return PartCount(static_cast<Route>(route)); },
                       [](int route) { MarkExplRouteAsCompleted(static_cast<Route>(route)); },
                       [this](int route) { followUp(static_cast<Route>(route)); }},
                      parent),
      m_rowCount(std::move(rowCount))
{
}

int TrackPlayConfEdExplRoutes::PartCount(Route route)
{
    return row(route).parts;
}

bool TrackPlayConfEdExplRoutes::HasDone(Route route)
{
    const Flag own = row(route).flags[0];
    return !own || GlobalStatics::currActStorAppSettRuntRep.*own;
}

void TrackPlayConfEdExplRoutes::offer(Route route)
{
    if (!HasDone(route))
        StartExplRoute(static_cast<int>(route));
}

void TrackPlayConfEdExplRoutes::OfferOnOpening()
{
    offer(Route::EdGen);
}

void TrackPlayConfEdExplRoutes::OfferOnSectChoi(Sect sect)
{
    offer(sectRoutes(sect).section);
}

void TrackPlayConfEdExplRoutes::OfferOnPopupOpened(Popup popup)
{
    offer(popupRoute(popup));
}

void TrackPlayConfEdExplRoutes::OfferOnEntrySubmitted(Sect sect)
{
    // An entry has just gone in, so the route for a list with rows fits without asking for the
    // count.
    offer(sectRoutes(sect).ifRows);
}

void TrackPlayConfEdExplRoutes::MarkExplRouteAsCompleted(Route route)
{
    for (Flag flag : row(route).flags) {
        if (!flag)
            continue;
        // The flag is set in memory before the save, so after a failed save the route still counts
        // as done until the settings are reloaded. A route with two flags saves twice.
        GlobalStatics::currActStorAppSettRuntRep.*flag = true;
        QString error;
        if (!GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(&error))
            qCWarning(lcConfEd) << "cannot save the settings:" << error;
    }
}

// A section's route hands over to the one for its list whatever that one's flag says.
void TrackPlayConfEdExplRoutes::followUp(Route finished)
{
    // Only the three section routes match here. List and popup routes match none, so the chain
    // ends after one follow-up.
    for (Sect sect : {Sect::Lyrics, Sect::Chords, Sect::Timeline}) {
        const SectRoutes routes = sectRoutes(sect);
        if (finished == routes.section) {
            // The count is asked when the section's route ends, not when it began: 0 rows gives
            // ifNoRows, 3 rows gives ifRows.
            StartExplRoute(static_cast<int>(m_rowCount(sect) > 0 ? routes.ifRows : routes.ifNoRows));
            return;
        }
    }
}

} // namespace quavolin
