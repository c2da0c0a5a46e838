// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace quavolin {

// Finds services and screen controllers by tag name ("CurrAct..."). An object leaves the
// registry by itself when it is destroyed.
class Tags : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    void add(const QString& tag, QObject* obj);
    void remove(const QString& tag, QObject* obj);

    // The first object registered under `tag`, or nullptr (with a warning): a service that is
    // not built yet must not take the caller down.
    [[nodiscard]] QObject* first(const QString& tag) const;
    template <class T> [[nodiscard]] T* find(const QString& tag) const
    {
        QObject* obj = first(tag);
        T* typed = qobject_cast<T*>(obj);
        if (obj && !typed)
            warnWrongType(tag, obj, T::staticMetaObject.className());
        return typed;
    }
    // In registration order.
    [[nodiscard]] QList<QObject*> all(const QString& tag) const;

private:
    void forget(QObject* obj);
    [[nodiscard]] bool isTagged(QObject* obj) const;
    static void warnWrongType(const QString& tag, const QObject* obj, const char* wanted);

    QHash<QString, QList<QObject*>> m_tagged;
};

} // namespace quavolin
