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

// The text of a stored file, parsed. Bytes that are not UTF-8 mark the read damaged: the text
// holds replacement characters in their place, so writing it back would lose them.
template <typename Parse>
auto readStored(const QString& path, StoredFileReadReport& report, Parse parse)
    -> decltype(parse(QString(), &report))
{
    bool invalidUtf8 = false;
    const auto text = files::readWholeText(path, &report.error, &invalidUtf8);
    if (!text)
        return std::nullopt;
    auto record = parse(*text, &report);
    report.damaged = report.damaged || invalidUtf8;
    return record;
}

// A thumbnail is shown, with its path, only when its stored flag is exactly 1.
void fillThumb(int storedFlag, const QString& storedPath, bool& show, QString& path)
{
    if (storedFlag != 1)
        return;
    show = true;
    path = storedPath;
}

// The configuration text of a setlist's track; null where its audio file is gone.
QString trackConfigText(const QString& audioPath, const QHash<QString, QString>* known)
{
    if (known) {
        const auto it = known->constFind(audioPath);
        if (it != known->constEnd())
            return it.value();
    }
    const auto text = files::exists(audioPath) ? files::readWholeText(StoredDataPaths::trackConfigFile(audioPath))
                                               : std::nullopt;
    return text.value_or(QString());
}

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
    return readStored(path, r, &StoredTrackLibJSONConverter::FromJSON);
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
    return readStored(StoredDataPaths::playlistFile(m_dataDir, name), r,
                      &TrackLibraryPlaylistJSONConfConverter::ReadTrackLibraryPlaylistConfig);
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
    // The entry carries the whole text; whoever needs more than the description parses it.
    const auto form =
        text ? TrackPlayJSONConfConverter::GetTrackPlayConfigDescJSONFormAltFromString(*text, &report)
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
    fillThumb(form->shouldUseThumbBackIntBinBool, form->targThumbBackFileLocStringText,
              e.trackTypeShouldShowThumbBack, e.trackTypeThumbBackFileLoc);
    fillThumb(form->shouldUseThumbMainIntBinBool, form->targThumbMainFileLocStringText,
              e.trackTypeShouldShowThumbMain, e.trackTypeThumbMainFileLoc);
    return e;
}

std::optional<TrackLibraryEntryInfo> StoredTrackLibAccess::FillPlaylistEntry(
    const QString& name, QString* error, const QHash<QString, QString>* knownConfigTexts) const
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
    fillThumb(form->shouldUseThumbBackIntBinBool, form->targThumbBackFileLocStringText,
              e.playlistTypeShouldShowThumbBack, e.playlistTypeThumbBackFileLoc);
    fillThumb(form->shouldUseThumbMainIntBinBool, form->targThumbMainFileLocStringText,
              e.playlistTypeShouldShowThumbMain, e.playlistTypeThumbMainFileLoc);
    e.playlistTypeAudFileLocPaths = form->targTrackFileLocPathsStringTexts;
    e.playlistTypePlaylistQVTPCont = *text;
    e.playlistTypeTrackQVTCConts.reserve(e.playlistTypeAudFileLocPaths.size());
    for (const QString& path : std::as_const(e.playlistTypeAudFileLocPaths))
        e.playlistTypeTrackQVTCConts.append(trackConfigText(path, knownConfigTexts));
    return e;
}

QList<std::optional<TrackLibraryEntryInfo>>
StoredTrackLibAccess::FillEntries(const StoredTrackLibRuntimeRep& index) const
{
    QList<std::optional<TrackLibraryEntryInfo>> entries(index.size());
    QHash<QString, QString> configTexts;
    configTexts.reserve(index.size());
    // Tracks first, so that the setlists find their texts.
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] != StoredTrackLibRuntimeRep::trackKind())
            continue;
        QString error;
        entries[i] = FillTrackEntry(index.trackTypeFileLocs[i], &error);
        if (entries[i])
            configTexts.insert(index.trackTypeFileLocs[i], entries[i]->trackTypeTrackQVTCContent);
        else
            qCWarning(lcStorage) << "cannot read the track" << index.trackTypeFileLocs[i] << ":" << error;
    }
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] != StoredTrackLibRuntimeRep::playlistKind())
            continue;
        QString error;
        entries[i] = FillPlaylistEntry(index.playlistTypeNames[i], &error, &configTexts);
        if (!entries[i])
            qCWarning(lcStorage) << "cannot read the setlist" << index.playlistTypeNames[i] << ":" << error;
    }
    return entries;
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
