// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioFileReader.h"

#include <QFile>
#include <QFileInfo>
#include <limits>
#include <vector>

namespace quavolin {

namespace {

// Opens a file through libsndfile and hands out its samples as floats. open() derives the expected
// format from the extension, lets libsndfile detect the real one and refuses the file when
// holdsFormat() finds that they differ. Only then are the handle and header stored, for read() and
// the getters to work from. canOpenAsAudio() takes the same path with a temporary reader and adds
// a trial read.
bool holdsFormat(AudioFileReader::Format format, int sndfileFormat)
{
    // The format word also carries the sample encoding and byte order; the mask leaves the
    // container type.
    const int major = sndfileFormat & SF_FORMAT_TYPEMASK;
    switch (format) {
    case AudioFileReader::Format::Wav:
        return major == SF_FORMAT_WAV || major == SF_FORMAT_WAVEX || major == SF_FORMAT_RF64;
    case AudioFileReader::Format::Mpeg:
        return major == SF_FORMAT_MPEG;
    case AudioFileReader::Format::OggVorbis:
        return major == SF_FORMAT_OGG;
    case AudioFileReader::Format::Autodetect:
        return true;
    }
    return false;
}

QString formatName(AudioFileReader::Format format)
{
    switch (format) {
    case AudioFileReader::Format::Wav:
        return QStringLiteral("WAV");
    case AudioFileReader::Format::Mpeg:
        return QStringLiteral("MPEG");
    case AudioFileReader::Format::OggVorbis:
        return QStringLiteral("Ogg Vorbis");
    case AudioFileReader::Format::Autodetect:
        break;
    }
    return QStringLiteral("audio");
}

} // namespace

AudioFileReader::Format AudioFileReader::formatForPath(const QString& path)
{
    // Only what follows the last dot counts: "take.2.MP3" gives "mp3".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("wav"))
        return Format::Wav;
    if (suffix == QLatin1String("mp3"))
        return Format::Mpeg;
    if (suffix == QLatin1String("ogg"))
        return Format::OggVorbis;
    return Format::Autodetect;
}

bool AudioFileReader::canOpenAsAudio(const QString& path, QString* error)
{
    AudioFileReader reader;
    if (!reader.open(path, error))
        return false;
    // A few frames: enough to tell, cheap even for MP3; libsndfile caps the channel count.
    constexpr qint64 kProbeFrames = 64;
    // read() counts frames, not samples, so six channels need 64 * 6 = 384 floats.
    std::vector<float> probe(static_cast<std::size_t>(kProbeFrames * reader.channels()));
    if (reader.read(probe.data(), kProbeFrames) > 0)
        return true;
    *error = QStringLiteral("%1 holds no audio that decodes").arg(path);
    return false;
}

AudioFileReader::~AudioFileReader()
{
    if (m_file)
        sf_close(m_file);
}

bool AudioFileReader::open(const QString& path, QString* error)
{
    // libsndfile says "not a regular file" for undecodable bytes behind some extensions, so a
    // missing file is told apart first.
    if (!QFileInfo(path).isFile()) {
        *error = QStringLiteral("no audio file at %1").arg(path);
        return false;
    }
    // Zeroed because libsndfile expects the format field to be 0 when it opens a file for reading.
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        *error = QStringLiteral("%1 does not decode as audio (%2)")
                     .arg(path, QString::fromLocal8Bit(sf_strerror(nullptr)));
        return false;
    }
    const Format expected = formatForPath(path);
    if (!holdsFormat(expected, info.format) || info.channels < 1 || info.samplerate < 1) {
        // Closed by hand, as m_file is not set yet and the destructor would not see this handle.
        sf_close(file);
        *error = QStringLiteral("%1 does not hold %2 data").arg(path, formatName(expected));
        return false;
    }
    m_file = file;
    m_info = info;
    return true;
}

qint64 AudioFileReader::frames() const
{
    // The largest count stands for an unknown length, and a negative one is treated alike.
    const bool known = m_info.frames >= 0 && m_info.frames < std::numeric_limits<sf_count_t>::max();
    return known ? m_info.frames : -1;
}

qint64 AudioFileReader::read(float* into, qint64 frames)
{
    const sf_count_t got = m_file ? sf_readf_float(m_file, into, frames) : 0;
    // Never negative, so callers can add the result to a running total.
    return qMax<sf_count_t>(got, 0);
}

} // namespace quavolin
