// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryScene.h"

#include "core/SceneChangeContTypes.h"
#include "library/TrackLibrarySysController.h"

namespace quavolin {

// Describes the library screen to the scene loader: which QML to load, under which tag its
// controller is found and how to make one.
QUrl TrackLibraryScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Library/TrackLibraryScene.qml"));
}

SceneDefinition TrackLibraryScene::definition(FrameClock& clock, Tags& tags, SceneLoader* scenes,
                                              ContexFileChoiController* fileChooser,
                                              TrackLibRunView& libRunView)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Library");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::trackLibrary());
    // The references are captured as they are, so clock, tags and libRunView must outlive the
    // definition. The new controller has no parent; its owner is whoever calls this.
    d.createController = [&clock, &tags, scenes, fileChooser, &libRunView]() -> QObject* {
        return new TrackLibrarySysController({&clock, &tags, scenes, fileChooser, libRunView});
    };
    return d;
}

} // namespace quavolin
