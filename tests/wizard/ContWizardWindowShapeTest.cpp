// SPDX-License-Identifier: GPL-3.0-or-later
// Turning the window between landscape and portrait while the wizard shows moves its brand
// panel between the side and the top at once, along the app's own path: the window's size
// reaches the main canvas, the layout watcher tells the wizard's controller and its QML follows.
#include "WizardServices.h"
#include "core/ShownScreens.h"
#include "support/LogCatcher.h"

#include "wizard/ContWizardScene.h"

#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

const QSize kLandscape(1280, 720);
const QSize kPortrait(720, 1280);

class ContWizardWindowShape : public ::testing::Test
{
protected:
    ContWizardWindowShape()
    {
        shown.screens.define(SceneNames::contWizard(),
                             ContWizardScene::definition(app.clock, app.tags, app.libRunView));
    }
    ~ContWizardWindowShape() override
    {
        EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList());
    }

    // Whether the sections lie under the brand band rather than beside the brand panel, once
    // the window has taken `size`.
    bool sectionsUnderTheBrandAt(QSize size)
    {
        shown.resize(size);
        const auto under = [this] {
            const QPointF stage = shown.item("sectContainer")->parentItem()->mapToScene({});
            return stage.x() == 0 && stage.y() > 0;
        };
        // A binding's new anchors apply at the next polish, so the QML may lag a frame behind.
        static_cast<void>(QTest::qWaitFor(
            [&] {
                app.step();
                return under() == (size == kPortrait);
            },
            3000));
        return under();
    }

    LogCatcher log;
    QTemporaryDir home;
    test::WizardServices app{home.path()};
    ResponsiveUIController layout{app.clock, app.tags, app.platform, nullptr};
    test::ShownScreens shown{app, layout, app.canvas, kLandscape};
};

TEST_F(ContWizardWindowShape, SwitchesAtOnceAndBack)
{
    shown.nav.LoadInitScene(false);
    ASSERT_TRUE(shown.settle());
    ASSERT_EQ(shown.nav.lastLoadedSceneName(), SceneNames::contWizard());
    ASSERT_NE(shown.item("sectContainer"), nullptr);

    EXPECT_TRUE(sectionsUnderTheBrandAt(kPortrait));
    EXPECT_FALSE(sectionsUnderTheBrandAt(kLandscape));
    EXPECT_TRUE(sectionsUnderTheBrandAt(kPortrait)) << "and again: every change is told";
}

} // namespace
