// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SceneServices.h"

#include "core/TextureLoader.h"
#include "engine/UiCanvas.h"
#include "library/TrackLibrarySysController.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/ContexFileChoiQuickDialog.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackPlayConfig.h"

#include <memory>

namespace quavolin::test {

// Everything the library screen reaches through GlobalStatics, made for one test, over a
// temporary data folder and music folder; also writes tracks, setlists and the index.
class LibraryServices : public SceneServices
{
public:
    LibraryServices();
    ~LibraryServices();
    LibraryServices(const LibraryServices&) = delete;
    LibraryServices& operator=(const LibraryServices&) = delete;

    [[nodiscard]] std::unique_ptr<TrackLibrarySysController> makeController();

    [[nodiscard]] QString dataDir() const { return dir.filePath(QStringLiteral("data")); }
    [[nodiscard]] QString musicPath(const QString& fileName) const;
    // An audio placeholder in the music folder and its configuration beside it.
    QString addTrack(const QString& fileName, TrackPlayConfig config);
    QString addTrack(const QString& fileName, const QString& name, const QString& bpm = QStringLiteral("0"),
                     const QString& key = {}, const QStringList& tags = {});
    void writePlaylist(const QString& name, const QStringList& tracks, const QStringList& tags = {});
    // Each entry: a track's audio path, or "Playlist:" + a setlist's name.
    void writeIndex(const QStringList& entries) const;
    [[nodiscard]] StoredTrackLibRuntimeRep index() const;
    // A JPEG of the size in the music folder.
    QString writeImage(const QString& fileName, int width, int height, QColor color) const;

    // The controller's list once its rebuild and its thumbnails are through.
    bool settle(const TrackLibrarySysController& controller);

    UiCanvas canvas{0.25};
    TextureLoader textures;
    ContexFileChoiQuickDialog fileDialog;
    // In list mode unless a test turns to the dialog (useReadyFileBrowsInstead).
    ContexFileChoiController fileChooser{{&clock, &tags, &fileDialog}};
};

} // namespace quavolin::test
