// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rules/TrackPlayConfEdLyricDoc.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"
#include "engine/FileHelpers.h"

#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>

namespace quavolin {

namespace {

TrackPlayConfEdLyricDoc::Read refused(const char* why)
{
    return {std::nullopt, QString::fromUtf8(why)};
}

const char* kTooLarge = "The document is larger than 1 MiB, too large for lyrics.";
const char* kNotText = "The document is not plain text that can be read.";

// Only the one mark stripped here is dropped; a truncated last character counts as an error.
constexpr auto kDecodeFlags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;

} // namespace

TrackPlayConfEdLyricDoc::Read TrackPlayConfEdLyricDoc::readFile(const QString& path)
{
    // Checked before reading, so that a huge file is never loaded whole.
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return refused("The document cannot be opened.");
    if (info.size() > kMaxBytes)
        return refused(kTooLarge);
    const auto bytes = files::readWholeFile(path);
    if (!bytes)
        return refused("The document cannot be read.");
    return decode(*bytes);
}

TrackPlayConfEdLyricDoc::Read TrackPlayConfEdLyricDoc::decode(const QByteArray& bytes)
{
    // The size is checked again here: the file may have grown since it was measured.
    if (bytes.size() > kMaxBytes)
        return refused(kTooLarge);
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        if (bytes.size() % 2 != 0)
            return refused(kNotText);
        QStringDecoder fromUtf16(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE, kDecodeFlags);
        text = fromUtf16(bytes.sliced(2));
        if (fromUtf16.hasError() || !text.isValidUtf16())
            return refused(kNotText);
    } else {
        const bool hasMark = bytes.startsWith("\xEF\xBB\xBF");
        QStringDecoder fromUtf8(QStringDecoder::Utf8, kDecodeFlags);
        text = fromUtf8(hasMark ? bytes.sliced(3) : bytes);
        if (fromUtf8.hasError())
            return refused(kNotText);
    }
    // NUL is never in a text document; it means a binary file or another encoding.
    if (text.contains(QChar(u'\0')))
        return refused(kNotText);
    return {files::splitLines(std::move(text)), QString()};
}

QList<float> TrackPlayConfEdLyricDoc::lineTimes(qsizetype count, float start, float spacing)
{
    QList<float> times;
    times.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        times.append(std::min(start + float(i) * spacing, TrackPlayConfEdTimeText::kMaxSeconds));
    return times;
}

} // namespace quavolin
