// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardTags.h"

namespace quavolin {

// Splits typed text at spaces; the early return gives empty text no tags, not one empty tag.
QStringList SplitContWizardTags(const QString& typed)
{
    if (typed.isEmpty())
        return {};
    return typed.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

} // namespace quavolin
