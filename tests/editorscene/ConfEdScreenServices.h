// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/ConfEdAudio.h"
#include "playlisteditor/PlaylistEdServices.h"

#include "core/AudioPlaySysController.h"
#include "editor/TrackPlayConfEdSysController.h"
#include "engine/AudioMixer.h"
#include "storage/TrackPlayConfig.h"

#include <QQuickItem>
#include <QSize>
#include <optional>

namespace quavolin::test {

// The app's screens as it shows them, with the track editor in its QML: the real scene host,
// navigation, library, setlist editor, settings screen, wizard and pickers; track play is the
// stand-in that records what it is handed. The editor's audio is decoded by the app's loader. The
// frame clock is stepped by hand.
class ConfEdScreenServices : public PlaylistEdServices, public ConfEdAudio
{
public:
    explicit ConfEdScreenServices(QSize size = {1280, 720});

    // From the library: the track's row, then Edit; the editor once it shows.
    TrackPlayConfEdSysController* openTrack(const QString& name);
    // From the library: the sample track's row, then Edit; the editor once it shows.
    TrackPlayConfEdSysController* openSample();
    [[nodiscard]] TrackPlayConfEdSysController* trackEditor() const;
    // Whether the editor shows a popup, or holds any popup's flag.
    [[nodiscard]] bool isAnyPopupUp() const;
    [[nodiscard]] std::optional<TrackPlayConfig> storedConfig(const QString& audioPath) const;

    // Real time for the animations and a frame of the clock every few milliseconds.
    void frames(int count = 30);
    // The item of that name inside `in` (the whole screen when null).
    [[nodiscard]] QQuickItem* find(const char* name, QQuickItem* in = nullptr) const;
    // A mouse click in the middle of the item, then a frame.
    void click(const char* name, QQuickItem* in = nullptr);
    // The text field cleared and `text` (Latin-1) typed into it key by key.
    void type(const char* field, const QString& text);
    // A silent clip of `seconds` in the editor's player, its time at `at`.
    void holdClip(double seconds, float at);
    // Where the transport stands now.
    void setPlayTime(float at);
};

} // namespace quavolin::test
