// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GlobalStatics.h"

#include "core/CoreLog.h"
#include "storage/StoredAppSettingsRuntimeRepJSONConverter.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredFileWrite.h"

namespace quavolin {

// Works on the static state that start-up fills: it picks the current colour scheme, writes the
// settings record to disk and sets the screen rotation rules. Saving and rotation go through
// targPlatform; before it is set, a save fails with a message and the rotation calls do nothing.
// Two flags left by reading the settings file steer a save: unreadable refuses it, damaged is
// handed to the writer.
void GlobalStatics::SetCurrColorScheme(const QString& input)
{
    for (const ColorScheme& scheme : std::as_const(mainColorSchemeSet.colSchArr)) {
        if (scheme.colSchName == input)
            currColorScheme = scheme;
    }
}

const ColorScheme* GlobalStatics::GetCurrColorScheme()
{
    // Points at the stored scheme itself, so a caller that keeps the pointer sees the new values
    // after the next SetCurrColorScheme.
    return currColorScheme ? &*currColorScheme : nullptr;
}

bool GlobalStatics::SaveCurrActStorAppSettRuntRepOverLocalFile(QString* error)
{
    if (!targPlatform) {
        if (error)
            *error = QStringLiteral("the settings cannot be saved before start-up has run");
        return false;
    }
    const QString path = currActStorAppSettFilePath.isEmpty()
                             ? StoredDataPaths::settingsFileForWriting(targPlatform->persistentDataPath())
                             : currActStorAppSettFilePath;
    if (currActStorAppSettFileWasUnreadable) {
        // Start-up has told the user already; the same line on every screen change adds nothing.
        if (error)
            *error = QStringLiteral(
                         "%1 could not be read at start-up, so it is not replaced until the app starts again")
                         .arg(path);
        return false;
    }
    const QString text =
        StoredAppSettingsRuntimeRepJSONConverter::GetJSONFormStringFromStoredAppSettingsRuntimeRep(
            currActStorAppSettRuntRep, true);
    QString why;
    if (!writeStoredFile(path, text.toUtf8(), currActStorAppSettFileWasDamaged, &why)) {
        qCWarning(lcCore) << why;
        if (error)
            *error = why;
        return false;
    }
    // Cleared only after a successful write; a failed one leaves the flag set for the next save.
    currActStorAppSettFileWasDamaged = false;
    return true;
}

void GlobalStatics::TrigOnlyLandscapeScreenOrientations()
{
    if (!targPlatform)
        return;
    targPlatform->setAutorotateToPortrait(false);
    targPlatform->setAutorotateToPortraitUpsideDown(false);
    // A fixed landscape side is set before rotation is freed again: LandscapeRight is kept, and
    // any other value, AutoRotation included, becomes LandscapeLeft.
    targPlatform->setScreenOrientation(targPlatform->screenOrientation() == ScreenOrientation::LandscapeRight
                                           ? ScreenOrientation::LandscapeRight
                                           : ScreenOrientation::LandscapeLeft);
    targPlatform->setScreenOrientation(ScreenOrientation::AutoRotation);
}

void GlobalStatics::TrigNoScreenOrientationLimits()
{
    if (!targPlatform)
        return;
    targPlatform->setAutorotateToPortrait(true);
    targPlatform->setAutorotateToPortraitUpsideDown(true);
    targPlatform->setScreenOrientation(ScreenOrientation::AutoRotation);
}

} // namespace quavolin
