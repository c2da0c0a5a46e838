// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/FrameClock.h"

#include <QQmlIncubationController>

namespace quavolin {

// Builds asynchronously created QML objects a slice at a time, once per frame, so a large
// screen takes a few frames to appear instead of freezing one.
class FrameIncubationController final : public QQmlIncubationController
{
public:
    static constexpr int kSliceMs = 5;

    FrameIncubationController(FrameClock& clock, int frameOrder);

private:
    FrameClock::Subscription m_frames;
};

} // namespace quavolin
