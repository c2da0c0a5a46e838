// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibAccess.h"

#include <QHash>
#include <QList>
#include <optional>

namespace quavolin {

// Fills the entry records of a cleaned index, in index order. A setlist's tracks are nearly
// always tracks of the library too, so their configuration texts are taken from the track
// entries already read instead of reading every file a second time.
class TrackLibraryEntryReader
{
public:
    explicit TrackLibraryEntryReader(const StoredTrackLibAccess& access) : m_access(access) {}

    // Element i belongs to index entry i; nothing where its file cannot be read or parsed.
    [[nodiscard]] QList<std::optional<TrackLibraryEntryInfo>> ReadAll(const StoredTrackLibRuntimeRep& index);

private:
    [[nodiscard]] std::optional<TrackLibraryEntryInfo> fillPlaylist(const QString& name) const;
    [[nodiscard]] QString configText(const QString& audioPath) const;

    const StoredTrackLibAccess& m_access;
    // Audio path -> configuration text, of the track entries read in this pass.
    QHash<QString, QString> m_configTexts;
};

} // namespace quavolin
