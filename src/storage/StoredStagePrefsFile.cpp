// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredStagePrefsFile.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"
#include "storage/StoredFileWrite.h"
#include "storage/StoredStagePrefsJSONConverter.h"

#include <QFileInfo>

namespace quavolin {

StoredStagePrefsFile::Read StoredStagePrefsFile::read(const QString& dataDir)
{
    const QString file = path(dataDir);
    if (!files::exists(file))
        return {};
    QString error;
    const auto text = files::readWholeText(file, &error);
    // An I/O error is no damage: the file may read fine next time. One too large to read is.
    if (!text && QFileInfo(file).size() <= files::kMaxReadBytes) {
        qCWarning(lcStorage) << "the stage preferences could not be read, the defaults stand in:" << error;
        return {};
    }
    StoredFileReadReport report;
    if (text) {
        if (auto prefs = StoredStagePrefsJSONConverter::FromJSON(*text, &report))
            return {*prefs, report.damaged, {}};
    }
    qCWarning(lcStorage) << "the stage preferences are damaged:" << (text ? report.error : error);
    Read fallback;
    fallback.keptAsidePath = files::moveDamagedAside(file);
    // Left in place, it is copied aside before the first write over it.
    fallback.damaged = fallback.keptAsidePath.isEmpty();
    return fallback;
}

bool StoredStagePrefsFile::write(const QString& dataDir, const StoredStagePrefs& prefs, bool overDamaged,
                                 QString* error)
{
    return writeStoredFile(path(dataDir), StoredStagePrefsJSONConverter::ToJSON(prefs), overDamaged, error);
}

} // namespace quavolin
