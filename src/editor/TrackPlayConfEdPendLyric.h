// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdContexPopupType.h"
#include "editor/TrackPlayConfEdLyricImport.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

namespace TrackPlayConfEdPendLyr {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdPendLyr)

// Which field of the single-line lyric popup a typed text belongs to.
enum class TrackPlayConfEdPendNewLyrEntValSetType
{
    LyricText = 0,
    LyricTrigTime = 1
};
Q_ENUM_NS(TrackPlayConfEdPendNewLyrEntValSetType)

} // namespace TrackPlayConfEdPendLyr

using TrackPlayConfEdPendNewLyrEntValSetType = TrackPlayConfEdPendLyr::TrackPlayConfEdPendNewLyrEntValSetType;

class TrackPlayConfEdContexPopups;
class TrackPlayConfEdLyricListModel;

// The lyric being added or edited: the choice between one line and a document, the single-line
// popup's two fields and the document popup's. Nothing reaches the rows before OK, and a cancel
// leaves nothing of this addition for the next one.
class TrackPlayConfEdPendLyric : public QObject
{
    Q_OBJECT

public:
    TrackPlayConfEdPendLyric(TrackPlayConfEdLyricListModel& rows, TrackPlayConfEdContexPopups& popups,
                             QObject* parent = nullptr);

    // `droppedTime` is the time of the lyric drag that started it, "" when none.
    void AddNew(const QString& droppedTime);
    // A time that is no time keeps the one before, and the field shows that one again.
    void SetValue(TrackPlayConfEdPendNewLyrEntValSetType type, const QString& text, bool shouldUpdateUi);
    // Whether the rows changed; a document that cannot be taken keeps its popup open.
    bool Submit();
    void Cancel();
    void EditExisting(int rowId);

    // The document popup; each is ignored while no lyric is pending.
    void SetCurrPendLyrIsFileStatus(bool input);
    // The popup that OK of the choice popup leads to, and opens it.
    void ChangePendLyrPopToAppNextStep();
    void SetFileBasedPendLyrFilePath(const QString& input);
    void SetPendLyricDocStartTimeText(const QString& input);
    void SetPendLyricDocSpacingText(const QString& input);

    [[nodiscard]] bool isPendingNewLyric() const { return m_isPendingNewLyric; }
    [[nodiscard]] bool pendNewLyricIsEditBool() const { return m_pendNewLyricIsEditBool; }
    [[nodiscard]] QString currPendLyricText() const { return m_currPendLyricText; }
    [[nodiscard]] float currPendLyricTrigTime() const { return m_currPendLyricTrigTime; }
    // What the popup's time field shows.
    [[nodiscard]] QString currPendLyricTrigTimeText() const { return m_currPendLyricTrigTimeText; }
    [[nodiscard]] const TrackPlayConfEdLyricImport& doc() const { return m_lyricImport; }

signals:
    void changed();

private:
    void openPopup(TrackPlayConfEdContexPopupType type);

    TrackPlayConfEdLyricListModel& m_rows;
    TrackPlayConfEdContexPopups& m_popups;

    bool m_isPendingNewLyric = false;
    bool m_pendNewLyricIsEditBool = false;
    // The edited row's id; 0 is none.
    int m_pendNewLyricIsEditRowId = 0;
    QString m_currPendLyricText;
    float m_currPendLyricTrigTime = 0.f;
    QString m_currPendLyricTrigTimeText;
    TrackPlayConfEdLyricImport m_lyricImport;
};

} // namespace quavolin
