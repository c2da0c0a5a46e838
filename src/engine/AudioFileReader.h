// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <sndfile.h>

namespace quavolin {

// One audio file opened with libsndfile, decoded to float frames piece by piece.
class AudioFileReader
{
public:
    // The decoder a file gets, named by its lower-cased extension.
    enum class Format
    {
        Wav,
        Mpeg,
        OggVorbis,
        Autodetect
    };
    [[nodiscard]] static Format formatForPath(const QString& path);
    // Whether the file opens as audio and its first frames decode, as the decoder will need
    // them to: checked when a file is added, so that a file that is not audio is refused then
    // rather than when it is played. On failure `error` says why.
    [[nodiscard]] static bool canOpenAsAudio(const QString& path, QString* error);

    AudioFileReader() = default;
    AudioFileReader(const AudioFileReader&) = delete;
    AudioFileReader& operator=(const AudioFileReader&) = delete;
    ~AudioFileReader();

    // Reads the header. A file whose extension names a format must hold that format; anything
    // else is left to libsndfile's detection. On failure `error` says why.
    [[nodiscard]] bool open(const QString& path, QString* error);

    [[nodiscard]] int sampleRate() const { return m_info.samplerate; }
    [[nodiscard]] int channels() const { return m_info.channels; }
    // -1 when the header does not tell (a damaged Ogg stream, for one).
    [[nodiscard]] qint64 frames() const;

    // Decodes up to `frames` frames into `into`; fewer at the end of the data or where it stops
    // decoding, 0 once nothing more comes.
    [[nodiscard]] qint64 read(float* into, qint64 frames);

private:
    SNDFILE* m_file = nullptr;
    SF_INFO m_info{};
};

} // namespace quavolin
