// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/AudioOutput.h"

#include <optional>
#include <vector>

namespace quavolin {

// Plays nothing, at the pace of a device: used where there is no sound device, so the players'
// clocks run as they would with one.
class SilentAudioOutput : public AudioOutput
{
    Q_OBJECT
public:
    // It renders `leadSeconds` ahead of the listener, as a device's buffer would.
    explicit SilentAudioOutput(AudioMixer& mixer, double leadSeconds = 0.01, QObject* parent = nullptr);

    bool start() override;
    [[nodiscard]] QString description() const override;

    // Takes from the mixer what a device would have taken by `nowNs` (on the mixer's clock) and
    // publishes where its listener is. The ticks call it; tests call it with their own time.
    void advanceTo(qint64 nowNs);

protected:
    void tick() override;

private:
    struct Origin
    {
        qint64 atNs;
        qint64 frame;
    };

    const qint64 m_leadFrames;
    std::optional<Origin> m_origin;
    std::vector<float> m_scratch;
};

} // namespace quavolin
