// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/DesktopPlatform.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Checks a DesktopPlatform built on a temporary directory: the data path it prepares, the
// orientation it reports and the foreground signal it derives from Qt's application state. Each
// test makes its own platform and directory; what they share is qGuiApp, whose state signal the
// last test emits by hand.
TEST(DesktopPlatformTest, CreatesTheDataDirectoryAndCleansItsPath)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // Neither directory exists yet, so missing parents have to be made too; the second path cleans
    // to root/c.
    for (const QString& given : {root.path() + "/a/b/", root.path() + "/x/../c//"}) {
        const DesktopPlatform platform(given);
        const QString path = platform.persistentDataPath();
        EXPECT_TRUE(QFileInfo(path).isDir()) << path.toStdString();
        EXPECT_FALSE(path.endsWith('/')) << path.toStdString();
        EXPECT_EQ(path, QDir::cleanPath(given));
    }
}

TEST(DesktopPlatformTest, ReportsARequestedOrientationUntilAutoRotationIsAsked)
{
    QTemporaryDir root;
    DesktopPlatform platform(root.path());
    const QSize size = platform.screenPixelSize();
    // Taken from the screen the test runs on; a square one counts as Portrait.
    const auto byShape =
        size.width() > size.height() ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;

    EXPECT_EQ(platform.screenOrientation(), byShape);
    platform.setScreenOrientation(ScreenOrientation::PortraitUpsideDown);
    EXPECT_EQ(platform.screenOrientation(), ScreenOrientation::PortraitUpsideDown);
    platform.setScreenOrientation(ScreenOrientation::AutoRotation);
    EXPECT_EQ(platform.screenOrientation(), byShape);
}

TEST(DesktopPlatformTest, SignalsEachChangeBetweenForegroundAndBackgroundOnce)
{
    QTemporaryDir root;
    DesktopPlatform platform(root.path());
    QSignalSpy spy(&platform, &Platform::foregroundChanged);
    EXPECT_TRUE(platform.isInForeground());

    // What the windowing system reports as the app loses the focus, is hidden, comes back.
    for (Qt::ApplicationState state :
         {Qt::ApplicationInactive, Qt::ApplicationHidden, Qt::ApplicationActive, Qt::ApplicationActive})
        emit qGuiApp->applicationStateChanged(state);

    // Four states may give only two signals: one false for Inactive and Hidden together, one true
    // for the repeated Active.
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(0).at(0).toBool(), false);
    EXPECT_EQ(spy.at(1).at(0).toBool(), true);
    EXPECT_TRUE(platform.isInForeground());
}

} // namespace
