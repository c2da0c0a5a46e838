// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayJSONConfConverter.h"

#include <QByteArray>

namespace quavolin::bench {

// The configuration file of an ordinary song, about 8 KB: 73 lyric lines with a chord each, a
// tempo, a key on two songs in three and a few tags.
inline QByteArray songConfigText(int track)
{
    TrackPlayConfig c;
    c.targName = QStringLiteral("Song number %1").arg(track);
    c.targBPM = QString::number(60 + track % 120);
    c.targKey = track % 3 ? QStringLiteral("C# Minor") : QString();
    c.targTags = {QStringLiteral("<red>Rock"), QStringLiteral("live"),
                  QStringLiteral("set %1").arg(track % 7)};
    c.shouldShowLyrics = c.shouldShowChords = c.shouldShowTimelineVisDivs = true;
    for (int i = 0; i < 73; ++i) {
        c.targLyricsActStrArr.append(QStringLiteral("Line %1, sung softly").arg(i));
        c.targLyricsTrigTimeArr.append(2.3f * float(i));
        c.targChordsActStrArr.append(i % 2 ? QStringLiteral("Am") : QStringLiteral("G7/B"));
        c.targChordsTrigStartTimeArr.append(2.3f * float(i));
        c.targChordsTrigEndTimeArr.append(2.3f * float(i) + 1.7f);
    }
    return TrackPlayJSONConfConverter::GetJSONFormStringFromTrackPlayConfig(c, true).toUtf8();
}

} // namespace quavolin::bench
