// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredFileWrite.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"

#include <QFile>

namespace quavolin {

bool writeStoredFile(const QString& path, const QByteArray& bytes, bool overDamaged, QString* error)
{
    // Our own serialisation never reads back damaged, so the bytes always differ here.
    QString keptAt;
    if (overDamaged && files::exists(path)) {
        keptAt = files::keepDamagedAside(path);
        if (keptAt.isEmpty()) {
            if (error)
                *error =
                    QStringLiteral("cannot keep the damaged file %1 aside, so it is not replaced").arg(path);
            return false;
        }
        qCWarning(lcStorage) << "kept the damaged file" << path << "aside before replacing it";
    }
    if (files::writeWholeFileIfChanged(path, bytes, error) != files::WriteOutcome::Failed)
        return true;
    // The damaged file is still in its place, so the copy would only be one more at every try.
    if (!keptAt.isEmpty())
        QFile::remove(keptAt);
    return false;
}

} // namespace quavolin
