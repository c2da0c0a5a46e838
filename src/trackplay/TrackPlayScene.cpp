// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayScene.h"

#include "core/SceneChangeContTypes.h"
#include "trackplay/TrackPlaySysController.h"

namespace quavolin {

// Describes the track player scene: its name, its QML page and a factory for its controller.
QUrl TrackPlayScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/TrackPlay/TrackPlayScene.qml"));
}

SceneDefinition TrackPlayScene::definition(FrameClock& clock, Tags& tags)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Track player");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::trackPlay());
    // The clock and tags are captured by reference, so both must outlive any use of this factory.
    // Each call allocates a new controller.
    d.createController = [&clock, &tags]() -> QObject* {
        return new TrackPlaySysController({&clock, &tags, QString()});
    };
    return d;
}

} // namespace quavolin
