// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileIdentity.h"

#include <QFile>
#include <sys/stat.h>

namespace quavolin::files {

// The device and inode say it; comparing the texts of canonical paths does not, since a
// case-insensitive file system keeps whatever case the path was asked in.
bool isSameFile(const QString& a, const QString& b)
{
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    if (a.isEmpty() || b.isEmpty() || stat(QFile::encodeName(a).constData(), &sa) != 0 ||
        stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

} // namespace quavolin::files
