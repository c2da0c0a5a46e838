// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/FrameIncubationController.h"

namespace quavolin {

// Spends up to a slice of each clock step on pending objects, at the place in the frame that
// frameOrder sets.
FrameIncubationController::FrameIncubationController(FrameClock& clock, int frameOrder)
    : m_frames(clock.subscribe(
          [this](float) {
              if (incubatingObjectCount() > 0)
                  incubateFor(kSliceMs);
          },
          frameOrder))
{
}

} // namespace quavolin
