// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

namespace quavolin::test {

// Counts every signal the watched objects send, by name, to check that view state notifies
// only what really changed.
class SignalCounter : public QObject
{
    Q_OBJECT
public:
    void watch(QObject* object);
    void clear() { m_seen.clear(); }
    [[nodiscard]] qsizetype count() const { return m_seen.size(); }
    [[nodiscard]] const QStringList& seen() const { return m_seen; }

private slots:
    void hit();

private:
    QStringList m_seen;
};

} // namespace quavolin::test
