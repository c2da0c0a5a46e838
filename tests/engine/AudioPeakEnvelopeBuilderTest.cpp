// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioPeakEnvelopeBuilder.h"
#include "engine/AudioDecoder.h"
#include "support/AudioTestFiles.h"
#include "support/CasePrinter.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <algorithm>
#include <gtest/gtest.h>
#include <vector>

using namespace quavolin;
using namespace quavolin::test;

namespace {

using test::PrintTo;

// Checks how a clip's samples become lowest and highest values per bucket while the clip may still
// be decoding. A worker computes the buckets and posts them in pieces, which reach the builder
// only when the test's thread runs its event loop. Tests therefore use `qWaitFor` to let pieces in
// and `msleep` to keep them queued. The clips are filled in full at the start, and publishing more
// frames later plays the part of the decoder.
constexpr int kWaitMs = 30000;

// A clip holding these interleaved samples, of which the first `decoded` frames are published;
// it is complete only when `finished`.
std::shared_ptr<AudioClip> clipOf(int channels, const std::vector<float>& samples, qint64 decoded = -1,
                                  bool finished = true)
{
    // Counts frames, not samples: 8 samples in 2 channels make 4 frames. The clip has room for all
    // of them even when fewer are published, so a test can publish the rest later without writing
    // again.
    const auto frames = static_cast<qint64>(samples.size()) / channels;
    auto clip = std::make_shared<AudioClip>(44100, channels, frames);
    std::copy(samples.begin(), samples.end(), clip->writableFrame(0));
    // A negative `decoded` stands for all frames, which keeps 0 usable for a clip with nothing
    // published yet.
    clip->publishDecoded(decoded < 0 ? frames : decoded);
    if (finished)
        clip->finishDecoding();
    return clip;
}

// Reads only the filled buckets, so comparing the result with an expected list checks how many are
// filled as well as their values.
std::vector<float> minima(const AudioPeakEnvelope& envelope)
{
    std::vector<float> values;
    for (int i = 0; i < envelope.filledBuckets(); ++i)
        values.push_back(envelope.minAt(i));
    return values;
}

std::vector<float> maxima(const AudioPeakEnvelope& envelope)
{
    std::vector<float> values;
    for (int i = 0; i < envelope.filledBuckets(); ++i)
        values.push_back(envelope.maxAt(i));
    return values;
}

class AudioPeakEnvelopeBuilderTest : public ::testing::Test
{
protected:
    // Runs the event loop while it waits, since the worker's pieces could not arrive otherwise.
    // Returns false if the builder is still busy after `kWaitMs`, so callers assert on it.
    bool waitUntilFinished()
    {
        return QTest::qWaitFor([&] { return !builder.isBuilding(); }, kWaitMs);
    }

    AudioPeakEnvelopeBuilder builder;
};

struct EnvelopeCase
{
    const char* what;
    int channels;
    std::vector<float> samples;
    int buckets;
    std::vector<float> min;
    std::vector<float> max;
};

class AudioPeakEnvelopeShapes : public AudioPeakEnvelopeBuilderTest,
                                public ::testing::WithParamInterface<EnvelopeCase>
{
};

TEST_P(AudioPeakEnvelopeShapes, EachBucketHoldsTheLowestAndHighestSampleOfItsFramesOverAllChannels)
{
    const EnvelopeCase& c = GetParam();
    builder.setBucketCount(c.buckets);
    // The spy must exist before `setClip`, or a finish reported during that call would be missed.
    QSignalSpy finished(&builder, &AudioPeakEnvelopeBuilder::finished);
    builder.setClip(clipOf(c.channels, c.samples));
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_EQ(finished.count(), 1);
    const AudioPeakEnvelope& envelope = builder.envelope();
    EXPECT_TRUE(envelope.isComplete());
    EXPECT_EQ(envelope.bucketCount(), c.buckets);
    EXPECT_EQ(minima(envelope), c.min);
    EXPECT_EQ(maxima(envelope), c.max);
}

// Bucket edges are rounded down to whole frames: 5 frames in 2 buckets split at 5 / 2 = 2, giving
// {1, 2} and {3, 4, 5}. With 2 frames in 4 buckets each frame fills two buckets. Without frames or
// without buckets nothing is filled, yet the envelope still completes.
INSTANTIATE_TEST_SUITE_P(
    Clips, AudioPeakEnvelopeShapes,
    ::testing::Values(
        EnvelopeCase{"Mono", 1, {0.1f, -0.2f, 0.3f, -0.4f}, 2, {-0.2f, -0.4f}, {0.1f, 0.3f}},
        EnvelopeCase{"StereoTakesBothChannels",
                     2,
                     {0.1f, -0.5f, 0.2f, 0.0f, -0.3f, 0.9f, 0.4f, 0.1f},
                     2,
                     {-0.5f, -0.3f},
                     {0.2f, 0.9f}},
        EnvelopeCase{"FramesThatDoNotDivideEvenly", 1, {1, 2, 3, 4, 5}, 2, {1, 3}, {2, 5}},
        EnvelopeCase{"OneBucketForTheWholeClip", 2, {0.5f, -0.25f, 0.75f, 0.0f}, 1, {-0.25f}, {0.75f}},
        EnvelopeCase{"FewerFramesThanBucketsSpreadEachFrame", 1, {-1, 1}, 4, {-1, -1, 1, 1}, {-1, -1, 1, 1}},
        EnvelopeCase{"SilenceIsFlat", 2, {0, 0, 0, 0}, 2, {0, 0}, {0, 0}},
        EnvelopeCase{"NoFrames", 2, {}, 3, {}, {}}, EnvelopeCase{"NoBuckets", 1, {0.5f, 0.5f}, 0, {}, {}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(AudioPeakEnvelopeBuilderTest, AClipThatFailedToLoadGivesAnEmptyCompleteEnvelope)
{
    builder.setBucketCount(8);
    QSignalSpy finished(&builder, &AudioPeakEnvelopeBuilder::finished);
    builder.setClip(nullptr);
    // No event loop has run since `setClip`, so for a null clip the finish has to be reported
    // within the call itself.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_FALSE(builder.isBuilding());
    EXPECT_TRUE(builder.envelope().isComplete());
    EXPECT_EQ(builder.envelope().filledBuckets(), 0);
}

TEST_F(AudioPeakEnvelopeBuilderTest, BucketsArriveAsTheClipDecodesAndTheRestStaysEmpty)
{
    // Eight frames in 4 buckets make 2 frames per bucket. The 3 published frames complete the
    // first bucket and only half of the second.
    auto clip = clipOf(1, {1, -1, 2, -2, 3, -3, 4, -4}, 3, false);
    builder.setBucketCount(4);
    builder.setClip(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() == 1; }, kWaitMs));
    EXPECT_TRUE(builder.isBuilding());
    EXPECT_FALSE(builder.envelope().isComplete());
    // Gives a wrongly early second bucket time to arrive; checking at once could pass before the
    // worker had posted it.
    QTest::qWait(100);
    EXPECT_EQ(builder.envelope().filledBuckets(), 1) << "the second bucket still lacks its last frame";
    EXPECT_EQ(maxima(builder.envelope()), (std::vector<float>{1}));

    clip->publishDecoded(6);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() == 3; }, kWaitMs));
    // The last frames are published before decoding is finished, because a clip finished with only
    // 6 frames decoded would count as cut short there.
    clip->publishDecoded(8);
    clip->finishDecoding();
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_EQ(minima(builder.envelope()), (std::vector<float>{-1, -2, -3, -4}));
    EXPECT_EQ(maxima(builder.envelope()), (std::vector<float>{1, 2, 3, 4}));
}

TEST_F(AudioPeakEnvelopeBuilderTest, AClipCutShortByDamageIsLaidOutOverWhatDecoded)
{
    // While the clip still claims 8 frames, a bucket spans 4 of them and the first one holds 1 to
    // 4. Finishing at 4 decoded frames shrinks the span to 2, so the first bucket must be computed
    // again as 1 to 2 and not merely be kept.
    auto clip = clipOf(1, {1, 2, 3, 4, 5, 6, 7, 8}, 4, false);
    builder.setBucketCount(2);
    builder.setClip(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() == 1; }, kWaitMs));
    clip->finishDecoding();
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_EQ(builder.envelope().frames(), 4);
    EXPECT_EQ(minima(builder.envelope()), (std::vector<float>{1, 3}));
    EXPECT_EQ(maxima(builder.envelope()), (std::vector<float>{2, 4}));
}

TEST_F(AudioPeakEnvelopeBuilderTest, CancelStopsTheWorkerLetsGoOfTheClipAndDropsWhatIsInFlight)
{
    // 2000 samples in 2 channels are 1000 frames, or 100 per bucket, so the 100 published frames
    // fill exactly one bucket.
    auto clip = clipOf(2, std::vector<float>(2000, 0.5f), 100, false);
    const std::weak_ptr<AudioClip> watched = clip;
    builder.setBucketCount(10);
    builder.setClip(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() == 1; }, kWaitMs));
    clip->publishDecoded(1000);
    // Long enough for the worker to post its next piece, which must never arrive.
    QThread::msleep(200);
    builder.cancel();
    EXPECT_FALSE(builder.isBuilding());
    // Both spies start after the cancel, so they count only signals that slip through it.
    QSignalSpy changed(&builder, &AudioPeakEnvelopeBuilder::envelopeChanged);
    QSignalSpy finished(&builder, &AudioPeakEnvelopeBuilder::finished);
    // Drops the test's own reference; from here `watched` expires only when the builder and its
    // worker hold none either.
    clip.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.expired(); }, kWaitMs)) << "the worker still holds it";
    // Runs the event loop so that a piece posted before the cancel would be delivered now and show
    // up in the spies.
    QTest::qWait(100);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(finished.count(), 0);
    EXPECT_EQ(builder.envelope().filledBuckets(), 1) << "what arrived before stays";
}

TEST_F(AudioPeakEnvelopeBuilderTest, ANewWidthStartsOverAndNoPieceOfTheOldOneReachesIt)
{
    // With 10 frames per bucket, the 500 published frames can fill only 50 of the 100 buckets, so
    // the first request is still open when the width changes.
    auto clip = clipOf(1, std::vector<float>(1000, 0.25f), 500, false);
    builder.setBucketCount(100);
    builder.setClip(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() > 0; }, kWaitMs));
    clip->publishDecoded(1000);
    clip->finishDecoding();
    // The old request's last piece is posted meanwhile and waits in the queue.
    QThread::msleep(200);
    std::vector<int> countsSeen;
    // Records the width at each change from here on. A 100 among them would mean that a piece of
    // the old request was let in after the new one began.
    QObject::connect(&builder, &AudioPeakEnvelopeBuilder::envelopeChanged,
                     [&] { countsSeen.push_back(builder.envelope().bucketCount()); });
    builder.setBucketCount(7);
    EXPECT_EQ(builder.envelope().filledBuckets(), 0) << "the old buckets are gone at once";
    ASSERT_TRUE(waitUntilFinished());
    EXPECT_EQ(std::count(countsSeen.begin(), countsSeen.end(), 100), 0);
    EXPECT_EQ(builder.envelope().bucketCount(), 7);
    // 1000 frames do not divide evenly by 7, but all samples are equal, so each bucket must show
    // the same value wherever its edges fall.
    EXPECT_EQ(maxima(builder.envelope()), std::vector<float>(7, 0.25f));
}

TEST_F(AudioPeakEnvelopeBuilderTest, AFileDecodingMeanwhileGrowsItsEnvelopeToTheWholeClip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("track.ogg"));
    writeSine(path, AudioFileKind::Ogg, 30.0);
    AudioDecoder decoder;
    std::shared_ptr<const AudioClip> clip;
    QObject::connect(&decoder, &AudioDecoder::loaded,
                     [&](quint64, std::shared_ptr<const AudioClip> loaded) { clip = std::move(loaded); });
    decoder.load(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return clip != nullptr; }, kWaitMs));

    std::vector<int> filledSeen;
    QObject::connect(&builder, &AudioPeakEnvelopeBuilder::envelopeChanged, [&] {
        filledSeen.push_back(builder.envelope().filledBuckets());
        // The end of the last filled bucket may not lie past the decoded frames. `qMax` keeps the
        // index at 0 when a change reports no filled buckets.
        EXPECT_LE(builder.envelope().bucketEnd(qMax(filledSeen.back() - 1, 0)), clip->decodedFrames())
            << "no bucket before its frames are decoded";
    });
    builder.setBucketCount(600);
    builder.setClip(clip);
    ASSERT_TRUE(waitUntilFinished());
    // The number of filled buckets may stand still but must never drop, as it would if the build
    // started over on the way.
    EXPECT_TRUE(std::is_sorted(filledSeen.begin(), filledSeen.end()));
    ASSERT_EQ(builder.envelope().filledBuckets(), 600);
    // The whole sine of amplitude 0.5 shows in every bucket of 50 ms.
    for (int i = 0; i < 600; i += 37) {
        EXPECT_NEAR(builder.envelope().maxAt(i), 0.5f, 0.05f) << i;
        EXPECT_NEAR(builder.envelope().minAt(i), -0.5f, 0.05f) << i;
    }
}

} // namespace
