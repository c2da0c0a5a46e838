// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quavolin {

// Timed lyrics in the LRC form that lyric players and sites exchange: "[mm:ss.xx]text" lines,
// enhanced with word times "<mm:ss.xx>".
//
// Reading: a line starts with one or more line times "[m:ss]", "[m:ss.x]", "[m:ss.xx]" or
// "[m:ss.xxx]" (minutes 1 to 4 digits, seconds 1 or 2 digits below 60), each giving the line
// at that time. A time of three parts (hours) or with a sign is refused and its line skipped,
// as are times past the editor's largest. A line that starts with "[key:value]" is metadata and
// skipped; "[offset:ms]" (a whole number, optionally signed; anything else is ignored, the last
// valid one holds) moves every line: a positive offset shows the lyrics earlier, times that would
// fall below 0 are 0. Lines without a time are skipped. Word times in the text are dropped, the
// text is trimmed. The result is sorted by time; lines of equal time keep the file's order.
class TrackPlayConfEdLrc
{
public:
    TrackPlayConfEdLrc() = delete;

    struct Line
    {
        float time;
        QString text;
        bool operator==(const Line&) const = default;
    };

    struct Read
    {
        QList<Line> lines;
        // Lines skipped for a time that was refused, for the user's notice.
        qsizetype refusedLines = 0;
    };

    // Whether a document is LRC rather than plain lines: some line starts with a line time.
    [[nodiscard]] static bool isLrc(const QStringList& lines);
    [[nodiscard]] static Read read(const QStringList& lines);

    // One "[mm:ss.xx]text" line per entry, in the given order, each ended by "\n". Times are
    // rounded to the nearest centisecond (halves up), so reading back is within 5 ms; minutes
    // take more digits past 99. Line breaks inside a text become spaces.
    [[nodiscard]] static QString write(const QList<Line>& lines);
};

} // namespace quavolin
