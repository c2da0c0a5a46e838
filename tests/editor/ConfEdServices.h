// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryServices.h"

#include "core/AudioClipLoader.h"
#include "core/AudioPlaySysController.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "engine/AudioDecoder.h"
#include "engine/AudioMixer.h"
#include "engine/SilentAudioOutput.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackPlayConfig.h"

#include <QJsonObject>
#include <memory>
#include <optional>

namespace quavolin::test {

// The library's services for the editor: tracks on disk, the editor opened on one of them as
// the navigation would open it, and what the editor left on disk and asked the navigation for.
class ConfEdServices : public LibraryServices
{
public:
    ConfEdServices();
    ~ConfEdServices();
    ConfEdServices(const ConfEdServices&) = delete;
    ConfEdServices& operator=(const ConfEdServices&) = delete;

    // A configuration with something in every array: two lyrics, two chords, two events.
    [[nodiscard]] static TrackPlayConfig fullConfig();

    // The entry the library hands over for the track at `audioPath`.
    [[nodiscard]] TrackLibraryEntryInfo entryFor(const QString& audioPath) const;
    [[nodiscard]] std::unique_ptr<TrackPlayConfEdSysController> openEditor(const QString& audioPath);
    [[nodiscard]] std::unique_ptr<TrackPlayConfEdSysController>
    openEditorFor(const TrackLibraryEntryInfo& entry, bool sample = false);

    // The configuration file's text as JSON, to be damaged by a test and written back.
    [[nodiscard]] QJsonObject configJson(const QString& audioPath) const;
    void writeConfigJson(const QString& audioPath, const QJsonObject& json) const;
    [[nodiscard]] QByteArray configBytes(const QString& audioPath) const;
    [[nodiscard]] std::optional<TrackPlayConfig> storedConfig(const QString& audioPath) const;

    // In the open file chooser: waits for its list, taps the file by that name and OKs it, and
    // waits until the chooser has closed. False when the file is not listed or it stays open.
    [[nodiscard]] bool chooseListedFile(const QString& fileName);

    // Puts a silent clip of `seconds` into the editor's player and sets its time to `at`; once
    // the editor is open, which lets go of any clip it finds there.
    void holdClip(double seconds, float at);

    // The editor's audio comes through the app's loader from here on; without it the editor
    // has no clip but the ones a test holds.
    void useAudioLoader();
    // Frames in which the output takes from the players what a device would, so that a playing
    // player moves on with the frame clock.
    void playFrames(int frames);

    // Until playFrames the output takes nothing, and a player's time is exactly what the test
    // sets; then it renders nothing ahead of the listener, so a player's time is the clock's.
    qint64 audioNowNs = 0;
    AudioMixer mixer{48000, [this] { return audioNowNs; }};
    SilentAudioOutput output{mixer, 0.0};
    AudioPlaySysController players{mixer};
    AudioDecoder decoder;
    AudioClipLoader loader{decoder};
};

} // namespace quavolin::test
