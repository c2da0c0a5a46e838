// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/TrackLibrarySampleTrack.h"

#include "engine/FileHelpers.h"
#include "library/TrackLibraryLog.h"

namespace quavolin {

// Builds the sample track's entry in memory on each call, with fixed texts and the configuration
// read from the app's resources.
TrackLibraryEntryInfo TrackLibrarySampleTrack::entry()
{
    TrackLibraryEntryInfo e;
    e.mainTrackLibEntInfType = TrackLibEntInfType::Track;
    e.trackTypeName = QStringLiteral("Sample Track");
    e.trackTypeDescBPM = QStringLiteral("82");
    e.trackTypeDescKey = QStringLiteral("C# Major");
    e.trackTypeDescStyle = QStringLiteral("Sample Track");
    e.trackTypeDescTags = {QStringLiteral("sample")};
    QString error;
    const auto text = files::readWholeText(configResource(), &error);
    // A failed read is only logged. The caller still gets an entry, with an empty configuration
    // text, and has no other sign that something went wrong.
    if (!text)
        qCWarning(lcLibrary) << "the sample track's configuration is missing:" << error;
    e.trackTypeTrackQVTCContent = text.value_or(QString());
    e.trackTypeTrackAudFileLoc = QStringLiteral("");
    e.trackTypeThumbMainFileLoc = QStringLiteral("");
    e.trackTypeThumbBackFileLoc = QStringLiteral("");
    return e;
}

} // namespace quavolin
