// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: a GUI application (offscreen) so Qt objects, timers and images work in tests.
// A program meant for an X display runs offscreen where there is none; its tests then say so.
// On a display, Qt's accessibility bridge speaks to the assistive technology bus even with no
// screen reader running, as the tests of what a screen reader is told need.
#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || (platform == "xcb" && qEnvironmentVariableIsEmpty("DISPLAY")))
        platform = "offscreen";
    qputenv("QT_QPA_PLATFORM", platform);
    if (platform == "xcb") {
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        // Drawn in software, as offscreen: a virtual X server has no graphics card, and the GL
        // driver it would load in its place leaves allocations behind at exit.
        qputenv("QT_QUICK_BACKEND", "software");
    }
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
