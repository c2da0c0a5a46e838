// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/StagePrefsAccess.h"

#include "core/CoreLog.h"
#include "core/GlobalStatics.h"
#include "core/NoticeController.h"

#include <QCoreApplication>
#include <QDir>

namespace quavolin {

// Reads and writes the stage preferences at the platform's data path, and reports trouble in the
// log and, when a notice controller exists, to the user. A caller keeps the result of read() and
// hands it to write(), which takes the damaged flag from it and updates it on success. Nothing is
// cached here, and without a platform read() returns a default result.
StoredStagePrefsFile::Read StagePrefsAccess::read()
{
    if (!GlobalStatics::targPlatform)
        return {};
    StoredStagePrefsFile::Read r =
        StoredStagePrefsFile::read(GlobalStatics::targPlatform->persistentDataPath());
    if (!r.keptAsidePath.isEmpty()) {
        qCWarning(lcCore) << "kept the damaged stage preferences aside as" << r.keptAsidePath;
        if (NoticeController* notice = GlobalStatics::targNoticeController)
            notice->show(QCoreApplication::translate("StagePrefsAccess", "Stage keys were reset"),
                         QCoreApplication::translate(
                             "StagePrefsAccess",
                             "Quavolin could not make sense of its stage preferences, so the default stage "
                             "keys and the guard are in use again. The damaged file was kept as %1.")
                             .arg(QDir::toNativeSeparators(r.keptAsidePath)));
    }
    return r;
}

bool StagePrefsAccess::write(const StoredStagePrefs& prefs, StoredStagePrefsFile::Read& read)
{
    QString why;
    // The platform is tested first because the write dereferences it. On failure the caller's read
    // result is left as it was, so a second attempt still passes on the damaged flag.
    if (!GlobalStatics::targPlatform ||
        !StoredStagePrefsFile::write(GlobalStatics::targPlatform->persistentDataPath(), prefs, read.damaged,
                                     &why)) {
        qCWarning(lcCore) << "the stage preferences could not be saved:" << why;
        if (NoticeController* notice = GlobalStatics::targNoticeController)
            notice->show(QCoreApplication::translate("StagePrefsAccess", "Stage keys were not saved"),
                         QCoreApplication::translate("StagePrefsAccess",
                                                     "The change could not be written to the data folder, "
                                                     "so the stage keys stay as they were: %1")
                             .arg(why));
        return false;
    }
    // Keeps the caller's copy in step with the file. Clearing the flag means the next write with
    // the same result does not treat the newly written file as damaged.
    read.prefs = prefs;
    read.damaged = false;
    return true;
}

} // namespace quavolin
