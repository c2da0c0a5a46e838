// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuickTrackLibPickerStandIn.h"

namespace quavolin::test {

void QuickTrackLibPickerStandIn::CancelQuickTrackLib()
{
    ++cancels;
}

} // namespace quavolin::test
