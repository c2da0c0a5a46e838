// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/NoticeController.h"

#include <QString>

namespace quavolin {

// The editor's way to tell the user something through the overlay's notice; nothing is shown
// where no notice is there to show it.
void showConfEdNotice(const QString& title, const QString& text, NoticeAction action = {});

} // namespace quavolin
