// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryThumbPipeline.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"
#include "core/TextureLoader.h"
#include "library/TrackLibraryRowListModel.h"

namespace quavolin {

namespace {

// Loads the list's background pictures and then its main ones through the shared texture loader,
// and hands each to the row of its entry. ApplyTrackLibEntBackThumbsIfApp gathers the wanted paths
// and starts the ApplyIntCo coroutine, which requests, waits, collects and releases for one path
// at a time. The loader keeps its result until it is collected, so m_isAwaitingImage records that
// a request is still open.
void showOverlay()
{
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
}

} // namespace

TrackLibraryThumbPipeline::~TrackLibraryThumbPipeline()
{
    Cancel();
}

void TrackLibraryThumbPipeline::ApplyTrackLibEntBackThumbsIfApp(const QList<TrackLibraryEntryInfo>& entries,
                                                                TrackLibraryRowListModel& rows)
{
    // The old run must stop first: it addresses rows by index and would write into the new list.
    Cancel();
    if (entries.isEmpty()) {
        if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
            overlay->CancelGeneralLoadingOverlay();
        return;
    }
    QList<Pending> back;
    QList<Pending> main;
    for (int i = 0; i < entries.size(); ++i) {
        const TrackLibraryEntryInfo& e = entries.at(i);
        // The entry's type decides which set of fields counts. With entry 0 wanting both pictures
        // and entry 1 only a main one, back holds {0} and main {0, 1}: three loads.
        const bool isPlaylist = e.mainTrackLibEntInfType == TrackLibEntInfType::Playlist;
        if (isPlaylist ? e.playlistTypeShouldShowThumbBack : e.trackTypeShouldShowThumbBack)
            back.append({i, isPlaylist ? e.playlistTypeThumbBackFileLoc : e.trackTypeThumbBackFileLoc});
        if (isPlaylist ? e.playlistTypeShouldShowThumbMain : e.trackTypeShouldShowThumbMain)
            main.append({i, isPlaylist ? e.playlistTypeThumbMainFileLoc : e.trackTypeThumbMainFileLoc});
    }
    showOverlay();
    // The path lists move into the coroutine's own parameters, but rows is a bare pointer, so the
    // model must outlive the run or the run be cancelled.
    m_routine = ApplyIntCo(std::move(back), std::move(main), &rows);
    m_routine.start(*m_s.clock);
}

void TrackLibraryThumbPipeline::Cancel()
{
    // Stopped before collecting, so the coroutine can't resume and take the image for its row.
    m_routine.cancel();
    if (m_isAwaitingImage)
        static_cast<void>(collectImage());
}

Routine TrackLibraryThumbPipeline::ApplyIntCo(QList<Pending> back, QList<Pending> main,
                                              TrackLibraryRowListModel* rows)
{
    for (const Pending& p : back) {
        requestImage(p.path);
        co_await untilImageLoaded();
        rows->setBackThumb(p.entryIndex, collectImage());
        co_await untilUnusedReleased();
    }
    if (!main.isEmpty())
        showOverlay();
    for (const Pending& p : main) {
        requestImage(p.path);
        co_await untilImageLoaded();
        rows->setMainThumb(p.entryIndex, collectImage());
        co_await untilUnusedReleased();
    }
    // An unset std::function throws when called.
    if (finish)
        finish();
}

void TrackLibraryThumbPipeline::requestImage(const QString& path)
{
    TextureLoader* loader = GlobalStatics::targTextureLoader;
    // Without a loader the wait ends at once and the row gets a null image, so the run still
    // reaches its end.
    if (!loader)
        return;
    // A result nobody collected would make the loader ignore this request.
    if (loader->currLoadState() != TexLoaderLoadState::Idle)
        static_cast<void>(loader->GetAndNullifyLastLoadedTexture());
    m_isAwaitingImage = true;
    loader->LoadTexture(path);
}

QImage TrackLibraryThumbPipeline::collectImage()
{
    m_isAwaitingImage = false;
    TextureLoader* loader = GlobalStatics::targTextureLoader;
    return loader ? loader->GetAndNullifyLastLoadedTexture() : QImage();
}

Routine::Wait TrackLibraryThumbPipeline::untilImageLoaded() const
{
    return until([] {
        const TextureLoader* loader = GlobalStatics::targTextureLoader;
        return !loader || loader->currLoadState() == TexLoaderLoadState::LoadedTexture;
    });
}

Routine::Wait TrackLibraryThumbPipeline::untilUnusedReleased() const
{
    // Without a scene loader, one frame still passes between two images.
    if (!m_s.scenes)
        return nextFrame();
    return untilDone(m_s.scenes->UnloadUnusedAssets());
}

} // namespace quavolin
