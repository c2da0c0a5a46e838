// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/FileLoadScanRootDirType.h"
#include "engine/Platform.h"
#include "storage/ColorSchemeSet.h"
#include "storage/StoredAppSettingsRuntimeRep.h"
#include "storage/TrackLibraryScanDirType.h"

#include <optional>

namespace quavolin {

class AudioClipLoader;
class AudioPlaySysController;
class ContexFileChoiController;
class GenLoadOvController;
class NoticeController;
class QuickTrackLibController;
class ResponsiveUIController;
class SceneChangeController;
class TextureLoader;

// The one process-wide holder of what outlives a screen. Filled once at start-up and read
// by every screen; the settings record is changed in place and saved explicitly.
class GlobalStatics
{
public:
    GlobalStatics() = delete;

    static inline ColorSchemeSet mainColorSchemeSet;
    static inline bool isInitialized = false;
    static inline QString appVerInfo;
    static inline StoredAppSettingsRuntimeRep currActStorAppSettRuntRep;
    // The settings file the settings in force came from (read or created at start-up): saves go
    // back to it, whatever its name.
    static inline QString currActStorAppSettFilePath;
    // The settings file was read damaged: it is kept aside before the first save over it.
    static inline bool currActStorAppSettFileWasDamaged = false;
    // The settings file could not be read at all (permissions, an I/O error): the run goes on
    // with the defaults, and no save replaces the file, which may be fine once it can be read.
    static inline bool currActStorAppSettFileWasUnreadable = false;
    static inline TrackLibraryScanDirType targTrackLibraryScanDirType =
        TrackLibraryScanDirType::WindowsDesktopDevTestFolder;
    static inline FileLoadScanRootDirType targFileLoadScanRootDirType =
        FileLoadScanRootDirType::WindowsDesktopDevTestFolder;
    // The operating system: persistent data directory, screen orientation.
    static inline Platform* targPlatform = nullptr;
    static inline AudioClipLoader* targAudioClipLoader = nullptr;
    static inline TextureLoader* targTextureLoader = nullptr;
    static inline GenLoadOvController* targGenLoadOvCont = nullptr;
    static inline ResponsiveUIController* targMainResponsiveUIController = nullptr;
    static inline SceneChangeController* targSceneChangeController = nullptr;
    static inline AudioPlaySysController* targAudioPlaySysController = nullptr;
    // The overlay's notice popup, for telling the user that something went wrong.
    static inline NoticeController* targNoticeController = nullptr;
    // The overlay's pickers; null until the overlay is up (and in tools without one).
    static inline ContexFileChoiController* targContexFileChoiController = nullptr;
    static inline QuickTrackLibController* targQuickTrackLibController = nullptr;

    // Every scheme named `input` becomes current in turn, so the last one wins; an unknown
    // name keeps the current scheme.
    static void SetCurrColorScheme(const QString& input);
    // Null until a scheme has been set.
    [[nodiscard]] static const ColorScheme* GetCurrColorScheme();

    // Writes the settings in force back to the file they were read from ("QuavolinAppSettings_Main.qvas"
    // in the persistent data directory before start-up has chosen one). Refused while that file
    // was unreadable. The record keeps its changes whether or not the write succeeds.
    static bool SaveCurrActStorAppSettRuntRepOverLocalFile(QString* error = nullptr);

    // Landscape only (either side), for the track play screen.
    static void TrigOnlyLandscapeScreenOrientations();
    // Any orientation, for every other screen.
    static void TrigNoScreenOrientationLimits();

private:
    static inline std::optional<ColorScheme> currColorScheme;
};

} // namespace quavolin
