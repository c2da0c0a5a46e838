// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/LogCatcher.h"

#include "trackplay/TrackPlayLyricLineListModel.h"
#include "trackplay/TrackPlayLyricWindowModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

class LyricWindow : public ::testing::Test
{
protected:
    LyricWindow()
    {
        QStringList texts;
        for (int i = 0; i < 10; ++i)
            texts << QStringLiteral("line %1").arg(i);
        lines.reset(texts);
        window.setLines(&lines);
    }
    ~LyricWindow() override { EXPECT_EQ(log.warnings(), QStringList()); }

    // The song's index of every row, in order.
    [[nodiscard]] QList<int> shown() const
    {
        QList<int> rows;
        for (int r = 0; r < window.rowCount(); ++r)
            rows << window.data(window.index(r, 0), TrackPlayLyricWindowModel::LineIndexRole).toInt();
        return rows;
    }

    // The order of these members matters. The log comes first to catch warnings from the others'
    // construction, and the tester comes last because it watches the window and must go before it.
    LogCatcher log;
    TrackPlayLyricLineListModel lines;
    TrackPlayLyricWindowModel window;
    QAbstractItemModelTester tester{&window, QAbstractItemModelTester::FailureReportingMode::Warning};
};

} // namespace

TEST_F(LyricWindow, ShowsTheLinesInItsRangeWithTheirPlaceInTheSong)
{
    EXPECT_EQ(shown(), QList<int>()) << "an empty range at first";
    window.setRange(2, 4);
    EXPECT_EQ(shown(), (QList<int>{2, 3, 4}));
    EXPECT_EQ(window.data(window.index(0, 0), TrackPlayLyricLineListModel::TextRole).toString(), "line 2");
    EXPECT_TRUE(window.roleNames().values().contains("lineIndex"));

    // The song ends at index 9, so a range of 8 to 14 is cut to two rows.
    window.setRange(8, 14);
    EXPECT_EQ(shown(), (QList<int>{8, 9})) << "a range past the last line";
    // A first line after the last one means an empty range.
    window.setRange(5, 4);
    EXPECT_EQ(shown(), QList<int>());
}

// A scroll by a line keeps the items of the lines that stay, and a flag set on a line in view
// reaches its row.
TEST_F(LyricWindow, MovesByTakingOutAndPuttingInRows)
{
    window.setRange(2, 4);
    // The spies start after the first range is set, so they count the scroll alone.
    QSignalSpy resets(&window, &QAbstractItemModel::modelReset);
    QSignalSpy removed(&window, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(&window, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(&window, &QAbstractItemModel::dataChanged);
    window.setRange(3, 5);
    EXPECT_EQ(shown(), (QList<int>{3, 4, 5}));
    EXPECT_EQ(resets.count(), 0);
    EXPECT_EQ(removed.count(), 1);
    EXPECT_EQ(inserted.count(), 1);

    lines.setFlags(4, true, false);
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.first().at(0).toModelIndex().row(), 1);
    EXPECT_TRUE(window.data(window.index(1, 0), TrackPlayLyricLineListModel::IsActiveRole).toBool());
    lines.setFlags(8, true, false);
    EXPECT_EQ(changed.count(), 1) << "a line out of view";
}
