// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/EngineLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcEngine, "quavolin.engine")

} // namespace quavolin
