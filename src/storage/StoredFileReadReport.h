// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quavolin {

// What a reader of a stored file tells its caller besides the record.
struct StoredFileReadReport
{
    // Why the text could not be read into a record; empty on success.
    QString error;
    // The text was read, but something in it had the wrong type or shape. The file is kept
    // aside before anything is written over it.
    bool damaged = false;
};

} // namespace quavolin
