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
    // Both separators are refused whatever the platform, since either could split the name into a
    // folder and a file.
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return PlaylistNameVerdict::HasPathSeparator;
    // A QString can hold U+0000 in its middle, where system calls that take C strings would see
    // the end of the path.
    if (name.contains(QChar(u'\0')))
        return PlaylistNameVerdict::HasNulCharacter;
    // With an empty folder the path is a separator and the file name; mid(1) drops the separator,
    // so what playlistFile() adds to the name is measured too.
    const QString fileName = StoredDataPaths::playlistFile(QString(), name).mid(1);
    // The limit counts UTF-8 bytes, not characters: 130 times "é" is 260 bytes and too long.
    if (fileName.toUtf8().size() > kMaxFileNameBytes)
        return PlaylistNameVerdict::TooLong;
    return PlaylistNameVerdict::Accepted;
}

PlaylistNameVerdict TrackLibraryPlaylistNameRule::CheckNew(const QString& name,
                                                           const StoredTrackLibRuntimeRep& index)
{
    // Names are told apart exactly: "Live" and "live" are two setlists.
    for (qsizetype i = 0; i < index.size(); ++i) {
        // The kind is tested as well because track entries made by appendTrack() carry an empty
        // name.
        if (index.entTypes[i] == StoredTrackLibRuntimeRep::playlistKind() &&
            index.playlistTypeNames[i] == name)
            return PlaylistNameVerdict::AlreadyTaken;
    }
    return Check(name);
}

QString TrackLibraryPlaylistNameRule::Explanation(PlaylistNameVerdict verdict, const QString& name)
{
    switch (verdict) {
    case PlaylistNameVerdict::Accepted:
        return {};
    case PlaylistNameVerdict::AlreadyTaken:
        return QStringLiteral(
                   "Your library already has a setlist called \u201C%1\u201D. Please choose another name.")
            .arg(name);
    case PlaylistNameVerdict::HasPathSeparator:
        return QStringLiteral("A setlist name cannot contain \"/\" or \"\\\".");
    case PlaylistNameVerdict::HasNulCharacter:
        return QStringLiteral("A setlist name cannot contain invisible control characters.");
    case PlaylistNameVerdict::TooLong:
        return QStringLiteral("This setlist name is too long. Please choose a shorter one.");
    }
    // Reached only by a value outside the enumeration.
    return {};
}

} // namespace quavolin
