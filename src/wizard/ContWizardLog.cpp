// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardLog.h"

namespace quavolin {

Q_LOGGING_CATEGORY(lcWizard, "quavolin.wizard")

} // namespace quavolin
