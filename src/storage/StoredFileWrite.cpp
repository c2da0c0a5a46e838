// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredFileWrite.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"

namespace quavolin {

bool writeStoredFile(const QString& path, const QByteArray& bytes, bool overDamaged, QString* error)
{
    // Our own serialisation never reads back damaged, so the bytes always differ here.
    if (overDamaged && files::exists(path)) {
        if (files::keepDamagedAside(path).isEmpty()) {
            if (error)
                *error =
                    QStringLiteral("cannot keep the damaged file %1 aside, so it is not replaced").arg(path);
            return false;
        }
        qCWarning(lcStorage) << "kept the damaged file" << path << "aside before replacing it";
    }
    return files::writeWholeFileIfChanged(path, bytes, error) != files::WriteOutcome::Failed;
}

} // namespace quavolin
