// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable Qt values in failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
// Elements are not quoted, so one that contains a comma followed by a space reads like two.
inline void PrintTo(const QStringList& l, std::ostream* os)
{
    *os << '[' << l.join(QStringLiteral(", ")).toStdString() << ']';
}
// QColor::name() leaves out alpha, so colours differing only in that print alike.
inline void PrintTo(const QColor& c, std::ostream* os)
{
    *os << c.name().toStdString();
}
QT_END_NAMESPACE
