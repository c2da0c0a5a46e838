// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcTrackPlay, "quavolin.trackplay")

} // namespace quavolin
