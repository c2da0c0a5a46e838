// SPDX-License-Identifier: GPL-3.0-or-later
// How closely a player's time follows the audio leaving the output. A clip with a click every
// half second plays through the engine while the null sink's monitor is recorded (with parec: Qt
// does not list monitor sources); each click's
// moment in the recording is compared with the time the player reported at that moment. Prints
// the output latency, the delay from play() to sound, and the clock error (median, p95).
// A plain program rather than a Google Benchmark: the figures come from one run in real time.
//   eval "$(tools/start-null-sink.sh)"
//   build/bench/bench_audio_clock [clip seconds, default 20]
#include "engine/AudioEngine.h"
#include "engine/AudioPlayer.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

using namespace quavolin;

namespace {

constexpr double kFirstClick = 0.25;
constexpr double kClickSpacing = 0.5;
constexpr float kThreshold = 0.3f;

struct Reading
{
    qint64 atNs;
    double value;
};

double percentile(std::vector<double> values, double p)
{
    std::sort(values.begin(), values.end());
    const double at = p * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(at);
    const std::size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - static_cast<double>(below));
}

// The value recorded at `atNs`, interpolated between the readings around it.
double valueAt(const std::vector<Reading>& readings, qint64 atNs)
{
    const auto after = std::upper_bound(readings.begin(), readings.end(), atNs,
                                        [](qint64 t, const Reading& r) { return t < r.atNs; });
    if (after == readings.begin() || after == readings.end())
        return std::nan("");
    const Reading& a = *(after - 1);
    const Reading& b = *after;
    return a.value +
           (b.value - a.value) * static_cast<double>(atNs - a.atNs) / static_cast<double>(b.atNs - a.atNs);
}

std::shared_ptr<AudioClip> clickClip(int rate, double seconds)
{
    const auto frames = static_cast<qint64>(seconds * rate);
    auto clip = std::make_shared<AudioClip>(rate, 1, frames);
    std::fill_n(clip->writableFrame(0), frames, 0.f);
    for (double at = kFirstClick; at < seconds - 0.1; at += kClickSpacing)
        std::fill_n(clip->writableFrame(std::llround(at * rate)), 3, 0.9f);
    clip->publishDecoded(frames);
    clip->finishDecoding();
    return clip;
}

void waitFor(QCoreApplication& app, int ms)
{
    QTimer::singleShot(ms, &app, &QCoreApplication::quit);
    app.exec();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const double clipSeconds = argc > 1 ? std::atof(argv[1]) : 20.0;

    AudioEngine engine;
    for (int i = 0; i < 100 && !engine.isRunning(); ++i)
        waitFor(app, 50);
    if (!engine.usesDevice() || !engine.isRunning()) {
        std::fprintf(stderr, "needs a running PulseAudio null sink (tools/start-null-sink.sh)\n");
        return 1;
    }
    AudioMixer& mixer = engine.mixer();
    const int rate = mixer.sampleRate();

    // The recording: every arrival with the number of samples received so far.
    std::vector<float> recorded;
    std::vector<Reading> arrivals;
    QByteArray partial;
    QProcess recorder;
    QObject::connect(&recorder, &QProcess::readyReadStandardOutput, [&] {
        partial += recorder.readAllStandardOutput();
        const qsizetype whole = partial.size() / qsizetype(sizeof(float)) * qsizetype(sizeof(float));
        const auto* samples = reinterpret_cast<const float*>(partial.constData());
        recorded.insert(recorded.end(), samples, samples + whole / qsizetype(sizeof(float)));
        partial.remove(0, whole);
        arrivals.push_back({mixer.clock().now(), static_cast<double>(recorded.size())});
    });
    recorder.start(QStringLiteral("parec"),
                   {QStringLiteral("-d"), QStringLiteral("null.monitor"), QStringLiteral("--raw"),
                    QStringLiteral("--format=float32le"), QStringLiteral("--channels=1"),
                    QStringLiteral("--rate=%1").arg(rate), QStringLiteral("--latency-msec=5")});
    if (!recorder.waitForStarted()) {
        std::fprintf(stderr, "parec does not start\n");
        return 1;
    }
    // The app starts its output at launch, so by the first play it has been running a while.
    waitFor(app, 6000);

    AudioPlayer player(mixer);
    player.setClip(clickClip(rate, clipSeconds));
    std::vector<Reading> times;
    std::vector<double> latencies;
    QTimer sampler;
    sampler.setTimerType(Qt::PreciseTimer);
    sampler.setInterval(1);
    QObject::connect(&sampler, &QTimer::timeout, [&] {
        times.push_back({mixer.clock().now(), player.time()});
        if (const auto latency = mixer.clock().latency())
            latencies.push_back(*latency);
    });
    sampler.start();
    waitFor(app, 100);
    const qint64 playNs = mixer.clock().now();
    player.play();
    waitFor(app, static_cast<int>(clipSeconds * 1000) + 500);
    sampler.stop();
    recorder.kill();
    recorder.waitForFinished();

    // Sample s of the recording left the sink at offset + s / rate: the offset is where the
    // arrivals' lower envelope lies, the chunks that came through with the least delay.
    double offsetNs = 1e300;
    for (const Reading& arrival : arrivals)
        offsetNs = std::min(offsetNs, static_cast<double>(arrival.atNs) - arrival.value * 1e9 / rate);

    std::vector<double> errorsMs;
    double firstHeardNs = 0;
    std::size_t quietUntil = 0;
    for (std::size_t s = 0; s < recorded.size(); ++s) {
        if (s < quietUntil || std::abs(recorded[s]) < kThreshold)
            continue;
        quietUntil = s + static_cast<std::size_t>(0.2 * rate);
        const double clickAt = kFirstClick + kClickSpacing * static_cast<double>(errorsMs.size());
        const double heardNs = offsetNs + static_cast<double>(s) * 1e9 / rate;
        if (errorsMs.empty())
            firstHeardNs = heardNs;
        errorsMs.push_back((valueAt(times, static_cast<qint64>(heardNs)) - clickAt) * 1000);
    }
    std::erase_if(errorsMs, [](double e) { return std::isnan(e); });
    if (errorsMs.size() < 3) {
        std::fprintf(stderr, "found %zu clicks in the recording\n", errorsMs.size());
        return 1;
    }
    std::vector<double> absolute(errorsMs.size());
    std::transform(errorsMs.begin(), errorsMs.end(), absolute.begin(), [](double e) { return std::abs(e); });

    std::printf("device rate %d Hz, %zu clicks, %d underruns\n", rate, errorsMs.size(),
                mixer.clock().underrunCount());
    std::printf("output latency (written to heard): median %.1f ms [%.1f..%.1f]\n",
                percentile(latencies, 0.5) * 1000, percentile(latencies, 0.05) * 1000,
                percentile(latencies, 0.95) * 1000);
    std::printf("play() to first click heard: %.1f ms\n",
                (firstHeardNs - static_cast<double>(playNs)) / 1e6 - kFirstClick * 1000);
    std::printf("clock error (player time - click): median %+.1f ms, p5 %+.1f, p95 %+.1f\n",
                percentile(errorsMs, 0.5), percentile(errorsMs, 0.05), percentile(errorsMs, 0.95));
    std::printf("|clock error|: median %.1f ms, p95 %.1f ms, max %.1f ms\n", percentile(absolute, 0.5),
                percentile(absolute, 0.95), *std::max_element(absolute.begin(), absolute.end()));
    return 0;
}
