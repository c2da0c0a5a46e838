// SPDX-License-Identifier: GPL-3.0-or-later
#include "playlisteditor/TrackLibraryPlaylistEdLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcPlaylistEd, "quavolin.playlisteditor")

} // namespace quavolin
