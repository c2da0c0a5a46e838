// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdScene.h"

#include "core/MainCanvasLink.h"
#include "core/SceneChangeContTypes.h"
#include "editor/TrackPlayConfEdSysController.h"

namespace quavolin {

QUrl TrackPlayConfEdScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Editor/TrackPlayConfEdScene.qml"));
}

SceneDefinition TrackPlayConfEdScene::definition(FrameClock& clock, Tags& tags)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Track editor");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::trackPlayConfEd());
    d.createController = [&clock, &tags]() -> QObject* {
        return new TrackPlayConfEdSysController({&clock, &tags, QString()});
    };
    // Without a main canvas (a test of the screen alone) the QML keeps its fixed unit.
    d.initialProperties = [&tags] {
        return QVariantMap{
            {QStringLiteral("canvas"), QVariant::fromValue<QObject*>(MainCanvasLink::find(&tags))}};
    };
    return d;
}

} // namespace quavolin
