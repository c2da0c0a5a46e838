// SPDX-License-Identifier: GPL-3.0-or-later
#include "LibraryServices.h"

#include "core/GlobalStatics.h"
#include "core/ResponsiveUIController.h"
#include "engine/FileHelpers.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibJSONConverter.h"
#include "storage/TrackLibraryPlaylistJSONConfConverter.h"
#include "storage/TrackPlayJSONConfConverter.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace quavolin::test {

LibraryServices::LibraryServices()
{
    QDir(dir.path()).mkpath(QStringLiteral("data"));
    QDir(dir.path()).mkpath(QStringLiteral("music"));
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
    GlobalStatics::targTextureLoader = nullptr;
}

std::unique_ptr<TrackLibrarySysController> LibraryServices::makeController()
{
    return std::make_unique<TrackLibrarySysController>(
        TrackLibrarySysController::Services{&clock, &tags, &scenes, &fileChooser});
}

QString LibraryServices::musicPath(const QString& fileName) const
{
    return dir.filePath(QStringLiteral("music/") + fileName);
}

QString LibraryServices::addTrack(const QString& fileName, TrackPlayConfig config)
{
    const QString path = musicPath(fileName);
    EXPECT_TRUE(files::writeWholeFile(path, QByteArrayLiteral("RIFF")));
    const QString text = TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(config, true);
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::trackConfigFile(path), text.toUtf8()));
    return path;
}

QString LibraryServices::addTrack(const QString& fileName, const QString& name, const QString& bpm,
                                  const QString& key, const QStringList& tags)
{
    TrackPlayConfig c;
    c.targName = name;
    c.targBPM = bpm;
    c.targKey = key;
    c.targTags = tags;
    return addTrack(fileName, c);
}

void LibraryServices::writePlaylist(const QString& name, const QStringList& tracks, const QStringList& tags)
{
    TrackLibraryPlaylistConfig p = TrackLibraryPlaylistConfig::blank(name);
    p.targTrackFileLocPaths = tracks;
    p.targTags = tags;
    const QString text =
        TrackLibraryPlaylistJSONConfConverter::GetJSONFormStringFromTrackLibraryPlaylistConfig(p, true);
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::playlistFile(dataDir(), name), text.toUtf8()));
}

void LibraryServices::writeIndex(const QStringList& entries) const
{
    const QString playlistPrefix = QStringLiteral("Playlist:");
    StoredTrackLibRuntimeRep rep;
    for (const QString& e : entries) {
        if (e.startsWith(playlistPrefix))
            rep.appendPlaylist(e.mid(playlistPrefix.size()));
        else
            rep.appendTrack(e);
    }
    EXPECT_TRUE(files::writeWholeFile(StoredDataPaths::indexFileForCreation(dataDir()),
                                      StoredTrackLibJSONConverter::ToJSON(rep, true)));
}

StoredTrackLibRuntimeRep LibraryServices::index() const
{
    const auto text = files::readWholeText(StoredDataPaths::indexFileForCreation(dataDir()));
    EXPECT_TRUE(text.has_value());
    const auto rep = StoredTrackLibJSONConverter::FromJSON(text.value_or(QString()));
    EXPECT_TRUE(rep.has_value());
    return rep.value_or(StoredTrackLibRuntimeRep{});
}

QString LibraryServices::writeImage(const QString& fileName, int width, int height, QColor color) const
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    const QString path = musicPath(fileName);
    EXPECT_TRUE(image.save(path, "JPG"));
    return path;
}

bool LibraryServices::settle(const TrackLibrarySysController& controller)
{
    step(2);
    return stepUntil([&] { return !controller.isThumbPipelineRunning(); });
}

} // namespace quavolin::test
