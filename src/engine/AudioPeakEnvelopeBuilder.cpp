// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioPeakEnvelopeBuilder.h"

#include <QThread>

namespace quavolin {

namespace {

// How often the worker looks again at a clip that is still decoding: about two frames.
constexpr unsigned long kPollIntervalMs = 30;

} // namespace

// One request, shared by the object's thread and the worker. The clip and bucket count are set
// before the worker starts and only read afterwards, so the flag is the one field that has to be
// atomic.
struct AudioPeakEnvelopeBuilder::Job
{
    std::shared_ptr<const AudioClip> clip;
    int bucketCount = 0;
    std::atomic<bool> cancelled{false};
};

AudioPeakEnvelopeBuilder::AudioPeakEnvelopeBuilder(QObject* parent) : QObject(parent)
{
    // With a single thread, a new request waits until the one it replaces has seen its flag and
    // returned.
    m_worker.setMaxThreadCount(1);
}

AudioPeakEnvelopeBuilder::~AudioPeakEnvelopeBuilder()
{
    // Cancelled first, since the wait would otherwise last until the clip has finished decoding.
    stop();
    m_worker.waitForDone();
}

void AudioPeakEnvelopeBuilder::setClip(std::shared_ptr<const AudioClip> clip)
{
    m_clip = std::move(clip);
    start();
}

void AudioPeakEnvelopeBuilder::setBucketCount(int count)
{
    count = qMax(count, 0);
    // Compared after clamping, so -3 counts as 0 and restarts nothing when the count is already 0.
    if (count == m_bucketCount)
        return;
    m_bucketCount = count;
    emit bucketCountChanged();
    start();
}

void AudioPeakEnvelopeBuilder::cancel()
{
    m_clip.reset();
    if (m_job) {
        stop();
        emit buildingChanged();
    }
}

void AudioPeakEnvelopeBuilder::stop()
{
    if (m_job)
        m_job->cancelled.store(true, std::memory_order_relaxed);
    // From here on receive() drops this request's queued pieces, as their job no longer matches.
    m_job.reset();
}

void AudioPeakEnvelopeBuilder::start()
{
    // Read before stop() clears m_job, so replacing a running request does not signal a change of
    // building.
    const bool wasBuilding = isBuilding();
    stop();
    if (!m_clip) {
        m_envelope = AudioPeakEnvelope(m_bucketCount, 0);
        m_envelope.markComplete();
        if (wasBuilding)
            emit buildingChanged();
        emit envelopeChanged();
        emit finished();
        return;
    }
    m_envelope = AudioPeakEnvelope(m_bucketCount, m_clip->frames());
    m_job = std::make_shared<Job>();
    m_job->clip = m_clip;
    m_job->bucketCount = m_bucketCount;
    m_worker.start([this, job = m_job] { run(job); });
    if (!wasBuilding)
        emit buildingChanged();
    emit envelopeChanged();
}

void AudioPeakEnvelopeBuilder::run(const std::shared_ptr<Job>& job)
{
    const AudioClip& clip = *job->clip;
    AudioPeakEnvelope envelope(job->bucketCount, clip.frames());
    // The piece is copied into the queued call, so the worker can go on filling its own envelope.
    const auto deliver = [this, job](const AudioPeakEnvelope& piece) {
        QMetaObject::invokeMethod(
            this, [this, job, piece] { receive(job, piece); }, Qt::QueuedConnection);
    };
    while (!job->cancelled.load(std::memory_order_relaxed)) {
        // Completion first: the frames it publishes are then all decoded.
        const bool complete = clip.isFullyDecoded();
        const qint64 decoded = clip.decodedFrames();
        // Damaged data ends a clip before its header said: its buckets are laid out anew.
        if (complete && clip.frames() != envelope.frames())
            envelope = AudioPeakEnvelope(job->bucketCount, clip.frames());
        const int filled = envelope.filledBuckets();
        envelope.fill(clip.data(), clip.channels(), envelope.bucketsCoveredBy(decoded));
        // Delivered even when no bucket was added, because receive() ends the request on the
        // complete piece.
        if (complete) {
            envelope.markComplete();
            return deliver(envelope);
        }
        if (envelope.filledBuckets() > filled)
            deliver(envelope);
        QThread::msleep(kPollIntervalMs);
    }
}

void AudioPeakEnvelopeBuilder::receive(const std::shared_ptr<Job>& job, AudioPeakEnvelope piece)
{
    // The queued call keeps its job alive, so a newer job cannot have the same address and pass
    // this test.
    if (job != m_job)
        return;
    m_envelope = std::move(piece);
    emit envelopeChanged();
    if (m_envelope.isComplete()) {
        // Cleared before the two signals below, so their slots find isBuilding() false.
        m_job.reset();
        emit buildingChanged();
        emit finished();
    }
}

} // namespace quavolin
