// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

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
    using Done = std::function<void(const std::optional<QString>& picked)>;

    virtual ~ContexFileChoiDialog() = default;
    // Calls `done` exactly once, on the GUI thread, when the user closes the dialog.
    virtual void Open(const Request& request, Done done) = 0;
};

} // namespace quavolin
