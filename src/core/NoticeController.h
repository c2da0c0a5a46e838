// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

namespace quavolin {

// The overlay's notice popup: how any screen tells the user that something went wrong
// (an audio file that will not decode, a setlist that cannot be read).
class NoticeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString text() const { return m_text; }

    void show(const QString& title, const QString& text);
    Q_INVOKABLE void dismiss();

signals:
    void changed();
    void dismissed();

private:
    bool m_active = false;
    QString m_title;
    QString m_text;
};

} // namespace quavolin
