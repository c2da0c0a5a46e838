// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ScreenSaverInhibitor.h"

#include "engine/EngineLog.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <iterator>

namespace quavolin {

namespace {

// The portal's and the session manager's flag for "the session is not idle".
constexpr uint kInhibitIdle = 8;

// How to reach one service. releaseMethod is null for the portal alone, and release() takes
// another branch for it, so the null is never turned into a method name.
struct Endpoint
{
    const char* name;
    const char* path;
    const char* interface;
    // With the cookie; the portal closes its request object instead.
    const char* releaseMethod;
};

// In the order of ScreenSaverInhibitor::Service, which is the order they are tried in.
constexpr Endpoint kEndpoints[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver", "org.freedesktop.ScreenSaver",
     "UnInhibit"},
    {"org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop", "org.freedesktop.portal.Inhibit",
     nullptr},
    {"org.gnome.SessionManager", "/org/gnome/SessionManager", "org.gnome.SessionManager", "Uninhibit"},
};
// A service index that reaches this ends the search in inhibitThrough().
constexpr int kServiceCount = int(std::size(kEndpoints));

const QString kReason = QStringLiteral("Playing a track on stage");

// path is separate from the endpoint because the portal's Close goes to the request object named
// in its answer.
QDBusMessage call(const Endpoint& e, const QString& path, const char* interface, const char* method)
{
    return QDBusMessage::createMethodCall(QLatin1String(e.name), path, QLatin1String(interface),
                                          QLatin1String(method));
}

// Each service has its own argument list, and D-Bus marshals by C++ type: the flag and uint(0)
// must go out as unsigned, or the call's signature changes.
QDBusMessage inhibitCall(ScreenSaverInhibitor::Service service, const QString& appName)
{
    using S = ScreenSaverInhibitor::Service;
    const Endpoint& e = kEndpoints[int(service)];
    QDBusMessage m = call(e, QLatin1String(e.path), e.interface, "Inhibit");
    if (service == S::ScreenSaver)
        m << appName << kReason;
    else if (service == S::Portal)
        m << QString() << kInhibitIdle << QVariantMap{{QStringLiteral("reason"), kReason}};
    else
        m << appName << uint(0) << kReason << kInhibitIdle;
    return m;
}

} // namespace

ScreenSaverInhibitor::ScreenSaverInhibitor(QDBusConnection bus, QString appName, QObject* parent)
    : QObject(parent), m_bus(std::move(bus)), m_appName(std::move(appName))
{
}

ScreenSaverInhibitor::~ScreenSaverInhibitor()
{
    release();
}

// m_isWanted is stored first, because an answer may still be on its way. Turning off then finds
// nothing held, and onInhibitAnswered() releases when the answer arrives; turning on again
// meanwhile only flips the flag, so one request is out at a time.
void ScreenSaverInhibitor::setInhibited(bool inhibited)
{
    m_isWanted = inhibited;
    if (!inhibited)
        release();
    else if (!m_held && !m_isAsking)
        inhibitThrough(0);
}

std::optional<ScreenSaverInhibitor::Service> ScreenSaverInhibitor::heldBy() const
{
    return m_held ? std::optional(m_held->service) : std::nullopt;
}

// Tries one service and lets its answer decide about the next. If all three fail, service goes 0,
// 1, 2 and stops at 3; m_isAsking is then false, so a later setInhibited(true) starts again from
// 0.
void ScreenSaverInhibitor::inhibitThrough(int service)
{
    if (service >= kServiceCount || !m_bus.isConnected()) {
        m_isAsking = false;
        // Once per run: the next track would only say it again.
        if (!m_hasToldNoService)
            qCInfo(lcEngine) << "No screen-saver service answers on the session bus; the screen may dim "
                                "while a track plays";
        m_hasToldNoService = true;
        return;
    }
    m_isAsking = true;
    // A child of this object, and connected with it as context, so an answer that comes after
    // destruction calls nothing.
    auto* call = new QDBusPendingCallWatcher(
        m_bus.asyncCall(inhibitCall(static_cast<Service>(service), m_appName), kCallTimeoutMs), this);
    connect(call, &QDBusPendingCallWatcher::finished, this,
            [this, service](QDBusPendingCallWatcher* c) { onInhibitAnswered(c, service); });
}

void ScreenSaverInhibitor::onInhibitAnswered(QDBusPendingCallWatcher* call, int service)
{
    call->deleteLater();
    const QDBusMessage answer = call->reply();
    // An error, a timeout or an answer without a value all count as a refusal and move on.
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return inhibitThrough(service + 1);
    m_isAsking = false;
    Held held{static_cast<Service>(service)};
    if (held.service == Service::Portal)
        held.handle = qvariant_cast<QDBusObjectPath>(answer.arguments().constFirst()).path();
    else
        held.cookie = answer.arguments().constFirst().toUInt();
    m_held = held;
    emit heldByChanged();
    // Left while the answer was on its way.
    if (!m_isWanted)
        release();
}

void ScreenSaverInhibitor::release()
{
    if (!m_held)
        return;
    const Endpoint& e = kEndpoints[int(m_held->service)];
    QDBusMessage m;
    if (m_held->service == Service::Portal) {
        m = call(e, m_held->handle, "org.freedesktop.portal.Request", "Close");
    } else {
        m = call(e, QLatin1String(e.path), e.interface, e.releaseMethod);
        m << m_held->cookie;
    }
    m_bus.send(m);
    // Cleared before the signal, so a slot that asks heldBy() gets nothing. The release call's own
    // answer is not waited for.
    m_held.reset();
    emit heldByChanged();
}

} // namespace quavolin
