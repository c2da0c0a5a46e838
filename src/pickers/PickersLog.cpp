// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/PickersLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcPickers, "quavolin.pickers")

} // namespace quavolin
