// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdContexPopupType.h"
#include "editor/TrackPlayConfEdTransDrag.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace quavolin {

namespace TrackPlayConfEdPendChordVal {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdPendChordVal)

// Which field of the chord popup a typed text belongs to.
enum class TrackPlayConfEdPendNewChordEntValSetType
{
    ChordActText = 0,
    ChordStartTime = 1,
    ChordEndTime = 2
};
Q_ENUM_NS(TrackPlayConfEdPendNewChordEntValSetType)

} // namespace TrackPlayConfEdPendChordVal

using TrackPlayConfEdPendNewChordEntValSetType =
    TrackPlayConfEdPendChordVal::TrackPlayConfEdPendNewChordEntValSetType;

class TrackPlayConfEdChordListModel;
class TrackPlayConfEdContexPopups;
class TrackPlayConfEdTimeNotifPopups;

// The chord being added or edited in the chord popup, and the two presses that record a
// chord's start and end from the transport. A range that would overlap another chord or end
// before it starts never reaches the rows: a notification says why, and for the popup
// confirming it brings the popup back with what was typed.
class TrackPlayConfEdPendChord : public QObject
{
    Q_OBJECT

public:
    // What a chord drag onto the transport dropped, as the texts of its two times.
    using Dropped = TrackPlayConfEdTransDrag::Drop;

    TrackPlayConfEdPendChord(TrackPlayConfEdChordListModel& rows, TrackPlayConfEdContexPopups& popups,
                             TrackPlayConfEdTimeNotifPopups& notifs, QObject* parent = nullptr);

    void AddNew(const std::optional<Dropped>& dropped);
    // A time that is no time keeps the one before, and the field shows that one again.
    void SetValue(TrackPlayConfEdPendNewChordEntValSetType type, const QString& text, bool shouldUpdateUi);
    // Whether the rows changed.
    bool Submit();
    void Cancel();
    void EditExisting(int rowId);
    // Whether a row went.
    bool Remove(int rowId);
    // A press of the row's record button with the transport at `now`. Whether a row changed,
    // which only the second, accepted press does.
    bool RecordPress(int rowId, float now);
    // Ends a recording under way; the row keeps the times it had before.
    void CancelRecording();
    void ToggleExpand(int rowId);

    [[nodiscard]] bool isPendingNewChord() const { return m_isPendingNewChord; }
    [[nodiscard]] bool pendNewChordIsEditBool() const { return m_pendNewChordIsEditBool; }
    [[nodiscard]] QString currPendChordActText() const { return m_currPendChordActText; }
    [[nodiscard]] float currPendChordTrigStartTime() const { return m_currPendChordTrigStartTime; }
    [[nodiscard]] float currPendChordTrigEndTime() const { return m_currPendChordTrigEndTime; }
    // What the popup's two time fields show.
    [[nodiscard]] QString currPendChordTrigStartTimeText() const { return m_currPendChordTrigStartTimeText; }
    [[nodiscard]] QString currPendChordTrigEndTimeText() const { return m_currPendChordTrigEndTimeText; }
    [[nodiscard]] bool isCurrPendTimingButtonTimingChords() const;

signals:
    void changed();

private:
    void openPopup(TrackPlayConfEdContexPopupType type);
    void setTime(float& value, QString& fieldText, const QString& text, float whenEmpty, bool shouldUpdateUi);

    TrackPlayConfEdChordListModel& m_rows;
    TrackPlayConfEdContexPopups& m_popups;
    TrackPlayConfEdTimeNotifPopups& m_notifs;

    bool m_isPendingNewChord = false;
    bool m_pendNewChordIsEditBool = false;
    // 0 is none.
    int m_pendNewChordIsEditRowId = 0;
    QString m_currPendChordActText;
    float m_currPendChordTrigStartTime = 0.f;
    float m_currPendChordTrigEndTime = 0.f;
    QString m_currPendChordTrigStartTimeText;
    QString m_currPendChordTrigEndTimeText;
};

} // namespace quavolin
