// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/AudioTestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <sndfile.h>
#include <vector>

namespace quavolin::test {

namespace {

// Writes short audio files for tests with libsndfile and can then damage them. The chosen kind
// becomes a libsndfile format, and the samples written come from sineAt(), so a test can work out
// with the same function what a decoded frame should be near. A file has to exist before
// truncateFile() can shorten it. Failures are reported through GoogleTest.
int sndfileFormat(AudioFileKind kind)
{
    switch (kind) {
    case AudioFileKind::Wav:
        return SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    case AudioFileKind::Mp3:
        return SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    case AudioFileKind::Ogg:
        return SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    }
    return 0;
}

} // namespace

AudioFileKind audioFileKindForPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp3"))
        return AudioFileKind::Mp3;
    if (suffix == QLatin1String("ogg"))
        return AudioFileKind::Ogg;
    return AudioFileKind::Wav;
}

float sineAt(qint64 frame, int sampleRate)
{
    return 0.5f * static_cast<float>(
                      std::sin(2 * std::numbers::pi * 440.0 * static_cast<double>(frame) / sampleRate));
}

void writeSine(const QString& path, AudioFileKind kind, double seconds, int sampleRate, int channels)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = sndfileFormat(kind);
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_WRITE, &info);
    // No handle exists after a failed open, so the error text is asked for with a null one. The
    // assertion leaves only this function, and the calling test runs on.
    ASSERT_NE(file, nullptr) << sf_strerror(nullptr);
    // A fraction of a frame is dropped: 0.5 s at 44100 Hz gives 22050 frames, which is 44100
    // floats in stereo.
    const auto frames = static_cast<qint64>(seconds * sampleRate);
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    // Samples are interleaved, so frame i starts at i * channels: in stereo, frame 3 fills places
    // 6 and 7.
    for (qint64 i = 0; i < frames; ++i)
        std::fill_n(samples.begin() + i * channels, channels, sineAt(i, sampleRate));
    EXPECT_EQ(sf_writef_float(file, samples.data(), frames), frames);
    sf_close(file);
}

void truncateFile(const QString& path, double keep)
{
    QFile file(path);
    // Works by file name without opening the file; 1000 bytes with a keep of 0.25 leave 250.
    ASSERT_TRUE(file.resize(static_cast<qint64>(static_cast<double>(file.size()) * keep)));
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace quavolin::test
