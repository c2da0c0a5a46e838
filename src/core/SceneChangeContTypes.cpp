// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SceneChangeContTypes.h"

#include <QHash>

namespace quavolin {

// Leads from an alias to a scene name, and from a scene name to the tag its controller is found
// by. Both steps answer an unmatched input with an empty string, which callers can test for.
QString SceneNames::forAlias(SceneChangeContSceneAlias alias)
{
    switch (alias) {
    case SceneChangeContSceneAlias::TrackLibrary:
        return trackLibrary();
    case SceneChangeContSceneAlias::TrackPlayConfEd:
        return trackPlayConfEd();
    case SceneChangeContSceneAlias::TrackLibPlaylistEd:
        return trackLibPlaylistEd();
    case SceneChangeContSceneAlias::TrackPlay:
        return trackPlay();
    case SceneChangeContSceneAlias::ContWizard:
        return contWizard();
    case SceneChangeContSceneAlias::AppSettMod:
        return appSettMod();
    // Listed without a default label, so that a compiler can warn when a new alias has no case. A
    // value outside the enum also reaches the final return.
    case SceneChangeContSceneAlias::Nothing:
        break;
    }
    return {};
}

QString SceneNames::controllerTag(const QString& sceneName)
{
    // Built on the first call and shared by later ones.
    static const QHash<QString, QString> tags{
        {trackLibrary(), QStringLiteral("CurrActTrackLibSysCont")},
        {trackPlayConfEd(), QStringLiteral("CurrActTrackPlayConfEdSysCont")},
        {trackLibPlaylistEd(), QStringLiteral("CurrActTrackLibraryPlaylistEdSysCont")},
        {trackPlay(), QStringLiteral("CurrActTrackPlaySysCont")},
        {contWizard(), QStringLiteral("CurrActContWizardSysCont")},
        {appSettMod(), QStringLiteral("CurrActAppSettModSysCont")},
    };
    return tags.value(sceneName);
}

} // namespace quavolin
