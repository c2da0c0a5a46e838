// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"

#include <QHash>
#include <QList>
#include <optional>

namespace quavolin {

// The steps every reader and writer of the library shares: the index file, the playlist
// files, filling entry records, and the clean-up pass that forgets files that are gone.
class StoredTrackLibAccess
{
public:
    explicit StoredTrackLibAccess(QString dataDir) : m_dataDir(std::move(dataDir)) {}

    [[nodiscard]] const QString& dataDir() const { return m_dataDir; }

    [[nodiscard]] std::optional<StoredTrackLibRuntimeRep> ReadIndex(StoredFileReadReport* report = nullptr) const;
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
    // Every entry of `index`: element i belongs to entry i, nothing where its file cannot be read
    // or parsed. A setlist's tracks are nearly always in the library too, so their configuration
    // texts come from the track entries instead of a second read of each file.
    [[nodiscard]] QList<std::optional<TrackLibraryEntryInfo>> FillEntries(const StoredTrackLibRuntimeRep& index) const;

    struct CleanUpResult
    {
        bool ok = false;
        QString error;
        // The entries still backed by their files, in library order.
        StoredTrackLibRuntimeRep kept;
    };
    // Drops entries whose files are gone, drops vanished tracks from every playlist, and
    // writes back what changed.
    [[nodiscard]] CleanUpResult CleanUpIndex() const;

private:
    QString indexPathForWriting() const;

    QString m_dataDir;
};

} // namespace quavolin
