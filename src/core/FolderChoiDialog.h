// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DialogAnswer.h"

#include <QString>

namespace quavolin {

// The platform's ready-made folder dialog: the user shows where a folder is.
class FolderChoiDialog
{
public:
    struct Request
    {
        QString title;
        QString acceptLabel;
        QString initialFolder;
    };
    // The local path of the folder picked, or nothing when the user cancelled.
    using Done = DialogAnswer<QString>::Done;

    virtual ~FolderChoiDialog() = default;
    // Calls `done` once, on the GUI thread, when the user closes the dialog; never after
    // Close() or a later Open(), whose request replaces this one.
    virtual void Open(const Request& request, Done done) = 0;
    virtual void Close() = 0;
};

} // namespace quavolin
