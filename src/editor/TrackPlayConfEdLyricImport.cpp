// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdLyricImport.h"

#include "editor/TrackPlayConfEdLog.h"
#include "editor/TrackPlayConfEdNotice.h"
#include "editor/rules/TrackPlayConfEdLrc.h"
#include "editor/rules/TrackPlayConfEdLyricDoc.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <QObject>

namespace quavolin {

namespace {

// Empty fields count as a start of 0 and a spacing of 1 s.
constexpr float kEmptyStart = 0.f;
constexpr float kEmptySpacing = 1.f;

// Stores the text as typed, not the time read from it, and leaves the field alone when the text is
// no time. whenEmpty matters here only as the value for an empty text; the same one has to be used
// when the field is read in ReadRows.
void keepIfTime(QString& field, const QString& input, float whenEmpty)
{
    if (TrackPlayConfEdTimeText::read(input, whenEmpty))
        field = input;
}

// Keeps the lines in the order the reader gives them. Refused lines do not stop the import: one
// notice gives their count, and the remaining rows are still returned, even if there are none.
QList<TracPlLyrEdListRep> timedRows(const TrackPlayConfEdLrc::Read& lrc)
{
    QList<TracPlLyrEdListRep> rows;
    rows.reserve(lrc.lines.size());
    for (const TrackPlayConfEdLrc::Line& line : lrc.lines)
        rows.append({line.text, TrackPlayConfEdTimeText::write(line.time)});
    if (lrc.refusedLines > 0)
        showConfEdNotice(QObject::tr("Some lines were left out"),
                         QObject::tr("Lines left out: %1. Their times could not be read (a time with "
                                     "hours or a sign, for example), so they were not added.")
                             .arg(lrc.refusedLines));
    return rows;
}

} // namespace

// Clearing comes first, since a dropped time that cannot be read leaves the field as it is;
// without it the start time of the previous addition would stay.
void TrackPlayConfEdLyricImport::Start(const QString& droppedTime)
{
    Clear();
    SetPendLyricDocStartTimeText(droppedTime);
}

// Assigning a fresh object resets the members to their defaults, so a new member with an
// initializer is covered without a change here.
void TrackPlayConfEdLyricImport::Clear()
{
    *this = {};
}

void TrackPlayConfEdLyricImport::SetFileBasedPendLyrFilePath(const QString& input)
{
    // OK in the chooser with nothing chosen is no choice, and keeps the one made before.
    if (input.isEmpty())
        return;
    m_currFileBasedPendLyricFilePath = input;
    // Decided by what the document holds, not by its name: LRC files often come as ".txt".
    const TrackPlayConfEdLyricDoc::Read doc = TrackPlayConfEdLyricDoc::readFile(input);
    // A document that cannot be read counts as untimed and its path is still kept; the refusal is
    // told when ReadRows reads it again.
    m_pendLyricDocIsTimed = doc.lines && TrackPlayConfEdLrc::isLrc(*doc.lines);
}

void TrackPlayConfEdLyricImport::SetPendLyricDocStartTimeText(const QString& input)
{
    keepIfTime(m_pendLyricDocStartTimeText, input, kEmptyStart);
}

void TrackPlayConfEdLyricImport::SetPendLyricDocSpacingText(const QString& input)
{
    keepIfTime(m_pendLyricDocSpacingText, input, kEmptySpacing);
}

std::optional<QList<TracPlLyrEdListRep>> TrackPlayConfEdLyricImport::ReadRows() const
{
    if (m_currFileBasedPendLyricFilePath.isEmpty()) {
        showConfEdNotice(QObject::tr("No document chosen"),
                         QObject::tr("Choose the document that holds the lyrics first."));
        return std::nullopt;
    }
    // Read again at OK: the document may have changed since it was chosen.
    const TrackPlayConfEdLyricDoc::Read doc =
        TrackPlayConfEdLyricDoc::readFile(m_currFileBasedPendLyricFilePath);
    // The refusal goes to the log with the path and to the user without it. Returning nullopt
    // rather than an empty list tells the caller that the document was not taken.
    if (!doc.lines) {
        qCInfo(lcConfEd) << "lyric document refused:" << m_currFileBasedPendLyricFilePath << doc.refusal;
        showConfEdNotice(QObject::tr("The document cannot be added"),
                         doc.refusal + QLatin1Char(' ') +
                             QObject::tr("Nothing was added; choose another document."));
        return std::nullopt;
    }
    // Tested on the lines just read rather than on m_pendLyricDocIsTimed, which describes the
    // document as it was when chosen. Timed documents return here, so the start and spacing fields
    // do not touch them.
    if (TrackPlayConfEdLrc::isLrc(*doc.lines))
        return timedRows(TrackPlayConfEdLrc::read(*doc.lines));

    // The setters let in only texts that read as times, so value_or is a fallback that keeps the
    // value defined.
    const float start =
        TrackPlayConfEdTimeText::read(m_pendLyricDocStartTimeText, kEmptyStart).value_or(kEmptyStart);
    const float spacing =
        TrackPlayConfEdTimeText::read(m_pendLyricDocSpacingText, kEmptySpacing).value_or(kEmptySpacing);
    // The loop below indexes these times by line number, so there must be one for each line of the
    // document.
    const QList<float> times = TrackPlayConfEdLyricDoc::lineTimes(doc.lines->size(), start, spacing);
    QList<TracPlLyrEdListRep> rows;
    rows.reserve(doc.lines->size());
    for (qsizetype i = 0; i < doc.lines->size(); ++i)
        rows.append({doc.lines->at(i), TrackPlayConfEdTimeText::write(times[i])});
    return rows;
}

} // namespace quavolin
