// SPDX-License-Identifier: GPL-3.0-or-later
#include "LogCatcher.h"

namespace quavolin {

namespace {

// Puts itself in front of Qt's message handler and sorts what passes into two lists, one for
// everything and one for warnings that are not about the machine. Qt's handler is a plain
// function, so the static handle() finds its object through s_current, which holds one catcher at
// a time. A mutex guards both lists.
bool isPlatformNotice(const QMessageLogContext& context, const QString& message)
{
    return QLatin1String(context.category ? context.category : "").startsWith(QLatin1String("qt.qpa")) ||
           message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"));
}

} // namespace

LogCatcher::LogCatcher()
{
    // Set before the handler is installed, so the first message already finds its catcher; the
    // destructor goes the other way round.
    s_current = this;
    m_previous = qInstallMessageHandler(&LogCatcher::handle);
}

LogCatcher::~LogCatcher()
{
    qInstallMessageHandler(m_previous);
    s_current = nullptr;
}

QStringList LogCatcher::warnings() const
{
    QMutexLocker lock(&m_mutex);
    return m_warnings;
}

QStringList LogCatcher::messages() const
{
    QMutexLocker lock(&m_mutex);
    return m_messages;
}

void LogCatcher::clear()
{
    QMutexLocker lock(&m_mutex);
    m_warnings.clear();
    m_messages.clear();
}

void LogCatcher::handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    LogCatcher* self = s_current;
    if (!self)
        return;
    {
        QMutexLocker lock(&self->m_mutex);
        const QString line =
            QLatin1String(context.category ? context.category : "default") + QLatin1String(": ") + message;
        self->m_messages << line;
        // Levels are excluded by name because QtInfoMsg has a higher number than QtFatalMsg, so
        // comparing by size would count it as severe.
        if (type != QtDebugMsg && type != QtInfoMsg && !isPlatformNotice(context, message))
            self->m_warnings << line;
    }
    // Passed on after the lock is released, so a slow handler does not hold up readers of the
    // lists.
    if (self->m_previous)
        self->m_previous(type, context, message);
}

} // namespace quavolin
