// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/Tags.h"

#include "engine/EngineLog.h"

#include <algorithm>

namespace quavolin {

// Keeps a list of objects per tag and watches each object's destroyed() signal, so that dead
// pointers leave every list. One connection serves all the tags of an object, and a tag whose list
// runs empty is erased; add(), remove() and forget() keep both rules together.
void Tags::add(const QString& tag, QObject* obj)
{
    if (!obj) {
        qCWarning(lcEngine) << "Tags::add: no object for tag" << tag;
        return;
    }
    QList<QObject*>& objects = m_tagged[tag];
    if (objects.contains(obj))
        return;
    objects.append(obj);
    // An object under a second tag is already connected; the unique connection keeps it at one.
    connect(obj, &QObject::destroyed, this, &Tags::forget, Qt::UniqueConnection);
}

void Tags::remove(const QString& tag, QObject* obj)
{
    auto it = m_tagged.find(tag);
    if (it == m_tagged.end() || !it->removeOne(obj))
        return;
    if (it->isEmpty())
        m_tagged.erase(it);
    if (!isTagged(obj))
        disconnect(obj, &QObject::destroyed, this, &Tags::forget);
}

QObject* Tags::first(const QString& tag) const
{
    const auto it = m_tagged.constFind(tag);
    if (it == m_tagged.cend()) {
        qCWarning(lcEngine) << "No object is tagged" << tag;
        return nullptr;
    }
    // Safe to take without a check on size, since no empty list stays in the hash.
    return it->first();
}

QList<QObject*> Tags::all(const QString& tag) const
{
    return m_tagged.value(tag);
}

void Tags::forget(QObject* obj)
{
    for (auto it = m_tagged.begin(); it != m_tagged.end();) {
        // Only the pointer's value is compared; the object is already being destroyed.
        it->removeOne(obj);
        it = it->isEmpty() ? m_tagged.erase(it) : std::next(it);
    }
}

bool Tags::isTagged(QObject* obj) const
{
    return std::any_of(m_tagged.cbegin(), m_tagged.cend(),
                       [obj](const QList<QObject*>& objects) { return objects.contains(obj); });
}

void Tags::warnWrongType(const QString& tag, const QObject* obj, const char* wanted)
{
    qCWarning(lcEngine) << "The object tagged" << tag << "is a" << obj->metaObject()->className() << "not a"
                        << wanted;
}

} // namespace quavolin
