// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quavolin {

// The description members of a track configuration's file form, all that a library list
// shows of a track; read without the lyric, chord and event arrays.
struct TrackPlayConfigDescJSONFormAlt
{
    QString targNameStringText;
    int shouldUseThumbBackIntBinBool = 0;
    int shouldUseThumbMainIntBinBool = 0;
    QString targThumbBackFileLocStringText;
    QString targThumbMainFileLocStringText;
    QString targBPMStringMain;
    QString targKeyStringText;
    QString targStyleStringText;
    QStringList targTagsStringTexts;

    bool operator==(const TrackPlayConfigDescJSONFormAlt&) const = default;
};

} // namespace quavolin
