// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

#include <QTest>

using namespace quavolin;

namespace {

using MainTest = QmlSceneTest;

// Creates the application's main window and checks its title, its default and minimum sizes, and
// that its three layers each fill it.
TEST_F(MainTest, IsTheResizableWindowWithItsLayersBottomToTop)
{
    auto* main = qobject_cast<QQuickWindow*>(create(QStringLiteral("Main.qml")));
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main));
    EXPECT_EQ(main->title(), QStringLiteral("Quavolin"));
    EXPECT_EQ(main->size(), QSize(1280, 720));
    EXPECT_LT(main->minimumWidth(), 400) << "a phone held upright fits";

    QStringList layers;
    // Siblings with the same z are painted in this order, so the last name in the list, initLayer,
    // lies on top.
    for (QQuickItem* child : main->contentItem()->childItems()) {
        layers << child->objectName();
        EXPECT_EQ(child->size(), QSizeF(main->size())) << child->objectName().toStdString();
    }
    EXPECT_EQ(layers, QStringList({"contentLayer", "overlayLayer", "initLayer"}));
}

} // namespace
