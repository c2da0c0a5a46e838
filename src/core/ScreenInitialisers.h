// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "storage/TrackPlayConfig.h"

#include <QtPlugin>

namespace quavolin {

// The entry points of the screens. Each screen's controller implements its interface and
// registers under its tag; the navigation service finds it there and calls the initialiser
// that belongs to the pending directive.

class TrackLibraryInitialisers
{
public:
    // Lets an implementation be destroyed correctly through a pointer to this interface.
    virtual ~TrackLibraryInitialisers() = default;
    virtual void InitTrackLibrary() = 0;
    // Tracks are named by audio path here but playlists by name in
    // InitTrackLibWithRemSpecPlaylistAfter; both are plain strings, so the compiler won't catch
    // one passed for the other.
    virtual void InitTrackLibWithRemSpecTracAfter(const QString& audioPath) = 0;
    // The configuration does not stand in for the path: both are passed, just as the navigation
    // service keeps them as two separate payload fields.
    virtual void InitTrackLibWithSubTrackFromContWiz(const TrackPlayConfig& config, const QString& audioPath,
                                                     bool stayInLibrary) = 0;
    virtual void InitTrackLibWithSubPlaylistFromContWiz(const TrackLibraryPlaylistConfig& playlist,
                                                        bool stayInLibrary) = 0;
    virtual void InitTrackLibWithRemSpecPlaylistAfter(const QString& playlistName) = 0;
};

// Three of these calls take the same single entry, so the method called is the only thing that
// tells the implementation which kind of play is wanted.
class TrackPlayInitialisers
{
public:
    virtual ~TrackPlayInitialisers() = default;
    virtual void InitTrackPlay(const TrackLibraryEntryInfo& entry) = 0;
    // The offset belongs to this entry and must be passed with it; SetNextSceneChangeDirective
    // uses 0 when its caller gives no number.
    virtual void InitTrackPlayFromTrackLibPlaylist(const TrackLibraryEntryInfo& entry, int trackOffset) = 0;
    virtual void InitTrackPlayFromEditorPreview(const TrackLibraryEntryInfo& entry) = 0;
    virtual void InitTrackPlayForSampleTrack(const TrackLibraryEntryInfo& entry) = 0;
};

class TrackPlayConfEdInitialisers
{
public:
    virtual ~TrackPlayConfEdInitialisers() = default;
    virtual void InitTrackPlayConfEd(const TrackLibraryEntryInfo& entry) = 0;
    virtual void InitTrackPlayConfEdSampleTrackAlt(const TrackLibraryEntryInfo& entry) = 0;
};

class TrackLibraryPlaylistEdInitialisers
{
public:
    virtual ~TrackLibraryPlaylistEdInitialisers() = default;
    virtual void InitTrackLibraryPlaylistEd(const TrackLibraryEntryInfo& entry) = 0;
};

class ContWizardInitialisers
{
public:
    virtual ~ContWizardInitialisers() = default;
    // Carries no value, and the interface itself sets no order between this call and
    // InitContWizard.
    virtual void EnableShouldStartAtTrackOrPlaylistChoiSect() = 0;
    virtual void InitContWizard() = 0;
};

class AppSettModInitialisers
{
public:
    virtual ~AppSettModInitialisers() = default;
    virtual void InitAppSettMod() = 0;
};

} // namespace quavolin
