// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdScene.h"

#include "core/SceneChangeContTypes.h"
#include "playlisteditor/TrackLibraryPlaylistEdSysController.h"

namespace quavolin {

// Describes the editor's screen as a plain value; no controller exists until the stored factory is
// called.
QUrl TrackLibraryPlaylistEdScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/PlaylistEditor/TrackLibraryPlaylistEdScene.qml"));
}

SceneDefinition TrackLibraryPlaylistEdScene::definition(FrameClock& clock, Tags& tags,
                                                        TrackLibRunView& libRunView)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Setlist editor");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::trackLibPlaylistEd());
    // The factory holds references to the clock, tags and library view, so these must outlive the
    // definition. The controller gets no parent, which leaves its ownership to the caller.
    d.createController = [&clock, &tags, &libRunView]() -> QObject* {
        return new TrackLibraryPlaylistEdSysController({&clock, &tags, libRunView});
    };
    return d;
}

} // namespace quavolin
