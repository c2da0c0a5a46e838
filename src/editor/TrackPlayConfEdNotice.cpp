// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/TrackPlayConfEdNotice.h"

#include "core/GlobalStatics.h"

namespace quavolin {

// Hands a title, a text and an action on to the global notice controller, moving the action along.
void showConfEdNotice(const QString& title, const QString& text, NoticeAction action)
{
    if (NoticeController* notice = GlobalStatics::targNoticeController)
        notice->show(title, text, std::move(action));
}

} // namespace quavolin
