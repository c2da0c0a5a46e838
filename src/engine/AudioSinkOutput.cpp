// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioSinkOutput.h"

#include "engine/AudioMixer.h"
#include "engine/EngineLog.h"

#include <QAudioSink>
#include <QIODevice>
#include <cmath>
#include <cstring>

namespace quavolin {

namespace {

// Granted as about 51 ms: small enough for a close clock, large enough for the 5 ms ticks.
constexpr qint64 kRequestedBufferUs = 68'000;
constexpr int kFallbackRate = 48000;

} // namespace

// A null device keeps float, as there is nothing to ask about support; start() refuses such a
// device anyway.
QAudioFormat AudioSinkOutput::streamFormat(const QAudioDevice& device)
{
    QAudioFormat format;
    const int preferred = device.preferredFormat().sampleRate();
    format.setSampleRate(preferred > 0 ? preferred : kFallbackRate);
    format.setChannelCount(AudioMixer::kChannels);
    format.setSampleFormat(QAudioFormat::Float);
    if (!device.isNull() && !device.isFormatSupported(format))
        format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

AudioSinkOutput::AudioSinkOutput(AudioMixer& mixer, const QAudioDevice& device, QObject* parent)
    : AudioOutput(mixer, parent), m_device(device), m_format(streamFormat(device))
{
}

AudioSinkOutput::~AudioSinkOutput()
{
    // QAudioSink's destructor runs this thread's pending events: no tick may reach it then.
    stopTicking();
    if (m_sink) {
        // onStateChanged() uses m_sink, which reset() has already nulled while the sink is being
        // destroyed, so no signal may arrive then.
        m_sink->disconnect(this);
        m_sink.reset();
    }
}

bool AudioSinkOutput::start()
{
    if (m_device.isNull())
        return false;
    m_sink = std::make_unique<QAudioSink>(m_device, m_format);
    // Has to come before start(), which is when the sink takes its buffer size.
    m_sink->setBufferSize(m_format.bytesForDuration(kRequestedBufferUs));
    connect(m_sink.get(), &QAudioSink::stateChanged, this, &AudioSinkOutput::onStateChanged);
    // Taken before anything is mixed for this stream; publishClock() needs it to turn device
    // frames into mixer frames.
    m_baseFrame = mixer().renderedFrames();
    m_io = m_sink->start();
    if (!m_io || m_sink->error() != QAudio::NoError) {
        m_sink.reset();
        // The device belongs to the sink, so the pointer must not outlive it.
        m_io = nullptr;
        return false;
    }
    write();
    startTicking();
    qCInfo(lcEngine).noquote() << "audio output:" << description();
    return true;
}

QString AudioSinkOutput::description() const
{
    const qint64 bufferUs = m_sink ? m_format.durationForBytes(m_sink->bufferSize()) : 0;
    return QStringLiteral("%1 at %2 Hz, %3 buffer of %4 ms")
        .arg(m_device.description())
        .arg(m_format.sampleRate())
        .arg(m_format.sampleFormat() == QAudioFormat::Float ? QStringLiteral("float")
                                                            : QStringLiteral("16-bit"))
        .arg(bufferUs / 1000);
}

void AudioSinkOutput::tick()
{
    // Written first, so the limit published with the clock includes what this tick added.
    write();
    publishClock();
}

void AudioSinkOutput::write()
{
    qint64 room = m_sink->bytesFree();
    // Bytes left from an earlier tick go out before new audio is mixed, which keeps the stream in
    // order. A failed write returns -1 and counts as nothing taken.
    if (!m_pending.isEmpty()) {
        const qint64 taken =
            qMax<qint64>(m_io->write(m_pending.constData(), qMin(room, m_pending.size())), 0);
        m_pending.remove(0, taken);
        room -= taken;
        if (!m_pending.isEmpty())
            return;
    }
    // Exactly what fits: writing more than bytesFree() makes Qt queue it and the delay grow.
    const qint64 frames = room / m_format.bytesPerFrame();
    if (frames <= 0)
        return;
    m_mix.resize(static_cast<std::size_t>(frames * AudioMixer::kChannels));
    if (m_leadInFrames == 0) {
        // A new stream can clip its very first milliseconds, so it begins with silence.
        std::fill(m_mix.begin(), m_mix.end(), 0.f);
        // Doubles as the mark that the silence was written: frames is above 0 here, so later calls
        // render from the mixer.
        m_leadInFrames = frames;
    } else {
        mixer().render(m_mix.data(), frames);
    }
    encode(frames);
    const qint64 taken = qMax<qint64>(m_io->write(m_encoded), 0);
    // The mixer has already moved past these frames and will not render them again, so the tail is
    // kept for the next tick.
    if (taken < m_encoded.size())
        m_pending = m_encoded.mid(taken);
}

void AudioSinkOutput::publishClock()
{
    AudioStreamClock& clock = mixer().clock();
    const qint64 before = clock.now();
    const qint64 playedUs = m_sink->processedUSecs();
    // The counter is read between two clock readings and dated to their midpoint: 1000 and 1400 ns
    // give 1200.
    const qint64 atNs = before + (clock.now() - before) / 2;
    const int rate = m_format.sampleRate();
    const double played = static_cast<double>(playedUs) * rate / 1e6;
    // While the device starts up, the counter climbs to the first write and stalls there.
    if (!m_running) {
        // Nothing is published until playback has passed the silence, so the clock reports no
        // heard frame before then.
        if (played <= static_cast<double>(m_leadInFrames))
            return;
        m_running = true;
        qCInfo(lcEngine) << "audio output running";
    }
    // Rendered frames still waiting in m_pending have not reached the device, so they are not
    // counted as written.
    const qint64 written = mixer().renderedFrames() - m_pending.size() / m_format.bytesPerFrame();
    if (m_sink->state() != QAudio::ActiveState) {
        // A stall shifts the relation between time and the counter, so earlier offsets no longer
        // apply.
        m_filter.reset();
        // Removes the silence and adds the mixer's starting frame: 7200 played, 2400 of silence
        // and a base of 10000 give 14800.
        clock.publish(atNs, played - static_cast<double>(m_leadInFrames - m_baseFrame), false, written);
        return;
    }
    // The offset is the moment the stream's playback would have begun: 1 s played at 5 s gives 4
    // s. It stays nearly constant while the device runs evenly, so filtering it smooths the steps
    // of the counter.
    const qint64 offsetNs = m_filter.add(atNs - playedUs * 1000);
    const double heard =
        static_cast<double>(atNs - offsetNs) * rate / 1e9 - static_cast<double>(m_leadInFrames - m_baseFrame);
    clock.publish(atNs, heard, true, written);
}

void AudioSinkOutput::onStateChanged(QAudio::State state)
{
    // Going idle before playback has passed the silence belongs to starting up and is not counted
    // as an underrun.
    if (state == QAudio::IdleState && m_running) {
        mixer().clock().noteUnderrun();
        qCWarning(lcEngine) << "audio output ran dry";
    } else if (state == QAudio::StoppedState && m_sink->error() != QAudio::NoError) {
        emit failed(QStringLiteral("%1 stopped (error %2)").arg(m_device.description()).arg(m_sink->error()));
    }
}

void AudioSinkOutput::encode(qint64 frames)
{
    const qint64 count = frames * AudioMixer::kChannels;
    m_encoded.resize(static_cast<qsizetype>(frames * m_format.bytesPerFrame()));
    if (m_format.sampleFormat() == QAudioFormat::Float) {
        std::memcpy(m_encoded.data(), m_mix.data(), static_cast<std::size_t>(count) * sizeof(float));
        return;
    }
    auto* out = reinterpret_cast<qint16*>(m_encoded.data());
    // Full scale 1.0 becomes 32767, -1.0 becomes -32767 and 0.5 becomes 16384.
    for (qint64 i = 0; i < count; ++i)
        out[i] = static_cast<qint16>(std::lround(m_mix[static_cast<std::size_t>(i)] * 32767.f));
}

} // namespace quavolin
