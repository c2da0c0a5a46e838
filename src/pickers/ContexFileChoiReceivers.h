// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtPlugin>

namespace quavolin {

// What the file chooser calls on the screen that asked, found by that screen's tag. A screen's
// controller implements the interface of its row of the delivery table.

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
    // The editor picks the document up by itself (it watches `currFileBasedPendLyricFilePath`).
    virtual void SetCurrFileBasedPendLyricFilePath(const QString& path) = 0;
    virtual void SetTargTracLibMainThumbFilePathProp(const QString& path) = 0;
    virtual void SetTargTracLibBackThumbFilePathProp(const QString& path) = 0;
};

class ContWizardFileChoiReceiver
{
public:
    virtual ~ContWizardFileChoiReceiver() = default;
    virtual void CheckNewFilePathChoiForTrackCreaExists(const QString& path, const QString& name) = 0;
    // `byFilePath`: the track was chosen by its audio file, not from the library.
    virtual void AddTrackFilePathToSetCreaPlaylist(bool byFilePath, const QString& path, const QString& name,
                                                   bool shouldRefresh) = 0;
};

class TrackLibPlayEdFileChoiReceiver
{
public:
    virtual ~TrackLibPlayEdFileChoiReceiver() = default;
    virtual void SetTargTracLibMainThumbFilePathProp(const QString& path) = 0;
    virtual void SetTargTracLibBackThumbFilePathProp(const QString& path) = 0;
};

} // namespace quavolin
