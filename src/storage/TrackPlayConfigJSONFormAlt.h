// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace quavolin {

// The file form of TrackPlayConfig: booleans as integers, enumerations as value names,
// members in file order.
struct TrackPlayConfigJSONFormAlt
{
    QString targNameStringText;
    QString targAudioClipFileLocStringText;
    int shouldUseThumbBackIntBinBool = 0;
    int shouldUseThumbMainIntBinBool = 0;
    QString targThumbBackFileLocStringText;
    QString targThumbMainFileLocStringText;
    QString targBPMStringMain;
    QString targKeyStringText;
    QString targStyleStringText;
    QStringList targTagsStringTexts;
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
