// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayConfig.h"

#include <QByteArray>
#include <QString>

namespace quavolin {

// The track's timed lyrics as an LRC file beside its audio, for lyric players and for taking
// the timing to another track. The file is written whole or not at all, and a file already
// there is replaced only once the user has said so.
class TrackPlayConfEdLyricExport
{
public:
    TrackPlayConfEdLyricExport() = delete;

    // "dir/song.wav" gives "dir/song.lrc".
    [[nodiscard]] static QString lrcPathFor(const QString& audioPath);
    // The lyric arrays as LRC, in time order: players show the lines as the file lists them.
    [[nodiscard]] static QByteArray lrcBytes(const TrackPlayConfig& config);

    // Writes the lyrics of `config` beside `audioPath`, asking first when a file is in the way,
    // and tells the user how it went. The sample track has no folder of its own to write to.
    static void ExportLyricsAsLrc(const TrackPlayConfig& config, const QString& audioPath,
                                  bool isSampleTrack);
};

} // namespace quavolin
