// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/TrackPlayConfig.h"

namespace quavolin::test {

// Builds track configurations event by event, line by line and chord by chord; lyrics and
// chords are shown unless a test turns them off.
class TrackPlayTestConfig
{
public:
    using Main = TrackPlayTimelineEventMainType;
    using Tint = TrackPlayTimelineEventLyricAltRepType;

    // Explicit, so that a bare QString is not silently turned into a builder.
    explicit TrackPlayTestConfig(const QString& name = QStringLiteral("Test Track"));

    // With just a time, as in oneShot(3), this adds a landmark at 3 with the note "Cue", no tint
    // and an empty colour string.
    TrackPlayTestConfig& oneShot(float at, Main main = Main::LandmarkWithNote, const QString& color = {},
                                 Tint tint = Tint::None, const QString& note = QStringLiteral("Cue"));
    TrackPlayTestConfig& region(float start, float end, Main main = Main::LandmarkWithNote,
                                const QString& color = {}, Tint tint = Tint::None,
                                const QString& note = QStringLiteral("Part"));
    TrackPlayTestConfig& lyric(const QString& text, float at);
    TrackPlayTestConfig& chord(const QString& text, float start, float end);
    TrackPlayTestConfig& showLyrics(bool shown);
    TrackPlayTestConfig& showChords(bool shown);

    // Both accessors return a reference into this builder, so it lives no longer than the builder
    // does; take a copy when the chain starts from a temporary.
    operator const TrackPlayConfig&() const { return m_config; }
    [[nodiscard]] const TrackPlayConfig& config() const { return m_config; }

private:
    // For a region, a is the start and b the end; for a one-shot, a is the trigger time and b is
    // passed as 0.
    TrackPlayTestConfig& event(TrackPlayTimelineEventDurationType duration, float a, float b, Main main,
                               const QString& color, Tint tint, const QString& note);

    TrackPlayConfig m_config;
};

} // namespace quavolin::test
