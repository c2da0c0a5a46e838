// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryScreen.h"

#include "core/SceneChangeContTypes.h"
#include "library/TrackLibraryScene.h"

#include <gtest/gtest.h>

namespace quavolin::test {

namespace {
// Puts the library screen's QML and the overlay above it into one test window, driven by the
// services' fake clock. Construction sizes the canvas, show() adds the layers and builds the list,
// and search() filters it through the controller. The destructor then fails the test if any
// warning was logged, teardown included.
const QUrl kOverlay(QStringLiteral("qrc:/qt/qml/Quavolin/Shell/overlay/PersistOvScene.qml"));
} // namespace

LibraryScreen::LibraryScreen(const ScreenSize& size, const QString& shotPrefix)
    : screen(size.size(), shotPrefix, size.shotSuffix(), [this] { s.step(); })
{
    size.sizeCanvas(s.canvas);
}

LibraryScreen::~LibraryScreen()
{
    // The QML goes before the controller its bindings read, and the log is checked last so that
    // warnings from the teardown count too.
    screen.clear();
    controller.reset();
    EXPECT_EQ(log.warnings(), QStringList()) << "the QML must run without a single warning";
}

void LibraryScreen::show()
{
    controller = s.makeController();
    ASSERT_NO_FATAL_FAILURE(screen.addLayer(TrackLibraryScene::qmlUrl(), controller.get()));
    ASSERT_NO_FATAL_FAILURE(screen.addLayer(
        kOverlay, {{QStringLiteral("loadOverlay"), QVariant::fromValue<QObject*>(nullptr)},
                   {QStringLiteral("navigation"), QVariant::fromValue<QObject*>(nullptr)},
                   {QStringLiteral("notice"), QVariant::fromValue<QObject*>(&s.notice)},
                   {QStringLiteral("fileChooser"), QVariant::fromValue<QObject*>(&s.fileChooser)},
                   {QStringLiteral("quickTrackLib"), QVariant::fromValue<QObject*>(&picker)},
                   {QStringLiteral("canvas"), QVariant::fromValue<QObject*>(&s.canvas)},
                   {QStringLiteral("canvasStandardUnit"), s.canvas.standardUnit()}}));

    // As the scene host does: the screen's controller stands under its tag.
    const QString tag = SceneNames::controllerTag(SceneNames::trackLibrary());
    // A tag lookup gives the object registered first, so the fake screen has to leave before the
    // real controller is added.
    s.tags.remove(tag, s.scenes.screen(SceneNames::trackLibrary()));
    s.tags.add(tag, controller.get());

    controller->InitTrackLibrary();
    ASSERT_TRUE(s.settle(*controller));
}

void LibraryScreen::search(const QString& term)
{
    controller->setSearchText(term);
    controller->SubmitSearch();
    // First the services step until the list and thumbnails are done, then the window gets time to
    // show them.
    ASSERT_TRUE(s.settle(*controller));
    settle();
}

} // namespace quavolin::test
