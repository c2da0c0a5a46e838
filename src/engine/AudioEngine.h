// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioMixer.h"

#include <QAudioDevice>
#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>
#include <mutex>

class QMediaDevices;
class QTimer;

namespace quavolin {

class AudioOutput;

// The app's audio: one mixer that every AudioPlayer plays into, and its output on a dedicated
// audio thread, kept running for the engine's lifetime. The output follows the system's default
// device: when that changes or the device goes away, the engine moves to the new default and the
// players go on from what was heard. Without a sound device, or when it fails, a silent output
// keeps the players' clocks running until one comes back. Every AudioPlayer on its mixer must be
// gone before the engine is.
class AudioEngine : public QObject
{
    Q_OBJECT
public:
    enum class OutputKind
    {
        Device,
        Silent
    };
    static constexpr int kMinLatencyOffsetMs = -200;
    static constexpr int kMaxLatencyOffsetMs = 500;
    // How often the default device is looked at (besides the system's own change notices).
    static constexpr int kDeviceCheckMs = 200;

    explicit AudioEngine(OutputKind kind = OutputKind::Device, QObject* parent = nullptr);
    ~AudioEngine() override;

    [[nodiscard]] AudioMixer& mixer() { return *m_mixer; }
    // False while the output is still starting (a device takes up to a couple of seconds).
    [[nodiscard]] bool isRunning() const { return m_mixer->clock().heardFrame().has_value(); }
    [[nodiscard]] bool usesDevice() const { return m_usesDevice.load(); }

    // The device played through; both empty on the silent output.
    [[nodiscard]] QByteArray outputDeviceId() const;
    [[nodiscard]] QString outputDeviceName() const;

    // How much later than the system reports a device is heard (a Bluetooth link, an in-ear
    // transmitter, an external mixer), in ms, clamped to kMinLatencyOffsetMs..kMaxLatencyOffsetMs;
    // the players' time takes it off whenever that device is in use.
    void setOutputLatencyOffset(const QByteArray& deviceId, int ms);
    [[nodiscard]] int outputLatencyOffset(const QByteArray& deviceId) const;

signals:
    // The output moved to another device; an empty name when none is left.
    void outputDeviceChanged(const QString& name);

private:
    // All on the audio thread.
    void checkDefaultDevice();
    void switchTo(const QAudioDevice& device, const QString& why);
    // The new output, or null when it would not start.
    [[nodiscard]] AudioOutput* startDevice(const QAudioDevice& device);
    void useOutput(AudioOutput* output, const QAudioDevice& device);

    void applyLatencyOffset();

    const OutputKind m_kind;
    std::unique_ptr<AudioMixer> m_mixer;
    QThread m_thread;
    // Lives on the audio thread, so work can be queued there.
    QObject* m_threadContext;
    AudioOutput* m_output = nullptr;
    QTimer* m_deviceCheck = nullptr;
    QMediaDevices* m_devices = nullptr;
    // A device that failed is not tried again until the default is another one.
    QByteArray m_failedId;
    std::atomic<bool> m_usesDevice{false};

    mutable std::mutex m_deviceMutex;
    QAudioDevice m_device;
    QHash<QByteArray, int> m_latencyOffsets;
};

} // namespace quavolin
