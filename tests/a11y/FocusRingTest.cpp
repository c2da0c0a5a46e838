// SPDX-License-Identifier: GPL-3.0-or-later
// The focus ring in the real window, on the library's list and on the stage's buttons, in a
// wide and a tall window at the smallest and the largest interface scale: it shows, and shows
// whole. With QUAVOLIN_SCREENSHOT_DIR set, each state is saved as a11y-<state>-<case>.png.
#include "KeyboardApp.h"

#include "engine/UiCanvas.h"
#include "settings/AppSettModScaleSlider.h"
#include "support/CasePrinter.h"

#include <QQuickItem>
#include <gtest/gtest.h>

using namespace quavolin;
using test::KeyboardApp;

namespace {

struct RingCase
{
    const char* what;
    QSize size;
    bool largest;
};
using test::PrintTo;

class FocusRing : public ::testing::TestWithParam<RingCase>
{
protected:
    static float scaleOffset()
    {
        const auto range = AppSettModScaleSlider::rangeFor(UiCanvas::kBaseScaleFactor, 0);
        return float(GetParam().largest ? range.to : range.from);
    }
    void expectWholeRing(const char* where)
    {
        const QQuickItem* ring = app.focusRing();
        ASSERT_NE(ring, nullptr) << where << ": no ring on \"" << app.focusedName().toStdString() << "\"";
        const QRectF shown = ring->mapRectToScene(QRectF(0, 0, ring->width(), ring->height()));
        EXPECT_TRUE(QRectF(QPointF(), app.window()->size()).contains(shown))
            << where << ": the ring is cut off";
        EXPECT_GE(ring->property("thickness").toReal(), 2.0)
            << where << ": too thin to see from a music stand";
        app.screenshot(
            QStringLiteral("a11y-%1-%2").arg(QLatin1String(where), QLatin1String(GetParam().what)));
    }

    KeyboardApp app{true, scaleOffset()};
};

TEST_P(FocusRing, ShowsWholeOnTheLibraryAndOnTheStage)
{
    app.start();
    if (HasFatalFailure() || IsSkipped())
        return;
    app.window()->resize(GetParam().size);
    ASSERT_TRUE(app.tabTo("libraryList"));
    ASSERT_NO_FATAL_FAILURE(expectWholeRing("library"));

    app.press(Qt::Key_Return);
    ASSERT_TRUE(app.activate("entryPopupPlay"));
    ASSERT_TRUE(app.tabTo("startPanelPlay"));
    ASSERT_NO_FATAL_FAILURE(expectWholeRing("stage-start"));
    app.press(Qt::Key_Space);
    ASSERT_TRUE(app.tabTo("pauseButton"));
    ASSERT_NO_FATAL_FAILURE(expectWholeRing("stage-playing"));
}

INSTANTIATE_TEST_SUITE_P(Shapes, FocusRing,
                         ::testing::Values(RingCase{"1280x720-smallest", {1280, 720}, false},
                                           RingCase{"1280x720-largest", {1280, 720}, true},
                                           RingCase{"720x1280-smallest", {720, 1280}, false},
                                           RingCase{"720x1280-largest", {720, 1280}, true}));

} // namespace
