// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioOutput.h"

namespace quavolin {

// Calls the subclass's tick() from a precise timer every kTickMs, between startTicking() and
// stopTicking(), on the thread the output lives in.
AudioOutput::AudioOutput(AudioMixer& mixer, QObject* parent) : QObject(parent), m_mixer(mixer)
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(kTickMs);
    connect(&m_ticker, &QTimer::timeout, this, [this] { tick(); });
}

void AudioOutput::startTicking()
{
    m_ticker.start();
}

void AudioOutput::stopTicking()
{
    m_ticker.stop();
}

} // namespace quavolin
