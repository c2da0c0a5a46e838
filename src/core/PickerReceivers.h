// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

namespace quavolin {

// What the pickers (the file chooser and the quick library picker) call on the screen that
// asked, found by that screen's tag. A screen's controller implements the interface of its
// rows of the delivery tables; a screen that does not exist yet is simply not found.

// How a track chosen for a new setlist is identified.
enum class ContWizardSetCreaTrackTypes
{
    FilePath = 0
};

class TrackLibFileChoiReceiver
{
public:
    virtual ~TrackLibFileChoiReceiver() = default;
    virtual void SubmitNewPendingTrackFromPath(const QString& path, const QString& name, bool isSubStep) = 0;
};

class TrackPlayConfEdFileChoiReceiver
{
public:
    virtual ~TrackPlayConfEdFileChoiReceiver() = default;
    // The document for the pending lyric; the editor reads it when the user confirms.
    virtual void SetFileBasedPendLyrFilePath(const QString& path) = 0;
    virtual void SetTargTracLibMainThumbFilePathProp(const QString& path) = 0;
    virtual void SetTargTracLibBackThumbFilePathProp(const QString& path) = 0;
};

class ContWizardFileChoiReceiver
{
public:
    virtual ~ContWizardFileChoiReceiver() = default;
    virtual void CheckNewFilePathChoiForTrackCreaExists(const QString& path, const QString& name) = 0;
    // Also the quick library picker's delivery for a new setlist.
    virtual void AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes tracktypeinp,
                                                   const QString& path, const QString& name,
                                                   bool closepopupinp) = 0;
};

class TrackLibPlayEdFileChoiReceiver
{
public:
    virtual ~TrackLibPlayEdFileChoiReceiver() = default;
    virtual void SetTargTracLibMainThumbFilePathProp(const QString& path) = 0;
    virtual void SetTargTracLibBackThumbFilePathProp(const QString& path) = 0;
};

// The quick library picker's delivery to the playlist editor.
class TrackLibPlayEdQuickTrackLibReceiver
{
public:
    virtual ~TrackLibPlayEdQuickTrackLibReceiver() = default;
    virtual void SubmitNewPendTrackListEntFromTrackLib(const QString& path) = 0;
};

} // namespace quavolin
