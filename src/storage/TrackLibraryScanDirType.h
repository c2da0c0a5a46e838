// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// Where the library keeps its index and playlists.
enum class TrackLibraryScanDirType { WindowsDesktopDevTestFolder = 0, PersistentDataPath = 1, AndroidEnvDirDocs = 2 };

} // namespace quavolin
