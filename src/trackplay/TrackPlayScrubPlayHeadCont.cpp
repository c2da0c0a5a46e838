// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayScrubPlayHeadCont.h"

namespace quavolin {

// Keeps the latest pointer position and hold state for a reader that polls with takePress. The
// position is stored before isActivatedChanged is emitted, so a handler already reads the new
// pointer.
void TrackPlayScrubPlayHeadCont::press(double pointerX, double timelineWidth)
{
    move(pointerX, timelineWidth);
    m_hasUnseenPress = true;
    if (!m_isActivated) {
        m_isActivated = true;
        emit isActivatedChanged();
    }
}

void TrackPlayScrubPlayHeadCont::move(double pointerX, double timelineWidth)
{
    m_pointerX = pointerX;
    m_timelineWidth = timelineWidth;
}

void TrackPlayScrubPlayHeadCont::release()
{
    if (m_isActivated) {
        m_isActivated = false;
        emit isActivatedChanged();
    }
}

bool TrackPlayScrubPlayHeadCont::takePress()
{
    // Read before the flag is cleared, since hasPress() depends on it.
    const bool pressed = hasPress();
    m_hasUnseenPress = false;
    return pressed;
}

void TrackPlayScrubPlayHeadCont::dropHold()
{
    m_hasUnseenPress = false;
    release();
}

} // namespace quavolin
