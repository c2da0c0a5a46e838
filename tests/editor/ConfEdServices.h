// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/LibraryServices.h"

#include "core/AudioPlaySysController.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "engine/AudioMixer.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackPlayConfig.h"

#include <QJsonObject>
#include <memory>
#include <optional>

namespace quavolin::test {

// Puts a silent clip of `seconds` into the editor's player of `players` and sets its time to `at`.
void holdSilentClip(AudioPlaySysController& players, double seconds, float at);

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

    // Puts a silent clip of `seconds` into the editor's player and sets its time to `at`.
    void holdClip(double seconds, float at);

    // No output: a player's time is exactly what the test sets.
    AudioMixer mixer{48000};
    AudioPlaySysController players{mixer};
};

} // namespace quavolin::test
