// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryServices.h"

#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "engine/FileHelpers.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"

#include <QImage>
#include <gtest/gtest.h>

namespace quavolin::test {

// Sets up the global state the library screen reads, then launches over an empty index. The
// statics outlive each test, so the settings are given fixed values here instead of being left as
// the previous test had them. The data path and the index have to be in place before launch().
// Controllers made afterwards share this object's clock, tags, scenes and file chooser.
LibraryServices::LibraryServices() : LibraryFiles(dir.path())
{
    platform.dataPath = dataDir();
    // Tests ask for the sample row and the guidance themselves.
    GlobalStatics::currActStorAppSettRuntRep.shouldShowSampleTrack = false;
    GlobalStatics::currActStorAppSettRuntRep.hasSeen1Point1NewFeaturesPopup = true;
    GlobalStatics::currActStorAppSettRuntRep.hasDoneUserTutTrackLibraryLibExplRoute = true;
    GlobalStatics::targTrackLibraryScanDirType = TrackLibraryScanDirType::PersistentDataPath;
    GlobalStatics::targTextureLoader = &textures;
    fileChooser.useReadyFileBrowsInstead = false;
    canvas.setPixelWidth(1280);
    canvas.setPixelHeight(720);
    tags.add(ResponsiveUIController::mainCanvasTag(), &canvas);
    writeIndex({});
    launch();
}

LibraryServices::~LibraryServices()
{
    // The static points at a member of this object and would dangle after it is gone.
    GlobalStatics::targTextureLoader = nullptr;
}

std::unique_ptr<TrackLibrarySysController> LibraryServices::makeController(TrackLibRunView* run)
{
    // With no run given, the controller works on this object's own run.
    return std::make_unique<TrackLibrarySysController>(
        TrackLibrarySysController::Services{&clock, &tags, &scenes, &fileChooser, run ? *run : libRunView});
}

QString LibraryServices::writeImage(const QString& fileName, int width, int height, QColor color) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    const QString path = musicPath(fileName);
    // A failed save marks the test as failed but still returns the path. The format is JPEG
    // whatever the extension of the file name, so colours may come back slightly changed.
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

bool LibraryServices::settle(const TrackLibrarySysController& controller)
{
    // Right after a request the thumbnail pipeline may not be running yet, and the check below
    // would pass at once with the list still unbuilt.
    step(2);
    return stepUntil([&] { return !controller.isThumbPipelineRunning(); });
}

std::optional<StoredAppSettingsRuntimeRep> LibraryServices::savedSettings() const
{
    const auto text = files::readWholeText(StoredDataPaths::settingsFileForWriting(dataDir()));
    // A missing settings file gives nothing, so a test can tell "not saved" from "saved with
    // defaults".
    if (!text)
        return std::nullopt;
    return StoredAppSettingsRuntimeRepJSONConverter::ReadStoredAppSettingsRuntimeRep(*text);
}

} // namespace quavolin::test
