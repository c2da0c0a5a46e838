// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioMixer.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <memory>

class QAudioDevice;

namespace quavolin {

class AudioOutput;

// The app's audio: one mixer that every AudioPlayer plays into, and its output on a dedicated
// audio thread, started once and kept running for the engine's lifetime. Without a sound
// device, or when it fails, a silent output keeps the players' clocks running instead. Every
// AudioPlayer on its mixer must be gone before the engine is.
class AudioEngine : public QObject
{
    Q_OBJECT
public:
    enum class OutputKind
    {
        Device,
        Silent
    };

    explicit AudioEngine(OutputKind kind = OutputKind::Device, QObject* parent = nullptr);
    ~AudioEngine() override;

    [[nodiscard]] AudioMixer& mixer() { return *m_mixer; }
    // False while the output is still starting (a device takes up to a couple of seconds).
    [[nodiscard]] bool isRunning() const { return m_mixer->clock().heardFrame().has_value(); }
    [[nodiscard]] bool usesDevice() const { return m_usesDevice.load(); }

private:
    // Both on the audio thread.
    void startOutput(const QAudioDevice& device);
    void useSilentOutput(const QString& why);

    std::unique_ptr<AudioMixer> m_mixer;
    QThread m_thread;
    // Lives on the audio thread, so work can be queued there.
    QObject* m_threadContext;
    AudioOutput* m_output = nullptr;
    std::atomic<bool> m_usesDevice{false};
};

} // namespace quavolin
