// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// The root folder of the file chooser.
enum class FileLoadScanRootDirType {
    WindowsDesktopDevTestFolder = 0,
    PersistentDataPath = 1,
    AndroidEnviroDirDocs = 2,
    AndroidEnviroDirMusic = 3
};

} // namespace quavolin
