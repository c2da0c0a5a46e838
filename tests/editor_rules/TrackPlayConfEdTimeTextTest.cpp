// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CasePrinter.h"
#include "trackplay/QStringPrinter.h"

#include "editor/rules/TrackPlayConfEdTimeText.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

using namespace quavolin;

namespace {

using T = TrackPlayConfEdTimeText;
using test::PrintTo;

// Checks the three conversions between seconds and text: reading a typed field, writing a field,
// and the m:ss text of a row. The read and write tables point to one of these two locales, so the
// same digits meet both a point and a comma as the decimal mark. The round trip then writes a time
// and reads it back, which holds the two directions to one format.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);

// ---- Reading what the user typed ----------------------------------------------------------

struct ReadCase
{
    const char* what;
    const QLocale* numberFormat;
    const char* text;
    // No value means the text is refused. An empty text is not a refusal: it gives the fallback.
    std::optional<float> expected;
};

class TimeTextRead : public ::testing::TestWithParam<ReadCase>
{
};

TEST_P(TimeTextRead, TakesOnlyFiniteTimesInTheDevicesFormat)
{
    const ReadCase& c = GetParam();
    // The fallback is 7, which no case but the empty text expects, so that result shows the
    // fallback was used.
    EXPECT_EQ(T::read(QString::fromUtf8(c.text), 7.f, *c.numberFormat), c.expected);
}

// A group separator is refused rather than skipped: German 1.500 would otherwise become 1500, far
// from the 1.5 a user may have meant. The limit includes 86400 itself, and 86400.5 is exact as a
// float, so it is not rounded down to the limit before the comparison.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextRead,
    ::testing::Values(ReadCase{"English decimal", &kEnglish, "1.5", 1.5f},
                      ReadCase{"English comma is a group, refused", &kEnglish, "1,5", std::nullopt},
                      ReadCase{"English thousands group refused", &kEnglish, "1,500", std::nullopt},
                      ReadCase{"German decimal comma", &kGerman, "1,5", 1.5f},
                      ReadCase{"German point is a group, refused", &kGerman, "1.5", std::nullopt},
                      ReadCase{"German thousands group refused", &kGerman, "1.500", std::nullopt},
                      ReadCase{"empty is the caller's default", &kEnglish, "", 7.f},
                      ReadCase{"whole number", &kGerman, "83", 83.f}, ReadCase{"zero", &kEnglish, "0", 0.f},
                      ReadCase{"minus zero is zero", &kEnglish, "-0", 0.f},
                      ReadCase{"negative", &kEnglish, "-1", std::nullopt},
                      ReadCase{"NaN", &kEnglish, "nan", std::nullopt},
                      ReadCase{"infinity", &kEnglish, "inf", std::nullopt},
                      ReadCase{"huge exponent", &kEnglish, "1e30", std::nullopt},
                      ReadCase{"one day is the largest", &kEnglish, "86400", 86400.f},
                      ReadCase{"past one day", &kEnglish, "86400.5", std::nullopt},
                      ReadCase{"not a number", &kEnglish, "abc", std::nullopt},
                      ReadCase{"number with a unit", &kEnglish, "12s", std::nullopt},
                      ReadCase{"two separators", &kGerman, "1,5,2", std::nullopt}));

// ---- Writing a time back into a field -----------------------------------------------------

struct WriteCase
{
    const char* what;
    const QLocale* numberFormat;
    float seconds;
    const char* expected;
};

class TimeTextWrite : public ::testing::TestWithParam<WriteCase>
{
};

TEST_P(TimeTextWrite, WritesTheFloatsShortestTextInTheDevicesFormat)
{
    const WriteCase& c = GetParam();
    EXPECT_EQ(T::write(c.seconds, *c.numberFormat), QString::fromUtf8(c.expected));
}

// 0.1f widened to double is about 0.10000000149, so the digits must be chosen for the float. A
// general number format would turn 0.00001 into an exponent, hence the case that wants it fixed.
// NaN and negative times become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextWrite,
    ::testing::Values(
        WriteCase{"English", &kEnglish, 12.5f, "12.5"}, WriteCase{"German", &kGerman, 12.5f, "12,5"},
        WriteCase{"float digits, not double ones", &kEnglish, 0.1f, "0.1"},
        WriteCase{"transport time", &kGerman, 83.4f, "83,4"}, WriteCase{"whole", &kEnglish, 60.f, "60"},
        WriteCase{"no English group separator", &kEnglish, 1234.5f, "1234.5"},
        WriteCase{"no German group separator", &kGerman, 86400.f, "86400"},
        WriteCase{"tiny stays fixed", &kEnglish, 0.00001f, "0.00001"},
        WriteCase{"NaN", &kEnglish, std::numeric_limits<float>::quiet_NaN(), "0"},
        WriteCase{"negative", &kEnglish, -3.f, "0"}, WriteCase{"minus zero", &kGerman, -0.f, "0"}));

TEST(TimeTextRoundTrip, EveryWrittenTimeReadsBackAsTheSameFloat)
{
    for (const QLocale* numberFormat : {&kEnglish, &kGerman}) {
        // Compared without a tolerance, so the text must carry enough digits to name exactly one
        // float. 86399.99f is the last float below the one-day limit.
        for (const float t : {0.f, 0.1f, 0.3f, 1.f / 3.f, 12.345f, 83.4f, 599.99f, 1234.5678f, 86399.99f}) {
            const QString text = T::write(t, *numberFormat);
            EXPECT_EQ(T::read(text, -1.f, *numberFormat), t) << text.toStdString();
        }
    }
}

// ---- m:ss on the rows ---------------------------------------------------------------------

struct ShownCase
{
    const char* what;
    float seconds;
    const char* expected;
};

class TimeTextShown : public ::testing::TestWithParam<ShownCase>
{
};

TEST_P(TimeTextShown, ShowsWholeMinutesAndSecondsRoundedDown)
{
    // 75.9 drops to 75 whole seconds, which is 1:15, and 59.999 must not round up to 1:00. Minutes
    // are not carried into hours, so 3600 gives 60:00.
    EXPECT_EQ(T::minutesSeconds(GetParam().seconds), QString::fromUtf8(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TimeTextShown,
    ::testing::Values(ShownCase{"start", 0.f, "0:00"}, ShownCase{"rounds down", 75.9f, "1:15"},
                      ShownCase{"just below a minute", 59.999f, "0:59"}, ShownCase{"a minute", 60.f, "1:00"},
                      ShownCase{"transport time", 83.4f, "1:23"}, ShownCase{"an hour", 3600.f, "60:00"},
                      ShownCase{"NaN", std::numeric_limits<float>::quiet_NaN(), "0:00"},
                      ShownCase{"negative", -5.f, "0:00"}));

} // namespace
