// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibAccess.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"
#include "storage/StoredFileWrite.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QHash>

namespace quavolin {

namespace {

// Within one pass the same track is often asked about many times (it is in several playlists).
class ExistenceCache
{
public:
    bool trackFilesExist(const QString& audioPath)
    {
        auto it = m_known.constFind(audioPath);
        if (it == m_known.constEnd())
            it = m_known.insert(audioPath, files::exists(audioPath) &&
                                               files::exists(StoredDataPaths::trackConfigFile(audioPath)));
        return it.value();
    }

private:
    QHash<QString, bool> m_known;
};

} // namespace

std::optional<StoredTrackLibRuntimeRep> StoredTrackLibAccess::ReadIndex(StoredFileReadReport* report) const
{
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    const QString path = StoredDataPaths::findIndexFile(m_dataDir);
    if (path.isEmpty()) {
        r = {QStringLiteral("there is no library index in %1").arg(m_dataDir), false};
        return std::nullopt;
    }
    const auto text = files::readWholeText(path, &r.error);
    if (!text)
        return std::nullopt;
    return StoredTrackLibJSONConverter::FromJSON(*text, &r);
}

QString StoredTrackLibAccess::indexPathForWriting() const
{
    const QString found = StoredDataPaths::findIndexFile(m_dataDir);
    return found.isEmpty() ? StoredDataPaths::indexFileForCreation(m_dataDir) : found;
}

bool StoredTrackLibAccess::WriteIndex(const StoredTrackLibRuntimeRep& rep, bool overDamaged, QString* error) const
{
    return writeStoredFile(indexPathForWriting(), StoredTrackLibJSONConverter::ToJSON(rep, true), overDamaged, error);
}

std::optional<TrackLibraryPlaylistConfig> StoredTrackLibAccess::ReadPlaylist(const QString& name,
                                                                             StoredFileReadReport* report) const
{
    StoredFileReadReport local;
    StoredFileReadReport& r = report ? *report : local;
    const auto text = files::readWholeText(StoredDataPaths::playlistFile(m_dataDir, name), &r.error);
    if (!text)
        return std::nullopt;
    return TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig(*text, &r);
}

bool StoredTrackLibAccess::WritePlaylist(const QString& name, const TrackLibraryPlaylistConfig& playlist,
                                         bool overDamaged, QString* error) const
{
    const QString text = TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(playlist, true);
    return writeStoredFile(StoredDataPaths::playlistFile(m_dataDir, name), text.toUtf8(), overDamaged, error);
}

std::optional<TrackLibraryEntryInfo> StoredTrackLibAccess::FillTrackEntry(const QString& audioPath, QString* error) const
{
    StoredFileReadReport report;
    const auto text = files::readWholeText(StoredDataPaths::trackConfigFile(audioPath), &report.error);
    const auto form = text ? TrackPlayJSONConfConverter::GetTrackPlayConfigJSONFormAltFromString(*text, &report)
                           : std::nullopt;
    if (!form) {
        if (error)
            *error = report.error;
        return std::nullopt;
    }
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    e.trackTypeName = form->targNameStringText;
    e.trackTypeDescBPM = form->targBPMStringMain;
    e.trackTypeDescKey = form->targKeyStringText;
    e.trackTypeDescStyle = form->targStyleStringText;
    e.trackTypeDescTags = form->targTagsStringTexts;
    e.trackTypeTrackQVTCContent = *text;
    e.trackTypeTrackAudFileLoc = audioPath;
    if (form->shouldUseThumbBackIntBinBool == 1) {
        e.trackTypeShouldShowThumbBack = true;
        e.trackTypeThumbBackFileLoc = form->targThumbBackFileLocStringText;
    }
    if (form->shouldUseThumbMainIntBinBool == 1) {
        e.trackTypeShouldShowThumbMain = true;
        e.trackTypeThumbMainFileLoc = form->targThumbMainFileLocStringText;
    }
    return e;
}

std::optional<TrackLibraryEntryInfo> StoredTrackLibAccess::FillPlaylistEntry(const QString& name, QString* error) const
{
    StoredFileReadReport report;
    const auto text = files::readWholeText(StoredDataPaths::playlistFile(m_dataDir, name), &report.error);
    const auto form =
        text ? TrackLibraryPlaylistJSONConfConverter::GetTrackLibraryPlaylistConfigJSONFormAltFromString(*text, &report)
             : std::nullopt;
    if (!form) {
        if (error)
            *error = report.error;
        return std::nullopt;
    }
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = form->targNameStringText;
    e.playlistTypeDescTags = form->targTagsStringTexts;
    if (form->shouldUseThumbBackIntBinBool == 1) {
        e.playlistTypeShouldShowThumbBack = true;
        e.playlistTypeThumbBackFileLoc = form->targThumbBackFileLocStringText;
    }
    if (form->shouldUseThumbMainIntBinBool == 1) {
        e.playlistTypeShouldShowThumbMain = true;
        e.playlistTypeThumbMainFileLoc = form->targThumbMainFileLocStringText;
    }
    e.playlistTypeAudFileLocPaths = form->targTrackFileLocPathsStringTexts;
    e.playlistTypePlaylistQVTPCont = *text;
    e.playlistTypeTrackQVTCConts.reserve(e.playlistTypeAudFileLocPaths.size());
    for (const QString& path : std::as_const(e.playlistTypeAudFileLocPaths)) {
        const auto config =
            files::exists(path) ? files::readWholeText(StoredDataPaths::trackConfigFile(path)) : std::nullopt;
        e.playlistTypeTrackQVTCConts.append(config.value_or(QString()));
    }
    return e;
}

StoredTrackLibAccess::CleanUpResult StoredTrackLibAccess::CleanUpIndex() const
{
    CleanUpResult result;
    StoredFileReadReport indexReport;
    const auto index = ReadIndex(&indexReport);
    if (!index) {
        result.error = indexReport.error;
        return result;
    }

    ExistenceCache cache;
    for (qsizetype i = 0; i < index->size(); ++i) {
        const QString& kind = index->entTypes[i];
        if (kind == StoredTrackLibRuntimeRep::trackKind()) {
            if (cache.trackFilesExist(index->trackTypeFileLocs[i]))
                result.kept.appendTrack(index->trackTypeFileLocs[i]);
        } else if (kind == StoredTrackLibRuntimeRep::playlistKind()) {
            const QString& name = index->playlistTypeNames[i];
            if (!files::exists(StoredDataPaths::playlistFile(m_dataDir, name)))
                continue;
            result.kept.appendPlaylist(name);
            StoredFileReadReport report;
            auto playlist = ReadPlaylist(name, &report);
            // A playlist that does not parse keeps its entry and its file untouched: the
            // user's setlist must never be lost to a damaged file.
            if (!playlist) {
                qCWarning(lcStorage) << "cannot read the setlist" << name << ":" << report.error;
                continue;
            }
            QStringList present;
            for (const QString& path : std::as_const(playlist->targTrackFileLocPaths)) {
                if (cache.trackFilesExist(path))
                    present.append(path);
            }
            playlist->targTrackFileLocPaths = present;
            QString error;
            if (!WritePlaylist(name, *playlist, report.damaged, &error))
                qCWarning(lcStorage) << error;
        }
    }
    result.ok = WriteIndex(result.kept, indexReport.damaged, &result.error);
    return result;
}

} // namespace quavolin
