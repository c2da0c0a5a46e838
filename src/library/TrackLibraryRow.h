// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QString>

namespace quavolin {

// What one row of the library list shows: every part of the row and whether it is visible.
struct TrackLibraryRow
{
    struct Tag
    {
        QString text;
        bool isTinted = false;
        QColor tint;
        bool isShown = true;

        bool operator==(const Tag&) const = default;
    };

    // Index in the controller's entry array; -1 for the sample row.
    int entryIndex = -1;
    bool isSample = false;
    bool isPlaylist = false;
    // False while a search hides the row; it stays in the list.
    bool isShown = true;

    QString name;
    bool isTempoKeyGroupShown = true;
    QString tempoText;
    bool isTempoTextShown = true;
    // The separator after the tempo, shown only when a key follows.
    bool isTempoDecorationShown = true;
    QString keyText;
    bool isKeyTextShown = true;
    bool isKindLabelShown = false;
    QString kindLabelText;
    bool isTrackMarkerShown = true;
    bool isPlaylistMarkerShown = false;
    bool isCountShown = false;
    QString countText;

    QList<Tag> tags;
    bool isTagStripShown = false;
    int hiddenTagCount = 0;
    bool isMoreTagsMarkerShown = false;

    bool isEvenBackShown = false;
    bool isOddBackShown = false;
    bool isBackThumbHolderShown = false;
    QImage backThumb;
    bool isMainThumbFrameShown = false;
    QImage mainThumb;
    // Layout units the texts move right to make room for the main thumbnail.
    double contentLeftInset = 0.0;
};

} // namespace quavolin
