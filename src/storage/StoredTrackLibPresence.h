// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>

namespace quavolin {

// Whether a track's files are there, and when they are not, whether they went from a folder
// that is still there or the folder itself is away (an unmounted drive, a renamed music
// folder). Answers are kept for the life of the object: one pass over the library asks about
// the same tracks and folders many times.
class StoredTrackLibPresence
{
public:
    enum class State
    {
        Present,        // the audio file and its configuration are there
        Gone,           // a file is missing from a folder that is there
        OnAbsentFolder, // the audio file's folder is not there
    };

    [[nodiscard]] State of(const QString& audioPath);
    // The top-most missing folder above a track on an absent folder, "" for any other track:
    // the tracks of a renamed music folder all name that folder, whatever sub-folder they are in.
    [[nodiscard]] QString absentFolderOf(const QString& audioPath);

    // The folder part of a path joined with "/"; "" when the path names no folder.
    [[nodiscard]] static QString parentOf(const QString& path);

private:
    [[nodiscard]] bool isFolder(const QString& path);

    QHash<QString, bool> m_trackFilesExist;
    QHash<QString, bool> m_isFolder;
    QHash<QString, QString> m_topMissing;
};

} // namespace quavolin
