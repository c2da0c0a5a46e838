// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StageKeyMap.h"

#include <Qt>

namespace quavolin {

// Maps keys to stage actions, keeping each key under one action at most. The defaults are filled
// in directly, so their lists must not overlap; later changes go through setKeys(), which takes
// keys away from other actions, and actionOf() relies on that to have a single answer.
StageKeyMap StageKeyMap::defaults()
{
    StageKeyMap map;
    // A media key reaches Qt as play/pause on some systems and as play or pause on others.
    map.m_keys[index(StageKeyAction::PlayPause)] = {Qt::Key_Space,     Qt::Key_Return,
                                                    Qt::Key_Enter,     Qt::Key_MediaTogglePlayPause,
                                                    Qt::Key_MediaPlay, Qt::Key_MediaPause};
    map.m_keys[index(StageKeyAction::NextSong)] = {Qt::Key_PageDown, Qt::Key_Right, Qt::Key_MediaNext};
    map.m_keys[index(StageKeyAction::PrevSong)] = {Qt::Key_PageUp, Qt::Key_Left, Qt::Key_MediaPrevious};
    map.m_keys[index(StageKeyAction::SkipList)] = {Qt::Key_S};
    map.m_keys[index(StageKeyAction::QuickSetlistView)] = {Qt::Key_L};
    return map;
}

void StageKeyMap::setKeys(StageKeyAction action, const QList<int>& keys)
{
    // Built before any list changes, so `keys` may refer to another action's list. Repeats are
    // dropped in order: S, L, S becomes S, L.
    QList<int> own;
    for (int key : keys) {
        if (!own.contains(key))
            own << key;
    }
    for (int i = 0; i < kStageKeyActionCount; ++i) {
        // This can leave an action without keys: giving S to NextSong empties the default
        // SkipList.
        if (i != index(action))
            m_keys[i].removeIf([&own](int key) { return own.contains(key); });
    }
    m_keys[index(action)] = own;
}

std::optional<StageKeyAction> StageKeyMap::actionOf(int key) const
{
    for (int i = 0; i < kStageKeyActionCount; ++i) {
        if (m_keys[i].contains(key))
            return static_cast<StageKeyAction>(i);
    }
    return std::nullopt;
}

} // namespace quavolin
