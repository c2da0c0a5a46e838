// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace quavolin::files {

// Larger files are refused by the readers: nothing the app stores comes near it, and a
// stray multi-gigabyte file must not take the app down.
inline constexpr qint64 kMaxReadBytes = 256 * 1024 * 1024;

[[nodiscard]] bool exists(const QString& path);

// Replaces the whole file atomically: either the new bytes are there, complete, or the old
// file is untouched. On failure `error` says why.
[[nodiscard]] bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error = nullptr);

enum class WriteOutcome
{
    Written,
    Unchanged,
    Failed
};
// As writeWholeFile, but leaves the file alone when it already holds exactly these bytes.
[[nodiscard]] WriteOutcome writeWholeFileIfChanged(const QString& path, const QByteArray& bytes,
                                                   QString* error = nullptr);

// writeWholeFile() writes "name" through a temporary "name.XXXXXX" (six letters) beside it, which
// a process killed between the temporary's link and its rename leaves behind, complete. For such
// a name, the name it was to become; else "".
[[nodiscard]] QString interruptedWriteTarget(const QString& fileName);

// Copies a file to path + suffix (suffix + "2", ... when that is taken) before anything is
// written over it. The copy's path, or "" when it could not be made.
QString keepCopyAside(const QString& path, const QString& suffix);
// Keeps a copy of a file that was read damaged as path + ".broken".
QString keepDamagedAside(const QString& path);
// Renames a damaged file the same way, so that nothing reads it again. Returns the new path,
// or "" when it could not be renamed.
QString moveDamagedAside(const QString& path);

[[nodiscard]] std::optional<QByteArray> readWholeFile(const QString& path, QString* error = nullptr);
// UTF-8 text; invalid sequences become replacement characters, and `hadInvalidUtf8` says so
// (writing such a text back would lose the bytes it replaced).
[[nodiscard]] std::optional<QString> readWholeText(const QString& path, QString* error = nullptr,
                                                   bool* hadInvalidUtf8 = nullptr);
// Lines split at "\n", "\r\n" or "\r"; a final terminator does not add an empty line.
[[nodiscard]] QStringList splitLines(QString text);
// The file's UTF-8 text split by splitLines().
[[nodiscard]] std::optional<QStringList> readLines(const QString& path, QString* error = nullptr);

// "dir/name" of the first file (by name) in dir whose name matches the wildcard pattern
// (for example "*.qvas", case-sensitive), or an empty string when there is none.
[[nodiscard]] QString firstFileMatching(const QString& dir, const QString& pattern);

} // namespace quavolin::files
