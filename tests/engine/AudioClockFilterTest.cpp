// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioClockFilter.h"

#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Checks that the filter holds to the offset of the readings that do not lag, and moves to a later
// one once enough readings in a row agree.
constexpr qint64 kMs = 1'000'000;

// Readings as a device's counter gives them: mostly on time, every third one lagging.
qint64 feed(AudioClockFilter& filter, qint64 offset, int readings)
{
    qint64 result = 0;
    for (int i = 0; i < readings; ++i)
        result = filter.add(offset + (i % 3 == 0 ? 8 * kMs : 0));
    return result;
}

TEST(AudioClockFilterTest, KeepsToTheReadingsThatDoNotLag)
{
    AudioClockFilter filter;
    EXPECT_EQ(feed(filter, 100 * kMs, 1000), 100 * kMs);
}

TEST(AudioClockFilterTest, IgnoresAStrayReadingButFollowsAStreamThatHasMoved)
{
    AudioClockFilter filter;
    feed(filter, 100 * kMs, 200);
    EXPECT_EQ(filter.add(150 * kMs), 100 * kMs);
    EXPECT_EQ(feed(filter, 100 * kMs, 3), 100 * kMs);
    // The earlier stray must not count here: four readings at 150 ms still return 100 ms, and the
    // fifth in a row moves the result.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(filter.add(150 * kMs), 100 * kMs);
    EXPECT_EQ(filter.add(150 * kMs), 150 * kMs);
}

} // namespace
