// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SilentAudioOutput.h"

#include "engine/AudioMixer.h"

#include <cmath>

namespace quavolin {

namespace {

// Paces the mixer by its own clock in place of a device: start() and each tick call advanceTo(),
// which turns elapsed time into frames, renders that far plus a fixed lead into a scratch buffer
// nobody hears, and publishes the listener's position.
constexpr qint64 kScratchFrames = 4096;

} // namespace

SilentAudioOutput::SilentAudioOutput(AudioMixer& mixer, double leadSeconds, QObject* parent)
    : AudioOutput(mixer, parent), m_leadFrames(std::llround(leadSeconds * mixer.sampleRate())),
      m_scratch(kScratchFrames * AudioMixer::kChannels)
{
}

bool SilentAudioOutput::start()
{
    advanceTo(mixer().clock().now());
    startTicking();
    return true;
}

QString SilentAudioOutput::description() const
{
    return QStringLiteral("silent output at %1 Hz").arg(mixer().sampleRate());
}

void SilentAudioOutput::advanceTo(qint64 nowNs)
{
    AudioMixer& mix = mixer();
    if (!m_origin)
        m_origin = Origin{nowNs, mix.renderedFrames()};
    // Measured from the fixed origin, so rounding never adds up over ticks. At 48000 Hz, 20 ms
    // after an origin at frame 0, heard is 960; a 480-frame lead makes wanted 1440.
    const double heard = static_cast<double>(m_origin->frame) +
                         static_cast<double>(nowNs - m_origin->atNs) * mix.sampleRate() / 1e9;
    const qint64 wanted = static_cast<qint64>(heard) + m_leadFrames;
    for (qint64 rendered = mix.renderedFrames(); rendered < wanted; rendered = mix.renderedFrames())
        mix.render(m_scratch.data(), qMin(wanted - rendered, kScratchFrames));
    mix.clock().publish(nowNs, heard, true, mix.renderedFrames());
}

void SilentAudioOutput::tick()
{
    advanceTo(mixer().clock().now());
}

} // namespace quavolin
