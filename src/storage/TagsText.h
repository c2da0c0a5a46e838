// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace quavolin {

// Tags are typed as one text, split at every single space with empty pieces kept, so what was
// typed comes back exactly when the tags are joined again; no text gives no tags.
[[nodiscard]] QStringList SplitTagsText(const QString& typed);
[[nodiscard]] QString JoinTagsText(const QStringList& tags);

} // namespace quavolin
