// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioClip.h"
#include "engine/AudioCrossfade.h"

#include <QtGlobal>

namespace quavolin {

// A voice's clip audio: the clip read from a position at a pace (resampled to the output rate),
// jumping from the loop's end back to its start with a crossfade across the seam, and holding
// where the decoder has not got to yet. It counts its own frames ("source frames"), which are
// the output stream's frames unless a stretcher sits between. Audio thread only.
class AudioVoiceSource
{
public:
    // From source frame `streamFrame` on, the source read clip frame
    // position + (f - streamFrame) * rate; rate 0 means it held still (paused, or waiting for
    // the decoder), `ended` that the clip had played to its end; `loops` counts the loop's jumps.
    struct Anchor
    {
        qint64 streamFrame = 0;
        double position = 0;
        double rate = 0;
        quint64 epoch = 0;
        quint64 loops = 0;
        bool ended = false;
    };

    // Told of every change of stretch, in source frames.
    class Marks
    {
    public:
        virtual void mark(const Anchor& anchor) = 0;

    protected:
        ~Marks() = default;
    };

    // In clip frames; an end at or before the start is no loop.
    struct Loop
    {
        double start = 0;
        double end = 0;
        [[nodiscard]] bool isSet() const { return end > start; }
        friend bool operator==(const Loop&, const Loop&) = default;
    };

    void prepare(int outputRate);

    // Reads `clip` from `position` on, that being source frame `frame`, held still until render.
    void start(const AudioClip* clip, qint64 frame, double position, quint64 epoch, quint64 loops,
               Marks& marks);
    void setLoop(const Loop& loop) { m_loop = loop; }
    [[nodiscard]] const Loop& loop() const { return m_loop; }

    // Adds `frames` frames from source frame `first` on, the first at `gain` and each next one
    // `gainStep` louder. False once the clip has played to its end (the rest stays as it was).
    bool render(float* out, qint64 frames, qint64 first, float gain, float gainStep, Marks& marks);

    [[nodiscard]] const Anchor& segment() const { return m_segment; }
    [[nodiscard]] double positionAt(qint64 frame) const;

private:
    void mark(qint64 frame, double position, double rate, Marks& marks, bool ended = false);
    void jumpBack(qint64 frame, double position, double rate, Marks& marks);
    void addRun(float* out, qint64 count, const Anchor& from, qint64 firstFrame, float gain,
                float gainStep) const;

    const AudioClip* m_clip = nullptr;
    int m_outputRate = 0;
    Loop m_loop;
    Anchor m_segment;
    AudioCrossfade m_seam;
};

} // namespace quavolin
