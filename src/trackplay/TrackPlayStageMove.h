// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// What a stage key, or the on-screen way back, does on the track play screen as it is now.
struct TrackPlayStageMove
{
    enum class Kind
    {
        None,
        StartPlay,
        TogglePause,
        NextSong,
        PrevSong,
        BackToStart,
        OpenSkipList,
        OpenSetlistView,
        Leave
    };

    Kind kind = Kind::None;
    // It changes the song, or leaves, while a track plays: the guard asks for it twice.
    bool isGuarded = false;
    // Where it goes, as the banner names it.
    QString destination = {};
};

// The screen behind the stage keys.
class TrackPlayStage
{
public:
    virtual ~TrackPlayStage() = default;

    // The move of a stage action (a StageKeyAction, or TrackPlayStageKeys::kLeave) now.
    [[nodiscard]] virtual TrackPlayStageMove stageMove(int action) const = 0;
    virtual void doStageMove(const TrackPlayStageMove& move) = 0;
    // An open setlist picker has the keys to itself.
    [[nodiscard]] virtual bool takesStageKeys() const = 0;
};

} // namespace quavolin
