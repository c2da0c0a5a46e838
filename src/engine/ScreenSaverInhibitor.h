// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <optional>

class QDBusPendingCallWatcher;

namespace quavolin {

// Keeps a Linux desktop's screen saver and idle dimming away through the first D-Bus service
// that answers: org.freedesktop.ScreenSaver, then the desktop portal, then the GNOME session
// manager. Calls never block the GUI thread; a release asked for while the inhibit is still on
// its way is sent once the answer is in. Should the app die, each service drops the inhibits
// of a client that leaves the bus.
class ScreenSaverInhibitor : public QObject
{
    Q_OBJECT
public:
    enum class Service
    {
        ScreenSaver,
        Portal,
        GnomeSessionManager
    };
    // A call that has not come back by then counts as not answered.
    static constexpr int kCallTimeoutMs = 5000;

    explicit ScreenSaverInhibitor(QDBusConnection bus, QString appName, QObject* parent = nullptr);
    ~ScreenSaverInhibitor() override;

    void setInhibited(bool inhibited);
    // The service that holds the inhibit now.
    [[nodiscard]] std::optional<Service> heldBy() const;

signals:
    void heldByChanged();

private:
    struct Held
    {
        Service service;
        // The cookie of the screen saver and of the session manager.
        uint cookie = 0;
        // The portal's request object, closed to release.
        QString handle = {};
    };

    void inhibitThrough(int service);
    void onInhibitAnswered(QDBusPendingCallWatcher* call, int service);
    void release();

    QDBusConnection m_bus;
    QString m_appName;
    bool m_isWanted = false;
    bool m_isAsking = false;
    bool m_hasToldNoService = false;
    std::optional<Held> m_held;
};

} // namespace quavolin
