// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FakeScenes.h"
#include "support/ConfigurablePlatform.h"

#include "core/GenLoadOvController.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "core/TextureLoader.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "engine/UiCanvas.h"
#include "library/TrackLibrarySysController.h"
#include "pickers/ContexFileChoiController.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackPlayConfig.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace quavolin::test {

// Everything the library screen reaches through GlobalStatics, made for one test, over a
// temporary data folder and music folder; also writes tracks, setlists and the index.
class LibraryServices
{
public:
    static constexpr float kFrame = 1.f / 60.f;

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

    void step(int frames = 1);
    // Steps frames, with the event loop running, until `done` or `seconds` of wall time.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0);
    // The controller's list once its rebuild and its thumbnails are through.
    bool settle(const TrackLibrarySysController& controller);

    struct Arrival
    {
        QString scene;
        QStringList calls;
    };
    // Frames until the navigation has finished a change; "" if none started.
    [[nodiscard]] Arrival arrival();

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    UiCanvas canvas{0.25};
    fakes::FakeScenes scenes{clock, tags};
    GenLoadOvController overlay{clock, nullptr};
    NoticeController notice;
    TextureLoader textures;
    SceneChangeController nav{{&clock, &scenes, &tags, &platform, &overlay, nullptr, {}}};
    ContexFileChoiController fileChooser{{&clock, &tags, nullptr}};
};

} // namespace quavolin::test
