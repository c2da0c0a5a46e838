// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/AudioVoiceSource.h"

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
        // `readable` must be at least 1 for the clamp to have a valid range.
        return data[std::clamp<qint64>(i, 0, readable - 1) * channels + channel];
    };
    const float x1 = at(index);
    // A whole position returns the stored sample unchanged and skips the other three reads.
    if (t == 0.f)
        return x1;
    const float x0 = at(index - 1);
    const float x2 = at(index + 1);
    const float x3 = at(index + 2);
    const float c1 = 0.5f * (x2 - x0);
    const float c2 = x0 - 2.5f * x1 + 2.f * x2 - 0.5f * x3;
    const float c3 = 0.5f * (x3 - x0) + 1.5f * (x1 - x2);
    // Samples 0, 1, 2, 3 with t = 0.5 give 1.5. At t = 1 the curve reaches x2, so it joins the
    // next pair without a step.
    return ((c3 * t + c2) * t + c1) * t + x1;
}

} // namespace

void AudioVoiceSource::prepare(int outputRate)
{
    m_outputRate = outputRate;
    m_seam.prepare(outputRate);
}

// The rate stays 0 here even when the clip is to play; the first render() that can read audio
// marks the real one. The loop is kept. A null `clip` is accepted, but render() must not be called
// with it.
void AudioVoiceSource::start(const AudioClip* clip, qint64 frame, double position, quint64 epoch,
                             quint64 loops, Marks& marks)
{
    m_clip = clip;
    m_seam.cancel();
    m_segment.epoch = epoch;
    m_segment.loops = loops;
    mark(frame, position, 0, marks);
}

bool AudioVoiceSource::render(float* out, qint64 frames, qint64 first, float gain, float gainStep,
                              Marks& marks)
{
    const AudioClip& clip = *m_clip;
    const double rate = static_cast<double>(clip.sampleRate()) / m_outputRate;
    // Each pass deals with one case: a running seam, the loop's end, the clip's end, a wait for
    // the decoder, or a stretch of plain reading.
    for (qint64 done = 0; done < frames;) {
        const qint64 frame = first + done;
        const float at = gain + gainStep * static_cast<float>(done + 1);
        if (m_seam.isActive()) {
            done += m_seam.addTo(out + done * 2, frames - done, at, gainStep);
            continue;
        }
        const double position = positionAt(frame);
        // Tested before the clip's end, so a loop that closes exactly there jumps back instead of
        // ending.
        if (m_loop.isSet() && position >= m_loop.end) {
            jumpBack(frame, position, rate, marks);
            continue;
        }
        // Read before the frame count: the other way round, decoding could finish between the two
        // and an outdated count would pass for the clip's end.
        const bool complete = clip.isFullyDecoded();
        const qint64 decoded = clip.decodedFrames();
        if (complete && position >= static_cast<double>(decoded)) {
            mark(frame, static_cast<double>(decoded), 0, marks, true);
            return false;
        }
        // With 100 frames decoded so far the limit is 98: a position of 97.5 reads up to frame 99.
        double limit = static_cast<double>(complete ? decoded : decoded - kLookAhead);
        if (position >= limit) {
            // Marked only when the clip was moving, so a long wait makes one entry. The remaining
            // frames get nothing added, but the clip has not ended.
            if (m_segment.rate != 0)
                mark(frame, position, 0, marks);
            return true;
        }
        if (m_loop.isSet())
            limit = std::min(limit, m_loop.end);
        if (m_segment.rate != rate)
            mark(frame, position, rate, marks);
        // Rounded up to cover each frame that starts before the limit: from 95 to 98 at rate 0.8
        // that is 4 frames, the last at 97.4. The next one, at 98.2, is left to the checks above.
        const qint64 count =
            std::min(frames - done, static_cast<qint64>(std::ceil((limit - position) / rate)));
        addRun(out + done * 2, count, m_segment, frame, at, gainStep);
        done += count;
    }
    return true;
}

void AudioVoiceSource::jumpBack(qint64 frame, double position, double rate, Marks& marks)
{
    // The seam falls on the first frame at or past the end; what it overshot carries over, unless
    // the loop was set behind a position already far past its end.
    const double overshoot = position - m_loop.end;
    // In a loop from 100 to 200, position 200.5 resumes at 100.5, while 350 overshoots by more
    // than the loop's length and resumes at 100.
    const double resumed = m_loop.start + (overshoot < m_loop.end - m_loop.start ? overshoot : 0);
    const auto side = [&](float* into, double from) {
        std::fill_n(into, m_seam.frames() * 2, 0.f);
        addRun(into, m_seam.frames(), {frame, from, rate}, frame, 1.f, 0.f);
    };
    side(m_seam.outgoing(), position);
    side(m_seam.incoming(), resumed);
    m_seam.begin();
    // Counted before the mark, so that the anchor sent out carries the new number. Reading after
    // the seam follows on from the incoming side, as both start at `resumed` on the same frame.
    ++m_segment.loops;
    mark(frame, resumed, rate, marks);
}

double AudioVoiceSource::positionAt(qint64 frame) const
{
    // Worked out from the segment's start each time rather than added up frame by frame, so
    // rounding errors do not build up.
    return m_segment.position + static_cast<double>(frame - m_segment.streamFrame) * m_segment.rate;
}

void AudioVoiceSource::mark(qint64 frame, double position, double rate, Marks& marks, bool ended)
{
    // The epoch and the loop count are not set here; callers must have updated them before the
    // segment is passed on.
    m_segment.streamFrame = frame;
    m_segment.position = position;
    m_segment.rate = rate;
    m_segment.ended = ended;
    marks.mark(m_segment);
}

void AudioVoiceSource::addRun(float* out, qint64 count, const Anchor& from, qint64 firstFrame, float gain,
                              float gainStep) const
{
    const AudioClip& clip = *m_clip;
    const qint64 readable = clip.decodedFrames();
    // A mono clip plays its one channel on both sides; of more than two channels, only the first
    // two are heard.
    const int right = clip.channels() > 1 ? 1 : 0;
    for (qint64 i = 0; i < count; ++i, gain += gainStep) {
        const double position =
            from.position + static_cast<double>(firstFrame + i - from.streamFrame) * from.rate;
        const auto index = static_cast<qint64>(position);
        const auto t = static_cast<float>(position - static_cast<double>(index));
        out[2 * i] += gain * sampleAt(clip, readable, index, t, 0);
        out[2 * i + 1] += gain * sampleAt(clip, readable, index, t, right);
    }
}

} // namespace quavolin
