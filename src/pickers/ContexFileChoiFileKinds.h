// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pickers/ContexFileChoiTypes.h"

#include <QString>
#include <QStringList>

namespace quavolin {

// What each kind of file means to the chooser: the patterns its own list matches, in listing
// order, the filter the platform dialog gets, and the icon of its rows.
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
};

} // namespace quavolin
