// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StageKeyAction.h"

#include <QList>
#include <array>
#include <optional>

namespace quavolin {

// The keys of each stage action, as Qt::Key values. A key belongs to one action at most.
class StageKeyMap
{
public:
    // Every common pedal mode works without configuration: arrows, Page Up/Down, Space/Enter and
    // the media keys. The skip list and the setlist view have letters of their own.
    [[nodiscard]] static StageKeyMap defaults();

    [[nodiscard]] const QList<int>& keysOf(StageKeyAction action) const { return m_keys[index(action)]; }
    // Sets the action's keys as they are; a key another action holds is taken from it.
    void setKeys(StageKeyAction action, const QList<int>& keys);
    // The learned key replaces the action's keys.
    void learnKey(StageKeyAction action, int key) { setKeys(action, {key}); }
    [[nodiscard]] std::optional<StageKeyAction> actionOf(int key) const;

    friend bool operator==(const StageKeyMap&, const StageKeyMap&) = default;

private:
    static constexpr int index(StageKeyAction action) { return static_cast<int>(action); }

    std::array<QList<int>, kStageKeyActionCount> m_keys;
};

} // namespace quavolin
