// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PrivateSessionBus.h"

namespace quavolin::test {

// Starts a dbus-daemon as a child process and reads the address it prints, which connect() then
// uses. If it does not start or prints nothing in time, the address stays empty and isUp() is
// false.
PrivateSessionBus::PrivateSessionBus()
{
    m_daemon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                   QStringLiteral("--print-address")});
    if (!m_daemon.waitForStarted(5000) || !m_daemon.waitForReadyRead(5000))
        return;
    m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    // Connections are closed by name while the daemon still runs, before it is asked to end.
    for (const QString& name : m_connections)
        QDBusConnection::disconnectFromBus(name);
    m_daemon.terminate();
    m_daemon.waitForFinished(5000);
}

QDBusConnection PrivateSessionBus::connect(const QString& name)
{
    m_connections << name;
    return QDBusConnection::connectToBus(m_address, name);
}

} // namespace quavolin::test
