// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/GlobalLoadOverlay.h"

#include "core/GenLoadOvController.h"
#include "core/GlobalStatics.h"

namespace quavolin {

// Passes a screen's wish for the slightly obscuring overlay, or for its removal, to the controller
// in GlobalStatics, looking the pointer up on each call.
void GlobalLoadOverlay::ShowSlight()
{
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->TriggerGeneralLoadingOverlaySlightObsBack();
}

void GlobalLoadOverlay::Remove()
{
    if (GenLoadOvController* overlay = GlobalStatics::targGenLoadOvCont)
        overlay->CancelGeneralLoadingOverlay();
}

} // namespace quavolin
