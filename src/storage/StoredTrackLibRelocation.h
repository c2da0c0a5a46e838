// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

class StoredTrackLibAccess;

// Moves the library's idea of where a folder is: every track path under the old folder in the
// index and the setlists, the setlists' thumbnails under it, and the paths inside the moved
// tracks' configurations, so that a music folder taken to another drive or machine plays on.
class StoredTrackLibRelocation
{
public:
    StoredTrackLibRelocation() = delete;

    // Each file is kept as it was, beside itself, with this added to its name, before it changes.
    [[nodiscard]] static QString keptCopySuffix() { return QStringLiteral(".before-relocate"); }

    enum class Outcome
    {
        Relocated,
        // None of the tracks is in the new folder: most likely not the folder they were in.
        NoTrackFound,
        // Every track is where the library knew it: the folder is back.
        NothingAway,
        Failed,
    };
    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString error;
        // Distinct tracks under the old folder, and how many of those away from it the new
        // folder holds (both the audio file and its configuration).
        qsizetype trackCount = 0;
        qsizetype foundCount = 0;
        // The files changed, in the order written: configurations, setlists, the index.
        QStringList rewritten;
    };

    // Only the tracks found in `newFolder` move, with the thumbnails found there; the others keep
    // their old paths, so they stay hidden but known. Nothing is written unless at least one
    // track is found. Files are written one by one, each atomically, the index last; a failure
    // part-way leaves every file readable and running the relocation again finishes it.
    [[nodiscard]] static Result Relocate(const StoredTrackLibAccess& access, const QString& oldFolder,
                                         const QString& newFolder);
};

} // namespace quavolin
