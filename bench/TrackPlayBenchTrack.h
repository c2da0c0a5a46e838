// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/ColorSchemeSet.h"
#include "storage/TrackPlayConfig.h"

namespace quavolin::bench {

// The track the track play benchmarks run on: an hour with 2,000 lyric lines, 1,000 chords and
// 500 timeline events of every kind at scale 1, `scale` times as many of each otherwise.
constexpr float kTrackLength = 3600.f;
constexpr int kLyricLines = 2000;
constexpr int kChords = 1000;
constexpr int kEvents = 500;
constexpr int kEntries = kLyricLines + kChords + kEvents;

// The lists are parallel: index i in each list of a group describes the same line, chord or event,
// so every pass of a loop must append to all of its group's lists.
inline TrackPlayConfig trackConfig(int scale)
{
    using Main = TrackPlayTimelineEventMainType;
    using Duration = TrackPlayTimelineEventDurationType;
    using Tint = TrackPlayTimelineEventLyricAltRepType;
    const QStringList colours{"(HC)HCRed", "(HC)HCGreen", "(RGBA)255, 128, 0, 255", "(HC)HCBlue"};
    TrackPlayConfig c;
    c.targName = "Long set";
    c.shouldShowTimelineVisDivs = c.shouldShowLyrics = c.shouldShowChords = true;
    const int lines = kLyricLines * scale, chords = kChords * scale, events = kEvents * scale;
    for (int i = 0; i < lines; ++i) {
        c.targLyricsActStrArr.append(QStringLiteral("Line %1 of the song").arg(i));
        c.targLyricsTrigTimeArr.append(kTrackLength * float(i) / float(lines));
    }
    for (int i = 0; i < chords; ++i) {
        const float start = kTrackLength * float(i) / float(chords);
        c.targChordsActStrArr.append(i % 3 ? QStringLiteral("Am") : QStringLiteral("F G"));
        c.targChordsTrigStartTimeArr.append(start);
        // Each chord fills 90% of its slot. At scale 1 that is 3.24 s of 3.6 s, which leaves a gap
        // before the next.
        c.targChordsTrigEndTimeArr.append(start + kTrackLength / float(chords) * 0.9f);
    }
    for (int i = 0; i < events; ++i) {
        const float at = kTrackLength * float(i) / float(events);
        // The choices cycle with periods of 2, 4 and 3, so the mix of types, tints and colours
        // repeats every 12 events.
        c.targEventMainTypes.append(i % 2 ? Main::LandmarkWithNote : Main::OnlyLandmark);
        c.targEventDurationTypes.append(i % 4 < 2 ? Duration::Region : Duration::OneShot);
        // One-shot and region times are both filled whatever the duration type, which keeps the
        // indexes aligned.
        c.targEventOneShotDurTypeTrigTimes.append(at);
        c.targEventRegDurTypeTrigStartTimes.append(at);
        // Regions last one and a half slots, so neighbours overlap: at scale 1 event 4 runs from
        // 28.8 to 39.6 s and event 5 starts at 36 s.
        c.targEventRegDurTypeTrigEndTimes.append(at + kTrackLength / float(events) * 1.5f);
        c.targEventRegDurTypeLyricAltRepTypes.append(i % 3 ? Tint::OnlyColoredText : Tint::None);
        c.targEventLandmarkWithNoteMainTypeNoteText.append(QStringLiteral("Cue %1").arg(i));
        c.targEventLandmarkMainTypeNoteColorSpecFormats.append(colours[i % colours.size()]);
    }
    return c;
}

inline const TrackPlayTimEvLandmarkColTintSet& tints()
{
    // Copied from the first built-in scheme on the first call; later calls return the same object,
    // so the reference stays valid between them.
    static const TrackPlayTimEvLandmarkColTintSet set =
        ColorSchemeSet::builtIn().colSchArr[0].colSchLinTrackPlayTimEvLandmarkColTintSet;
    return set;
}

} // namespace quavolin::bench
