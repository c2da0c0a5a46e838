// SPDX-License-Identifier: GPL-3.0-or-later
// The waveform drawn behind a scrub bar, fed by a clip the test decodes by hand.
#include "QmlSceneTest.h"
#include "engine/AudioPeakEnvelopeBuilder.h"

#include <QImage>
#include <QQmlContext>
#include <QQmlExpression>
#include <QTest>
#include <algorithm>

using namespace quavolin;

namespace {

// Eight mono frames: a loud first half at 0.5, a quiet second half at 0.1.
std::shared_ptr<AudioClip> halfDecodedClip()
{
    auto clip = std::make_shared<AudioClip>(44100, 1, 8);
    const float samples[] = {0.5f, -0.5f, 0.5f, -0.5f, 0.1f, -0.1f, 0.1f, -0.1f};
    std::copy(std::begin(samples), std::end(samples), clip->writableFrame(0));
    clip->publishDecoded(4);
    return clip;
}

class WaveformTest : public QmlSceneTest
{
protected:
    void SetUp() override
    {
        strip = show(QStringLiteral("common/Waveform.qml"));
        ASSERT_NE(strip, nullptr);
        strip->setProperty("builder", QVariant::fromValue(&builder));
        builder.setBucketCount(4);
    }
    // Whether the strip draws anything at this point of the window.
    [[nodiscard]] bool drawnAt(const QImage& shown, int x, int y) const
    {
        return shown.pixelColor(x, y) != window.color();
    }

    AudioPeakEnvelopeBuilder builder;
    QQuickItem* strip = nullptr;
};

TEST_F(WaveformTest, DrawsABarPerDecodedBucketAndLeavesTheRestBlankUntilItArrives)
{
    auto clip = halfDecodedClip();
    builder.setClip(clip);
    ASSERT_TRUE(QTest::qWaitFor([&] { return builder.envelope().filledBuckets() == 2; }));
    // 1280 x 720: bars 320 wide, the middle at 360; amplitude 0.5 reaches 180 above and below.
    QImage shown = window.grabWindow();
    screenshot(QStringLiteral("shell-waveform-half-decoded"));
    EXPECT_TRUE(drawnAt(shown, 160, 360));
    EXPECT_TRUE(drawnAt(shown, 480, 200));
    EXPECT_TRUE(drawnAt(shown, 480, 520));
    EXPECT_FALSE(drawnAt(shown, 160, 150)) << "above the loudest sample";
    EXPECT_FALSE(drawnAt(shown, 800, 360)) << "not decoded yet";
    EXPECT_FALSE(drawnAt(shown, 1120, 360)) << "not decoded yet";

    clip->publishDecoded(8);
    clip->finishDecoding();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !builder.isBuilding(); }));
    shown = window.grabWindow();
    EXPECT_TRUE(drawnAt(shown, 800, 360));
    EXPECT_TRUE(drawnAt(shown, 1120, 340));
    EXPECT_FALSE(drawnAt(shown, 1120, 300)) << "the quiet half stays low";
}

TEST_F(WaveformTest, ShowsNothingWithoutAClipAndIsLeftOutOfTheAccessibleTree)
{
    builder.setClip(nullptr);
    const QImage shown = window.grabWindow();
    for (const int x : {10, 640, 1270})
        EXPECT_FALSE(drawnAt(shown, x, 360)) << x;
    QQmlExpression ignored(qmlContext(strip), strip, QStringLiteral("Accessible.ignored"));
    EXPECT_TRUE(ignored.evaluate().toBool()) << "a decoration only";
}

} // namespace
