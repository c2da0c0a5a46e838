// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/PreRelTestPopupConstVar.h"

#include "core/AssignIfChanged.h"

namespace quavolin {

// Signals only when the assignment helper reports a change, so that repeated values stay quiet.
void PreRelTestPopupConstVar::setScale(double scale)
{
    if (assignIfChanged(m_scale, scale))
        emit scaleChanged();
}

} // namespace quavolin
