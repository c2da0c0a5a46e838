// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QStringList>
#include <QtGlobal>

namespace quavolin {

// Collects what is logged while it lives (from any thread) and still passes it on, so a test
// can fail on a QML warning or check that a failure was reported.
class LogCatcher
{
public:
    LogCatcher();
    ~LogCatcher();
    LogCatcher(const LogCatcher&) = delete;
    LogCatcher& operator=(const LogCatcher&) = delete;

    // Warnings and worse, as "category: message", without the platform's notices about the
    // machine the tests run on (no runtime directory, an offscreen screen).
    [[nodiscard]] QStringList warnings() const;
    // Every message at any level, as "category: message".
    [[nodiscard]] QStringList messages() const;
    void clear();

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

    static inline LogCatcher* s_current = nullptr;
    QtMessageHandler m_previous;
    mutable QMutex m_mutex;
    QStringList m_warnings;
    QStringList m_messages;
};

} // namespace quavolin
