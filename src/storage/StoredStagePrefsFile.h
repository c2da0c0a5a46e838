// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredStagePrefs.h"

#include <QString>

namespace quavolin {

// "QuavolinStagePrefs.json" in the data folder, read and written by the rules of the other stored
// files: any bytes read survive, a file that does not parse is kept aside and the defaults are
// used, a file with values of the wrong type is copied aside before it is first written over,
// and every write replaces the file atomically.
class StoredStagePrefsFile
{
public:
    struct Read
    {
        StoredStagePrefs prefs;
        // Parts of the file were damaged: the next write keeps a copy of it first.
        bool damaged = false;
        // Where a file that did not parse was kept aside ("" when none was); the defaults are in
        // force.
        QString keptAsidePath;
    };

    StoredStagePrefsFile() = delete;

    [[nodiscard]] static QString path(const QString& dataDir)
    {
        return dataDir + QStringLiteral("/QuavolinStagePrefs.json");
    }
    // A missing or unreadable file gives the defaults; an unreadable one is left as it is.
    [[nodiscard]] static Read read(const QString& dataDir);
    static bool write(const QString& dataDir, const StoredStagePrefs& prefs, bool overDamaged,
                      QString* error = nullptr);
};

} // namespace quavolin
