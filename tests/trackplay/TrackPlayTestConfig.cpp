// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrackPlayTestConfig.h"

namespace quavolin::test {

// Fills one TrackPlayConfig through chained calls that return the same builder. Construction sets
// the name, a default tempo and key, and the display flags; later calls append to parallel lists,
// so entry i of each event list belongs to the i-th event added. One-shots and regions share a
// single append path, while lyrics and chords have lists of their own. Entries stay in call order,
// and nothing is sorted or checked on the way in.
TrackPlayTestConfig::TrackPlayTestConfig(const QString& name)
{
    m_config.targName = name;
    m_config.targBPM = QStringLiteral("120");
    m_config.targKey = QStringLiteral("A Minor");
    m_config.shouldShowLyrics = true;
    m_config.shouldShowChords = true;
    m_config.shouldShowTimelineVisDivs = true;
}

TrackPlayTestConfig& TrackPlayTestConfig::event(TrackPlayTimelineEventDurationType duration, float a, float b,
                                                Main main, const QString& color, Tint tint,
                                                const QString& note)
{
    // All the lists grow by one whatever the duration type, so an index means the same event in
    // each of them; leaving one out would shift later events. A region from 2 to 5 therefore also
    // stores 2 as its one-shot time.
    TrackPlayConfig& c = m_config;
    c.targEventMainTypes << main;
    c.targEventDurationTypes << duration;
    c.targEventOneShotDurTypeTrigTimes << a;
    c.targEventRegDurTypeTrigStartTimes << a;
    c.targEventRegDurTypeTrigEndTimes << b;
    c.targEventRegDurTypeLyricAltRepTypes << tint;
    c.targEventLandmarkWithNoteMainTypeNoteText << note;
    c.targEventLandmarkMainTypeNoteColorSpecFormats << color;
    return *this;
}

TrackPlayTestConfig& TrackPlayTestConfig::oneShot(float at, Main main, const QString& color, Tint tint,
                                                  const QString& note)
{
    // The 0 is no real end time: it just keeps the end-time list as long as the others.
    return event(TrackPlayTimelineEventDurationType::OneShot, at, 0.f, main, color, tint, note);
}

TrackPlayTestConfig& TrackPlayTestConfig::region(float start, float end, Main main, const QString& color,
                                                 Tint tint, const QString& note)
{
    return event(TrackPlayTimelineEventDurationType::Region, start, end, main, color, tint, note);
}

TrackPlayTestConfig& TrackPlayTestConfig::lyric(const QString& text, float at)
{
    m_config.targLyricsActStrArr << text;
    m_config.targLyricsTrigTimeArr << at;
    return *this;
}

TrackPlayTestConfig& TrackPlayTestConfig::chord(const QString& text, float start, float end)
{
    m_config.targChordsActStrArr << text;
    m_config.targChordsTrigStartTimeArr << start;
    m_config.targChordsTrigEndTimeArr << end;
    return *this;
}

TrackPlayTestConfig& TrackPlayTestConfig::showLyrics(bool shown)
{
    m_config.shouldShowLyrics = shown;
    return *this;
}

TrackPlayTestConfig& TrackPlayTestConfig::showChords(bool shown)
{
    m_config.shouldShowChords = shown;
    return *this;
}

} // namespace quavolin::test
