// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdTrackRowReader.h"

#include "playlisteditor/TrackLibraryPlaylistEdLog.h"

#include <QFileInfo>

namespace quavolin {

using Mark = TrackLibraryPlaylistEdTrackListModel::EntMark;
using State = StoredTrackLibPresence::State;

TrackLibraryPlaylistEdTrackRowReader::Row TrackLibraryPlaylistEdTrackRowReader::Read(const QString& audioPath)
{
    const QString fileName = QFileInfo(audioPath).fileName();
    if (m_presence.of(audioPath) == State::OnAbsentFolder)
        return {fileName, audioPath, Mark::FolderAbsent};
    QString error;
    if (const std::optional<TrackLibraryEntryInfo> track = m_access.FillTrackEntry(audioPath, &error))
        return {track->trackTypeName, audioPath, Mark::None};
    // Kept all the same: saving must never drop a song from the setlist because its settings
    // are damaged.
    qCWarning(lcPlaylistEd) << "cannot read the settings of" << audioPath << ":" << error;
    return {fileName, audioPath, Mark::ConfUnreadable};
}

bool TrackLibraryPlaylistEdTrackRowReader::IsGone(const QString& audioPath)
{
    return m_presence.of(audioPath) == State::Gone;
}

} // namespace quavolin
