// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QProcess>
#include <QString>

namespace quavolin::test {

// A D-Bus session bus of the test's own (dbus-daemon), so that services the test registers
// there answer the app's calls and nothing reaches the desktop the tests run on.
class PrivateSessionBus
{
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    [[nodiscard]] bool isUp() const { return !m_address.isEmpty(); }
    // A new connection of its own, named `name`.
    [[nodiscard]] QDBusConnection connect(const QString& name);

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
};

} // namespace quavolin::test
