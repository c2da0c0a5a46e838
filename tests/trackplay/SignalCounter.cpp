// SPDX-License-Identifier: GPL-3.0-or-later
#include "SignalCounter.h"

#include <QMetaMethod>

namespace quavolin::test {

// Connects each non-cloned signal that an object's class adds beyond QObject's own to one slot,
// which turns the sender's signal index back into a name and appends it to a list, so repeated
// signals are counted again, in order.
void SignalCounter::watch(QObject* object)
{
    const QMetaObject* meta = object->metaObject();
    const QMetaMethod slot = metaObject()->method(metaObject()->indexOfSlot("hit()"));
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod m = meta->method(i);
        // A signal with default arguments also appears once per shorter form.
        if (m.methodType() == QMetaMethod::Signal && !(m.attributes() & QMetaMethod::Cloned))
            connect(object, m, this, slot);
    }
}

void SignalCounter::hit()
{
    const int index = senderSignalIndex();
    m_seen << QString::fromLatin1(sender()->metaObject()->method(index).name());
}

} // namespace quavolin::test
