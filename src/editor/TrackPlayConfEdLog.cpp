// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcConfEd, "quavolin.editor")

} // namespace quavolin
