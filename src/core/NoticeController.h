// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

namespace quavolin {

// A button beside OK that does something about what the notice says ("Locate folder…",
// "Copy address"). Closing leaves the notice up after the action (a copy), else it goes.
struct NoticeAction
{
    QString label;
    std::function<void()> run;
    bool keepsNoticeOpen = false;
};

// The overlay's notice popup: how any screen tells the user that something went wrong
// (an audio file that will not decode, a setlist that cannot be read). Notices that come
// while one is up wait their turn, so that two problems found in one launch are both read.
class NoticeController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isActive READ isActive NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(QString actionLabel READ actionLabel NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] bool isActive() const { return m_active; }
    [[nodiscard]] QString title() const { return m_current.title; }
    [[nodiscard]] QString text() const { return m_current.text; }
    [[nodiscard]] QString actionLabel() const { return m_current.action.label; }
    [[nodiscard]] qsizetype waitingCount() const { return m_waiting.size(); }

    void show(const QString& title, const QString& text, NoticeAction action = {});
    Q_INVOKABLE void dismiss();
    Q_INVOKABLE void runAction();

signals:
    void changed();
    void dismissed();

private:
    struct Notice
    {
        QString title;
        QString text;
        NoticeAction action;
    };

    bool m_active = false;
    Notice m_current;
    QList<Notice> m_waiting;
};

} // namespace quavolin
