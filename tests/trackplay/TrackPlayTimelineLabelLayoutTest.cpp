// SPDX-License-Identifier: GPL-3.0-or-later
// The markers as the timeline shows them, each with its label's place: only the markers whose
// label moves are told, so an event turning active on a long track costs little.
#include "support/LogCatcher.h"

#include "trackplay/TrackPlayTimelineLabelLayout.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;
using Kind = TrackPlayTimelineMarkerListModel::Kind;

namespace {

// Start and end share one fraction, so even a region kind is a single point here. On a timeline
// 1000 wide, 0.10f puts the marker at 100.
TrackPlayTimelineMarkerListModel::Marker marker(Kind kind, float at, const char* note)
{
    TrackPlayTimelineMarkerListModel::Marker m;
    m.kind = kind;
    m.startFraction = m.endFraction = at;
    m.noteText = QString::fromLatin1(note);
    return m;
}

class TimelineLabelLayout : public ::testing::Test
{
protected:
    TimelineLabelLayout()
    {
        // Two labels crowding each other, one far from them, and a marker without a label.
        markers.reset({marker(Kind::OneShotLandmarkWithNote, 0.10f, "Chorus"),
                       marker(Kind::RegionLandmarkWithNote, 0.13f, "Bridge"),
                       marker(Kind::OneShotLandmarkWithNote, 0.50f, "Outro"),
                       marker(Kind::RegionLandmark, 0.70f, "")});
        // A size in pixels keeps the text from scaling with the screen's DPI, as a size in points
        // would.
        QFont font;
        font.setPixelSize(10);
        layout.setFont(font);
        layout.setPadding(5);
        layout.setMaxWidth(200);
        layout.setGap(2);
        layout.setMinWidth(18);
        // At this width the markers stand at 100, 130, 500 and 700, the figures the tests expect.
        layout.setTimelineWidth(1000);
        layout.setMarkers(&markers);
    }
    // The model tester below runs in Warning mode, so a breach of the item model's contract is
    // logged rather than failing by itself; this check turns it into a failure in whichever test
    // caused it.
    ~TimelineLabelLayout() override { EXPECT_EQ(log.warnings(), QStringList()); }

    // A label that is left out reads as a rectangle of width 0.
    [[nodiscard]] QRectF place(int row) const
    {
        return layout.data(layout.index(row, 0), TrackPlayTimelineLabelLayout::LabelPlaceRole).toRectF();
    }
    // The rows told that their label moved, in order.
    [[nodiscard]] static QList<int> moved(const QSignalSpy& spy)
    {
        // The arguments of dataChanged are the first index, the last index and the roles. A signal
        // has to name LabelPlaceRole to count; an empty role list, Qt's sign for all roles, does
        // not.
        QList<int> rows;
        for (const QList<QVariant>& call : spy) {
            if (!call.at(2).value<QList<int>>().contains(TrackPlayTimelineLabelLayout::LabelPlaceRole))
                continue;
            // The range includes its last row, so a signal from row 0 to row 1 gives 0 and 1. A
            // row told twice is listed twice.
            for (int r = call.at(0).toModelIndex().row(); r <= call.at(1).toModelIndex().row(); ++r)
                rows << r;
        }
        return rows;
    }

    // Declared first, so it is built before the models and destroyed after them.
    LogCatcher log;
    TrackPlayTimelineMarkerListModel markers;
    TrackPlayTimelineLabelLayout layout;
    QAbstractItemModelTester tester{&layout, QAbstractItemModelTester::FailureReportingMode::Warning};
};

} // namespace

TEST_F(TimelineLabelLayout, EveryMarkerCarriesItsLabelsPlace)
{
    ASSERT_EQ(layout.rowCount(), 4);
    EXPECT_TRUE(layout.roleNames().values().contains("labelPlace"));
    EXPECT_EQ(layout.data(layout.index(2, 0), TrackPlayTimelineMarkerListModel::NoteTextRole).toString(),
              "Outro")
        << "the markers' own roles pass through";
    // From its marker at 100 the first label has 30 units up to the next marker, less the gap of
    // 2, so it slides left and still spans 100.
    EXPECT_LT(place(0).x(), 100.0) << "moved left to leave the next marker its place";
    EXPECT_GT(place(0).right(), 100.0) << "but still over its own marker";
    // The fractions are floats, so 0.13f times 1000 is not exactly 130; hence the tolerance.
    EXPECT_NEAR(place(1).x(), 130.0, 0.01);
    EXPECT_NEAR(place(2).x(), 500.0, 0.01);
    EXPECT_EQ(place(3).width(), 0.0) << "a marker without a note has no label";
}

TEST_F(TimelineLabelLayout, OnlyTheLabelsThatMoveAreTold)
{
    // Created after the fixture is set up, so the signals of the first layout are not counted.
    QSignalSpy changed(&layout, &QAbstractItemModel::dataChanged);
    markers.setActive(2, true);
    EXPECT_EQ(moved(changed), QList<int>()) << "an active label with room moves nobody";

    // Clearing leaves just the next step's signals in the spy. The markers keep their state, so
    // row 2 is still active from here on.
    changed.clear();
    markers.setActive(0, true);
    EXPECT_EQ(moved(changed), (QList<int>{0, 1}));
    EXPECT_NEAR(place(0).x(), 100.0, 0.01) << "an active label goes first, at its marker";
    EXPECT_EQ(place(1).width(), 0.0) << "the one it covers gives way";

    changed.clear();
    // The markers move to 200, 260 and 1000. Row 3 has no label, so its place stays empty and it
    // is not told.
    layout.setTimelineWidth(2000);
    EXPECT_EQ(moved(changed), (QList<int>{0, 1, 2})) << "a new width moves every label";
}

TEST_F(TimelineLabelLayout, NewMarkersAreLaidOutAtOnce)
{
    // The layout keeps following the same marker model, so a reset needs no second setMarkers(),
    // and the width of 1000 still applies.
    markers.reset({marker(Kind::OneShotLandmarkWithNote, 0.30f, "Solo")});
    ASSERT_EQ(layout.rowCount(), 1);
    EXPECT_NEAR(place(0).x(), 300.0, 0.01);
    EXPECT_GT(place(0).width(), 0.0);
}
