// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayConfigDescJSONFormAlt.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace quavolin {

// The file form of TrackPlayConfig: booleans as integers, enumerations as value names. The
// description is the part a list reads alone. Members are not in file order: the file is
// written from the record.
struct TrackPlayConfigJSONFormAlt : TrackPlayConfigDescJSONFormAlt
{
    QString targAudioClipFileLocStringText;
    QStringList targEventMainTypesStringNames;
    QStringList targEventDurationTypesStringNames;
    QList<float> targEventOneShotDurTypeTrigTimesFloatTimes;
    QList<float> targEventRegDurTypeTrigStartTimesFloatTimes;
    QList<float> targEventRegDurTypeTrigEndTimesFloatTimes;
    QStringList targEventRegDurTypeLyricAltRepTypesStringNames;
    QStringList targEventLandmarkWithNoteMainTypeNoteTextStringTexts;
    QStringList targEventLandmarkMainTypeNoteColorSpecFormatsStringTexts;
    int shouldShowTimelineVisDivsIntBinBool = 0;
    int shouldShowLyricsIntBinBool = 0;
    QStringList targLyricsActStrArrStringTexts;
    QList<float> targLyricsTrigTimeArrFloatTimes;
    int shouldShowChordsIntBinBool = 0;
    QStringList targChordsActStrArrStringTexts;
    QList<float> targChordsTrigStartTimeArrFloatTimes;
    QList<float> targChordsTrigEndTimeArrFloatTimes;
    QString savedFileSpecSrcAppVerInfo;

    bool operator==(const TrackPlayConfigJSONFormAlt&) const = default;
};

} // namespace quavolin
