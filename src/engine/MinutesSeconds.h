// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// A time as every screen shows it: whole minutes and seconds, rounded down (75.9 s is 1:15).
struct MinutesSeconds
{
    int minutes = 0;
    int seconds = 0;
    bool operator==(const MinutesSeconds&) const = default;

    [[nodiscard]] static MinutesSeconds of(float t);
    // "{0:0}:{1:00}".
    [[nodiscard]] QString text() const;
    // The same text written over `out`, which allocates nothing when `out` has the room and
    // is not shared: a clock that shows it every frame stays off the heap.
    void writeTo(QString& out) const;
};

} // namespace quavolin
