// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

// The file form of a playlist, members in file order.
struct TrackLibraryPlaylistConfigJSONFormAlt
{
    QString targNameStringText;
    QStringList targTagsStringTexts;
    int shouldUseThumbBackIntBinBool = 0;
    int shouldUseThumbMainIntBinBool = 0;
    QString targThumbBackFileLocStringText;
    QString targThumbMainFileLocStringText;
    QStringList targTrackFileLocPathsStringTexts;
    QStringList targTrackNamesStringTexts;
    QString savedFileSpecSrcAppVerInfo;

    bool operator==(const TrackLibraryPlaylistConfigJSONFormAlt&) const = default;
};

} // namespace quavolin
