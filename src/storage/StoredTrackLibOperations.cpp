// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredTrackLibOperations.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

namespace quavolin {

namespace {

// Changes the library index by reading it whole, altering the copy in memory and writing it back,
// and passes on whether the read was damaged so that the old file is kept aside. Submitting makes
// the track's configuration or the setlist's file first and adds the index entry last, so a failed
// write of that file adds no entry. Removing a track goes the other way: the index first, then the
// setlists that remain in it. The list is refreshed only after the writes have succeeded.
TrackPlayConfig blankTrackConfig(const QString& name)
{
    TrackPlayConfig c;
    c.targName = name;
    c.targThumbBackFileLoc = QStringLiteral("");
    c.targThumbMainFileLoc = QStringLiteral("");
    c.targBPM = QStringLiteral("0");
    c.targKey = QStringLiteral("");
    c.targStyle = QStringLiteral("");
    c.shouldShowTimelineVisDivs = true;
    c.shouldShowLyrics = true;
    return c;
}

} // namespace

// Returns Failed so that callers can record the error and leave in one statement. A later success
// does not clear the text, so lastError() has meaning only right after Failed.
StoredTrackLibChange StoredTrackLibOperations::fail(const QString& error)
{
    m_lastError = error;
    qCWarning(lcStorage) << error;
    return StoredTrackLibChange::Failed;
}

// The callback may be unset, and calling an empty std::function throws.
void StoredTrackLibOperations::refresh()
{
    if (refreshList)
        refreshList();
}

// `keep` gets the whole index and a position, so it can weigh an entry's kind together with its
// path or name. `kept` is filled only once the write has succeeded. The result is Changed even
// when no entry was dropped, and refreshing is left to the caller.
template <typename Pred>
StoredTrackLibChange StoredTrackLibOperations::rewriteIndex(Pred keep, StoredTrackLibRuntimeRep* kept)
{
    StoredFileReadReport report;
    const auto index = m_access.ReadIndex(&report);
    if (!index)
        return fail(report.error);
    const StoredTrackLibRuntimeRep result = index->filtered([&](qsizetype i) { return keep(*index, i); });
    QString error;
    if (!m_access.WriteIndex(result, report.damaged, &error))
        return fail(error);
    if (kept)
        *kept = result;
    return StoredTrackLibChange::Changed;
}

StoredTrackLibChange StoredTrackLibOperations::AddNewTrackToStorTrackLib(const QString& audioPath,
                                                                         bool isSubStep)
{
    StoredFileReadReport report;
    auto index = m_access.ReadIndex(&report);
    if (!index)
        return fail(report.error);
    // Paths are compared as exact text. Leaving here writes nothing and does not refresh the list.
    if (index->trackTypeFileLocs.contains(audioPath))
        return StoredTrackLibChange::Unchanged;
    index->appendTrack(audioPath);
    QString error;
    if (!m_access.WriteIndex(*index, report.damaged, &error))
        return fail(error);
    if (!isSubStep)
        refresh();
    return StoredTrackLibChange::Changed;
}

StoredTrackLibChange StoredTrackLibOperations::SubmitNewPendingTrackFromPath(const QString& audioPath,
                                                                             const QString& name,
                                                                             bool isSubStep)
{
    const QString configPath = StoredDataPaths::trackConfigFile(audioPath);
    // An existing configuration is kept: a track that comes back keeps its cues.
    if (!files::exists(configPath)) {
        const QString text =
            TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(blankTrackConfig(name), true);
        QString error;
        if (!files::writeWholeFile(configPath, text.toUtf8(), &error))
            return fail(error);
    }
    // If this step fails, the configuration stays on disk; a second try finds it and goes straight
    // on to the index.
    return AddNewTrackToStorTrackLib(audioPath, isSubStep);
}

// Appends without looking for an entry of the same name, so checking against the index is up to
// the caller, as SubmitBlankPlaylistFromOnlyName does with CheckNew.
StoredTrackLibChange StoredTrackLibOperations::AddNewPlaylistToStorTrackLibFromOnlyName(const QString& name)
{
    StoredFileReadReport report;
    auto index = m_access.ReadIndex(&report);
    if (!index)
        return fail(report.error);
    index->appendPlaylist(name);
    QString error;
    if (!m_access.WriteIndex(*index, report.damaged, &error))
        return fail(error);
    refresh();
    return StoredTrackLibChange::Changed;
}

StoredTrackLibChange StoredTrackLibOperations::SubmitBlankPlaylistFromOnlyName(const QString& name,
                                                                               bool shouldClosePopup)
{
    // The name is first checked by itself, before any file is read, and later against the index.
    // An empty name is refused whatever the verdict says.
    m_lastNameVerdict = TrackLibraryPlaylistNameRule::Check(name);
    if (name.isEmpty() || m_lastNameVerdict != PlaylistNameVerdict::Accepted)
        return StoredTrackLibChange::Refused;

    StoredTrackLibChange change = StoredTrackLibChange::Unchanged;
    // For any other scan type nothing is written and the result stays Unchanged, but the popup is
    // still closed if asked.
    if (m_scanDirType == TrackLibraryScanDirType::PersistentDataPath) {
        StoredFileReadReport report;
        const auto index = m_access.ReadIndex(&report);
        if (!index)
            return fail(report.error);
        m_lastNameVerdict = TrackLibraryPlaylistNameRule::CheckNew(name, *index);
        if (m_lastNameVerdict != PlaylistNameVerdict::Accepted)
            return StoredTrackLibChange::Refused;
        const QString file = StoredDataPaths::playlistFile(m_access.dataDir(), name);
        QString error;
        // A file that already exists is taken over with its tracks instead of being blanked. The
        // `false` says that no damaged file is being replaced.
        if (!files::exists(file) &&
            !m_access.WritePlaylist(name, TrackLibraryPlaylistConfig::blank(name), false, &error))
            return fail(error);
        change = AddNewPlaylistToStorTrackLibFromOnlyName(name);
        // Leaving before the popup is closed keeps it open after a failure, as after a refused
        // name.
        if (change == StoredTrackLibChange::Failed)
            return change;
    }
    if (shouldClosePopup && closeNewPlaylistPopup)
        closeNewPlaylistPopup();
    return change;
}

StoredTrackLibChange StoredTrackLibOperations::RemoveTrackFromStorTrackLib(const QString& audioPath)
{
    StoredTrackLibRuntimeRep kept;
    const auto change = rewriteIndex(
        [&](const StoredTrackLibRuntimeRep& index, qsizetype i) {
            // The kind is tested first, so a setlist entry stays whatever its path element holds.
            return index.entTypes[i] != StoredTrackLibRuntimeRep::trackKind() ||
                   index.trackTypeFileLocs[i] != audioPath;
        },
        &kept);
    if (change == StoredTrackLibChange::Failed)
        return change;

    // The index on disk has already lost the track here. A setlist that cannot be written ends the
    // loop, with the later ones still naming the track; calling again with the same path goes
    // through them all once more, since rewriteIndex accepts a track that is no longer listed.
    for (qsizetype i = 0; i < kept.size(); ++i) {
        if (kept.entTypes[i] != StoredTrackLibRuntimeRep::playlistKind())
            continue;
        const QString& name = kept.playlistTypeNames[i];
        StoredFileReadReport report;
        auto playlist = m_access.ReadPlaylist(name, &report);
        // A setlist whose file has vanished or does not parse is left as it is.
        if (!playlist) {
            qCWarning(lcStorage) << "skipping the setlist" << name << ":" << report.error;
            continue;
        }
        // A setlist left without tracks stays: only the user removes setlists, and a blank one
        // just made is empty too.
        playlist->targTrackFileLocPaths.removeAll(audioPath);
        QString error;
        if (!m_access.WritePlaylist(name, *playlist, report.damaged, &error))
            return fail(error);
    }
    refresh();
    return StoredTrackLibChange::Changed;
}

// Only index entries go, all those with this name; the setlist's file stays on disk, and
// submitting the same name later picks it up again.
StoredTrackLibChange StoredTrackLibOperations::RemovePlaylistFromStorTrackLib(const QString& name)
{
    const auto change = rewriteIndex([&](const StoredTrackLibRuntimeRep& index, qsizetype i) {
        return index.entTypes[i] != StoredTrackLibRuntimeRep::playlistKind() ||
               index.playlistTypeNames[i] != name;
    });
    if (change == StoredTrackLibChange::Changed)
        refresh();
    return change;
}

} // namespace quavolin
