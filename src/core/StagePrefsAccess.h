// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredStagePrefsFile.h"

namespace quavolin {

// The stage preferences of the data folder, for the screens that use them: read afresh on every
// use, so a change made in the settings holds from the next track on.
class StagePrefsAccess
{
public:
    StagePrefsAccess() = delete;

    // The defaults where there is no data folder yet. A damaged file kept aside is told to the
    // user, once, as it is moved.
    [[nodiscard]] static StoredStagePrefsFile::Read read();
    // `read` is what the preferences were read as: a damaged file is copied aside first, and on
    // success it holds what was written. A failure is told to the user.
    static bool write(const StoredStagePrefs& prefs, StoredStagePrefsFile::Read& read);
};

} // namespace quavolin
