// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/CoreLog.h"

// Defines the logging category that warnings from the core code use.
Q_LOGGING_CATEGORY(lcCore, "quavolin.core")
