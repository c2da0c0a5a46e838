// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibRelocation.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibAccess.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QDir>
#include <QSet>

namespace quavolin {

namespace {

using Result = StoredTrackLibRelocation::Result;

// Paths under one folder, re-pointed to another. A path is under the folder when it starts
// with the folder and a "/", so "/Music2/a.wav" is not under "/Music".
class PathMove
{
public:
    PathMove(const QString& from, const QString& to)
        : m_from(from + QLatin1Char('/')), m_to(QDir::cleanPath(to))
    {
        if (m_to.endsWith(QLatin1Char('/')))
            m_to.chop(1);
    }

    [[nodiscard]] bool isUnder(const QString& path) const { return path.startsWith(m_from); }
    [[nodiscard]] QString moved(const QString& path) const
    {
        return isUnder(path) ? m_to + path.mid(m_from.size() - 1) : path;
    }
    // Only what is found at the new place and not at the old one moves: a path pointed at
    // nothing would make the next clean-up pass forget a track that is merely elsewhere.
    bool applyToFile(QString& path) const
    {
        if (!isUnder(path) || files::exists(path) || !files::exists(moved(path)))
            return false;
        path = moved(path);
        return true;
    }

private:
    QString m_from;
    QString m_to;
};

// A track is somewhere when both its audio file and its configuration are, as the clean-up
// pass counts it.
bool isTrackAt(const QString& audioPath)
{
    return files::exists(audioPath) && files::exists(StoredDataPaths::trackConfigFile(audioPath));
}

// True when a path changed.
bool moveTracks(QStringList& paths, const QSet<QString>& found, const PathMove& move)
{
    bool changed = false;
    for (QString& path : paths) {
        if (found.contains(path)) {
            path = move.moved(path);
            changed = true;
        }
    }
    return changed;
}

// The library holds each track once: one added again from the new place meanwhile keeps its
// entry, and the old entry that now names it goes.
StoredTrackLibRuntimeRep moveIndexTracks(const StoredTrackLibRuntimeRep& index, const QSet<QString>& found,
                                         const PathMove& move, bool& changed)
{
    const auto isMovedTrack = [&](qsizetype i) {
        return index.entTypes[i] == StoredTrackLibRuntimeRep::trackKind() &&
               found.contains(index.trackTypeFileLocs[i]);
    };
    QSet<QString> listed;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] == StoredTrackLibRuntimeRep::trackKind() && !isMovedTrack(i))
            listed.insert(index.trackTypeFileLocs[i]);
    }
    StoredTrackLibRuntimeRep out;
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (!isMovedTrack(i)) {
            out.append(index.entTypes[i], index.trackTypeFileLocs[i], index.playlistTypeNames[i]);
            continue;
        }
        changed = true;
        const QString to = move.moved(index.trackTypeFileLocs[i]);
        if (!listed.contains(to)) {
            listed.insert(to);
            out.appendTrack(to);
        }
    }
    return out;
}

// The file's old text stays beside it; then the new text replaces it atomically.
bool rewrite(const QString& path, const QByteArray& bytes, Result& result)
{
    if (files::keepCopyAside(path, StoredTrackLibRelocation::keptCopySuffix()).isEmpty()) {
        result.error = QStringLiteral("cannot keep a copy of %1, so it is not changed").arg(path);
        return false;
    }
    if (!files::writeWholeFile(path, bytes, &result.error))
        return false;
    result.rewritten.append(path);
    return true;
}

struct Setlist
{
    QString name;
    TrackLibraryPlaylistConfig playlist;
};

} // namespace

Result StoredTrackLibRelocation::Relocate(const StoredTrackLibAccess& access, const QString& oldFolder,
                                          const QString& newFolder)
{
    Result result;
    StoredFileReadReport report;
    auto index = access.ReadIndex(&report);
    if (!index) {
        result.error = report.error;
        return result;
    }
    QList<Setlist> setlists;
    QSet<QString> names;
    for (qsizetype i = 0; i < index->size(); ++i) {
        const QString& name = index->playlistTypeNames[i];
        if (index->entTypes[i] != StoredTrackLibRuntimeRep::playlistKind() || names.contains(name))
            continue;
        names.insert(name);
        // A setlist that cannot be read is left as it is, as every reader leaves it.
        if (auto playlist = access.ReadPlaylist(name))
            setlists.append({name, *playlist});
    }

    const PathMove move(oldFolder, newFolder);
    QStringList tracks;
    QSet<QString> known;
    const auto collect = [&](const QString& path) {
        if (move.isUnder(path) && !known.contains(path)) {
            known.insert(path);
            tracks.append(path);
        }
    };
    for (qsizetype i = 0; i < index->size(); ++i) {
        if (index->entTypes[i] == StoredTrackLibRuntimeRep::trackKind())
            collect(index->trackTypeFileLocs[i]);
    }
    for (const Setlist& s : std::as_const(setlists)) {
        for (const QString& path : s.playlist.targTrackFileLocPaths)
            collect(path);
    }
    result.trackCount = tracks.size();
    // Tracks still at the old place stay there: the folder is back, or the new one lies inside it.
    QSet<QString> found;
    qsizetype away = 0;
    for (const QString& path : std::as_const(tracks)) {
        if (isTrackAt(path))
            continue;
        ++away;
        if (isTrackAt(move.moved(path)))
            found.insert(path);
    }
    result.foundCount = found.size();
    if (away == 0) {
        result.outcome = Outcome::NothingAway;
        return result;
    }
    if (found.isEmpty()) {
        result.outcome = Outcome::NoTrackFound;
        return result;
    }
    for (const QString& path : std::as_const(tracks)) {
        if (!found.contains(path))
            continue;
        const QString configPath = StoredDataPaths::trackConfigFile(move.moved(path));
        const auto text = files::readWholeText(configPath);
        auto config = text ? TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text) : std::nullopt;
        if (!config) {
            qCWarning(lcStorage) << "the settings" << configPath << "cannot be read, so their paths stay";
            continue;
        }
        bool changed = move.applyToFile(config->targThumbMainFileLoc);
        changed |= move.applyToFile(config->targThumbBackFileLoc);
        changed |= move.applyToFile(config->targAudioClipFileLoc);
        if (changed &&
            !rewrite(configPath,
                     TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(*config, true).toUtf8(),
                     result))
            return result;
    }
    for (Setlist& s : setlists) {
        bool changed = moveTracks(s.playlist.targTrackFileLocPaths, found, move);
        changed |= move.applyToFile(s.playlist.targThumbMainFileLoc);
        changed |= move.applyToFile(s.playlist.targThumbBackFileLoc);
        if (changed &&
            !rewrite(StoredDataPaths::playlistFile(access.dataDir(), s.name),
                     TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
                         s.playlist, true)
                         .toUtf8(),
                     result))
            return result;
    }
    bool indexChanged = false;
    const StoredTrackLibRuntimeRep movedIndex = moveIndexTracks(*index, found, move, indexChanged);
    if (indexChanged && !rewrite(StoredDataPaths::findIndexFile(access.dataDir()),
                                 StoredTrackLibJSONConverter::ToJSON(movedIndex, true), result))
        return result;
    result.outcome = Outcome::Relocated;
    return result;
}

} // namespace quavolin
