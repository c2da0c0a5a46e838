// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "support/LogCatcher.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace quavolin {

// Shows one of the shell's QML files offscreen in a 1280 x 720 window and fails the test on
// any warning logged meanwhile. With QUAVOLIN_SCREENSHOT_DIR set, screenshot() saves what the
// window shows there.
class QmlSceneTest : public ::testing::Test
{
protected:
    QmlSceneTest();
    ~QmlSceneTest() override;

    // Creates the file (a path in the shell module, "overlay/PersistOvScene.qml") with these
    // initial properties; the fixture owns the object.
    QObject* create(const QString& path, const QVariantMap& properties = {});
    // As create(), for an Item, which is placed to fill the window above anything shown so far.
    QQuickItem* show(const QString& path, const QVariantMap& properties = {});
    // As show(), for an Item written here: a screen to put under an overlay.
    QQuickItem* showInline(const QByteArray& qml);
    // A stand-in object written in QML: "property bool isActive: false; function dismiss() {...}".
    QObject* standIn(const QByteArray& body);

    [[nodiscard]] QQuickItem* item(const char* objectName) const;
    void click(const char* objectName);
    bool waitFor(const std::function<bool()>& condition, int timeoutMs = 3000);
    void screenshot(const QString& name);

    LogCatcher log;
    FrameClock clock;
    QQmlEngine engine;
    QQuickWindow window;

private:
    QObject* adopt(QObject* object);
    QQuickItem* place(QObject* object);
    std::vector<std::unique_ptr<QObject>> m_objects; // destroyed newest first
};

} // namespace quavolin
