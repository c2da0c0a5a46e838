// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// Holds the vocabulary of a change of screen: the alias says where to go, the directive what the
// new screen does on arrival, and the state how far the change has come. Scene names tie these
// together, since the same string loads a scene and finds its controller's tag.
enum class SceneChangeContSceneAlias {
    TrackLibrary = 0,
    TrackPlayConfEd = 1,
    TrackLibPlaylistEd = 2,
    TrackPlay = 3,
    Nothing = 4,
    ContWizard = 5,
    AppSettMod = 6
};

// The numbers do not follow the order of steps: an ordinary change loads the new scene before it
// unloads the old one. InitSceneLoadProc covers the whole load of the first screen.
enum class SceneChangeContState { Idle = 0, UnloadingOldScene = 1, LoadingNewScene = 2, InitSceneLoadProc = 3, DirectiveCompleted = 4 };

// The two endings of an addition from the wizard share one payload and differ only in a flag given
// to the library.
enum class SceneChangeContNewSceneDirective {
    Nothing = 0,
    TrackPlayPlayTrack = 1,
    TrackPlayPlayPlaylist = 2,
    TrackPlayConfEdLoadConf = 3,
    TrackLibPlaylistEdLoadConf = 4,
    TrackLibraryRemoveTrack = 5,
    TrackLibraryAddTrackFromContWizThenEdAlt = 6,
    TrackLibraryAddTrackFromContWizThenTracLibResAlt = 7,
    TrackLibraryAddPlaylistFromContWizThenEdAlt = 8,
    TrackLibraryAddPlaylistFromContWizThenTracLibResAlt = 9,
    TrackPlayPlayEdPrevTrack = 10,
    ContWizardAddNewTrackOrPlaylist = 11,
    TrackPlayPlaySampleTrack = 12,
    TrackPlayConfEdLoadSampleTrackConf = 13,
    TrackLibraryRemovePlaylist = 14
};

// Scene names and the tags their controllers register under.
struct SceneNames
{
    static QString initScene() { return QStringLiteral("InitScene"); }
    static QString overlayScene() { return QStringLiteral("PersistOvScene"); }
    static QString trackLibrary() { return QStringLiteral("TrackLibraryScene"); }
    static QString trackPlayConfEd() { return QStringLiteral("TrackPlayConfEdScene"); }
    static QString trackLibPlaylistEd() { return QStringLiteral("TrackLibraryPlaylistEdScene"); }
    static QString trackPlay() { return QStringLiteral("TrackPlayScene"); }
    static QString contWizard() { return QStringLiteral("ContWizardScene"); }
    static QString appSettMod() { return QStringLiteral("AppSettModScene"); }

    // "" for Nothing or an unknown alias.
    static QString forAlias(SceneChangeContSceneAlias alias);
    // The tag of the controller of a content scene; "" for any other name.
    static QString controllerTag(const QString& sceneName);
};

} // namespace quavolin
