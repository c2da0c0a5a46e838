// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredDataPaths.h"

#include "engine/FileHelpers.h"

#include <QDir>

namespace quavolin {

QString StoredDataPaths::findIndexFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvtl"));
}

QString StoredDataPaths::findSettingsFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvas"));
}

QStringList StoredDataPaths::playlistNamesOnDisk(const QString& dataDir)
{
    const QString prefix = playlistFilePrefix();
    const QString suffix = playlistFileSuffix();
    QStringList names = QDir(dataDir).entryList({prefix + QLatin1Char('*') + suffix},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    for (QString& name : names)
        name = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    return names;
}

} // namespace quavolin
