// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppSettModScene.h"

#include "core/SceneChangeContTypes.h"
#include "settings/AppSettModSysController.h"

namespace quavolin {

// Describes the settings screen for the scene registry, with a factory that makes a new controller
// on each call.
QUrl AppSettModScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Settings/AppSettModScene.qml"));
}

SceneDefinition AppSettModScene::definition(Tags& tags, double pixelsPerUnitPerFactor)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Settings");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::appSettMod());
    // Tags are captured by reference and must outlive the definition and its copies; the number is
    // copied.
    d.createController = [&tags, pixelsPerUnitPerFactor]() -> QObject* {
        return new AppSettModSysController({&tags, pixelsPerUnitPerFactor});
    };
    return d;
}

} // namespace quavolin
