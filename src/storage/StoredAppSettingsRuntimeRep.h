// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredAppSettingsFields.h"

namespace quavolin {

// The per-installation settings and progress flags in force. A default-constructed record
// holds the defaults at creation (the platform base offsets are set by start-up).
struct StoredAppSettingsRuntimeRep
{
#define QUAVOLIN_FIELD(name, init) decltype(init) name = init;
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_FIELD, QUAVOLIN_FIELD, QUAVOLIN_FIELD)
#undef QUAVOLIN_FIELD

    bool operator==(const StoredAppSettingsRuntimeRep&) const = default;

    // Marks every explanation route as not done, so the tutorials show again.
    void clearTutorialFlags()
    {
#define QUAVOLIN_CLEAR(name, init) name = init;
        QUAVOLIN_APP_SETTINGS_TUTORIAL_FLAGS(QUAVOLIN_CLEAR)
#undef QUAVOLIN_CLEAR
    }
};

} // namespace quavolin
