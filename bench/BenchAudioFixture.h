// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QString>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <sndfile.h>
#include <vector>

namespace quavolin::bench {

// Makes stereo audio files for the benchmarks from a computed signal. Each sample depends only on
// its frame and channel, so the content does not vary between runs, and audioFixture() writes it
// block by block through libsndfile.
constexpr int kFixtureRate = 44100;
constexpr int kFixtureChannels = 2;

// Something like music for the encoders: a chord with a beat, a little noise, wider in stereo.
inline float fixtureSampleAt(sf_count_t frame, int channel)
{
    const double t = static_cast<double>(frame) / kFixtureRate;
    // The level jumps to 1.0 every half second and decays towards 0.6; at t = 0.25 it is about
    // 0.65.
    const double beat = 0.6 + 0.4 * std::exp(-8 * std::fmod(t, 0.5));
    double value = 0;
    for (const double hz : {110.0, 220.0 * 1.26, 330.0, 440.0 * (channel ? 1.5 : 1.0)})
        value += std::sin(2 * std::numbers::pi * hz * t);
    const auto noise = static_cast<double>((frame * 1103515245 + 12345) % 2000) / 2000.0 - 0.5;
    // Four sines and the noise peak below 0.15 * 4 + 0.01 = 0.61, so nothing clips.
    return static_cast<float>(0.15 * beat * value + 0.02 * noise);
}

// An audio file of `seconds` in the temporary folder (quavolin-bench-audio), written once and
// reused by later runs.
inline QString audioFixture(const char* name, int format, double seconds)
{
    constexpr sf_count_t kBlock = 16384;
    const QString dir = QDir::temp().filePath(QStringLiteral("quavolin-bench-audio"));
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + QLatin1String(name);
    // Only the name is compared: after a change of format, length or signal, an existing file is
    // still returned.
    if (QFile::exists(path))
        return path;
    SF_INFO info{};
    info.samplerate = kFixtureRate;
    info.channels = kFixtureChannels;
    info.format = format;
    // Written under another name and renamed when complete, so an interrupted run leaves nothing
    // that a later one would take for a finished file.
    const QString partial = path + QStringLiteral(".part");
    SNDFILE* file = sf_open(QFile::encodeName(partial).constData(), SFM_WRITE, &info);
    if (!file)
        qFatal("cannot write %s: %s", qPrintable(partial), sf_strerror(nullptr));
    const auto frames = static_cast<sf_count_t>(seconds * kFixtureRate);
    std::vector<float> block(kBlock * kFixtureChannels);
    for (sf_count_t at = 0; at < frames; at += kBlock) {
        // The last block may be shorter: one second, 44100 frames, is written as 16384, 16384 and
        // 11332.
        const sf_count_t count = std::min(kBlock, frames - at);
        for (sf_count_t i = 0; i < count; ++i)
            for (int ch = 0; ch < kFixtureChannels; ++ch)
                block[static_cast<std::size_t>(i * kFixtureChannels + ch)] = fixtureSampleAt(at + i, ch);
        sf_writef_float(file, block.data(), count);
    }
    sf_close(file);
    QFile::rename(partial, path);
    return path;
}

} // namespace quavolin::bench
