// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioSnapshotRing.h"

#include <QtGlobal>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

using namespace quavolin;

namespace {

// One thread pushes records into a ring of 8 while another reads the newest and the oldest. The
// fields of a record depend on each other, so a mix of two records shows.
struct Record
{
    qint64 a = 0;
    qint64 b = 0;
    double c = 0;
};

TEST(AudioSnapshotRingTest, AReaderSeesWholeRecordsWhileTheWriterKeepsPushing)
{
    AudioSnapshotRing<Record, 8> ring;
    EXPECT_FALSE(ring.latest());
    constexpr qint64 kPushes = 200'000;
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (qint64 i = 1; i <= kPushes; ++i)
            ring.push({i, -i, static_cast<double>(i) / 2});
        done = true;
    });
    qint64 last = 0;
    int torn = 0;
    while (!done) {
        const auto record = ring.latest();
        if (!record)
            continue;
        torn += record->b != -record->a || record->c != static_cast<double>(record->a) / 2;
        EXPECT_GE(record->a, last);
        last = record->a;
        const std::uint64_t count = ring.count();
        // The oldest record still held is the next to be overwritten, which makes a torn read most
        // likely here. An empty result is fine, as the writer may have passed it.
        if (const auto old = ring.at(count > 8 ? count - 8 : 0))
            torn += old->b != -old->a;
    }
    writer.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(ring.latest()->a, kPushes);
    EXPECT_FALSE(ring.at(0)) << "overwritten long ago";
}

} // namespace
