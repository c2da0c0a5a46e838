// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioPeakEnvelope.h"

#include <QObject>
#include <QThreadPool>
#include <atomic>
#include <memory>

namespace quavolin {

// Computes a clip's peak envelope on a worker thread and hands it to this object's thread in
// pieces while the clip still decodes. A new clip or bucket count starts over; the pieces of the
// request it replaces, or of a cancelled one, are dropped. Used from the thread it lives in.
class AudioPeakEnvelopeBuilder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int bucketCount READ bucketCount WRITE setBucketCount NOTIFY bucketCountChanged)
    Q_PROPERTY(bool building READ isBuilding NOTIFY buildingChanged)
public:
    explicit AudioPeakEnvelopeBuilder(QObject* parent = nullptr);
    // Stops the worker and waits for it.
    ~AudioPeakEnvelopeBuilder() override;

    // A null clip (one that failed to load) gives an empty, complete envelope.
    void setClip(std::shared_ptr<const AudioClip> clip);
    [[nodiscard]] int bucketCount() const { return m_bucketCount; }
    void setBucketCount(int count);
    // Stops the request under way and lets go of the clip, so its decoding can stop too; the
    // buckets already delivered stay.
    void cancel();

    [[nodiscard]] const AudioPeakEnvelope& envelope() const { return m_envelope; }
    [[nodiscard]] bool isBuilding() const { return m_job != nullptr; }

signals:
    void bucketCountChanged();
    void buildingChanged();
    // More buckets arrived, or the envelope started over.
    void envelopeChanged();
    void finished();

private:
    struct Job;
    void start();
    void stop();
    void run(const std::shared_ptr<Job>& job);
    void receive(const std::shared_ptr<Job>& job, AudioPeakEnvelope piece);

    std::shared_ptr<const AudioClip> m_clip;
    int m_bucketCount = 0;
    AudioPeakEnvelope m_envelope;
    std::shared_ptr<Job> m_job;
    QThreadPool m_worker;
};

} // namespace quavolin
