// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayTimelineEventEnums.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quavolin {

// One track's configuration: description, thumbnails, timeline events (parallel arrays,
// one element per event), lyric lines and chords. Times are seconds from the audio's start.
struct TrackPlayConfig
{
    QString targName;
    QString targAudioClipFileLoc;
    bool shouldUseThumbBack = false;
    bool shouldUseThumbMain = false;
    QString targThumbBackFileLoc;
    QString targThumbMainFileLoc;
    QString targBPM;
    QString targKey;
    QString targStyle;
    QStringList targTags;
    QList<TrackPlayTimelineEventMainType> targEventMainTypes;
    QList<TrackPlayTimelineEventDurationType> targEventDurationTypes;
    QList<float> targEventOneShotDurTypeTrigTimes;
    QList<float> targEventRegDurTypeTrigStartTimes;
    QList<float> targEventRegDurTypeTrigEndTimes;
    QList<TrackPlayTimelineEventLyricAltRepType> targEventRegDurTypeLyricAltRepTypes;
    QStringList targEventLandmarkWithNoteMainTypeNoteText;
    QStringList targEventLandmarkMainTypeNoteColorSpecFormats;
    bool shouldShowTimelineVisDivs = false;
    bool shouldShowLyrics = false;
    QStringList targLyricsActStrArr;
    QList<float> targLyricsTrigTimeArr;
    bool shouldShowChords = false;
    QStringList targChordsActStrArr;
    QList<float> targChordsTrigStartTimeArr;
    QList<float> targChordsTrigEndTimeArr;

    bool operator==(const TrackPlayConfig&) const = default;
};

} // namespace quavolin
