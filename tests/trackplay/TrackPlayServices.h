// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FakeScenes.h"
#include "support/ConfigurablePlatform.h"

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "core/GenLoadOvController.h"
#include "core/NoticeController.h"
#include "core/SceneChangeController.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioMixer.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackPlayConfig.h"
#include "trackplay/TrackPlaySysController.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace quavolin::test {

// Everything the track play screen reaches through GlobalStatics, made for one test: a data
// folder, the navigation over fake scenes, the loader and the players, the overlay and the
// notice. The players' mixer has no output, so a player's time is exactly what the test sets.
// Also writes tracks and setlists into the data folder.
class TrackPlayServices
{
public:
    static constexpr float kFrame = 1.f / 60.f;
    // The audio of test tracks: small, and every time in milliseconds lands on a frame.
    static constexpr int kSampleRate = 8000;

    TrackPlayServices();
    ~TrackPlayServices();
    TrackPlayServices(const TrackPlayServices&) = delete;
    TrackPlayServices& operator=(const TrackPlayServices&) = delete;

    [[nodiscard]] std::unique_ptr<TrackPlaySysController> makeController();

    // Writes `seconds` of audio as dir/<name>.wav and its configuration beside it.
    QString writeTrack(const QString& name, TrackPlayConfig config, double seconds = 20.0);
    [[nodiscard]] TrackLibraryEntryInfo trackEntry(const QString& audioPath) const;
    // Writes the setlist file into the data folder.
    TrackLibraryEntryInfo writePlaylist(const QString& name, const QStringList& audioPaths);

    void step(int frames = 1);
    // Steps frames, with the event loop running, until `done` or `seconds` of wall time.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0);
    // The player's time becomes t, then one frame passes.
    void playFrame(float t);
    // Frames until the navigation has loaded a screen and called its initialiser; that
    // screen's scene name and the calls it received, or "" if no change ever started.
    struct Arrival
    {
        QString scene;
        QStringList calls;
    };
    [[nodiscard]] Arrival arrival();
    [[nodiscard]] AudioPlayer& player() { return players.GetTrackPlayAudSrc(); }

    QTemporaryDir dir;
    ConfigurablePlatform platform;
    FrameClock clock;
    Tags tags;
    fakes::FakeScenes scenes{clock, tags};
    GenLoadOvController overlay{clock, nullptr};
    NoticeController notice;
    SceneChangeController nav{{&clock, &scenes, &tags, &platform, &overlay, nullptr, {}}};
    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
    AudioMixer mixer{48000};
    AudioPlaySysController players{mixer};
};

} // namespace quavolin::test
