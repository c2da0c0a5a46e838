// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdLyricListModel.h"

#include <QList>
#include <QString>
#include <optional>

namespace quavolin {

// The document side of a pending lyric: whether the user adds a document rather than one line,
// the chosen document, and the start time and line spacing its lines are timed with. A document
// that carries its own line times (LRC) is read as such, and the two fields do not apply.
class TrackPlayConfEdLyricImport
{
public:
    // A new addition. `droppedTime` is the time of the lyric drag that started it ("" when none):
    // the start time field begins with it.
    void Start(const QString& droppedTime);
    // The addition ended, submitted or not: nothing of this document is kept for the next one.
    void Clear();

    void SetCurrPendLyrIsFileStatus(bool input) { m_currPendLyricIsFromFile = input; }
    // The chooser's delivery.
    void SetFileBasedPendLyrFilePath(const QString& input);
    // A text that is no time keeps the one before, so the field shows what OK will use.
    void SetPendLyricDocStartTimeText(const QString& input);
    void SetPendLyricDocSpacingText(const QString& input);

    // The document's rows, timed, in the order they are to be appended; none when the document
    // cannot be taken, and the user has been told why. Problems that still let it be added
    // (timed lines whose times cannot be read) are told too.
    [[nodiscard]] std::optional<QList<TracPlLyrEdListRep>> ReadRows() const;

    [[nodiscard]] bool currPendLyricIsFromFile() const { return m_currPendLyricIsFromFile; }
    [[nodiscard]] QString currFileBasedPendLyricFilePath() const { return m_currFileBasedPendLyricFilePath; }
    [[nodiscard]] QString pendLyricDocStartTimeText() const { return m_pendLyricDocStartTimeText; }
    [[nodiscard]] QString pendLyricDocSpacingText() const { return m_pendLyricDocSpacingText; }
    [[nodiscard]] bool pendLyricDocIsTimed() const { return m_pendLyricDocIsTimed; }

private:
    bool m_currPendLyricIsFromFile = false;
    QString m_currFileBasedPendLyricFilePath;
    QString m_pendLyricDocStartTimeText;
    QString m_pendLyricDocSpacingText;
    bool m_pendLyricDocIsTimed = false;
};

} // namespace quavolin
