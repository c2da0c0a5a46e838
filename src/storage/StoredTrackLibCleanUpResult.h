// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibRuntimeRep.h"

#include <QHash>
#include <QList>
#include <QString>

namespace quavolin {

// A folder that library tracks lie in and that is not there now.
struct StoredTrackLibAbsentFolder
{
    QString folder;
    // Distinct tracks of the index and the setlists that lie under it.
    qsizetype trackCount = 0;

    bool operator==(const StoredTrackLibAbsentFolder&) const = default;
};

// A setlist whose file exists but could not be read or parsed; it is left as it is.
struct StoredTrackLibUnreadableSetlist
{
    QString name;
    QString path;
    QString error;
};

// What one clean-up pass leaves the screens, and what it found that the user should know.
struct StoredTrackLibCleanUpResult
{
    bool ok = false;
    QString error;
    // The entries the screens list, in library order: those still backed by their files,
    // without the tracks on absent folders and without the setlists that cannot be read.
    StoredTrackLibRuntimeRep kept;
    // Setlist name -> its text as the screens see it, for the setlists that hold tracks on
    // absent folders (their files keep those tracks).
    QHash<QString, QString> seenPlaylistTexts;
    // In the order the library first names them.
    QList<StoredTrackLibAbsentFolder> absentFolders;
    QList<StoredTrackLibUnreadableSetlist> unreadableSetlists;
};

} // namespace quavolin
