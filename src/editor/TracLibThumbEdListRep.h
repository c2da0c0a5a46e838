// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// What one add-thumbnail button of the description holds. The path is only kept: the editor
// neither loads nor checks the image.
struct TracLibThumbEdListRep
{
    bool isValidChoi = false;
    QString targFilePath = QStringLiteral("");

    // Saved as used only when it holds a path.
    [[nodiscard]] bool isUsed() const { return isValidChoi && !targFilePath.isEmpty(); }
    bool operator==(const TracLibThumbEdListRep&) const = default;
};

using TracLibMainThumbEdListRep = TracLibThumbEdListRep;
using TracLibBackThumbEdListRep = TracLibThumbEdListRep;

} // namespace quavolin
