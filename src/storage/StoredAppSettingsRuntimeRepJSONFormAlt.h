// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredAppSettingsFields.h"

namespace quavolin {

// The file form of the settings: booleans as integers, each member named after its field
// with a suffix for its encoding.
struct StoredAppSettingsRuntimeRepJSONFormAlt
{
#define QUAVOLIN_BOOL(name, init) int name##BinBool = 0;
#define QUAVOLIN_FLOAT(name, init) float name##FloatVal = 0.0f;
#define QUAVOLIN_INT(name, init) int name##IntVal = 0;
    QUAVOLIN_APP_SETTINGS_FIELDS(QUAVOLIN_BOOL, QUAVOLIN_FLOAT, QUAVOLIN_INT)
#undef QUAVOLIN_BOOL
#undef QUAVOLIN_FLOAT
#undef QUAVOLIN_INT

    bool operator==(const StoredAppSettingsRuntimeRepJSONFormAlt&) const = default;
};

} // namespace quavolin
