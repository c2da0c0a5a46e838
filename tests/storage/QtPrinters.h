// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Readable failure messages for the types the storage tests compare.
#include "storage/StoredTrackLibRuntimeRep.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Gives gtest readable output for Qt strings, byte arrays and lists and for the index record,
// which builds on the list printer. Each overload sits in its argument's namespace, where gtest's
// unqualified call finds it.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << (s.isNull() ? "<null>" : '"' + s.toStdString() + '"');
}

inline void PrintTo(const QByteArray& b, std::ostream* os)
{
    *os << '"' << b.toStdString() << '"';
}

inline void PrintTo(const QStringList& list, std::ostream* os)
{
    *os << '{';
    for (qsizetype i = 0; i < list.size(); ++i) {
        *os << (i ? ", " : "");
        // Goes through the string overload, so a null entry shows as <null> and an empty one as
        // "".
        PrintTo(list[i], os);
    }
    *os << '}';
}

namespace quavolin {
inline void PrintTo(const StoredTrackLibRuntimeRep& rep, std::ostream* os)
{
    *os << "{kinds ";
    ::PrintTo(rep.entTypes, os);
    *os << ", paths ";
    ::PrintTo(rep.trackTypeFileLocs, os);
    *os << ", names ";
    ::PrintTo(rep.playlistTypeNames, os);
    *os << '}';
}
} // namespace quavolin
