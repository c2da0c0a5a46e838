// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace quavolin {

// A text document chosen for adding lyrics: its lines, or why it cannot be taken, and the times
// its lines get.
class TrackPlayConfEdLyricDoc
{
public:
    TrackPlayConfEdLyricDoc() = delete;

    // A lyric document is a few kilobytes; a larger file is almost surely not one, and its lines
    // would each become a row.
    static constexpr qint64 kMaxBytes = 1024 * 1024;

    struct Read
    {
        // Every line as it stands, empty ones kept; none when the document was refused.
        std::optional<QStringList> lines;
        // For the user's notice when refused; else "".
        QString refusal;
    };

    [[nodiscard]] static Read readFile(const QString& path);
    // UTF-8 unless a byte-order mark says UTF-16 (either order) or UTF-8; the mark is dropped.
    // Lines split at CRLF, CR or LF, each one break; a final break adds no line.
    [[nodiscard]] static Read decode(const QByteArray& bytes);

    // Line i's time: start + i * spacing, held at the largest time a field takes.
    [[nodiscard]] static QList<float> lineTimes(qsizetype count, float start, float spacing);
};

} // namespace quavolin
