// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

enum class TrackLibEntInfType { Track = 0, Playlist = 1 };

// One library entry, fully loaded, as it travels between screens. Only the group of its
// kind is filled; it carries the raw file texts, which receivers parse themselves.
struct TrackLibraryEntryInfo
{
    TrackLibEntInfType mainTrackLibEntInfType = TrackLibEntInfType::Track;

    QString trackTypeName;
    QString trackTypeDescBPM;
    QString trackTypeDescKey;
    QString trackTypeDescStyle;
    QStringList trackTypeDescTags;
    QString trackTypeTrackQVTCContent;
    QString trackTypeTrackAudFileLoc;
    bool trackTypeShouldShowThumbMain = false;
    bool trackTypeShouldShowThumbBack = false;
    QString trackTypeThumbMainFileLoc;
    QString trackTypeThumbBackFileLoc;

    QString playlistTypeName;
    QStringList playlistTypeDescTags;
    bool playlistTypeShouldShowThumbMain = false;
    bool playlistTypeShouldShowThumbBack = false;
    QString playlistTypeThumbMainFileLoc;
    QString playlistTypeThumbBackFileLoc;
    // Element j: the configuration text of track j, null when its audio file is gone.
    QStringList playlistTypeTrackQVTCConts;
    QStringList playlistTypeAudFileLocPaths;
    QString playlistTypePlaylistQVTPCont;

    bool operator==(const TrackLibraryEntryInfo&) const = default;
};

} // namespace quavolin
