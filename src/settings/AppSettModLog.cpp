// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/AppSettModLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcSettings, "quavolin.settings")

} // namespace quavolin
