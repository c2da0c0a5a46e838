// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibraryLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcLibrary, "quavolin.library")

} // namespace quavolin
