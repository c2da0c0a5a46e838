// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// What one thumbnail button of the editor holds: the image chosen for it, if any. The path is
// only kept; the editor neither loads nor checks the image.
struct TracLibThumbEdListRepPlaylistAlt
{
    bool isValidChoi = false;
    QString targFilePath = QStringLiteral("");

    // Saved as shown only when it holds a path.
    [[nodiscard]] bool isUsed() const { return isValidChoi && !targFilePath.isEmpty(); }
    bool operator==(const TracLibThumbEdListRepPlaylistAlt&) const = default;
};

using TracLibMainThumbEdListRepPlaylistAlt = TracLibThumbEdListRepPlaylistAlt;
using TracLibBackThumbEdListRepPlaylistAlt = TracLibThumbEdListRepPlaylistAlt;

} // namespace quavolin
