// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/StoredTrackLibCleanUpResult.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"

#include <QHash>
#include <QList>
#include <optional>

namespace quavolin {

class StoredTrackLibObserver;

// The steps every reader and writer of the library shares: the index file, the playlist
// files, filling entry records, and the clean-up pass that forgets files that are gone.
class StoredTrackLibAccess
{
public:
    // `observer` hears what the reads found (may be null).
    explicit StoredTrackLibAccess(QString dataDir, StoredTrackLibObserver* observer = nullptr)
        : m_dataDir(std::move(dataDir)), m_observer(observer)
    {
    }

    [[nodiscard]] const QString& dataDir() const { return m_dataDir; }

    // An index that does not parse is kept aside as name + ".broken" and replaced by one made
    // from the setlists (StoredTrackLibIndexRebuild), which is returned; the observer hears it.
    // An index that cannot be read at all is left alone and reported.
    [[nodiscard]] std::optional<StoredTrackLibRuntimeRep> ReadIndex(StoredFileReadReport* report = nullptr) const;
    // The index as the screens see it in this run: without the tracks on absent folders.
    [[nodiscard]] std::optional<StoredTrackLibRuntimeRep>
    ReadSeenIndex(StoredFileReadReport* report = nullptr) const;
    // `overDamaged`: the index was read damaged, so it is kept aside before it is replaced.
    // Unchanged bytes are not written again.
    bool WriteIndex(const StoredTrackLibRuntimeRep& rep, bool overDamaged, QString* error = nullptr) const;

    [[nodiscard]] std::optional<TrackLibraryPlaylistConfig> ReadPlaylist(const QString& name,
                                                                         StoredFileReadReport* report = nullptr) const;
    // Written to the file of `name`, which may differ from the name inside the record.
    bool WritePlaylist(const QString& name, const TrackLibraryPlaylistConfig& playlist, bool overDamaged,
                       QString* error = nullptr) const;

    // Nothing when the configuration or playlist file cannot be read or parsed.
    [[nodiscard]] std::optional<TrackLibraryEntryInfo> FillTrackEntry(const QString& audioPath,
                                                                      QString* error = nullptr) const;
    // `knownConfigTexts` (audio path -> configuration text) spares reading the files of
    // tracks read moments ago.
    [[nodiscard]] std::optional<TrackLibraryEntryInfo>
    FillPlaylistEntry(const QString& name, QString* error = nullptr,
                      const QHash<QString, QString>* knownConfigTexts = nullptr) const;
    // The same for a setlist's text as read or as seen (StoredTrackLibCleanUpResult).
    [[nodiscard]] std::optional<TrackLibraryEntryInfo>
    FillPlaylistEntryFromText(const QString& text, QString* error = nullptr,
                              const QHash<QString, QString>* knownConfigTexts = nullptr) const;
    // Every entry of `index`: element i belongs to entry i, nothing where its file cannot be read
    // or parsed. A setlist's tracks are nearly always in the library too, so their configuration
    // texts come from the track entries instead of a second read of each file. `seenPlaylistTexts`
    // (name -> text) stand in for the files of those setlists.
    [[nodiscard]] QList<std::optional<TrackLibraryEntryInfo>>
    FillEntries(const StoredTrackLibRuntimeRep& index,
                const QHash<QString, QString>& seenPlaylistTexts = {}) const;

    using CleanUpResult = StoredTrackLibCleanUpResult;
    // Drops entries whose files are gone from folders that are there, drops such tracks from
    // every playlist, and writes back what changed. A track whose folder is away stays in the
    // files and is only left out of what the screens see; the observer hears of it.
    [[nodiscard]] CleanUpResult CleanUpIndex() const;

private:
    QString indexPathForWriting() const;
    std::optional<StoredTrackLibRuntimeRep> recoverIndex(const QString& path,
                                                         StoredFileReadReport& report) const;

    QString m_dataDir;
    StoredTrackLibObserver* m_observer = nullptr;
};

} // namespace quavolin
