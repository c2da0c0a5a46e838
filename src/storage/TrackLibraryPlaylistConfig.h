// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

// A playlist (a setlist on screen): its tracks in playing order, by audio file path.
struct TrackLibraryPlaylistConfig
{
    QString targName;
    QStringList targTags;
    bool shouldUseThumbBack = false;
    bool shouldUseThumbMain = false;
    QString targThumbBackFileLoc;
    QString targThumbMainFileLoc;
    QStringList targTrackFileLocPaths;

    bool operator==(const TrackLibraryPlaylistConfig&) const = default;

    // A playlist made from a name alone.
    [[nodiscard]] static TrackLibraryPlaylistConfig blank(const QString& name)
    {
        TrackLibraryPlaylistConfig c;
        c.targName = name;
        c.targThumbBackFileLoc = QStringLiteral("");
        c.targThumbMainFileLoc = QStringLiteral("");
        return c;
    }
};

} // namespace quavolin
