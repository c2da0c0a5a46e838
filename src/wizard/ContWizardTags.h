// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace quavolin {

// Tags typed into the wizard are split at every single space and empty pieces stay, so what
// was typed comes back exactly when the tags are joined again; no text gives no tags.
[[nodiscard]] QStringList SplitContWizardTags(const QString& typed);

} // namespace quavolin
