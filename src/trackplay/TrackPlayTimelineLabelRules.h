// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

namespace quavolin {

// Which note labels of the timeline's markers are shown, where, and how wide, so that on a
// timeline of any width no two labels overlap and none runs past an edge. A label sits at its
// marker and always covers the marker's place; one that does not fit there is shortened (its
// text elided) down to a least width, and below that left out.
class TrackPlayTimelineLabelRules
{
public:
    TrackPlayTimelineLabelRules() = delete;

    struct Label
    {
        // Where its marker is, from the timeline's left edge.
        double anchor = 0.0;
        // What the whole label needs to show its text in full.
        double width = 0.0;
        // An active event's label is placed before all others.
        bool isActive = false;
    };
    struct Placement
    {
        bool isShown = false;
        double x = 0.0;
        double width = 0.0;
        bool operator==(const Placement&) const = default;
    };
    struct Spacing
    {
        // Free space kept between two labels.
        double gap = 0.0;
        // Shorter than this a label tells nothing; a label that needs less is never shortened.
        double minWidth = 0.0;
    };

    // One placement per label, in the labels' order.
    [[nodiscard]] static std::vector<Placement> place(const std::vector<Label>& labels, double timelineWidth,
                                                      Spacing spacing);
};

} // namespace quavolin
