// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/SampleTrackAudio.h"

#include "core/CoreLog.h"
#include "engine/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quavolin {

// Returns the path of an existing copy when its size matches the resource, and otherwise writes
// the copy anew.
QString SampleTrackAudio::cachedCopy(const QString& dir)
{
    const QString folder =
        dir.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) : dir;
    const QString resource = QString::fromLatin1(kResourcePath);
    const QString path = folder + QLatin1Char('/') + QFileInfo(resource).fileName();
    // A missing file has size 0, so it fails this test and is written like an outdated one.
    if (QFileInfo(path).size() == QFileInfo(resource).size())
        return path;
    QString error;
    const auto bytes = files::readWholeFile(resource, &error);
    // The folder must exist before the write, hence the order of these conditions.
    if (bytes && QDir().mkpath(folder) && files::writeWholeFile(path, *bytes, &error))
        return path;
    qCWarning(lcCore) << "the sample track's audio could not be copied to" << path << error;
    return {};
}

} // namespace quavolin
