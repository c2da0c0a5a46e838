// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/LibraryFiles.h"
#include "core/SceneServices.h"

#include "core/TextureLoader.h"
#include "engine/UiCanvas.h"
#include "library/TrackLibrarySysController.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/ContexFileChoiQuickDialog.h"
#include "storage/StoredAppSettingsRuntimeRep.h"

#include <memory>
#include <optional>

namespace quavolin::test {

// Everything the library screen reaches through GlobalStatics, made for one test, over the
// library files in the services' temporary folder.
class LibraryServices : public SceneServices, public LibraryFiles
{
public:
    LibraryServices();
    ~LibraryServices();
    LibraryServices(const LibraryServices&) = delete;
    LibraryServices& operator=(const LibraryServices&) = delete;

    // A library screen of this run, or of `run` (a later launch over the same files).
    [[nodiscard]] std::unique_ptr<TrackLibrarySysController> makeController(TrackLibRunView* run = nullptr);

    // A JPEG of the size in the music folder.
    QString writeImage(const QString& fileName, int width, int height, QColor color) const;

    // The settings file as it lies on disk; nothing if there is none.
    [[nodiscard]] std::optional<StoredAppSettingsRuntimeRep> savedSettings() const;

    // The controller's list once its rebuild and its thumbnails are through.
    bool settle(const TrackLibrarySysController& controller);

    UiCanvas canvas{0.25};
    TextureLoader textures;
    ContexFileChoiQuickDialog fileDialog;
    // In list mode unless a test turns to the dialog (useReadyFileBrowsInstead).
    ContexFileChoiController fileChooser{{&clock, &tags, &fileDialog}};
};

} // namespace quavolin::test
