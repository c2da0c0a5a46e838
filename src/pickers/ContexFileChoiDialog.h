// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/DialogAnswer.h"

#include <QObject>
#include <QString>
#include <QStringList>

namespace quavolin {

// The platform's ready-made file-browser dialog, as the file chooser uses it.
class ContexFileChoiDialog
{
public:
    struct Request
    {
        QString title;
        QString acceptLabel;
        QString initialFolder;
        // One filter, or none when `filterName` is empty.
        QString filterName;
        QStringList filterExtensions;
        bool showAllFilesChoice = false;
        QStringList excludedExtensions;
        bool pickFilesAndFolders = true;
        bool singleSelection = true;
    };
    // The picked address (a local path, a "file:" URL or a platform address such as
    // "content://..."), or nothing when the user cancelled.
    using Done = DialogAnswer<QString>::Done;

    virtual ~ContexFileChoiDialog() = default;
    // Calls `done` once, on the GUI thread, when the user closes the dialog; never after
    // Close() or a later Open(), whose request replaces this one.
    virtual void Open(const Request& request, Done done) = 0;
    // Takes an open dialog away (the chooser was cancelled by the screen that asked).
    virtual void Close() = 0;
    // What a QML view binds to in order to show the dialog; none for a dialog that shows itself.
    [[nodiscard]] virtual QObject* viewState() { return nullptr; }
};

} // namespace quavolin
