// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioDecoder.h"

#include "engine/AudioFileReader.h"
#include "engine/EngineLog.h"

#include <QElapsedTimer>
#include <cstring>
#include <new>
#include <vector>

namespace quavolin {

namespace {

// Turns files into clips on pool threads and hands the outcome back on the thread the decoder
// lives in. load() registers a request and queues decode(), which opens a reader, decodes a first
// chunk, posts the clip and then goes on filling that same clip through decodeChunk(). Results
// travel as queued calls to deliver(), so m_pending stays on the owner's thread and needs no lock.
constexpr qint64 kChunkFrames = 16384;
// 2 GiB of samples: about 100 minutes of stereo at 44.1 kHz.
constexpr qint64 kMaxSamples = qint64(512) * 1024 * 1024;

// Decodes the next stretch into the clip; 0 once the file has nothing more.
qint64 decodeChunk(AudioFileReader& reader, AudioClip& clip)
{
    const qint64 done = clip.decodedFrames();
    const qint64 wanted = qMin(kChunkFrames, clip.capacityFrames() - done);
    // A full clip makes `wanted` 0, so the reader is not asked and the result is 0, which decode()
    // takes as the end. A capacity of 20000 frames fills as 16384, then 3616, then 0.
    const qint64 got = wanted > 0 ? reader.read(clip.writableFrame(done), wanted) : 0;
    clip.publishDecoded(done + got);
    return got;
}

// Without a frame count there is nothing to preallocate from: the whole file is decoded first.
std::shared_ptr<AudioClip> decodeWhole(AudioFileReader& reader)
{
    const int channels = reader.channels();
    std::vector<float> samples;
    qint64 frames = 0;
    // `got` starts at 1 only to enter the loop. The last round leaves an unused tail in `samples`,
    // so the copy below goes by `frames` and not by the vector's size.
    for (qint64 got = 1; got > 0 && static_cast<qint64>(samples.size()) < kMaxSamples;) {
        samples.resize(static_cast<std::size_t>((frames + kChunkFrames) * channels));
        got = reader.read(samples.data() + frames * channels, kChunkFrames);
        frames += got;
    }
    if (frames == 0)
        return {};
    auto clip = std::make_shared<AudioClip>(reader.sampleRate(), channels, frames);
    std::memcpy(clip->writableFrame(0), samples.data(),
                static_cast<std::size_t>(frames * channels) * sizeof(float));
    clip->publishDecoded(frames);
    clip->finishDecoding();
    return clip;
}

void logOutcome(const QString& path, const AudioClip& clip, qint64 headerFrames, const QElapsedTimer& timer)
{
    const double seconds = static_cast<double>(clip.frames()) / clip.sampleRate();
    // A file decoded whole comes with -1 here, so it never warns.
    if (headerFrames > clip.frames())
        qCWarning(lcEngine).nospace() << path << ": audio stops decoding after " << seconds << " s of "
                                      << static_cast<double>(headerFrames) / clip.sampleRate() << " s";
    qCInfo(lcEngine).nospace() << "decoded " << path << ": " << seconds << " s in " << timer.elapsed()
                               << " ms";
}

} // namespace

AudioDecoder::AudioDecoder(QObject* parent) : QObject(parent)
{
    // A clip that is still filling keeps its worker busy, so a new request must not queue
    // behind the clips of both players.
    m_workers.setMaxThreadCount(4);
}

AudioDecoder::~AudioDecoder()
{
    // Set before the wait: a worker filling a clip that someone still holds would otherwise run on
    // to the end of the file. The workers use this object, so it must outlast them.
    m_stopping.store(true);
    m_workers.waitForDone();
}

AudioDecoder::RequestId AudioDecoder::load(const QString& path)
{
    const RequestId id = ++m_lastId;
    m_pending.insert(id);
    m_workers.start([this, id, path] { decode(id, path); });
    return id;
}

void AudioDecoder::abandon(RequestId id)
{
    m_pending.remove(id);
}

void AudioDecoder::decode(RequestId id, const QString& path)
{
    QElapsedTimer timer;
    timer.start();
    const auto post = [this, id](std::shared_ptr<const AudioClip> clip, QString error) {
        QMetaObject::invokeMethod(
            this, [this, id, clip = std::move(clip), error = std::move(error)] { deliver(id, clip, error); },
            Qt::QueuedConnection);
    };
    const auto fail = [&](const QString& error) {
        qCWarning(lcEngine).noquote() << error;
        post({}, error);
    };

    AudioFileReader reader;
    QString error;
    if (!reader.open(path, &error))
        return fail(error);
    const qint64 headerFrames = reader.frames();
    // An unknown length of -1 gives a negative product and passes; decodeWhole() then applies the
    // limit itself.
    if (headerFrames * reader.channels() > kMaxSamples)
        return fail(QStringLiteral("%1 is too long to decode into memory").arg(path));

    std::shared_ptr<AudioClip> clip;
    try {
        if (headerFrames < 0) {
            clip = decodeWhole(reader);
        } else if (headerFrames > 0) {
            clip = std::make_shared<AudioClip>(reader.sampleRate(), reader.channels(), headerFrames);
            // A header can promise frames that do not decode. Dropping the clip here turns that
            // into the failure below, as does a length of 0.
            if (decodeChunk(reader, *clip) == 0)
                clip.reset();
        }
    } catch (const std::bad_alloc&) {
        return fail(QStringLiteral("not enough memory to decode %1").arg(path));
    }
    if (!clip)
        return fail(QStringLiteral("%1 holds no audio that decodes").arg(path));

    // From here on the worker owns the clip only within each round, through lock(). The posted
    // call keeps it alive until deliver() has run; once the receivers let go too, or the request
    // was abandoned, lock() yields null and the decoding ends.
    const std::weak_ptr<AudioClip> watched = clip;
    post(clip, {});
    clip.reset();
    while (const auto filling = watched.lock()) {
        if (filling->isFullyDecoded())
            return logOutcome(path, *filling, headerFrames, timer);
        if (m_stopping.load(std::memory_order_relaxed))
            return;
        if (decodeChunk(reader, *filling) == 0)
            filling->finishDecoding();
    }
}

void AudioDecoder::deliver(RequestId id, const std::shared_ptr<const AudioClip>& clip, const QString& error)
{
    // An abandoned id is no longer in the set, so its result ends here.
    if (!m_pending.remove(id))
        return;
    if (clip)
        emit loaded(id, clip);
    else
        emit failed(id, error);
}

} // namespace quavolin
