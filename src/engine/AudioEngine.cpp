// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioEngine.h"

#include "engine/AudioSinkOutput.h"
#include "engine/EngineLog.h"
#include "engine/SilentAudioOutput.h"

#include <QMediaDevices>

namespace quavolin {

AudioEngine::AudioEngine(OutputKind kind, QObject* parent) : QObject(parent), m_threadContext(new QObject)
{
    const QAudioDevice device =
        kind == OutputKind::Device ? QMediaDevices::defaultAudioOutput() : QAudioDevice();
    m_mixer = std::make_unique<AudioMixer>(AudioSinkOutput::streamFormat(device).sampleRate());
    m_thread.setObjectName(QStringLiteral("audio"));
    m_threadContext->moveToThread(&m_thread);
    // A sink fed from the GUI thread drops out whenever that thread is busy for a while.
    m_thread.start(QThread::TimeCriticalPriority);
    QMetaObject::invokeMethod(m_threadContext, [this, device] { startOutput(device); });
}

AudioEngine::~AudioEngine()
{
    QMetaObject::invokeMethod(
        m_threadContext,
        [this] {
            delete m_output;
            m_output = nullptr;
        },
        Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
    delete m_threadContext;
}

void AudioEngine::startOutput(const QAudioDevice& device)
{
    if (device.isNull())
        return useSilentOutput(QStringLiteral("no audio output device"));
    auto* sink = new AudioSinkOutput(*m_mixer, device);
    if (!sink->start()) {
        delete sink;
        return useSilentOutput(QStringLiteral("%1 does not start").arg(device.description()));
    }
    m_output = sink;
    m_usesDevice.store(true);
    connect(sink, &AudioOutput::failed, m_threadContext, [this](const QString& reason) {
        m_output->deleteLater();
        m_usesDevice.store(false);
        useSilentOutput(reason);
    });
}

void AudioEngine::useSilentOutput(const QString& why)
{
    m_output = new SilentAudioOutput(*m_mixer);
    m_output->start();
    qCInfo(lcEngine).noquote() << why << "- playing through a" << m_output->description();
}

} // namespace quavolin
