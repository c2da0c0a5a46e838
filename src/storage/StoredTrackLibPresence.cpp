// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibPresence.h"

#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"

#include <QFileInfo>

namespace quavolin {

// Tells whether a track can be found by asking the disk once for each path and keeping the answer
// in a hash. When the audio file or its configuration is missing, the track's folder decides
// between gone and absent. Kept answers are not renewed, so a new pass over the library needs a
// new object.
QString StoredTrackLibPresence::parentOf(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0)
        return {};
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

StoredTrackLibPresence::State StoredTrackLibPresence::of(const QString& audioPath)
{
    auto it = m_trackFilesExist.constFind(audioPath);
    if (it == m_trackFilesExist.constEnd())
        it = m_trackFilesExist.insert(audioPath,
                                      files::exists(audioPath) &&
                                          files::exists(StoredDataPaths::trackConfigFile(audioPath)));
    if (it.value())
        return State::Present;
    return absentFolderOf(audioPath).isEmpty() ? State::Gone : State::OnAbsentFolder;
}

QString StoredTrackLibPresence::absentFolderOf(const QString& audioPath)
{
    const QString folder = parentOf(audioPath);
    // A bare file name has no folder to be away, so of() counts it as Gone when its files are
    // missing.
    if (folder.isEmpty() || isFolder(folder))
        return {};
    auto it = m_topMissing.constFind(folder);
    if (it == m_topMissing.constEnd()) {
        QString top = folder;
        // Climbs while the parent is missing too: for /media/usb/a with only /media there, the
        // result is /media/usb. The root is its own parent, which `up != top` catches.
        for (QString up = parentOf(top); !up.isEmpty() && up != top && !isFolder(up); up = parentOf(top))
            top = up;
        it = m_topMissing.insert(folder, top);
    }
    return it.value();
}

bool StoredTrackLibPresence::isFolder(const QString& path)
{
    auto it = m_isFolder.constFind(path);
    if (it == m_isFolder.constEnd())
        it = m_isFolder.insert(path, QFileInfo(path).isDir());
    return it.value();
}

} // namespace quavolin
