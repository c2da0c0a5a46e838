// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/OpenPickers.h"

#include "core/GlobalStatics.h"
#include "pickers/ContexFileChoiController.h"
#include "pickers/QuickTrackLibController.h"

namespace quavolin {

bool OpenPickers::isAnyOpen()
{
    const QuickTrackLibController* picker = GlobalStatics::targQuickTrackLibController;
    const ContexFileChoiController* chooser = GlobalStatics::targContexFileChoiController;
    // A picker that does not exist counts as not open. One that is closing still counts, because
    // isCurrActive() turns false only at the end of CloseIntCo().
    return (picker && picker->isCurrActive()) || (chooser && chooser->isCurrActive());
}

// Cancels one picker at most: the library picker is looked at first, and the file chooser only
// when that one is absent or inactive.
void OpenPickers::closeOpenOne()
{
    if (QuickTrackLibController* picker = GlobalStatics::targQuickTrackLibController;
        picker && picker->isCurrActive())
        picker->CancelQuickTrackLib();
    else if (ContexFileChoiController* chooser = GlobalStatics::targContexFileChoiController;
             chooser && chooser->isCurrActive())
        chooser->CancelFileChoi();
}

} // namespace quavolin
