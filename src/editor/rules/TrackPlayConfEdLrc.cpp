// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/rules/TrackPlayConfEdLrc.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quavolin {

namespace {

// Turns lyric text into timed lines and back. For reading, tagAt classifies the bracketed tag at
// the head of a line, with timeOf and isKey deciding between a time and metadata. The loop in read
// then peels off stacked time tags, has withoutWordTimes clear the rest, and stores one entry per
// time. The offset and the sort wait until all lines are read. isLrc goes through the same tag
// parser, so detection and reading agree on what a line time is.
enum class TagKind
{
    Time,
    RefusedTime,
    Metadata,
    // Also stands for no tag at all or an unclosed bracket; end is then still 0 and must not be
    // used to move on.
    Other
};

struct Tag
{
    TagKind kind = TagKind::Other;
    double seconds = 0.0;
    // For metadata: the key and its value, both trimmed.
    QStringView key;
    QStringView value;
    // Where the text after the tag begins.
    qsizetype end = 0;
};

// ASCII digits only. QChar::isDigit also accepts digits of other scripts, and subtracting u'0'
// from those in digits() would give wrong values.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Reads a run of 1..maxDigits digits at `at`; none when there is no digit or too many.
std::optional<int> digits(QStringView s, qsizetype& at, int maxDigits)
{
    const qsizetype from = at;
    int value = 0;
    while (at < s.size() && isDigit(s[at])) {
        // Tested before a further digit is taken, so a run that is too long fails instead of being
        // cut: with a limit of 2, "123" gives none, not 12.
        if (at - from == maxDigits)
            return std::nullopt;
        value = value * 10 + (s[at].unicode() - u'0');
        ++at;
    }
    if (at == from)
        return std::nullopt;
    return value;
}

std::optional<double> timeOf(QStringView s)
{
    qsizetype at = 0;
    const auto minutes = digits(s, at, 4);
    if (!minutes || at == s.size() || s[at] != u':')
        return std::nullopt;
    ++at;
    const auto seconds = digits(s, at, 2);
    if (!seconds || *seconds >= 60)
        return std::nullopt;
    double fraction = 0.0;
    if (at < s.size() && s[at] == u'.') {
        const qsizetype from = ++at;
        const auto part = digits(s, at, 3);
        if (!part)
            return std::nullopt;
        // at - from is the number of digits read, which sets the scale: ".5" is 5 / 10 and ".05"
        // is 5 / 100.
        fraction = *part / std::pow(10.0, double(at - from));
    }
    // The time must fill the whole tag. "1:02:03" stops at its second colon and fails here, and
    // tagAt then marks it RefusedTime because it begins with a digit.
    if (at != s.size())
        return std::nullopt;
    const double time = *minutes * 60.0 + *seconds + fraction;
    if (time > double(TrackPlayConfEdTimeText::kMaxSeconds))
        return std::nullopt;
    return time;
}

bool isKey(QStringView key)
{
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    });
}

// The tag that opens s at `at` ("[...]" or, with `open` '<', "<...>").
Tag tagAt(QStringView s, qsizetype at, QChar open, QChar close)
{
    Tag tag;
    if (at >= s.size() || s[at] != open)
        return tag;
    const qsizetype closing = s.indexOf(close, at + 1);
    if (closing < 0)
        return tag;
    const QStringView inside = s.sliced(at + 1, closing - at - 1);
    tag.end = closing + 1;
    // Tried first, because the test for a refused time looks only at the first character and would
    // catch each valid time too.
    if (const auto time = timeOf(inside)) {
        tag.kind = TagKind::Time;
        tag.seconds = *time;
    } else if (!inside.isEmpty() && (isDigit(inside[0]) || inside[0] == u'-' || inside[0] == u'+')) {
        // Hours, negative times, times past the largest: a time, but not one we take.
        tag.kind = TagKind::RefusedTime;
    } else if (const qsizetype colon = inside.indexOf(u':'); colon > 0 && isKey(inside.first(colon))) {
        tag.kind = TagKind::Metadata;
        tag.key = inside.first(colon);
        tag.value = inside.sliced(colon + 1).trimmed();
    }
    return tag;
}

std::optional<int> offsetOf(QStringView value)
{
    qsizetype at = 0;
    int sign = 1;
    if (!value.isEmpty() && (value[0] == u'+' || value[0] == u'-')) {
        sign = value[0] == u'-' ? -1 : 1;
        ++at;
    }
    // Eight digits are more than a day in milliseconds.
    const auto ms = digits(value, at, 8);
    if (!ms || at != value.size())
        return std::nullopt;
    return sign * *ms;
}

// The text with its word times taken out; the space on one side of a removed time is kept.
QString withoutWordTimes(QStringView s)
{
    QString text;
    text.reserve(s.size());
    for (qsizetype at = 0; at < s.size();) {
        const Tag tag = tagAt(s, at, u'<', u'>');
        // Only a valid time is cut out. Anything else that opens with '<', such as "<b>", is
        // copied one character at a time and stays in the text.
        if (tag.kind != TagKind::Time) {
            text.append(s[at++]);
            continue;
        }
        at = tag.end;
        // Keeps a removed time from leaving two spaces: "a <0:01> b" already ends in a space, so
        // the following one is skipped, while "a<0:01> b" keeps it. Both give "a b".
        if (text.isEmpty() || text.back().isSpace())
            while (at < s.size() && s[at].isSpace())
                ++at;
    }
    return text.trimmed();
}

qsizetype firstNonSpace(QStringView s)
{
    qsizetype at = 0;
    while (at < s.size() && s[at].isSpace())
        ++at;
    return at;
}

} // namespace

// Stops at the first valid time. Refused times do not count, so a document whose only tags are
// like "[1:02:03]" is not LRC.
bool TrackPlayConfEdLrc::isLrc(const QStringList& lines)
{
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString& line) {
        return tagAt(line, firstNonSpace(line), u'[', u']').kind == TagKind::Time;
    });
}

TrackPlayConfEdLrc::Read TrackPlayConfEdLrc::read(const QStringList& lines)
{
    Read result;
    int offsetMs = 0;
    for (const QString& line : lines) {
        qsizetype at = firstNonSpace(line);
        const Tag first = tagAt(line, at, u'[', u']');
        if (first.kind == TagKind::Metadata) {
            // Metadata takes the whole line with it, including any text after the tag. An offset
            // of 500 later moves a line from 10.0 s to 9.5 s.
            if (first.key.compare(u"offset", Qt::CaseInsensitive) == 0)
                offsetMs = offsetOf(first.value).value_or(offsetMs);
            continue;
        }
        QList<double> times;
        bool refused = false;
        // Tags must follow each other directly, since no space is skipped between them: "[0:01]
        // [0:05]a" has one time, and its text is "[0:05]a".
        for (Tag tag = first; tag.kind == TagKind::Time || tag.kind == TagKind::RefusedTime;
             tag = tagAt(line, at, u'[', u']')) {
            refused = refused || tag.kind == TagKind::RefusedTime;
            times.append(tag.seconds);
            at = tag.end;
        }
        // One refused time drops the whole line, its valid times included, and the line is counted
        // once however many were refused.
        if (refused) {
            ++result.refusedLines;
            continue;
        }
        const QString text = withoutWordTimes(QStringView(line).sliced(at));
        for (const double time : times)
            result.lines.append({float(time), text});
    }
    // Applied at the end: the offset tag usually sits in the header, but it holds for the whole file.
    for (Line& line : result.lines)
        line.time = std::clamp(float(double(line.time) - offsetMs / 1000.0), 0.f,
                               TrackPlayConfEdTimeText::kMaxSeconds);
    // Stacked times arrive out of order: "[0:10][0:50]a" followed by "[0:20]b" is collected as 10,
    // 50, 20.
    std::stable_sort(result.lines.begin(), result.lines.end(),
                     [](const Line& a, const Line& b) { return a.time < b.time; });
    return result;
}

QString TrackPlayConfEdLrc::write(const QList<Line>& lines)
{
    QString out;
    for (const Line& line : lines) {
        // std::clamp would pass NaN on to llround, which has no defined result for it. Infinity
        // also becomes 0, not the largest time.
        const float time =
            std::isfinite(line.time) ? std::clamp(line.time, 0.f, TrackPlayConfEdTimeText::kMaxSeconds) : 0.f;
        // Rounded once as a whole, so that a carry reaches the minutes: 59.996 s is 6000
        // centiseconds and is written "01:00.00".
        const long long centis = std::llround(double(time) * 100.0);
        QString text = line.text;
        // Has to come before the single characters, or a CRLF would turn into two spaces.
        text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The text is filled in last, so that a "%1" inside a lyric is not taken for a placeholder
        // by a later arg().
        out += QStringLiteral("[%1:%2.%3]%4\n")
                   .arg(centis / 6000, 2, 10, QLatin1Char('0'))
                   .arg(centis / 100 % 60, 2, 10, QLatin1Char('0'))
                   .arg(centis % 100, 2, 10, QLatin1Char('0'))
                   .arg(text);
    }
    return out;
}

} // namespace quavolin
