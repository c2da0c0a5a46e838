// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CasePrinter.h"

#include "editor/rules/TrackPlayConfEdTimeChecks.h"
#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <gtest/gtest.h>
#include <vector>

using namespace quavolin;

namespace {

using Checks = TrackPlayConfEdTimeChecks;
using Notif = TrackPlayConfEdTimeNotif;
using Row = TrackPlayConfEdTimedRow;
using test::PrintTo;

// Checks the rules that compare times in the editor with the rows already there. A range is given
// as typed text, read into seconds with a default for each empty field, and then checked against
// the other rows for overlap and for an end that does not come after its start. A single time is
// only checked for falling inside another row. Both rules get the id of the row being edited, so
// that it is not compared with itself. The locale is fixed so that 2.01 is read alike on every
// machine.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// ---- A typed range against the other rows -------------------------------------------------

struct RangeCase
{
    const char* what;
    // As typed in the fields, read the way the popup reads them.
    const char* start;
    const char* end;
    // The row with this id is left out of the comparison. The rows in the table have ids from 1,
    // so 0 stands for a new row and leaves none out.
    int editedId;
    std::vector<Row> rows;
    Notif expected;
};

class TimeChecksRange : public ::testing::TestWithParam<RangeCase>
{
};

TEST_P(TimeChecksRange, GivesTheNotificationTheRangeEarns)
{
    const RangeCase& c = GetParam();
    const auto start = TrackPlayConfEdTimeText::read(c.start, Checks::kEmptyStartSeconds, kEnglish);
    const auto end = TrackPlayConfEdTimeText::read(c.end, Checks::kEmptyEndSeconds, kEnglish);
    // Both reads may come back empty, so this has to hold before they are dereferenced.
    ASSERT_TRUE(start && end);
    EXPECT_EQ(Checks::check(*start, *end, c.editedId, c.rows), c.expected);
}

// Ranges include both ends: 2 to 4 meets 0 to 2, while 2.01 to 4 does not. An end equal to the
// start counts as ending before it. A reversed range is still tested for overlap, so 5 to 3 across
// 2 to 4 earns the combined notification, but 8 to 6 beside 0 to 2 only the one for its order. An
// empty end is read as 2, not as start plus 2, so a start of 3 makes it 3 to 2 and reversed.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeChecksRange,
    ::testing::Values(
        RangeCase{"no other rows", "0", "2", 0, {}, Notif::None},
        RangeCase{"starts where another ends", "2", "4", 0, {{1, 0.f, 2.f}}, Notif::TimeOverlapNotif},
        RangeCase{"just after another", "2.01", "4", 0, {{1, 0.f, 2.f}}, Notif::None},
        RangeCase{"ends where another starts", "2", "4", 0, {{1, 4.f, 6.f}}, Notif::TimeOverlapNotif},
        RangeCase{"just before another", "2", "3.99", 0, {{1, 4.f, 6.f}}, Notif::None},
        RangeCase{"encloses another", "1", "10", 0, {{1, 3.f, 4.f}}, Notif::TimeOverlapNotif},
        RangeCase{"inside another", "3", "4", 0, {{1, 1.f, 10.f}}, Notif::TimeOverlapNotif},
        RangeCase{"the same range as another", "3", "4", 0, {{1, 3.f, 4.f}}, Notif::TimeOverlapNotif},
        RangeCase{"overlaps only the last of several",
                  "8",
                  "9",
                  0,
                  {{1, 0.f, 1.f}, {2, 5.f, 6.f}, {3, 9.f, 10.f}},
                  Notif::TimeOverlapNotif},
        RangeCase{"fits between several",
                  "6.5",
                  "8.5",
                  0,
                  {{1, 0.f, 1.f}, {2, 5.f, 6.f}, {3, 9.f, 10.f}},
                  Notif::None},
        RangeCase{"equal start and end", "5", "5", 0, {}, Notif::TimeEndsBeforeNotif},
        RangeCase{"reversed, clear of others", "8", "6", 0, {{1, 0.f, 2.f}}, Notif::TimeEndsBeforeNotif},
        RangeCase{
            "reversed across another", "5", "3", 0, {{1, 2.f, 4.f}}, Notif::TimeOverlapAndEndsBeforeNotif},
        RangeCase{"the edited row keeps its own times", "0", "2", 1, {{1, 0.f, 2.f}}, Notif::None},
        RangeCase{"the edited row moves within its own range", "0.5", "1.5", 1, {{1, 0.f, 2.f}}, Notif::None},
        RangeCase{"the edited row still meets the others",
                  "1",
                  "3",
                  1,
                  {{1, 0.f, 2.f}, {2, 3.f, 4.f}},
                  Notif::TimeOverlapNotif},
        RangeCase{
            "a new row is compared with every row", "0", "2", 0, {{1, 0.f, 2.f}}, Notif::TimeOverlapNotif},
        RangeCase{"empty end is two seconds, clear", "0", "", 0, {{1, 3.f, 4.f}}, Notif::None},
        RangeCase{"empty end is two seconds, touching", "1", "", 0, {{1, 2.f, 4.f}}, Notif::TimeOverlapNotif},
        RangeCase{"empty end is two seconds, before the start", "3", "", 0, {}, Notif::TimeEndsBeforeNotif},
        RangeCase{"both empty is zero to two", "", "", 0, {{1, 2.5f, 4.f}}, Notif::None}));

// ---- The transport's time against the other rows (the record button) ----------------------

struct PointCase
{
    const char* what;
    float time;
    int editedId;
    std::vector<Row> rows;
    // True only for a row other than the edited one.
    bool inside;
};

class TimeChecksPoint : public ::testing::TestWithParam<PointCase>
{
};

TEST_P(TimeChecksPoint, TellsWhetherTheTimeFallsInAnotherRow)
{
    const PointCase& c = GetParam();
    EXPECT_EQ(Checks::isInsideOther(c.time, c.editedId, c.rows), c.inside);
}

// Both ends belong to a row, so 2 and 4 are inside 2 to 4. Time 3 with row 1 being recorded is not
// inside another, since its own row is left out. Time 7 shows that the search goes on past the row
// left out and finds 6 to 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeChecksPoint,
    ::testing::Values(PointCase{"no rows", 1.f, 0, {}, false},
                      PointCase{"at another's start", 2.f, 0, {{1, 2.f, 4.f}}, true},
                      PointCase{"at another's end", 4.f, 0, {{1, 2.f, 4.f}}, true},
                      PointCase{"between two", 5.f, 0, {{1, 2.f, 4.f}, {2, 6.f, 8.f}}, false},
                      PointCase{"inside the recorded row only", 3.f, 1, {{1, 2.f, 4.f}}, false},
                      PointCase{"inside a later row", 7.f, 1, {{1, 2.f, 4.f}, {2, 6.f, 8.f}}, true}));

} // namespace
