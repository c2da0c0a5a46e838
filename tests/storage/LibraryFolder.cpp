// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryFolder.h"

#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace quavolin {

namespace {
// Builds a small library on disk with the storage code's own path rules and converters, and reads
// it back for comparison. The writers go through put() and the parsing readers through contents(),
// so a file that can't be opened ends as a parse failure in index() or playlistTracks(). Problems
// are raised as gtest failures and the methods still return. To detect writes, call ageAllFiles()
// first, run the code in question, then ask filesWrittenSinceAgeing(); both rely on the date
// below.
const QDateTime kLongAgo = QDateTime(QDate(2001, 2, 3), QTime(4, 5, 6));
} // namespace

LibraryFolder::LibraryFolder()
{
    QDir root(m_root.path());
    // EXPECT rather than ASSERT, because a fatal assertion returns a value and can't be used in a
    // constructor.
    EXPECT_TRUE(root.mkdir(QStringLiteral("data")) && root.mkdir(QStringLiteral("music")));
}

QString LibraryFolder::audioPath(const QString& fileName) const
{
    return m_root.filePath(QStringLiteral("music/") + fileName);
}

QString LibraryFolder::indexPath() const
{
    return StoredDataPaths::indexFileForCreation(dataDir());
}

QString LibraryFolder::playlistPath(const QString& name) const
{
    return StoredDataPaths::playlistFile(dataDir(), name);
}

QString LibraryFolder::addTrack(const QString& fileName)
{
    // Only the name differs from a default configuration: "a.wav" gets the name "a.wav", extension
    // included.
    TrackPlayConfig config;
    config.targName = fileName;
    return addTrack(fileName, config);
}

QString LibraryFolder::addTrack(const QString& fileName, const TrackPlayConfig& config)
{
    const QString audio = audioPath(fileName);
    put(audio, "RIFF placeholder");
    put(StoredDataPaths::trackConfigFile(audio),
        TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true).toUtf8());
    return audio;
}

// Replaces any earlier content. A failed assertion leaves only this function, so the caller
// carries on and its own checks run against whatever is on disk.
void LibraryFolder::put(const QString& path, const QByteArray& bytes)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray LibraryFolder::contents(const QString& path)
{
    QFile file(path);
    // The marker isn't valid JSON and differs from an empty file, which gives empty bytes.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

StoredTrackLibRuntimeRep LibraryFolder::makeIndex(std::initializer_list<std::pair<QString, QString>> entries)
{
    StoredTrackLibRuntimeRep rep;
    for (const auto& [kind, id] : entries) {
        // Known kinds use the record's own append methods; any other kind, say ("folder", "x"), is
        // stored as kind "folder" with "x" as both path and name.
        if (kind == StoredTrackLibRuntimeRep::trackKind())
            rep.appendTrack(id);
        else if (kind == StoredTrackLibRuntimeRep::playlistKind())
            rep.appendPlaylist(id);
        else
            rep.append(kind, id, id);
    }
    return rep;
}

void LibraryFolder::writeIndex(const StoredTrackLibRuntimeRep& rep) const
{
    put(indexPath(), StoredTrackLibJSONConverter::ToJSON(rep, true));
}

StoredTrackLibRuntimeRep LibraryFolder::index() const
{
    StoredFileReadReport report;
    const auto rep = StoredTrackLibJSONConverter::FromJSON(QString::fromUtf8(contents(indexPath())), &report);
    // A text can yield a record and still be reported damaged, so both are checked before the
    // record is handed out.
    if (!rep || report.damaged) {
        ADD_FAILURE() << "the index on disk is unusable: " << report.error.toStdString();
        return {};
    }
    return *rep;
}

void LibraryFolder::writePlaylist(const QString& name, const QStringList& tracks) const
{
    TrackLibraryPlaylistConfig playlist = TrackLibraryPlaylistConfig::blank(name);
    playlist.targTrackFileLocPaths = tracks;
    put(playlistPath(name),
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(playlist, true)
            .toUtf8());
}

QStringList LibraryFolder::playlistTracks(const QString& name) const
{
    const auto playlist = TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(
        QString::fromUtf8(contents(playlistPath(name))));
    if (!playlist) {
        ADD_FAILURE() << "the setlist file of " << name.toStdString() << " does not parse";
        return {};
    }
    return playlist->targTrackFileLocPaths;
}

QStringList LibraryFolder::allFiles() const
{
    QStringList out;
    // Hidden files count too, so that stray dot files show up. The iterator promises no order,
    // hence the sort below.
    QDirIterator it(m_root.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        out.append(QDir(m_root.path()).relativeFilePath(it.next()));
    out.sort();
    return out;
}

void LibraryFolder::ageAllFiles() const
{
    for (const QString& relative : allFiles()) {
        QFile file(m_root.filePath(relative));
        // setFileTime() needs an open file, and ReadWrite opens it without truncating the content.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(kLongAgo, QFileDevice::FileModificationTime));
    }
}

QStringList LibraryFolder::filesWrittenSinceAgeing() const
{
    QStringList out;
    for (const QString& relative : allFiles()) {
        // The day of slack absorbs coarse file-system timestamps: the limit is 4 February 2001,
        // 04:05:06, far below the time of any write made now.
        if (QFileInfo(m_root.filePath(relative)).lastModified() > kLongAgo.addDays(1))
            out.append(relative);
    }
    return out;
}

QStringList LibraryFolder::dataFiles() const
{
    return QDir(dataDir()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace quavolin
