// SPDX-License-Identifier: GPL-3.0-or-later
// The engine following the default device in real time: PulseAudio null sinks loaded, made the
// default and unloaded with pactl while a player plays. Only against a server whose every sink is
// a null sink (the test script's own), so no real device is ever touched.
#include "engine/AudioEngine.h"
#include "engine/AudioPlayer.h"
#include "support/OfflineAudio.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace quavolin;

namespace {

constexpr int kFrameMs = 16;
constexpr int kSwitchMs = 1000;
// An idle null sink renders two seconds ahead: a stream that starts on it waits that out.
constexpr int kWarmUpMs = 2500;

std::optional<QString> pactl(const QStringList& args)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), args);
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The sinks' names, when every one is a null sink.
std::optional<QStringList> nullSinks()
{
    const auto listed = pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("sinks")});
    if (!listed)
        return std::nullopt;
    QStringList names;
    for (const QString& line : listed->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList fields = line.split(QLatin1Char('\t'));
        if (fields.size() < 3 || fields[2] != QLatin1String("module-null-sink.c"))
            return std::nullopt;
        names << fields[1];
    }
    return names;
}

class AudioDeviceChangeRealtimeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const auto sinks = nullSinks();
        if (!sinks)
            GTEST_SKIP() << "needs a PulseAudio server with null sinks only (tools/start-null-sink.sh)";
        m_hadNull = sinks->contains(QStringLiteral("null"));
        m_default = pactl({QStringLiteral("get-default-sink")}).value_or(QString());
        // The test's sinks are the only ones: Qt 6.4 learns of a new default only with a change of
        // the device list, and takes the first device where the default it knew is gone.
        unloadNullSink();
        // Qt reads the default anew when the list of devices changes.
        loadSink(QStringLiteral("A"));
        setDefault(QStringLiteral("A"));
        loadSink(QStringLiteral("B"));
        QElapsedTimer sinceLoaded;
        sinceLoaded.start();
        engine = std::make_unique<AudioEngine>();
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return engine->isRunning() && onSink(QStringLiteral("A")); }, 10000))
            << "the engine never played on the first sink";
        const int rate = engine->mixer().sampleRate();
        player = std::make_unique<AudioPlayer>(engine->mixer());
        player->setClip(test::decodedClip(rate, 1, 30 * rate, [](qint64 i, int) {
            return 0.1f * static_cast<float>(std::sin(static_cast<double>(i) * 0.06));
        }));
        QTest::qWait(static_cast<int>(qMax<qint64>(0, kWarmUpMs - sinceLoaded.elapsed())));
        player->play();
        ASSERT_TRUE(QTest::qWaitFor([&] { return player->time() > 0.3f; }, 3000));
    }

    void TearDown() override
    {
        player.reset();
        engine.reset();
        for (const auto& busy : m_busy) {
            busy->kill();
            busy->waitForFinished();
        }
        for (const QString& module : std::as_const(m_modules))
            pactl({QStringLiteral("unload-module"), module});
        if (m_hadNull && !nullSinks().value_or(QStringList()).contains(QStringLiteral("null")))
            pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=null")});
        if (!m_default.isEmpty())
            pactl({QStringLiteral("set-default-sink"), m_default});
    }

    static void unloadNullSink()
    {
        if (const auto modules =
                pactl({QStringLiteral("list"), QStringLiteral("short"), QStringLiteral("modules")})) {
            for (const QString& line : modules->split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
                const QStringList fields = line.split(QLatin1Char('\t'));
                if (fields.size() > 2 && fields[2].contains(QLatin1String("sink_name=null")))
                    pactl({QStringLiteral("unload-module"), fields[0]});
            }
        }
    }

    static QString sinkName(const QString& which) { return QStringLiteral("quavolin_test_") + which; }
    static QString description(const QString& which) { return QStringLiteral("QuavolinTest") + which; }

    void loadSink(const QString& which)
    {
        const auto module =
            pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                   QStringLiteral("sink_name=") + sinkName(which),
                   QStringLiteral("sink_properties=device.description=") + description(which)});
        ASSERT_TRUE(module) << "cannot load a null sink";
        m_modules.insert(which, *module);
        // A real device has no such wait, so each sink is kept busy with a stream of silence.
        auto busy = std::make_unique<QProcess>();
        busy->start(QStringLiteral("pacat"),
                    {QStringLiteral("--device=") + sinkName(which), QStringLiteral("--raw"),
                     QStringLiteral("--latency-msec=10"), QStringLiteral("/dev/zero")});
        ASSERT_TRUE(busy->waitForStarted()) << "pacat does not start";
        m_busy.push_back(std::move(busy));
    }

    void unloadSink(const QString& which)
    {
        ASSERT_TRUE(pactl({QStringLiteral("unload-module"), m_modules.take(which)}));
    }

    static void setDefault(const QString& which)
    {
        ASSERT_TRUE(pactl({QStringLiteral("set-default-sink"), sinkName(which)}));
    }

    [[nodiscard]] bool onSink(const QString& which) const
    {
        return engine->usesDevice() && engine->outputDeviceName() == description(which);
    }

    // Plays on for `ms`, checking on every frame that the time never runs back; returns how long
    // it took until `until` held with the time rising again, or nothing.
    std::optional<qint64> watch(int ms, const std::function<bool()>& until)
    {
        QElapsedTimer wall;
        wall.start();
        std::optional<qint64> reached;
        float last = player->time();
        std::optional<float> heldAt;
        while (wall.elapsed() < ms) {
            QTest::qWait(kFrameMs);
            const float now = player->time();
            EXPECT_GE(now, last) << "at " << wall.elapsed() << " ms";
            if (!reached && until()) {
                if (!heldAt)
                    heldAt = now;
                else if (now > *heldAt)
                    reached = wall.elapsed();
            }
            last = now;
        }
        return reached;
    }

    std::unique_ptr<AudioEngine> engine;
    std::unique_ptr<AudioPlayer> player;

private:
    QHash<QString, QString> m_modules;
    std::vector<std::unique_ptr<QProcess>> m_busy;
    QString m_default;
    bool m_hadNull = false;
};

TEST_F(AudioDeviceChangeRealtimeTest, ANewDefaultTakesOverWithinASecondAndTheTimeGoesOn)
{
    QSignalSpy changed(engine.get(), &AudioEngine::outputDeviceChanged);
    setDefault(QStringLiteral("B"));
    unloadSink(QStringLiteral("A"));
    const auto resumed = watch(2500, [&] { return onSink(QStringLiteral("B")); });
    ASSERT_TRUE(resumed) << "never played on the new default";
    EXPECT_LE(*resumed, kSwitchMs);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toString(), description(QStringLiteral("B")));
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioDeviceChangeRealtimeTest, WithNoSinkLeftTheTimeRunsSilentAndASinkBringsSoundBack)
{
    QSignalSpy changed(engine.get(), &AudioEngine::outputDeviceChanged);
    unloadSink(QStringLiteral("A"));
    unloadSink(QStringLiteral("B"));
    const auto silent = watch(2000, [&] { return !engine->usesDevice(); });
    ASSERT_TRUE(silent) << "the time stopped without a device";
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_TRUE(changed.last().at(0).toString().isEmpty());

    loadSink(QStringLiteral("C"));
    setDefault(QStringLiteral("C"));
    // The sink is new and idle, so its first stream waits out the null sink's start.
    const auto back = watch(kWarmUpMs + kSwitchMs, [&] { return onSink(QStringLiteral("C")); });
    ASSERT_TRUE(back) << "sound never came back";
    EXPECT_EQ(changed.last().at(0).toString(), description(QStringLiteral("C")));
}

} // namespace
