// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/StorageLog.h"

// Defines the logging category that filter rules address as quavolin.storage.
Q_LOGGING_CATEGORY(lcStorage, "quavolin.storage")
