// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioVoice.h"

#include <algorithm>
#include <cmath>

namespace quavolin {

// Plays one clip into the output stream and records where each part of it came from. submit(),
// setLoop() and setSpeed() leave a command and a style under a mutex; mixInto() takes them at the
// start of a block and renders through renderPath(). At speed 1 that reads the source directly;
// otherwise the stretch lane asks for source audio through pull(). The source reports its changes
// to mark(), which turns them into stream frames for the log that anchorAt(), resumeHeard() and
// changeSpeed() read back. The output rate must be set first, as clip positions are scaled by it.
void AudioVoice::prepare(int outputRate)
{
    m_outputRate = outputRate;
    m_source.prepare(outputRate);
    m_switch.prepare(outputRate);
}

quint64 AudioVoice::submit(std::shared_ptr<const AudioClip> clip, bool playing, double startFrame)
{
    // The first epoch is 1, so the 0 that m_current starts with means no command has been taken
    // yet.
    const quint64 epoch = ++m_lastEpoch;
    const AudioClip* raw = clip.get();
    // The clip gets its owner here before the command carries the raw pointer to the audio thread.
    // Submitting the same clip again keeps its older entry: A, A, B gives {1, A} and {3, B}, so A
    // goes once epoch 3 is applied.
    if (m_held.empty() || m_held.back().second != clip)
        m_held.emplace_back(epoch, std::move(clip));
    {
        const std::lock_guard lock(m_commandMutex);
        m_command = {raw, startFrame, epoch, playing};
    }
    releaseRetiredClips();
    return epoch;
}

void AudioVoice::setLoop(const Loop& loop)
{
    const std::lock_guard lock(m_commandMutex);
    m_style.loop = loop;
    // The audio thread compares revisions, not values, which is how it notices a change that comes
    // without a new epoch.
    ++m_style.revision;
}

void AudioVoice::setSpeed(double speed)
{
    // The stretcher is made here, on the GUI thread, the first time it is needed, and kept.
    if (speed != 1 && !m_lane)
        m_lane = std::make_unique<AudioStretchLane>(m_outputRate);
    const std::lock_guard lock(m_commandMutex);
    m_style.speed = speed;
    m_style.lane = m_lane.get();
    ++m_style.revision;
}

bool AudioVoice::releaseRetiredClips()
{
    // A clip is done with once the audio thread has taken an epoch that plays its successor.
    const quint64 applied = m_appliedEpoch.load(std::memory_order_acquire);
    // The last entry always stays, since the audio thread may play it for as long as nothing
    // follows it.
    while (m_held.size() > 1 && m_held[1].first <= applied)
        m_held.erase(m_held.begin());
    return m_held.size() > 1;
}

std::optional<AudioVoice::Anchor> AudioVoice::anchorAt(double streamFrame) const
{
    const std::uint64_t count = m_log.count();
    // Newest first, because stream frames in the log can step back: resumeHeard() logs a hold at
    // an earlier frame than entries already written, and the hold must win over them.
    for (std::uint64_t i = count; i > 0 && count - i < kLogLength; --i) {
        const auto anchor = m_log.at(i - 1);
        if (!anchor)
            break;
        if (static_cast<double>(anchor->streamFrame) <= streamFrame)
            return anchor;
    }
    return std::nullopt;
}

void AudioVoice::mixInto(float* out, qint64 frames, qint64 streamFrame)
{
    takeCommand(streamFrame);
    const float gain = m_gain;
    // Taken over even while nothing plays, so that playback does not later begin with a glide from
    // an outdated volume.
    m_gain = m_volume.load(std::memory_order_relaxed);
    if (!m_playing)
        return;
    // The volume glides across the block so a change makes no click.
    const float gainStep = (m_gain - gain) / static_cast<float>(frames);
    renderPath(out, frames, streamFrame, gain, gainStep);
}

void AudioVoice::resumeHeard(double heardFrame, qint64 streamFrame)
{
    if (!m_current.clip)
        return;
    const auto heard = anchorAt(heardFrame);
    // The latest change was never heard: it is played afresh.
    const bool afresh = !heard || heard->epoch != m_current.epoch;
    // An anchor at stream frame 1000, position 500 and rate 1 puts heard frame 1200.5 at clip
    // frame 700.5. With rate 0 the position stays at the anchor's.
    const double position =
        afresh ? m_current.startFrame
               : heard->position + (heardFrame - static_cast<double>(heard->streamFrame)) * heard->rate;
    const quint64 loops = afresh ? 0 : heard->loops;
    const bool ended = !afresh && heard->ended;
    // What was written after the frame heard is never heard: the time holds over it.
    const auto holdFrom = static_cast<qint64>(std::ceil(heardFrame));
    if (holdFrom < streamFrame)
        m_log.push({holdFrom, ended ? heard->position : position, 0, m_current.epoch, loops, ended});
    if (ended) {
        m_playing = false;
        m_switch.cancel();
        m_log.push({streamFrame, heard->position, 0, m_current.epoch, loops, true});
        return;
    }
    // The command's own state is restored, because an end that was written but not yet heard may
    // have cleared m_playing.
    m_playing = m_current.playing;
    startAt(streamFrame, position, loops);
}

void AudioVoice::takeCommand(qint64 streamFrame)
{
    Command command;
    Style style;
    {
        const std::unique_lock lock(m_commandMutex, std::try_to_lock);
        if (!lock.owns_lock() || (m_command.epoch == m_current.epoch && m_style.revision == m_styleRevision))
            return;
        // Only the copying happens under the lock; the priming and rendering that may follow would
        // keep the GUI thread waiting.
        command = m_command;
        style = m_style;
    }
    m_styleRevision = style.revision;
    m_source.setLoop(style.loop);
    m_activeLane = style.lane;
    // A new epoch starts at once with the new speed. A speed change alone goes through
    // changeSpeed(), which fades. The loop is already set by then, so either path renders with it.
    if (command.epoch != m_current.epoch) {
        m_current = command;
        m_speed = style.speed;
        // A null clip never counts as playing, which keeps render() from dereferencing it.
        m_playing = command.playing && command.clip;
        startAt(streamFrame, command.startFrame, 0);
        // Stored only after startAt() has handed the source the new clip: from here on the GUI
        // side may free the previous one.
        m_appliedEpoch.store(command.epoch, std::memory_order_release);
    } else if (style.speed != m_speed) {
        changeSpeed(streamFrame, style.speed);
    }
}

void AudioVoice::startAt(qint64 streamFrame, double position, quint64 loops)
{
    m_switch.cancel();
    m_endStream.reset();
    if (!stretching() || !m_current.clip) {
        m_source.start(m_current.clip, streamFrame, position, m_current.epoch, loops, *this);
        return;
    }
    // The stretcher is primed with the audio before the start (silence before the clip's).
    m_runStream = m_runSource = streamFrame;
    const qint64 preRoll = m_activeLane->restart(m_speed);
    const double rate = static_cast<double>(m_current.clip->sampleRate()) / m_outputRate;
    // Works out how much of the pre-roll lies before the clip. With a pre-roll of 1000, rate 0.5
    // and position 200, 500 clip frames are wanted and 300 are missing: 600 source frames are
    // silent and the other 400 read the clip from 0. At position 2000 nothing is missing and
    // reading starts at 1500.
    const auto silent = std::clamp<qint64>(
        static_cast<qint64>(std::ceil((static_cast<double>(preRoll) * rate - position) / rate)), 0, preRoll);
    m_feedFrame = streamFrame - preRoll;
    m_sourceFrom = m_feedFrame + silent;
    m_sourceEnded = false;
    const double from = std::max(0.0, position - static_cast<double>(preRoll - silent) * rate);
    m_source.start(m_current.clip, m_sourceFrom, from, m_current.epoch, loops, *this);
}

void AudioVoice::changeSpeed(qint64 streamFrame, double speed)
{
    // Nothing is sounding, so there is nothing to fade; the next startAt() uses the new speed.
    if (!m_playing) {
        m_speed = speed;
        return;
    }
    // The position comes from the log because a stretcher takes its input ahead of its output,
    // which leaves the source further on than what is being played.
    const auto heard = anchorAt(static_cast<double>(streamFrame));
    if (!heard) {
        m_speed = speed;
        return startAt(streamFrame, m_source.positionAt(streamFrame), m_source.segment().loops);
    }
    const double position =
        heard->position + static_cast<double>(streamFrame - heard->streamFrame) * heard->rate;
    const qint64 fade = m_switch.frames();
    // An unfinished switch is dropped first, or renderPath() would take its frames instead of the
    // path's.
    m_switch.cancel();
    std::fill_n(m_switch.outgoing(), fade * 2, 0.f);
    // The outgoing side is only heard fading: what it marks, and an end it runs into, count for nothing.
    const bool playing = m_playing;
    m_quiet = true;
    renderPath(m_switch.outgoing(), fade, streamFrame, 1.f, 0.f);
    m_quiet = false;
    m_playing = playing;
    m_speed = speed;
    startAt(streamFrame, position, heard->loops);
    std::fill_n(m_switch.incoming(), fade * 2, 0.f);
    renderPath(m_switch.incoming(), fade, streamFrame, 1.f, 0.f);
    // Comes last, since startAt() cancels the switch. Both paths are now rendered `fade` frames
    // ahead, and renderPath() takes those frames from the switch before it goes on with the new
    // path.
    m_switch.begin();
}

void AudioVoice::renderPath(float* out, qint64 frames, qint64 streamFrame, float gain, float gainStep)
{
    const qint64 joined = m_switch.addTo(out, frames, gain + gainStep, gainStep);
    if (joined < frames) {
        // The level before the first remaining frame, as render() adds a step before each frame. A
        // glide from 0 to 1 over 4 frames gives 0.25, 0.5, 0.75 and 1.
        const float from = gain + gainStep * static_cast<float>(joined);
        if (stretching())
            m_activeLane->addTo(out + joined * 2, frames - joined, from, gainStep, *this);
        else
            m_source.render(out + joined * 2, frames - joined, streamFrame + joined, from, gainStep, *this);
    }
    // The source can reach its end while stretched audio is still to come, so playback stops only
    // when a block passes the end's stream frame.
    if (m_endStream && streamFrame + frames > *m_endStream)
        m_playing = false;
}

void AudioVoice::mark(const Anchor& anchor)
{
    if (m_quiet)
        return;
    Anchor heard = anchor;
    if (stretching()) {
        // What the pre-roll marks is where the run starts.
        if (heard.streamFrame < m_runSource) {
            heard.position += static_cast<double>(m_runSource - heard.streamFrame) * heard.rate;
            heard.streamFrame = m_runSource;
        }
        // At speed 2, in a run begun at 1000, a mark at source frame 3000 lands on stream frame
        // 2000, and its rate doubles.
        heard.streamFrame =
            m_runStream + std::llround(static_cast<double>(heard.streamFrame - m_runSource) / m_speed);
        heard.rate *= m_speed;
    }
    if (heard.ended)
        m_endStream = heard.streamFrame;
    m_log.push(heard);
}

void AudioVoice::pull(float* into, qint64 frames)
{
    std::fill_n(into, frames * 2, 0.f);
    // With m_feedFrame at 400, m_sourceFrom at 600 and 512 frames asked for, 200 stay silent and
    // 312 come from the clip. After the clip's end the lane gets silence, and render() is not
    // called again to mark the end twice.
    const qint64 silent = std::clamp<qint64>(m_sourceFrom - m_feedFrame, 0, frames);
    if (silent < frames && !m_sourceEnded)
        m_sourceEnded =
            !m_source.render(into + silent * 2, frames - silent, m_feedFrame + silent, 1.f, 0.f, *this);
    m_feedFrame += frames;
}

} // namespace quavolin
