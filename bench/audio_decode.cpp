// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding long files: the decoder against libsndfile's own plain loop on the same file, the GUI
// thread's frame pacing while a long MP3 decodes, and the time until a 10-minute MP3 can play.
// The files are written once into the temporary folder (quavolin-bench-audio) and reused.
#include "BenchAudioFixture.h"
#include "engine/AudioDecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <sndfile.h>
#include <thread>

using namespace quavolin;

namespace {

constexpr sf_count_t kChunk = 16384;

using bench::audioFixture;

QString fiveMinutes(int format)
{
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_MPEG:
        return audioFixture("five-minutes.mp3", format, 300);
    case SF_FORMAT_OGG:
        return audioFixture("five-minutes.ogg", format, 300);
    default:
        return audioFixture("five-minutes.wav", format, 300);
    }
}

constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kWav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

double secondsSince(const std::chrono::steady_clock::time_point& start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// libsndfile's own loop: one buffer for the whole file, filled chunk by chunk.
double plainDecode(const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    auto samples =
        std::make_unique_for_overwrite<float[]>(static_cast<std::size_t>(info.frames * info.channels));
    for (sf_count_t at = 0, got = 1; got > 0 && at < info.frames; at += got)
        got = sf_readf_float(file, samples.get() + at * info.channels, std::min(kChunk, info.frames - at));
    sf_close(file);
    benchmark::DoNotOptimize(samples.get());
    return secondsSince(start);
}

// Asks the decoder and runs the event loop until it answers.
std::shared_ptr<const AudioClip> request(AudioDecoder& decoder, const QString& path)
{
    std::shared_ptr<const AudioClip> clip;
    QEventLoop loop;
    QObject::connect(&decoder, &AudioDecoder::loaded, &loop,
                     [&](quint64, std::shared_ptr<const AudioClip> loaded) {
                         clip = std::move(loaded);
                         loop.quit();
                     });
    QObject::connect(&decoder, &AudioDecoder::failed, &loop,
                     [&](quint64, const QString& error) { qFatal("%s", qPrintable(error)); });
    decoder.load(path);
    loop.exec();
    return clip;
}

double decoderDecode(AudioDecoder& decoder, const QString& path)
{
    const auto start = std::chrono::steady_clock::now();
    const auto clip = request(decoder, path);
    while (!clip->isFullyDecoded())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    return secondsSince(start);
}

void BM_DecodeFiveMinutes(benchmark::State& state, int format)
{
    const QString path = fiveMinutes(format);
    AudioDecoder decoder;
    double plain = 0;
    double ours = 0;
    bool plainFirst = true;
    for (auto _ : state) {
        // Taking turns at going first keeps the order from favouring either.
        if (plainFirst)
            plain += plainDecode(path);
        const double took = decoderDecode(decoder, path);
        if (!plainFirst)
            plain += plainDecode(path);
        plainFirst = !plainFirst;
        ours += took;
        state.SetIterationTime(took);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["plain_ms"] = plain / n * 1000;
    state.counters["decoder_ms"] = ours / n * 1000;
    state.counters["ratio"] = ours / plain;
}
BENCHMARK_CAPTURE(BM_DecodeFiveMinutes, wav, kWav)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_DecodeFiveMinutes, mp3, kMp3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
BENCHMARK_CAPTURE(BM_DecodeFiveMinutes, ogg, kOgg)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);

// A 60 fps frame timer on this (the GUI) thread while a five-minute MP3 decodes.
void BM_FrameGapWhileDecodingMp3(benchmark::State& state)
{
    const QString path = fiveMinutes(kMp3);
    AudioDecoder decoder;
    double worstMs = 0;
    for (auto _ : state) {
        QElapsedTimer sinceFrame;
        qint64 longestNs = 0;
        QTimer frames;
        frames.setTimerType(Qt::PreciseTimer);
        frames.setInterval(16);
        QObject::connect(&frames, &QTimer::timeout, [&] {
            longestNs = std::max(longestNs, sinceFrame.nsecsElapsed());
            sinceFrame.restart();
        });
        frames.start();
        sinceFrame.start();
        const auto clip = request(decoder, path);
        while (!clip->isFullyDecoded())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        worstMs = std::max(worstMs, static_cast<double>(longestNs) / 1e6);
    }
    state.counters["max_frame_gap_ms"] = worstMs;
}
BENCHMARK(BM_FrameGapWhileDecodingMp3)->Unit(benchmark::kMillisecond)->Iterations(3);

// From the request to a clip that can play, for a ten-minute MP3.
void BM_TimeToReadyTenMinuteMp3(benchmark::State& state)
{
    const QString path = audioFixture("ten-minutes.mp3", kMp3, 600);
    AudioDecoder decoder;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const auto clip = request(decoder, path);
        state.SetIterationTime(secondsSince(start));
        benchmark::DoNotOptimize(clip->decodedFrames());
    }
}
BENCHMARK(BM_TimeToReadyTenMinuteMp3)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
