// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdLyricExport.h"

#include "editor/TrackPlayConfEdLog.h"
#include "editor/TrackPlayConfEdNotice.h"
#include "editor/rules/TrackPlayConfEdLrc.h"
#include "engine/FileHelpers.h"

#include <QFileInfo>
#include <QObject>
#include <algorithm>

namespace quavolin {

namespace {

// Writes a track's lyrics to an LRC file beside its audio and reports each outcome in a notice.
// ExportLyricsAsLrc turns away the sample track and an empty lyric list, then builds the path and
// the bytes. If nothing has that name it writes at once; otherwise the write becomes the action of
// a notice and happens only if the user picks it.
QString quoted(const QString& path)
{
    return QStringLiteral("\u201C%1\u201D").arg(QFileInfo(path).fileName());
}

// Runs from the notice too, which outlives the editor: it holds only what it writes.
void write(const QString& path, const QByteArray& bytes)
{
    QString error;
    if (!files::writeWholeFile(path, bytes, &error)) {
        qCWarning(lcConfEd) << "the lyrics were not exported to" << path << ":" << error;
        showConfEdNotice(QObject::tr("The lyrics could not be exported"),
                         QObject::tr("%1 could not be written (%2). Nothing was changed beside the audio.")
                             .arg(quoted(path), error));
        return;
    }
    showConfEdNotice(QObject::tr("Lyrics exported"),
                     QObject::tr("The timed lyrics are in %1 beside the track's audio.").arg(quoted(path)));
}

} // namespace

// Only the last suffix is replaced: "song.live.wav" gives "song.live.lrc". "song.wav" and
// "song.mp3" in one folder therefore share the same lyric file.
QString TrackPlayConfEdLyricExport::lrcPathFor(const QString& audioPath)
{
    const QFileInfo audio(audioPath);
    return audio.path() + QLatin1Char('/') + audio.completeBaseName() + QStringLiteral(".lrc");
}

QByteArray TrackPlayConfEdLyricExport::lrcBytes(const TrackPlayConfig& config)
{
    QList<TrackPlayConfEdLrc::Line> lines;
    const qsizetype n = config.targLyricsActStrArr.size();
    lines.reserve(n);
    // The text array decides how many lines there are. A text without a time gets 0, and times
    // beyond the last text are ignored.
    for (qsizetype i = 0; i < n; ++i)
        lines.append({config.targLyricsTrigTimeArr.value(i, 0.f), config.targLyricsActStrArr[i]});
    // Lines of equal time keep the list's order.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    return TrackPlayConfEdLrc::write(lines).toUtf8();
}

void TrackPlayConfEdLyricExport::ExportLyricsAsLrc(const TrackPlayConfig& config, const QString& audioPath,
                                                   bool isSampleTrack)
{
    // Tested before the lyrics, so a sample track without lyrics gets this reason and is not told
    // to add lines.
    if (isSampleTrack) {
        showConfEdNotice(QObject::tr("Nothing was exported"),
                         QObject::tr("The sample track comes with the app and has no folder to write to. "
                                     "Export works for the tracks you add."));
        return;
    }
    if (config.targLyricsActStrArr.isEmpty()) {
        showConfEdNotice(QObject::tr("Nothing was exported"),
                         QObject::tr("This track has no lyrics yet. Add lines first; the export writes them "
                                     "with their times."));
        return;
    }
    const QString path = lrcPathFor(audioPath);
    // Built before the question is asked, so Replace writes the lyrics as they were at the export,
    // even if rows are edited while the notice is open.
    const QByteArray bytes = lrcBytes(config);
    // Anything by that name, a folder too, is the user's and is not written over unasked.
    if (!QFileInfo::exists(path)) {
        write(path, bytes);
        return;
    }
    // The action captures path and bytes by value because it can run long after this call, and the
    // config passed in, have gone.
    showConfEdNotice(QObject::tr("Replace the lyric file?"),
                     QObject::tr("%1 is already beside the track's audio. Replace it with the lyrics shown "
                                 "here? OK keeps it as it is.")
                         .arg(quoted(path)),
                     NoticeAction{QObject::tr("Replace"), [path, bytes] { write(path, bytes); }, false});
}

} // namespace quavolin
