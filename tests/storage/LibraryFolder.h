// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackPlayConfig.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <utility>

namespace quavolin {

// A throw-away library: a data directory for the index and playlists, and a music folder
// for audio files with their configurations beside them.
class LibraryFolder
{
public:
    LibraryFolder();

    [[nodiscard]] bool isValid() const { return m_root.isValid(); }
    [[nodiscard]] QString root() const { return m_root.path(); }
    [[nodiscard]] QString dataDir() const { return m_root.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString musicDir() const { return m_root.filePath(QStringLiteral("music")); }
    [[nodiscard]] QString audioPath(const QString& fileName) const;
    [[nodiscard]] QString indexPath() const;
    [[nodiscard]] QString playlistPath(const QString& name) const;

    // An audio placeholder and its configuration (named after the file unless given); the file
    // name may lead through sub-folders of the music folder.
    QString addTrack(const QString& fileName);
    QString addTrack(const QString& fileName, const TrackPlayConfig& config);

    // Makes the file's folder when it is missing.
    static void put(const QString& path, const QByteArray& bytes);
    // The file's bytes, or "<missing>".
    [[nodiscard]] static QByteArray contents(const QString& path);

    // An index of (kind, audio path or playlist name) entries; an unknown kind gets the id in both.
    [[nodiscard]] static StoredTrackLibRuntimeRep
    makeIndex(std::initializer_list<std::pair<QString, QString>> entries);
    void writeIndex(const StoredTrackLibRuntimeRep& rep) const;
    // The index on disk; a test failure when it does not parse.
    [[nodiscard]] StoredTrackLibRuntimeRep index() const;
    void writePlaylist(const QString& name, const QStringList& tracks) const;
    // The tracks of the playlist file on disk; a test failure when it does not parse.
    [[nodiscard]] QStringList playlistTracks(const QString& name) const;

    // Dates every file back, so that any later write shows in filesWrittenSinceAgeing().
    void ageAllFiles() const;
    // Paths, relative to the folder, of files created or replaced since ageAllFiles().
    [[nodiscard]] QStringList filesWrittenSinceAgeing() const;
    // The names of the files in the data directory.
    [[nodiscard]] QStringList dataFiles() const;

private:
    [[nodiscard]] QStringList allFiles() const;

    QTemporaryDir m_root;
};

} // namespace quavolin
