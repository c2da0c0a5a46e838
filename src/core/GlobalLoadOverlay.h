// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// The loading overlay over a screen's short work (a row going, a check of files), reached
// through GlobalStatics; nothing happens where there is none (a test without the overlay).
class GlobalLoadOverlay
{
public:
    GlobalLoadOverlay() = delete;

    // The slightly obscuring background.
    static void ShowSlight();
    static void Remove();
};

} // namespace quavolin
