// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/MainCanvasLink.h"

#include "core/ResponsiveUIController.h"

namespace quavolin {

// Looks at the tag's full list before the typed lookup, so that no canvas simply means null.
UiCanvas* MainCanvasLink::find(const Tags* tags)
{
    return tags && !tags->all(ResponsiveUIController::mainCanvasTag()).isEmpty()
               ? tags->find<UiCanvas>(ResponsiveUIController::mainCanvasTag())
               : nullptr;
}

} // namespace quavolin
