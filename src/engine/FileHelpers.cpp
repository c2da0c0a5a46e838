// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FileHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringDecoder>
#include <utility>

namespace quavolin::files {

// Reads and writes whole files, and keeps damaged ones under a free name beside the original.
// Failures come back as an empty or failed result, with a message in `error` where the caller
// passes one. The writers replace a file only once all the new bytes are written; the text readers
// build on readWholeFile(), so its size limit holds for them too.
bool exists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool writeWholeFile(const QString& path, const QByteArray& bytes, QString* error)
{
    QSaveFile file(path);
    // commit() does not notice a failed flush of the write buffer and would rename a
    // truncated file over the old one (a full disk), so the flush is checked first.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        // The message is taken before cancelWriting(), while it still describes the step that
        // failed. The old file is still in place.
        if (error)
            *error = QStringLiteral("cannot write %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

WriteOutcome writeWholeFileIfChanged(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile current(path);
    // Comparing sizes first avoids reading a file that must differ. A missing file has size 0 but
    // fails to open, so writing empty bytes still creates it.
    if (current.size() == bytes.size() && current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
        return WriteOutcome::Unchanged;
    return writeWholeFile(path, bytes, error) ? WriteOutcome::Written : WriteOutcome::Failed;
}

QString interruptedWriteTarget(const QString& fileName)
{
    // QSaveFile's template: the file name with ".XXXXXX" appended, letters in place of the X's
    // (digits too in older Qt versions).
    static const QRegularExpression temporary(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    // "song.ini.aBcDeF" gives "song.ini", while "song.ini" itself does not match. Numbered copies
    // such as "song.ini.broken2" end in seven characters and do not match either.
    const QRegularExpressionMatch match = temporary.match(fileName);
    // A damaged file kept aside (below) ends in six letters too.
    if (!match.hasMatch() || fileName.endsWith(QLatin1String(".broken")))
        return {};
    return match.captured(1);
}

namespace {
const QString kDamagedSuffix = QStringLiteral(".broken");

QString freeAsideName(const QString& path, const QString& suffix)
{
    QString target = path + suffix;
    // Tries "x.broken", then "x.broken2", "x.broken3" and so on, so earlier copies are kept.
    for (int n = 2; QFileInfo::exists(target); ++n)
        target = path + suffix + QString::number(n);
    return target;
}
} // namespace

QString keepCopyAside(const QString& path, const QString& suffix)
{
    const QString target = freeAsideName(path, suffix);
    // QFile::copy() does not overwrite, so a target that appears in the meantime makes this fail
    // with an empty result.
    return QFile::copy(path, target) ? target : QString();
}

QString keepDamagedAside(const QString& path)
{
    return keepCopyAside(path, kDamagedSuffix);
}

QString moveDamagedAside(const QString& path)
{
    const QString target = freeAsideName(path, kDamagedSuffix);
    // After a successful rename nothing is left at `path`, unlike with keepCopyAside().
    return QFile::rename(path, target) ? target : QString();
}

std::optional<QByteArray> readWholeFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    // Checked before readAll(), which would load the whole file into memory.
    if (file.size() > kMaxReadBytes) {
        if (error)
            *error = QStringLiteral("%1 is too large to read (%2 bytes)").arg(path).arg(file.size());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll() has no failure result of its own, so only the file's error state tells a broken
    // read from an empty file, which is valid here.
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> readWholeText(const QString& path, QString* error, bool* hadInvalidUtf8)
{
    auto bytes = readWholeFile(path, error);
    if (!bytes)
        return std::nullopt;
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    QString text = fromUtf8(*bytes);
    // Known only after decoding. Invalid bytes do not make the read fail: they become replacement
    // characters, and the caller learns of them here.
    if (hadInvalidUtf8)
        *hadInvalidUtf8 = fromUtf8.hasError();
    return text;
}

QStringList splitLines(QString text)
{
    // Pairs go first: replacing the single '\r' before them would turn "a\r\nb" into three lines
    // with an empty one in the middle.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final line break ends a line and does not begin another: "a\nb\n" gives two lines,
    // "a\n\n" gives "a" and an empty one, and empty text gives none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

std::optional<QStringList> readLines(const QString& path, QString* error)
{
    auto text = readWholeText(path, error);
    if (!text)
        return std::nullopt;
    return splitLines(std::move(*text));
}

QString firstFileMatching(const QString& dir, const QString& pattern)
{
    const QDir directory(dir);
    // File names compare exactly, as every name in the app does.
    const QStringList names =
        directory.entryList({pattern}, QDir::Files | QDir::Hidden | QDir::CaseSensitive, QDir::Name);
    // Sorting by name makes the choice among several matches repeatable.
    return names.isEmpty() ? QString() : dir + QLatin1Char('/') + names.first();
}

} // namespace quavolin::files
