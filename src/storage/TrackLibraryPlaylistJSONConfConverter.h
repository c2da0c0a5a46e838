// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredFileReadReport.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "storage/TrackLibraryPlaylistConfigJSONFormAlt.h"

#include <optional>

namespace quavolin {

// Converts playlists between the record, its file form and JSON text.
class TrackLibraryPlaylistJSONConfConverter
{
public:
    TrackLibraryPlaylistJSONConfConverter() = delete;

    // Track names are written as an empty list and the version comes from appVerInfo(), so a file
    // read and written again may differ from its old text.
    [[nodiscard]] static QString GetJSONFormStringFromTrackLibraryPlaylistConfig(const TrackLibraryPlaylistConfig& record,
                                                                                 bool pretty);
    // Empty when the text cannot be read; the version in the form is appVerInfo(), not the file's.
    [[nodiscard]] static std::optional<TrackLibraryPlaylistConfigJSONFormAlt>
    GetTrackLibraryPlaylistConfigJSONFormAltFromString(const QString& text, StoredFileReadReport* report = nullptr);
    // Refuses no form: a flag other than 1 becomes false.
    [[nodiscard]] static TrackLibraryPlaylistConfig
    GetTrackLibraryPlaylistConfigFromJSONFormAlt(const TrackLibraryPlaylistConfigJSONFormAlt& form);

    // Text -> file form -> record.
    [[nodiscard]] static std::optional<TrackLibraryPlaylistConfig>
    ReadTrackLibraryPlaylistConfig(const QString& text, StoredFileReadReport* report = nullptr);
};

} // namespace quavolin
