// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/SettingsServices.h"

#include "core/ShownScreens.h"
#include "pickers/QuickTrackLibController.h"
#include "playlisteditor/TrackLibraryPlaylistEdSysController.h"
#include "storage/TrackLibraryPlaylistConfig.h"

#include <QSize>
#include <optional>

namespace quavolin::test {

// The app's screens as it shows them, over a library on disk: the real scene host with the
// library, the setlist editor, the settings screen and the wizard in their QML, the real
// navigation, both pickers and the layout watcher; the frame clock is stepped by hand. Track
// play is a stand-in that records what it is handed.
class PlaylistEdServices : public SettingsServices
{
public:
    explicit PlaylistEdServices(QSize size = {1280, 720});
    ~PlaylistEdServices();
    PlaylistEdServices(const PlaylistEdServices&) = delete;
    PlaylistEdServices& operator=(const PlaylistEdServices&) = delete;

    // Tracks "t01.wav", "t02.wav", ... named "Track 01", ... and a setlist of them, in the index
    // (tracks first, the setlist last); their audio paths.
    QStringList writeSetlist(const QString& name, int trackCount, const QStringList& tags = {});

    // The first screen of a launch: the library, its list built.
    void launchLibrary();
    // Frames until the screen asked for is initialised, and the library's list built.
    void settle();
    // From the library: the setlist's row, then Edit; the editor once it shows.
    TrackLibraryPlaylistEdSysController* openEditor(const QString& name);
    // From the library: the row of that name and kind, then Edit, and the frames until the
    // screen it leads to shows. False when the library or the row is not there.
    bool editLibraryRow(const QString& name, bool isPlaylist);
    // Every visible control that takes the keyboard focus, in focus-chain order.
    [[nodiscard]] QList<QQuickItem*> focusChain() const;
    // The editor as the library's to-editor exit would open it, for an entry of the caller's.
    TrackLibraryPlaylistEdSysController* openEditorFor(const TrackLibraryEntryInfo& entry);

    [[nodiscard]] QString shownScene() const { return shown.nav.lastLoadedSceneName(); }
    [[nodiscard]] TrackLibraryPlaylistEdSysController* editor() const;
    [[nodiscard]] TrackLibrarySysController* library() const;
    [[nodiscard]] fakes::FakeScreen* player() const;
    // The setlists and tracks of the library list, top to bottom.
    [[nodiscard]] QStringList libraryNames() const;
    [[nodiscard]] QString playlistPath(const QString& name) const;
    [[nodiscard]] std::optional<TrackLibraryPlaylistConfig> storedPlaylist(const QString& name) const;
    // The settings as the next launch reads them.
    void relaunchSettings();
    // Saved as $QUAVOLIN_SCREENSHOT_DIR/<shotPrefix>-<name>.png.
    void screenshot(const QString& name);

    QString shotPrefix = QStringLiteral("playlisteditor");

    QuickTrackLibController quickTrackLib{{&clock, &tags, libRunView}};
    ShownScreens shown;
};

} // namespace quavolin::test
