// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredDataPaths.h"

#include "engine/FileHelpers.h"

namespace quavolin {

QString StoredDataPaths::findIndexFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvtl"));
}

QString StoredDataPaths::findSettingsFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvas"));
}

} // namespace quavolin
