// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryEntryReader.h"

#include "engine/FileHelpers.h"
#include "library/TrackLibraryLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"

namespace quavolin {

// Reads an index in two passes over one result list: tracks first, whose configuration texts are
// remembered by audio path, then setlists, which look their tracks' texts up there and go to disk
// only for the others. An entry that fails is logged and left empty, so positions still match the
// index.
QList<std::optional<TrackLibraryEntryInfo>>
TrackLibraryEntryReader::ReadAll(const StoredTrackLibRuntimeRep& index)
{
    QList<std::optional<TrackLibraryEntryInfo>> entries(index.size());
    // Texts of an earlier pass are dropped, so that files changed since then are not served from
    // memory.
    m_configTexts.clear();
    m_configTexts.reserve(index.size());
    // Tracks first, so that the setlists find their texts.
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] != StoredTrackLibRuntimeRep::trackKind())
            continue;
        QString error;
        entries[i] = m_access.FillTrackEntry(index.trackTypeFileLocs[i], &error);
        // Only a track that was read is remembered; for a failed one, configText() tries the file
        // itself.
        if (entries[i])
            m_configTexts.insert(index.trackTypeFileLocs[i], entries[i]->trackTypeTrackQVTCContent);
        else
            qCWarning(lcLibrary) << "leaving a track out of the list:" << error;
    }
    for (qsizetype i = 0; i < index.size(); ++i) {
        if (index.entTypes[i] == StoredTrackLibRuntimeRep::playlistKind())
            entries[i] = fillPlaylist(index.playlistTypeNames[i]);
    }
    return entries;
}

QString TrackLibraryEntryReader::configText(const QString& audioPath) const
{
    const auto known = m_configTexts.constFind(audioPath);
    if (known != m_configTexts.constEnd())
        return known.value();
    // A path outside the remembered tracks: its configuration is read only if the audio file
    // itself exists.
    const auto text = files::exists(audioPath)
                          ? files::readWholeText(StoredDataPaths::trackConfigFile(audioPath))
                          : std::nullopt;
    // A missing file or a failed read gives an empty text rather than an error, so one lost track
    // does not cost the whole setlist.
    return text.value_or(QString());
}

std::optional<TrackLibraryEntryInfo> TrackLibraryEntryReader::fillPlaylist(const QString& name) const
{
    StoredFileReadReport report;
    // Reading and parsing share one report, so the warning below can name the failure of either
    // step.
    const auto text =
        files::readWholeText(StoredDataPaths::playlistFile(m_access.dataDir(), name), &report.error);
    const auto form =
        text ? TrackLibraryPlaylistJSONConfConverter::GetTrackLibraryPlaylistConfigJSONFormAltFromString(
                   *text, &report)
             : std::nullopt;
    if (!form) {
        qCWarning(lcLibrary) << "leaving the setlist" << name << "out of the list:" << report.error;
        return std::nullopt;
    }
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Playlist;
    e.playlistTypeName = form->targNameStringText;
    e.playlistTypeDescTags = form->targTagsStringTexts;
    // A thumbnail is shown only when its stored flag is exactly 1.
    if (form->shouldUseThumbBackIntBinBool == 1) {
        e.playlistTypeShouldShowThumbBack = true;
        e.playlistTypeThumbBackFileLoc = form->targThumbBackFileLocStringText;
    }
    if (form->shouldUseThumbMainIntBinBool == 1) {
        e.playlistTypeShouldShowThumbMain = true;
        e.playlistTypeThumbMainFileLoc = form->targThumbMainFileLocStringText;
    }
    e.playlistTypeAudFileLocPaths = form->targTrackFileLocPathsStringTexts;
    // The raw text is kept beside the parsed fields.
    e.playlistTypePlaylistQVTPCont = *text;
    // One text is appended per path, empty ones included, so text i always belongs to path i.
    e.playlistTypeTrackQVTCConts.reserve(e.playlistTypeAudFileLocPaths.size());
    for (const QString& path : std::as_const(e.playlistTypeAudFileLocPaths))
        e.playlistTypeTrackQVTCConts.append(configText(path));
    return e;
}

} // namespace quavolin
