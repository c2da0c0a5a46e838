// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayConfig.h"
#include "storage/TrackPlayJSONConfConverter.h"
#include "support/AudioTestFiles.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quavolin::test {

// A library on disk as the app keeps it, for a test to write and read back: the index and the
// setlists in the "data" folder, short audio files with their configurations beside them in
// the "music" folder.
class LibraryFiles
{
public:
    explicit LibraryFiles(QString root) : m_root(std::move(root))
    {
        QDir(m_root).mkpath(QStringLiteral("data"));
        QDir(m_root).mkpath(QStringLiteral("music"));
    }

    [[nodiscard]] QString dataDir() const { return m_root + QStringLiteral("/data"); }
    [[nodiscard]] QString musicPath(const QString& fileName) const
    {
        return m_root + QStringLiteral("/music/") + fileName;
    }

    // A short audio file in the music folder, of the kind its extension names, and its
    // configuration beside it; the audio path.
    QString addTrack(const QString& fileName, const TrackPlayConfig& config) const
    {
        const QString path = musicPath(fileName);
        writeAudio(path);
        const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), text.toUtf8()));
        return path;
    }
    QString addTrack(const QString& fileName, const QString& name, const QString& bpm = QStringLiteral("0"),
                     const QString& key = {}, const QStringList& tags = {}) const
    {
        TrackPlayConfig c;
        c.targName = name;
        c.targBPM = bpm;
        c.targKey = key;
        c.targTags = tags;
        return addTrack(fileName, c);
    }
    void writePlaylist(const QString& name, const QStringList& tracks, const QStringList& tags = {}) const
    {
        TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank(name);
        p.targTrackFileLocPaths = tracks;
        p.targTags = tags;
        const QString text =
            TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(p, true);
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(dataDir(), name), text.toUtf8()));
    }
    // Each entry: a track's audio path, or "Playlist:" + a setlist's name.
    void writeIndex(const QStringList& entries) const
    {
        const QString playlistPrefix = QStringLiteral("Playlist:");
        StoredTrackLibRuntimeRep rep;
        for (const QString& e : entries) {
            if (e.startsWith(playlistPrefix))
                rep.appendPlaylist(e.mid(playlistPrefix.size()));
            else
                rep.appendTrack(e);
        }
        EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::indexFileForCreation(dataDir()),
                                          StoredTrackLibJSONConverter::ToJSON(rep, true)));
    }
    // The index as it lies on disk; a test failure when it is missing or does not parse.
    [[nodiscard]] StoredTrackLibRuntimeRep index() const
    {
        const auto text = files::readWholeText(StoredDataPaths::indexFileForCreation(dataDir()));
        EXPECT_TRUE(text.has_value());
        const auto rep = StoredTrackLibJSONConverter::FromJSON(text.value_or(QString()));
        EXPECT_TRUE(rep.has_value());
        return rep.value_or(StoredTrackLibRuntimeRep{});
    }

    // A tenth of a second of the kind of audio the extension names.
    static void writeAudio(const QString& path)
    {
        writeSine(path, audioFileKindForPath(path), 0.1, 22050, 1);
    }

private:
    QString m_root;
};

} // namespace quavolin::test
