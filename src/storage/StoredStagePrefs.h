// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StageKeyMap.h"

#include <QList>
#include <QString>
#include <utility>

namespace quavolin {

// The stage preferences, in a file of their own ("QuavolinStagePrefs.json") so that the files of
// the settings keep their exact form.
struct StoredStagePrefs
{
    // A song-changing key while a track plays acts only when pressed again or held.
    bool isStageKeyGuardOn = true;
    StageKeyMap stageKeyMap = StageKeyMap::defaults();
    // Members of the file that this version does not know, name and compact JSON value, written
    // back as they came so that what a later version added survives.
    QList<std::pair<QString, QString>> otherMembers;

    friend bool operator==(const StoredStagePrefs&, const StoredStagePrefs&) = default;
};

} // namespace quavolin
