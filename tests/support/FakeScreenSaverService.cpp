// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/FakeScreenSaverService.h"

#include <QDBusMessage>
#include <QDBusObjectPath>

namespace quavolin::test {

namespace {

using S = ScreenSaverInhibitor::Service;

// Plays one of three D-Bus services that keep a screen awake. The kind picks the bus name and
// object path, the constructor claims both, and from then on QtDBus hands incoming calls to
// handleMessage(), which records and answers them. The number given out by Inhibit counts up from
// 1 for the life of the object.
std::pair<QString, QString> nameAndPath(S kind)
{
    switch (kind) {
    case S::ScreenSaver:
        return {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"};
    case S::Portal:
        return {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop"};
    case S::GnomeSessionManager:
        return {"org.gnome.SessionManager", "/org/gnome/SessionManager"};
    }
    return {};
}

} // namespace

FakeScreenSaverService::FakeScreenSaverService(QDBusConnection bus, ScreenSaverInhibitor::Service kind)
    : m_bus(std::move(bus))
{
    std::tie(m_name, m_path) = nameAndPath(kind);
    // The object goes first, so a caller that finds the name also finds something behind it; if
    // that fails, the name is not requested. SubPath brings calls on paths below m_path here as
    // well, which Close on a portal request object needs.
    m_isRegistered =
        m_bus.registerVirtualObject(m_path, this, QDBusConnection::SubPath) && m_bus.registerService(m_name);
}

FakeScreenSaverService::~FakeScreenSaverService()
{
    m_bus.unregisterService(m_name);
    m_bus.unregisterObject(m_path, QDBusConnection::UnregisterTree);
}

QString FakeScreenSaverService::introspect(const QString&) const
{
    return {};
}

bool FakeScreenSaverService::handleMessage(const QDBusMessage& message, const QDBusConnection& connection)
{
    const QString member = message.member();
    QDBusMessage reply = message.createReply();
    if (member == "Inhibit") {
        calls << member;
        ++m_issued;
        // The first Inhibit answers the path ending in /request/1 for the portal and the unsigned
        // number 1 for the others.
        if (message.path() == m_path && m_name.contains("portal"))
            reply << QVariant::fromValue(
                QDBusObjectPath(m_path + QStringLiteral("/request/%1").arg(m_issued)));
        else
            reply << m_issued;
    } else if (member == "UnInhibit" || member == "Uninhibit") {
        // Both spellings are accepted and recorded as they came. A call without an argument is
        // recorded with 0.
        calls << member + ' ' + QString::number(message.arguments().value(0).toUInt());
    } else if (member == "Close") {
        calls << member + ' ' + message.path();
    } else {
        // Tells QtDBus the message was not handled; nothing is recorded and the prepared reply is
        // dropped.
        return false;
    }
    return connection.send(reply);
}

} // namespace quavolin::test
