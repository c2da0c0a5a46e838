// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClockFilter.h"
#include "engine/AudioOutput.h"

#include <QAudio>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <memory>
#include <vector>

class QAudioSink;
class QIODevice;

namespace quavolin {

// The sound device through a QAudioSink in push mode: started once and kept running (silence
// while nothing plays), topped up every tick with exactly what the device has room for, so the
// stream stays about one small buffer ahead of the listener. Create it, and call everything on
// it, on the audio thread.
class AudioSinkOutput : public AudioOutput
{
    Q_OBJECT
public:
    // The stream's format on this device: its preferred rate, stereo, float where supported.
    [[nodiscard]] static QAudioFormat streamFormat(const QAudioDevice& device);

    AudioSinkOutput(AudioMixer& mixer, const QAudioDevice& device, QObject* parent = nullptr);
    ~AudioSinkOutput() override;

    bool start() override;
    [[nodiscard]] QString description() const override;

protected:
    void tick() override;

private:
    void write();
    void publishClock();
    void onStateChanged(QAudio::State state);
    // m_mix, the first `frames` frames, into m_encoded in the device's format.
    void encode(qint64 frames);

    const QAudioDevice m_device;
    const QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
    QIODevice* m_io = nullptr;
    // Kept between ticks so the audio thread does not allocate as it plays.
    std::vector<float> m_mix;
    QByteArray m_encoded;
    // Bytes the device did not take yet; they go first.
    QByteArray m_pending;
    // The silence the stream begins with, which the mixer never saw.
    qint64 m_leadInFrames = 0;
    // The mixer's frame the stream's first mixed frame is: an output may take over from another.
    qint64 m_baseFrame = 0;
    bool m_running = false;
    AudioClockFilter m_filter;
};

} // namespace quavolin
