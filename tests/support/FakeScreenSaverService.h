// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/ScreenSaverInhibitor.h"

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QStringList>

namespace quavolin::test {

// One of the desktop's screen-saver services on a test's bus, as small as the app needs it:
// Inhibit answers a cookie (or, as the portal, a request object), and every call is written
// down: "Inhibit", "UnInhibit 1", "Close /org/freedesktop/portal/desktop/request/1", ...
class FakeScreenSaverService : public QDBusVirtualObject
{
public:
    FakeScreenSaverService(QDBusConnection bus, ScreenSaverInhibitor::Service kind);
    ~FakeScreenSaverService() override;

    [[nodiscard]] bool isRegistered() const { return m_isRegistered; }
    QStringList calls;

    QString introspect(const QString& path) const override;
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override;

private:
    QDBusConnection m_bus;
    QString m_name;
    QString m_path;
    bool m_isRegistered = false;
    uint m_issued = 0;
};

} // namespace quavolin::test
