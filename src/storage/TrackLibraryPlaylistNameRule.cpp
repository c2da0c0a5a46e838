// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TrackLibraryPlaylistNameRule.h"

#include "storage/StoredDataPaths.h"

namespace quavolin {

namespace {
// Most file systems limit one file name to 255 bytes.
constexpr qsizetype kMaxFileNameBytes = 255;
} // namespace

PlaylistNameVerdict TrackLibraryPlaylistNameRule::Check(const QString& name)
{
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return PlaylistNameVerdict::HasPathSeparator;
    if (name.contains(QChar(u'\0')))
        return PlaylistNameVerdict::HasNulCharacter;
    const QString fileName = StoredDataPaths::playlistFile(QString(), name).mid(1);
    if (fileName.toUtf8().size() > kMaxFileNameBytes)
        return PlaylistNameVerdict::TooLong;
    return PlaylistNameVerdict::Accepted;
}

QString TrackLibraryPlaylistNameRule::Explanation(PlaylistNameVerdict verdict)
{
    switch (verdict) {
    case PlaylistNameVerdict::Accepted:
        return {};
    case PlaylistNameVerdict::HasPathSeparator:
        return QStringLiteral("A setlist name cannot contain \"/\" or \"\\\".");
    case PlaylistNameVerdict::HasNulCharacter:
        return QStringLiteral("A setlist name cannot contain invisible control characters.");
    case PlaylistNameVerdict::TooLong:
        return QStringLiteral("This setlist name is too long. Please choose a shorter one.");
    }
    return {};
}

} // namespace quavolin
