// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quavolin {

// What a screen asks of the overlay's two pickers (through GlobalStatics) when it must leave:
// whether one is open for it, and closing it without a delivery.
class OpenPickers
{
public:
    OpenPickers() = delete;

    // Open, or still closing: its close lifts the loading overlay when it ends.
    [[nodiscard]] static bool isAnyOpen();
    static void closeOpenOne();
};

} // namespace quavolin
