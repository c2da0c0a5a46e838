// SPDX-License-Identifier: GPL-3.0-or-later
// The timeline's note labels at any width: each sits at its marker, moves in from an edge,
// is shortened or left out where it would meet another, and never overlaps one.
#include "support/CasePrinter.h"

#include "trackplay/TrackPlayTimelineLabelRules.h"

#include <gtest/gtest.h>

using namespace quavolin;
using Rules = TrackPlayTimelineLabelRules;

namespace {

using test::PrintTo;

} // namespace

namespace quavolin {
// Has to stand in the namespace that holds Placement's class, since GoogleTest finds it by
// argument-dependent lookup; failures then show positions instead of raw bytes.
void PrintTo(const TrackPlayTimelineLabelRules::Placement& p, std::ostream* os)
{
    if (p.isShown)
        *os << "at " << p.x << ", " << p.width << " wide";
    else
        *os << "hidden";
}
} // namespace quavolin

namespace {

// Labels keep a gap of 2 between them, and none is cut to less than 20 wide.
constexpr Rules::Spacing kSpacing{2.0, 20.0};
constexpr Rules::Placement kHidden{};

// A label is given as its anchor, its full width and whether it is active; a placement as whether
// it is shown, its x and its width. Results match the labels by index, so a hidden label still
// takes a slot.
struct PlaceCase
{
    // Becomes part of the test's name, so it must be unique and hold only letters and digits.
    const char* what;
    std::vector<Rules::Label> labels;
    double width;
    std::vector<Rules::Placement> placed;
};

class TrackPlayTimelineLabelPlace : public ::testing::TestWithParam<PlaceCase>
{
};

TEST_P(TrackPlayTimelineLabelPlace, ShowsWhatFits)
{
    const PlaceCase& c = GetParam();
    EXPECT_EQ(Rules::place(c.labels, c.width, kSpacing), c.placed);
}

// Worked figures: 390 + 40 passes 400, so that label starts at 400 - 40 = 360. A marker at 60 less
// the gap leaves 58 for the label before it. A marker at 15 would leave 13, under the least width
// of 20, so the first label keeps its 80 and the second is hidden. Between a label ending at 40
// and an active one at 50, the gaps leave 42 to 48, too little for a label 10 wide.
INSTANTIATE_TEST_SUITE_P(
    Cases, TrackPlayTimelineLabelPlace,
    ::testing::Values(PlaceCase{"AllAtTheirMarkers",
                                {{0, 30, false}, {100, 40, false}, {300, 50, false}},
                                400,
                                {{true, 0, 30}, {true, 100, 40}, {true, 300, 50}}},
                      PlaceCase{"MovesInFromTheRightEdge", {{390, 40, false}}, 400, {{true, 360, 40}}},
                      PlaceCase{"ALabelOverAnothersMarkerHidesIt",
                                {{0, 50, false}, {20, 30, false}},
                                400,
                                {{true, 0, 50}, kHidden}},
                      PlaceCase{"ShortenedToLeaveTheNextItsMarker",
                                {{0, 80, false}, {60, 30, false}},
                                400,
                                {{true, 0, 58}, {true, 60, 30}}},
                      PlaceCase{"NotShortenedBelowTheLeastWidth",
                                {{0, 80, false}, {15, 30, false}},
                                400,
                                {{true, 0, 80}, kHidden}},
                      PlaceCase{"TheActiveLabelGoesFirst",
                                {{0, 50, false}, {20, 30, true}},
                                400,
                                {kHidden, {true, 20, 30}}},
                      PlaceCase{"TheActiveLabelMovesInAndCoversItsNeighbour",
                                {{150, 30, false}, {160, 60, true}},
                                200,
                                {kHidden, {true, 140, 60}}},
                      PlaceCase{"ShortenedToTheTimeline", {{10, 80, false}}, 50, {{true, 0, 50}}},
                      PlaceCase{"ExactlyAGapApartIsApartEnough",
                                {{0, 40, false}, {42, 30, false}},
                                400,
                                {{true, 0, 40}, {true, 42, 30}}},
                      PlaceCase{"AShortLabelIsNeverCutShort",
                                {{0, 40, false}, {44, 10, false}, {50, 30, true}},
                                400,
                                {{true, 0, 40}, kHidden, {true, 50, 30}}},
                      PlaceCase{"NoTimeline", {{0, 30, false}}, 0, {kHidden}}),
    [](const auto& info) { return std::string(info.param.what); });

// The sample track's notes on timelines from a phone held upright to a wide screen, with each
// of them active in turn.
class TrackPlayTimelineLabelWidths : public ::testing::TestWithParam<double>
{
protected:
    // With at least the gap between them.
    static bool isBefore(const Rules::Placement& a, const Rules::Placement& b)
    {
        // Labels exactly a gap apart pass; the 1e-9 absorbs rounding in the sums.
        return a.x + a.width + kSpacing.gap <= b.x + 1e-9;
    }
};

TEST_P(TrackPlayTimelineLabelWidths, NoTwoOverlapAndNoneRunsOffAnEdge)
{
    const double width = GetParam();
    // Intro, Verse, Chorus, Build, Last chorus, Outro on a 77 s track, 4.8 units text per letter.
    const std::vector<std::pair<double, double>> notes{{0.0, 29},   {5.85, 30},  {29.27, 35},
                                                       {52.68, 28}, {58.54, 56}, {70.24, 30}};
    // The round with -1 has no active label. The cast to int matters: compared with an unsigned
    // size, -1 would become a huge number and the loop would never run.
    for (int active = -1; active < int(notes.size()); ++active) {
        std::vector<Rules::Label> labels;
        // Times are scaled to the timeline: 29.27 s of 77 s at width 400 gives an anchor near 152.
        for (size_t i = 0; i < notes.size(); ++i)
            labels.push_back({width * notes[i].first / 77.0, notes[i].second, int(i) == active});
        const auto placed = Rules::place(labels, width, kSpacing);
        // Stops the test on a mismatch, because the loops below index both lists together.
        ASSERT_EQ(placed.size(), labels.size());
        for (size_t i = 0; i < placed.size(); ++i) {
            if (!placed[i].isShown)
                continue;
            SCOPED_TRACE(i);
            EXPECT_GE(placed[i].x, 0.0);
            EXPECT_LE(placed[i].x + placed[i].width, width);
            // Holds here because the narrowest note, at 28, is wider than the least width; a label
            // naturally under 20 would need an exception.
            EXPECT_GE(placed[i].width, kSpacing.minWidth);
            EXPECT_LE(placed[i].width, labels[i].width);
            EXPECT_LE(placed[i].x, labels[i].anchor) << "covers its marker";
            EXPECT_GE(placed[i].x + placed[i].width, labels[i].anchor) << "covers its marker";
            // Each pair is checked once, and in both directions, so the labels need not come out
            // in the order of their markers.
            for (size_t j = i + 1; j < placed.size(); ++j) {
                if (placed[j].isShown) {
                    EXPECT_TRUE(isBefore(placed[i], placed[j]) || isBefore(placed[j], placed[i]))
                        << i << " and " << j << " overlap";
                }
            }
        }
        // The guard also keeps -1 from being used as an index.
        if (active >= 0) {
            EXPECT_TRUE(placed[size_t(active)].isShown) << "the active section's label is always shown";
        }
    }
}

// The names drop any fraction, so two widths with the same whole part would clash.
INSTANTIATE_TEST_SUITE_P(Widths, TrackPlayTimelineLabelWidths,
                         ::testing::Values(60.0, 113.0, 150.0, 220.0, 400.0, 1200.0),
                         [](const auto& info) { return std::to_string(int(info.param)); });

} // namespace
