// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/Platform.h"
#include "engine/Tags.h"
#include "storage/ColorSchemeSet.h"

namespace quavolin {

// Fills the process-wide state once at start-up.
class GlobalStaticsLaunchSetter
{
public:
    // Only references are kept, so both objects must outlive the setter.
    GlobalStaticsLaunchSetter(Tags& tags, Platform& platform) : m_tags(tags), m_platform(platform) {}

    // Copied by SetGlobalStatics(); a change made after that call does not reach the screens.
    ColorSchemeSet targColorSchemeSet = ColorSchemeSet::builtIn();

    void SetGlobalStatics();
    [[nodiscard]] bool GetHasTrigSetCommBoolState() const { return m_hasTrigSetComm; }

private:
    Tags& m_tags;
    Platform& m_platform;
    // Turns true on the first call and is not reset.
    bool m_hasTrigSetComm = false;
};

} // namespace quavolin
