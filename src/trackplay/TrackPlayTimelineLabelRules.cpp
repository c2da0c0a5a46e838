// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayTimelineLabelRules.h"

#include <algorithm>
#include <numeric>

namespace quavolin {

namespace {

using Rules = TrackPlayTimelineLabelRules;

struct Span
{
    double left;
    double right;
};

class Placer
{
public:
    Placer(const std::vector<Rules::Label>& labels, double width, Rules::Spacing spacing)
        : m_labels(labels), m_width(width), m_spacing(spacing), m_placements(labels.size())
    {
    }

    // The free stretch around `at`, or none when a label placed before covers it.
    [[nodiscard]] bool freeAround(double at, Span& free) const
    {
        free = {0.0, m_width};
        for (const Rules::Placement& p : m_placements) {
            if (!p.isShown)
                continue;
            const double left = p.x - m_spacing.gap;
            const double right = p.x + p.width + m_spacing.gap;
            // Exactly `gap` away is apart enough.
            if (at > left && at < right)
                return false;
            if (right <= at)
                free.left = std::max(free.left, right);
            else
                free.right = std::min(free.right, left);
        }
        return true;
    }

    // `reach`: how far right the label may go to leave the next label its marker's place.
    void place(size_t i, double reach)
    {
        const Rules::Label& label = m_labels[i];
        const double at = std::clamp(label.anchor, 0.0, m_width);
        Span free;
        if (!freeAround(at, free))
            return;
        const double least = std::min(label.width, m_spacing.minWidth);
        if (reach >= at + least && reach < free.right)
            free.right = reach;
        const double width = std::min(label.width, free.right - free.left);
        if (width <= 0.0 || width < least)
            return;
        // Starts at its marker unless the free stretch ends first; either way it covers it.
        m_placements[i] = {true, std::clamp(at, free.left, free.right - width), width};
    }

    [[nodiscard]] std::vector<Rules::Placement> placements() && { return std::move(m_placements); }

private:
    const std::vector<Rules::Label>& m_labels;
    double m_width;
    Rules::Spacing m_spacing;
    std::vector<Rules::Placement> m_placements;
};

} // namespace

std::vector<Rules::Placement> Rules::place(const std::vector<Label>& labels, double timelineWidth,
                                           Spacing spacing)
{
    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return labels[a].anchor < labels[b].anchor; });

    Placer placer(labels, std::max(0.0, timelineWidth), spacing);
    for (size_t i : order) {
        if (labels[i].isActive)
            placer.place(i, timelineWidth);
    }
    // Left to right, each label leaves room for the next one's marker, so that a long label is
    // shortened rather than hiding its neighbour. A next marker under an active label needs no
    // room: that label already bounds this one.
    for (auto it = order.begin(); it != order.end(); ++it) {
        if (labels[*it].isActive)
            continue;
        const auto next = std::find_if(it + 1, order.end(), [&](size_t j) {
            return !labels[j].isActive && labels[j].anchor > labels[*it].anchor;
        });
        placer.place(*it, next == order.end() ? timelineWidth : labels[*next].anchor - spacing.gap);
    }
    return std::move(placer).placements();
}

} // namespace quavolin
