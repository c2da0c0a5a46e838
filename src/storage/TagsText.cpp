// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/TagsText.h"

namespace quavolin {

// Splits and joins tag text on one space: "a  b" gives "a", "", "b" and joins back.
QStringList SplitTagsText(const QString& typed)
{
    // With KeepEmptyParts, split() would give one empty tag here.
    if (typed.isEmpty())
        return {};
    return typed.split(QLatin1Char(' '), Qt::KeepEmptyParts);
}

QString JoinTagsText(const QStringList& tags)
{
    return tags.join(QLatin1Char(' '));
}

} // namespace quavolin
