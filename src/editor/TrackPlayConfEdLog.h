// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

namespace quavolin {

Q_DECLARE_LOGGING_CATEGORY(lcConfEd)

} // namespace quavolin
