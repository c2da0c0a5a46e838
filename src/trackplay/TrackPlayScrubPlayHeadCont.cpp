// SPDX-License-Identifier: GPL-3.0-or-later
#include "trackplay/TrackPlayScrubPlayHeadCont.h"

namespace quavolin {

void TrackPlayScrubPlayHeadCont::press(double pointerX, double timelineWidth)
{
    move(pointerX, timelineWidth);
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

} // namespace quavolin
