// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/SceneServices.h"

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioMixer.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackPlayConfig.h"
#include "trackplay/TrackPlaySysController.h"

#include <memory>

namespace quavolin::test {

// Everything the track play screen reaches through GlobalStatics, made for one test: a data
// folder, the navigation over fake scenes, the loader and the players, the overlay and the
// notice. The players' mixer has no output, so a player's time is exactly what the test sets.
// Also writes tracks and setlists into the data folder.
class TrackPlayServices : public SceneServices
{
public:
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

    // The player's time becomes t, then one frame passes.
    void playFrame(float t);
    [[nodiscard]] AudioPlayer& player() { return players.GetTrackPlayAudSrc(); }

    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
    AudioMixer mixer{48000};
    AudioPlaySysController players{mixer};
};

} // namespace quavolin::test
