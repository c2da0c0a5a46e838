// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/WindowFrameSource.h"

#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace quavolin;

// Checks when a window's frame source counts as drawing and when it signals frames, on Qt's
// offscreen platform. The first test uses the default construction, where the source must stay
// idle even with the window exposed. The second passes true to force frames on, then follows one
// window through showing, a requested frame and hiding.
TEST(WindowFrameSourceTest, NobodySeesTheOffscreenPlatformsFrames)
{
    ASSERT_EQ(QGuiApplication::platformName(), QLatin1String("offscreen"));
    EXPECT_FALSE(WindowFrameSource::platformShowsFrames());
    QQuickWindow window;
    WindowFrameSource source(window);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_FALSE(source.isDrawing()) << "the timer drives the clock offscreen";
}

// As on a platform whose frames are shown.
TEST(WindowFrameSourceTest, DrawsWhileExposedAndSignalsEachFrame)
{
    QQuickWindow window;
    window.resize(64, 64);
    WindowFrameSource source(window, true);
    QSignalSpy drawing(&source, &FrameSource::drawingChanged);
    QSignalSpy frames(&source, &FrameSource::frameDue);
    EXPECT_FALSE(source.isDrawing());

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(source.isDrawing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); }, 5000)) << "the first frame";
    // Drops the frames that came from showing the window, so the next wait can be met only by a
    // later one.
    frames.clear();
    source.requestFrame();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !frames.isEmpty(); }, 5000)) << "the frame asked for";

    window.hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !source.isDrawing(); }, 5000));
    // One change when the window was exposed and one when it was hidden.
    EXPECT_EQ(drawing.count(), 2);
}
