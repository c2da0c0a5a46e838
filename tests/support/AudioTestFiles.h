// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

namespace quavolin::test {

enum class AudioFileKind
{
    Wav,
    Mp3,
    Ogg
};

// The kind a file's lower-cased extension names; WAV for any other.
[[nodiscard]] AudioFileKind audioFileKindForPath(const QString& path);

// Writes `seconds` of a 440 Hz sine (amplitude 0.5, the same on every channel) with libsndfile.
void writeSine(const QString& path, AudioFileKind kind, double seconds, int sampleRate = 44100,
               int channels = 2);
[[nodiscard]] float sineAt(qint64 frame, int sampleRate);
// Cuts the file to `keep` (0..1) of its bytes, as an interrupted copy would.
void truncateFile(const QString& path, double keep);
void writeBytes(const QString& path, const QByteArray& bytes);

} // namespace quavolin::test
