// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// What a stage key (a page-turner pedal presents itself as a keyboard) does on the track play
// screen. The values index the key map.
enum class StageKeyAction
{
    PlayPause,
    NextSong,
    // The previous song, or back to the start of this one once it has played a little.
    PrevSong,
    SkipList,
    QuickSetlistView
};

inline constexpr int kStageKeyActionCount = 5;

} // namespace quavolin
