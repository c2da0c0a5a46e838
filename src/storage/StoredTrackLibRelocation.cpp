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
    // True when the path changed.
    bool apply(QString& path) const
    {
        if (!isUnder(path))
            return false;
        path = moved(path);
        return true;
    }
    bool apply(QStringList& paths) const
    {
        bool changed = false;
        for (QString& path : paths)
            changed |= apply(path);
        return changed;
    }

private:
    QString m_from;
    QString m_to;
};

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
    result.foundCount = std::count_if(tracks.cbegin(), tracks.cend(),
                                      [&](const QString& path) { return files::exists(move.moved(path)); });
    if (result.foundCount == 0) {
        result.outcome = Outcome::NoTrackFound;
        return result;
    }

    for (const QString& path : std::as_const(tracks)) {
        const QString configPath = StoredDataPaths::trackConfigFile(move.moved(path));
        const auto text = files::exists(configPath) ? files::readWholeText(configPath) : std::nullopt;
        auto config = text ? TrackPlayJSONConfConverter::ReadTrackPlayConfig(*text) : std::nullopt;
        if (!config) {
            if (text)
                qCWarning(lcStorage) << "the settings" << configPath << "do not parse, so their paths stay";
            continue;
        }
        bool changed = move.apply(config->targThumbMainFileLoc);
        changed |= move.apply(config->targThumbBackFileLoc);
        changed |= move.apply(config->targAudioClipFileLoc);
        if (changed &&
            !rewrite(configPath,
                     TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(*config, true).toUtf8(),
                     result))
            return result;
    }
    for (Setlist& s : setlists) {
        bool changed = move.apply(s.playlist.targTrackFileLocPaths);
        changed |= move.apply(s.playlist.targThumbMainFileLoc);
        changed |= move.apply(s.playlist.targThumbBackFileLoc);
        if (changed &&
            !rewrite(StoredDataPaths::playlistFile(access.dataDir(), s.name),
                     TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(
                         s.playlist, true)
                         .toUtf8(),
                     result))
            return result;
    }
    if (move.apply(index->trackTypeFileLocs) &&
        !rewrite(StoredDataPaths::findIndexFile(access.dataDir()),
                 StoredTrackLibJSONConverter::ToJSON(*index, true), result))
        return result;
    result.outcome = Outcome::Relocated;
    return result;
}

} // namespace quavolin
