// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/ContexFileChoiTypes.h"

#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace quavolin {

// What each kind of file means to the chooser: the patterns its own list matches, in listing
// order, the filter the platform dialog gets, the icon of its rows and the folder the dialog
// starts in. Extensions match in any case: recorders and cameras name files "ZOOM0001.WAV".
class ContexFileChoiFileKinds
{
public:
    ContexFileChoiFileKinds() = delete;

    struct DialogFilter
    {
        QString displayName; // empty: the dialog gets no filter
        QStringList extensions;
    };

    [[nodiscard]] static QStringList listPatterns(ContexFileChoiContTargFileType kind);
    [[nodiscard]] static DialogFilter dialogFilter(ContexFileChoiContTargFileType kind);
    // "audio", "text", "image" or "" for none.
    [[nodiscard]] static QString rowIcon(ContexFileChoiContTargFileType kind);
    // The panel's heading: "Choose an audio file", ...
    [[nodiscard]] static QString heading(ContexFileChoiContTargFileType kind);
    // Never offered by the dialog, whatever the kind.
    [[nodiscard]] static QStringList excludedExtensions();
    // Whether `path` ends in one of the excluded extensions, in any case.
    [[nodiscard]] static bool isExcluded(const QString& path);
    // The user's folder for files of the kind: music, pictures or documents.
    [[nodiscard]] static QStandardPaths::StandardLocation usualFolder(ContexFileChoiContTargFileType kind);
};

} // namespace quavolin
