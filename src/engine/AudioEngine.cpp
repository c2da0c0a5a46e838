// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioEngine.h"

#include "engine/AudioSinkOutput.h"
#include "engine/EngineLog.h"
#include "engine/SilentAudioOutput.h"

#include <QMediaDevices>
#include <QTimer>
#include <algorithm>

namespace quavolin {

// Keeps one mixer playing through one output on a dedicated thread, and replaces that output when
// the default device changes or fails. Work reaches the thread through m_threadContext; the device
// check and an output's failure both lead to switchTo(), which holds the clock, deletes the old
// output, takes the voices back to what was heard and installs a device or the silent output.
// m_output and m_failedId belong to the audio thread, while m_device and m_latencyOffsets are
// shared under m_deviceMutex.
AudioEngine::AudioEngine(OutputKind kind, QObject* parent)
    : QObject(parent), m_kind(kind), m_threadContext(new QObject)
{
    const QAudioDevice device =
        kind == OutputKind::Device ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    // The mixer is built once, so its rate comes from the device found here, and later outputs are
    // handed the same mixer.
    m_mixer = std::make_unique<AudioMixer>(AudioSinkOutput::streamFormat(device).sampleRate());
    m_thread.setObjectName(QStringLiteral("audio"));
    m_threadContext->moveToThread(&m_thread);
    // A sink fed from the GUI thread drops out whenever that thread is busy for a while.
    m_thread.start(QThread::TimeCriticalPriority);
    // Queued, as the context lives on the audio thread: the constructor returns without waiting
    // for the device to start.
    QMetaObject::invokeMethod(m_threadContext, [this, device] {
        switchTo(device, QStringLiteral("no audio output device"));
        if (m_kind == OutputKind::Silent)
            return;
        m_deviceCheck = new QTimer(m_threadContext);
        m_deviceCheck->setInterval(kDeviceCheckMs);
        connect(m_deviceCheck, &QTimer::timeout, m_threadContext, [this] { checkDefaultDevice(); });
        m_deviceCheck->start();
        m_devices = new QMediaDevices(m_threadContext);
        connect(m_devices, &QMediaDevices::audioOutputsChanged, m_threadContext,
                [this] { checkDefaultDevice(); });
    });
}

AudioEngine::~AudioEngine()
{
    // These objects must go on their own thread while its event loop still runs, so the call
    // blocks until that is done and only then is the thread told to quit.
    QMetaObject::invokeMethod(
        m_threadContext,
        [this] {
            delete m_output;
            m_output = nullptr;
            // Timers stop on their own thread.
            delete m_deviceCheck;
            delete m_devices;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_threadContext;
}

QByteArray AudioEngine::outputDeviceId() const
{
    const std::lock_guard lock(m_deviceMutex);
    return m_device.id();
}

QString AudioEngine::outputDeviceName() const
{
    const std::lock_guard lock(m_deviceMutex);
    return m_device.description();
}

void AudioEngine::setOutputLatencyOffset(const QByteArray& deviceId, int ms)
{
    {
        const std::lock_guard lock(m_deviceMutex);
        m_latencyOffsets.insert(deviceId, std::clamp(ms, kMinLatencyOffsetMs, kMaxLatencyOffsetMs));
    }
    // Outside the block above, because this takes the same mutex, which is not recursive.
    applyLatencyOffset();
}

int AudioEngine::outputLatencyOffset(const QByteArray& deviceId) const
{
    const std::lock_guard lock(m_deviceMutex);
    return m_latencyOffsets.value(deviceId, 0);
}

void AudioEngine::checkDefaultDevice()
{
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.id() != m_failedId)
        m_failedId.clear();
    // The null check matters when the last device goes: its empty id would equal an empty
    // m_failedId, and the switch to the silent output would be skipped.
    if (device.id() == outputDeviceId() || (!device.isNull() && device.id() == m_failedId))
        return;
    switchTo(device, QStringLiteral("no audio output device left"));
}

void AudioEngine::switchTo(const QAudioDevice& device, const QString& why)
{
    const bool replacing = m_output != nullptr;
    AudioStreamClock& clock = m_mixer->clock();
    // The time stands while the next output starts, and the players go on from what was heard.
    clock.hold(clock.now());
    // The old output goes first, so that two never pull from the mixer at once and the voices are
    // moved back while nothing renders.
    delete m_output;
    m_output = nullptr;
    if (const auto heard = clock.heardFrame())
        m_mixer->resumeHeard(*heard);
    AudioOutput* output = device.isNull() ? nullptr : startDevice(device);
    if (output) {
        useOutput(output, device);
    } else {
        if (!device.isNull())
            m_failedId = device.id();
        useOutput(new SilentAudioOutput(*m_mixer), QAudioDevice());
        m_output->start();
        qCInfo(lcEngine).noquote() << (device.isNull() ? why : device.description() + " does not start")
                                   << "- playing through a" << m_output->description();
    }
    // The first output is not announced. The signal is passed to the engine's own thread, with the
    // name taken now because the device may have changed again by then.
    if (replacing) {
        const QString name = outputDeviceName();
        QMetaObject::invokeMethod(this, [this, name] { emit outputDeviceChanged(name); });
    }
}

AudioOutput* AudioEngine::startDevice(const QAudioDevice& device)
{
    auto* sink = new AudioSinkOutput(*m_mixer, device);
    if (!sink->start()) {
        delete sink;
        return nullptr;
    }
    // Queued: the failing output is deleted by the switch, which must not happen inside its signal.
    connect(
        sink, &AudioOutput::failed, m_threadContext,
        [this, sink, device](const QString& reason) {
            // Another switch may have deleted the sink while this call was queued, so the pointer
            // is only compared, never followed.
            if (m_output != sink)
                return;
            qCWarning(lcEngine).noquote() << reason;
            m_failedId = device.id();
            switchTo(QAudioDevice(), reason);
        },
        Qt::QueuedConnection);
    return sink;
}

void AudioEngine::useOutput(AudioOutput* output, const QAudioDevice& device)
{
    m_output = output;
    m_usesDevice.store(!device.isNull());
    {
        const std::lock_guard lock(m_deviceMutex);
        m_device = device;
    }
    applyLatencyOffset();
}

void AudioEngine::applyLatencyOffset()
{
    // Held through setExtraDelay(), since both the audio thread and callers of
    // setOutputLatencyOffset() come here: the delay set last then matches the latest device and
    // offset. The clock takes nanoseconds, so 120 ms becomes 120,000,000.
    const std::lock_guard lock(m_deviceMutex);
    const int ms = m_device.isNull() ? 0 : m_latencyOffsets.value(m_device.id(), 0);
    m_mixer->clock().setExtraDelay(static_cast<qint64>(ms) * 1'000'000);
}

} // namespace quavolin
