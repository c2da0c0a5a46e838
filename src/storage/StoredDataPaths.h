// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace quavolin {

// Where the stored files live. `dataDir` is the persistent data directory, without a
// trailing separator; paths are joined with "/".
class StoredDataPaths
{
public:
    StoredDataPaths() = delete;

    [[nodiscard]] static QString settingsFileForWriting(const QString& dataDir)
    {
        return dataDir + QStringLiteral("/QuavolinAppSettings_Main.qvas");
    }
    [[nodiscard]] static QString indexFileForCreation(const QString& dataDir)
    {
        return dataDir + QStringLiteral("/QuavolinTrackLib_Main.qvtl");
    }
    // The library index in use: the first "*.qvtl" file of the directory, or "" if none.
    [[nodiscard]] static QString findIndexFile(const QString& dataDir);
    // The first "*.qvas" file of the directory, or "" if none.
    [[nodiscard]] static QString findSettingsFile(const QString& dataDir);

    [[nodiscard]] static QString playlistFile(const QString& dataDir, const QString& name)
    {
        return dataDir + QLatin1Char('/') + playlistFilePrefix() + name + playlistFileSuffix();
    }
    // The names of the setlists whose files lie in the directory, in file-name order.
    [[nodiscard]] static QStringList playlistNamesOnDisk(const QString& dataDir);
    // Whether `fileName` (without its folder) names a file the app keeps in the data directory:
    // a settings file, a library index or a playlist file.
    [[nodiscard]] static bool isStoredFileName(const QString& fileName);
    // Removes the complete temporaries that saves of those files left behind when the process
    // was killed mid-save, once they are older than a minute (younger ones may belong to a save
    // in progress). Returns the names removed.
    static QStringList RemoveStaleSaveLeftovers(const QString& dataDir, const QDateTime& now);

    // A track's configuration lies beside its audio file.
    [[nodiscard]] static QString trackConfigFile(const QString& audioPath)
    {
        return audioPath + QStringLiteral(".qvtc");
    }

private:
    static QString playlistFilePrefix() { return QStringLiteral("QuavolinTrackPlaylist_"); }
    static QString playlistFileSuffix() { return QStringLiteral(".qvtp"); }
};

} // namespace quavolin
