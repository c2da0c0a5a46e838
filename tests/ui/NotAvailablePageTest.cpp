// SPDX-License-Identifier: GPL-3.0-or-later
#include "QmlSceneTest.h"

using namespace quavolin;

namespace {

using NotAvailablePageTest = QmlSceneTest;

// Loads the placeholder page with a screen name and a scene name, and checks that the first is
// worked into the title sentence while the second is shown as given, so that both can be told
// apart.
TEST_F(NotAvailablePageTest, NamesTheScreenAndItsScene)
{
    show(QStringLiteral("common/NotAvailablePage.qml"),
         {{QStringLiteral("screenName"), QStringLiteral("Track player")},
          {QStringLiteral("sceneName"), QStringLiteral("TrackPlayScene")}});
    EXPECT_EQ(item("notAvailableTitle")->property("text").toString(),
              QStringLiteral("Track player is not available yet"));
    EXPECT_EQ(item("notAvailableSceneName")->property("text").toString(), QStringLiteral("TrackPlayScene"));
    screenshot(QStringLiteral("not-available"));
}

} // namespace
