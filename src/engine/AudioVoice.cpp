// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

namespace {

// Interpolation reads two frames ahead, so a clip still decoding is played only up to there.
constexpr qint64 kLookAhead = 2;

// Four-point Hermite interpolation between frame `index` and the next; edges are clamped to
// the frames that may be read.
float sampleAt(const AudioClip& clip, qint64 readable, qint64 index, float t, int channel)
{
    const float* data = clip.data();
    const int channels = clip.channels();
    const auto at = [&](qint64 i) {
        return data[std::clamp<qint64>(i, 0, readable - 1) * channels + channel];
    };
    const float x1 = at(index);
    if (t == 0.f)
        return x1;
    const float x0 = at(index - 1);
    const float x2 = at(index + 1);
    const float x3 = at(index + 2);
    const float c1 = 0.5f * (x2 - x0);
    const float c2 = x0 - 2.5f * x1 + 2.f * x2 - 0.5f * x3;
    const float c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
    return ((c3 * t + c2) * t + c1) * t + x1;
}

} // namespace

quint64 AudioVoice::submit(std::shared_ptr<const AudioClip> clip, bool playing, double startFrame)
{
    const quint64 epoch = ++m_lastEpoch;
    const AudioClip* raw = clip.get();
    if (m_held.empty() || m_held.back().second != clip)
        m_held.emplace_back(epoch, std::move(clip));
    {
        const std::lock_guard lock(m_commandMutex);
        m_command = {raw, startFrame, epoch, playing};
    }
    releaseRetiredClips();
    return epoch;
}

bool AudioVoice::releaseRetiredClips()
{
    // A clip is done with once the audio thread has taken an epoch that plays its successor.
    const quint64 applied = m_appliedEpoch.load(std::memory_order_acquire);
    while (m_held.size() > 1 && m_held[1].first <= applied)
        m_held.erase(m_held.begin());
    return m_held.size() > 1;
}

std::optional<AudioVoice::Anchor> AudioVoice::anchorAt(double streamFrame) const
{
    const std::uint64_t count = m_log.count();
    for (std::uint64_t i = count; i > 0 && count - i < kLogLength; --i) {
        const auto anchor = m_log.at(i - 1);
        if (!anchor)
            break;
        if (static_cast<double>(anchor->streamFrame) <= streamFrame)
            return anchor;
    }
    return std::nullopt;
}

void AudioVoice::mixInto(float* out, qint64 frames, qint64 streamFrame, int outputRate)
{
    takeCommand(streamFrame);
    const float gain = m_gain;
    m_gain = m_volume.load(std::memory_order_relaxed);
    if (!m_playing)
        return;
    // The volume glides across the block so a change makes no click.
    const float gainStep = (m_gain - gain) / static_cast<float>(frames);
    const AudioClip& clip = *m_current.clip;
    const double rate = static_cast<double>(clip.sampleRate()) / outputRate;
    for (qint64 done = 0; done < frames;) {
        const qint64 frame = streamFrame + done;
        const double position = positionAt(frame);
        const bool complete = clip.isFullyDecoded();
        const qint64 decoded = clip.decodedFrames();
        if (complete && position >= static_cast<double>(decoded)) {
            mark(frame, static_cast<double>(decoded), 0, true);
            m_playing = false;
            return;
        }
        const double limit = static_cast<double>(complete ? decoded : decoded - kLookAhead);
        if (position >= limit) {
            if (m_segment.rate != 0)
                mark(frame, position, 0);
            return;
        }
        if (m_segment.rate != rate)
            mark(frame, position, rate);
        const qint64 count =
            std::min(frames - done, static_cast<qint64>(std::ceil((limit - position) / rate)));
        addFrames(out + done * 2, count, frame, decoded, gain + gainStep * static_cast<float>(done + 1),
                  gainStep);
        done += count;
    }
}

void AudioVoice::takeCommand(qint64 streamFrame)
{
    Command command;
    {
        const std::unique_lock lock(m_commandMutex, std::try_to_lock);
        if (!lock.owns_lock() || m_command.epoch == m_current.epoch)
            return;
        command = m_command;
    }
    m_current = command;
    m_playing = command.playing && command.clip;
    mark(streamFrame, command.startFrame, 0);
    m_appliedEpoch.store(command.epoch, std::memory_order_release);
}

void AudioVoice::mark(qint64 streamFrame, double position, double rate, bool ended)
{
    m_segment = {streamFrame, position, rate, m_current.epoch, ended};
    m_log.push(m_segment);
}

double AudioVoice::positionAt(qint64 streamFrame) const
{
    return m_segment.position + static_cast<double>(streamFrame - m_segment.streamFrame) * m_segment.rate;
}

void AudioVoice::addFrames(float* out, qint64 count, qint64 firstStreamFrame, qint64 readable, float gain,
                           float gainStep) const
{
    const AudioClip& clip = *m_current.clip;
    const int right = clip.channels() > 1 ? 1 : 0;
    for (qint64 i = 0; i < count; ++i, gain += gainStep) {
        const double position = positionAt(firstStreamFrame + i);
        const auto index = static_cast<qint64>(position);
        const auto t = static_cast<float>(position - static_cast<double>(index));
        out[2 * i] += gain * sampleAt(clip, readable, index, t, 0);
        out[2 * i + 1] += gain * sampleAt(clip, readable, index, t, right);
    }
}

} // namespace quavolin
