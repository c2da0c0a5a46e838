// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "storage/TrackLibraryEntryInfo.h"

#include <QList>
#include <functional>

namespace quavolin {

class TrackLibraryRowListModel;

// Puts the entries' thumbnails into their rows after a list build: every background image,
// then every main image, one at a time through the app's image loader, releasing unused
// resources after each. A new list build cancels it; an image still being decoded is then
// collected and thrown away, so it can neither block the loader nor land on a row of the
// new list.
class TrackLibraryThumbPipeline
{
public:
    struct Services
    {
        FrameClock* clock = nullptr;
        // Releases unused resources after each image; may be null.
        SceneLoader* scenes = nullptr;
    };

    explicit TrackLibraryThumbPipeline(Services services) : m_s(services) {}
    ~TrackLibraryThumbPipeline();
    TrackLibraryThumbPipeline(const TrackLibraryThumbPipeline&) = delete;
    TrackLibraryThumbPipeline& operator=(const TrackLibraryThumbPipeline&) = delete;

    // Runs once both steps are through; not when the list had no entries at all.
    std::function<void()> finish;

    // Starts over for `entries` (index i is the row of entry i in `rows`).
    void ApplyTrackLibEntBackThumbsIfApp(const QList<TrackLibraryEntryInfo>& entries,
                                         TrackLibraryRowListModel& rows);
    void Cancel();
    [[nodiscard]] bool isRunning() const { return m_routine.isRunning(); }

private:
    struct Pending
    {
        int entryIndex;
        QString path;
    };

    Routine ApplyIntCo(QList<Pending> back, QList<Pending> main, TrackLibraryRowListModel* rows);
    void requestImage(const QString& path);
    QImage collectImage();
    // Waits are built outside the coroutine: g++ 12 destroys the captures of a lambda written
    // inside a coroutine body twice.
    Routine::Wait untilImageLoaded() const;
    Routine::Wait untilUnusedReleased() const;

    Services m_s;
    Routine m_routine;
    bool m_isAwaitingImage = false;
};

} // namespace quavolin
