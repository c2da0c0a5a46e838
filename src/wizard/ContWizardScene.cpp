// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardScene.h"

#include "core/SceneChangeContTypes.h"
#include "wizard/ContWizardSysController.h"

namespace quavolin {

// Describes the wizard's screen: its display name, QML address, controller tag and a factory that
// makes its controller.
QUrl ContWizardScene::qmlUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Quavolin/Wizard/ContWizardScene.qml"));
}

SceneDefinition ContWizardScene::definition(FrameClock& clock, Tags& tags, TrackLibRunView& libRunView)
{
    SceneDefinition d;
    d.displayName = QStringLiteral("Welcome");
    d.qmlUrl = qmlUrl();
    d.controllerTag = SceneNames::controllerTag(SceneNames::contWizard());
    // Captures references, so the clock, tags and library view must outlive each copy of the
    // definition.
    d.createController = [&clock, &tags, &libRunView]() -> QObject* {
        return new ContWizardSysController({&clock, &tags, libRunView});
    };
    return d;
}

} // namespace quavolin
