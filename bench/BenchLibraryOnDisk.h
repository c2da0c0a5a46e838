// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace quavolin::bench {

// A library written with the app's own writers, so a pass over it finds nothing to clean: the
// tracks in a music folder, the setlists (each spread over the tracks) and the index in the
// data folder, one setlist every 11 entries.
class BenchLibraryOnDisk
{
public:
    struct Shape
    {
        int tracks;
        int playlists;
        int tracksPerPlaylist;
        QStringList setlistTags;
    };

    // Every track's audio file holds `audio`; the t-th track's configuration is trackConfig(t).
    BenchLibraryOnDisk(const Shape& shape, const QByteArray& audio,
                       const std::function<QByteArray(int)>& trackConfig)
    {
        dataDir = m_root.filePath(QStringLiteral("data"));
        const QString music = m_root.filePath(QStringLiteral("music"));
        if (!QDir().mkpath(dataDir) || !QDir().mkpath(music)) {
            error = QStringLiteral("cannot create the library folders");
            return;
        }
        if (audio.isEmpty()) {
            error = QStringLiteral("no audio for the tracks");
            return;
        }
        StoredTrackLibRuntimeRep index;
        QStringList audioPaths;
        for (int t = 0; t < shape.tracks; ++t) {
            const QString path = QStringLiteral("%1/track-%2.wav").arg(music).arg(t);
            const QString config = StoredDataPaths::trackConfigFile(path);
            if (!files::writeWholeFile(path, audio) || !files::writeWholeFile(config, trackConfig(t))) {
                error = QStringLiteral("cannot write the tracks");
                return;
            }
            audioPaths << path;
            storedFiles << config;
            index.appendTrack(path);
        }
        for (int p = 0; p < shape.playlists; ++p) {
            TrackLibraryPlaylistConfig playlist =
                TrackLibraryPlaylistConfig::blank(QStringLiteral("Setlist %1").arg(p));
            if (!shape.setlistTags.isEmpty())
                playlist.targTags = shape.setlistTags;
            for (int i = 0; i < shape.tracksPerPlaylist; ++i)
                playlist.targTrackFileLocPaths << audioPaths[(p * 37 + i * 101) % shape.tracks];
            const QString file = StoredDataPaths::playlistFile(dataDir, playlist.targName);
            const QString text =
                TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
                    playlist, true);
            if (!files::writeWholeFile(file, text.toUtf8())) {
                error = QStringLiteral("cannot write the setlists");
                return;
            }
            storedFiles << file;
            // Setlists spread through the library, as a user adds them over time.
            index.entTypes.insert(p * 11, StoredTrackLibRuntimeRep::playlistKind());
            index.trackTypeFileLocs.insert(p * 11, QString());
            index.playlistTypeNames.insert(p * 11, playlist.targName);
        }
        const QString indexFile = StoredDataPaths::indexFileForCreation(dataDir);
        if (!files::writeWholeFile(indexFile, StoredTrackLibJSONConverter::ToJSON(index, true)))
            error = QStringLiteral("cannot write the index");
        storedFiles.prepend(indexFile);
    }
    BenchLibraryOnDisk(const BenchLibraryOnDisk&) = delete;
    BenchLibraryOnDisk& operator=(const BenchLibraryOnDisk&) = delete;

    QString dataDir;
    // The index, the setlist files and the configurations, each once.
    QStringList storedFiles;
    QString error;

private:
    QTemporaryDir m_root;
};

} // namespace quavolin::bench
