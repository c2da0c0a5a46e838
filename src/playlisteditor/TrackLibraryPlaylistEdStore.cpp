// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdStore.h"

#include "engine/FileHelpers.h"
#include "engine/FileIdentity.h"
#include "playlisteditor/TrackLibraryPlaylistEdLog.h"
#include "storage/StoredDataPaths.h"

#include <QFile>
#include <QFileInfo>

namespace quavolin {

namespace {

using Outcome = TrackLibraryPlaylistEdStore::SaveOutcome;

// An index that reads damaged is not the library as the user left it; renaming its entries
// would write that loss back.
std::optional<StoredTrackLibRuntimeRep> readSoundIndex(const StoredTrackLibAccess& access, QString* error)
{
    StoredFileReadReport report;
    std::optional<StoredTrackLibRuntimeRep> index = access.ReadIndex(&report);
    if (index && report.damaged) {
        *error = QStringLiteral("the library index is damaged");
        return std::nullopt;
    }
    if (!index)
        *error = report.error;
    return index;
}

// Puts back what stood at `path` before a write that has to be undone.
void restore(const QString& path, const std::optional<QByteArray>& before)
{
    QString error;
    const bool restored = before ? files::writeWholeFile(path, *before, &error) : QFile::remove(path);
    if (!restored)
        qCWarning(lcPlaylistEd) << "cannot undo the write of" << path << ":" << error;
}

} // namespace

TrackLibraryPlaylistEdStore::NameCheck
TrackLibraryPlaylistEdStore::CheckName(const QString& name, const QString& initialName) const
{
    if (name.isEmpty())
        return {NameVerdict::Empty};
    // Every entry of the playlist's own name is this playlist (one name, one file).
    if (name == initialName)
        return {NameVerdict::Accepted};
    QString error;
    const std::optional<StoredTrackLibRuntimeRep> index = readSoundIndex(m_access, &error);
    if (!index) {
        qCWarning(lcPlaylistEd) << "cannot check the name against the library:" << error;
        return {NameVerdict::IndexUnreadable};
    }
    const PlaylistNameVerdict rule = TrackLibraryPlaylistNameRule::CheckNew(name, *index);
    if (rule == PlaylistNameVerdict::Accepted)
        return {NameVerdict::Accepted};
    return {rule == PlaylistNameVerdict::AlreadyTaken ? NameVerdict::Taken : NameVerdict::Refused, rule};
}

TrackLibraryPlaylistEdStore::SaveResult
TrackLibraryPlaylistEdStore::SaveUnderSameName(const TrackLibraryPlaylistConfig& playlist,
                                               bool overDamaged) const
{
    QString error;
    if (!m_access.WritePlaylist(playlist.targName, playlist, overDamaged, &error))
        return {Outcome::PlaylistNotWritten, error};
    return {};
}

TrackLibraryPlaylistEdStore::SaveResult
TrackLibraryPlaylistEdStore::SaveRenamed(const QString& initialName,
                                         const TrackLibraryPlaylistConfig& playlist, bool overDamaged) const
{
    const QString& newName = playlist.targName;
    QString error;
    std::optional<StoredTrackLibRuntimeRep> index = readSoundIndex(m_access, &error);
    if (!index)
        return {Outcome::IndexUnreadable, error};
    if (index->playlistTypeNames.contains(newName, Qt::CaseSensitive))
        return {Outcome::NameTaken, QStringLiteral("a setlist called %1 is in the library").arg(newName)};

    const QString oldPath = StoredDataPaths::playlistFile(m_access.dataDir(), initialName);
    const QString newPath = StoredDataPaths::playlistFile(m_access.dataDir(), newName);
    if (overDamaged && files::exists(oldPath) && files::keepDamagedAside(oldPath).isEmpty())
        return {Outcome::PlaylistNotWritten,
                QStringLiteral("cannot keep the damaged file %1 aside, so it is not replaced").arg(oldPath)};
    // A file of a setlist that left the library (or the old file itself, on a case-insensitive
    // file system) may stand at the new name: kept to be put back if the index cannot follow.
    std::optional<QByteArray> before;
    if (QFileInfo(newPath).isFile()) {
        before = files::readWholeFile(newPath, &error);
        if (!before)
            return {Outcome::PlaylistNotWritten, error};
    }
    if (!m_access.WritePlaylist(newName, playlist, false, &error))
        return {Outcome::PlaylistNotWritten, error};

    for (QString& name : index->playlistTypeNames) {
        if (name == initialName)
            name = newName;
    }
    if (!m_access.WriteIndex(*index, false, &error)) {
        restore(newPath, before);
        return {Outcome::IndexNotWritten, error};
    }

    // The rename has happened; an old file that stays behind is only a leftover.
    if (!files::isSameFile(oldPath, newPath) && files::exists(oldPath) && !QFile::remove(oldPath))
        qCWarning(lcPlaylistEd) << "the setlist was renamed, but its old file stays:" << oldPath;
    return {};
}

} // namespace quavolin
