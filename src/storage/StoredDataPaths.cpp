// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StoredDataPaths.h"

#include "engine/FileHelpers.h"
#include "storage/StorageLog.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace quavolin {

// Finds the app's files in the data directory by name pattern and clears away what interrupted
// saves left there. The lookups list the directory at every call and keep no state between calls.
// The clean-up deletes a leftover only if the name it was meant to become passes the same
// stored-name test that callers can use, so the patterns here must stay in step with one another.
QString StoredDataPaths::findIndexFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvtl"));
}

QString StoredDataPaths::findSettingsFile(const QString& dataDir)
{
    return files::firstFileMatching(dataDir, QStringLiteral("*.qvas"));
}

QStringList StoredDataPaths::playlistNamesOnDisk(const QString& dataDir)
{
    const QString prefix = playlistFilePrefix();
    const QString suffix = playlistFileSuffix();
    // The pattern admits only names holding both the prefix and the suffix, so the length worked
    // out below is never negative.
    QStringList names = QDir(dataDir).entryList({prefix + QLatin1Char('*') + suffix},
                                                QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    // For "QuavolinTrackPlaylist_Gig.qvtp", 30 characters less 22 and 5 leaves 3, so mid(22, 3)
    // gives "Gig".
    for (QString& name : names)
        name = name.mid(prefix.size(), name.size() - prefix.size() - suffix.size());
    return names;
}

bool StoredDataPaths::isStoredFileName(const QString& fileName)
{
    // Exact, as the directory listings that find these files are.
    static const QRegularExpression stored(
        QStringLiteral("^(?:.*\\.qvas|.*\\.qvtl|QuavolinTrackPlaylist_.*\\.qvtp)$"),
        QRegularExpression::DotMatchesEverythingOption);
    return stored.match(fileName).hasMatch();
}

QStringList StoredDataPaths::RemoveStaleSaveLeftovers(const QString& dataDir, const QDateTime& now)
{
    constexpr qint64 kMinimumAgeSeconds = 60;
    QStringList removed;
    const QDir dir(dataDir);
    const QFileInfoList candidates =
        dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDir::Name);
    for (const QFileInfo& file : candidates) {
        // A file last changed 59 seconds before `now` stays and one of 60 goes. A time in the
        // future gives a negative age, so that file stays too.
        if (!isStoredFileName(files::interruptedWriteTarget(file.fileName())) ||
            file.lastModified().secsTo(now) < kMinimumAgeSeconds)
            continue;
        if (QFile::remove(file.filePath())) {
            qCInfo(lcStorage) << "removed" << file.filePath() << "left behind by a save that was cut short";
            removed << file.fileName();
        } else {
            qCWarning(lcStorage) << "cannot remove" << file.filePath()
                                 << "left behind by a save that was cut short";
        }
    }
    return removed;
}

} // namespace quavolin
