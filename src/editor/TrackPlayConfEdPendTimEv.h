// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editor/TrackPlayConfEdContexPopupType.h"
#include "editor/TrackPlayConfEdPendNewTimEvValSetType.h"
#include "editor/TrackPlayConfEdTimEvListModel.h"
#include "editor/TrackPlayConfEdTransDrag.h"
#include "editor/rules/TrackPlayConfEdTimeChecks.h"
#include "storage/ColorRgba.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace quavolin {

class TrackPlayConfEdContexPopups;

// The timeline event being added or edited in the kind and details popups, the colour choice,
// and the rows' record buttons with the two-step recording of a region. Regions are checked
// against the other regions only: a one-shot event never collides with anything.
class TrackPlayConfEdPendTimEv : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Held by the editor")
    Q_PROPERTY(bool isPendingNewTimelineEvent READ isPendingNewTimelineEvent NOTIFY pendingChanged)
    Q_PROPERTY(bool pendNewTimEvIsEditBool READ pendNewTimEvIsEditBool NOTIFY pendingChanged)
    Q_PROPERTY(int currPendNewTargEventMainType READ currPendNewTargEventMainType NOTIFY pendingChanged)
    Q_PROPERTY(
        int currPendNewTargEventDurationType READ currPendNewTargEventDurationType NOTIFY pendingChanged)
    Q_PROPERTY(int currPendNewTargEventLyricAltRepType READ currPendNewTargEventLyricAltRepType NOTIFY
                   pendingChanged)
    // The region button's selected look, and the region-start, region-end and tinting groups
    // shown in place of the one-shot group.
    Q_PROPERTY(bool pendIsRegion READ pendIsRegion NOTIFY pendingChanged)
    // The with-note kind button's selected look, and the note group shown.
    Q_PROPERTY(bool pendIsWithNote READ pendIsWithNote NOTIFY pendingChanged)
    // The tinting toggle's "isOn".
    Q_PROPERTY(bool lyricAltRepToggleIsOn READ lyricAltRepToggleIsOn NOTIFY pendingChanged)
    Q_PROPERTY(QString oneShotTimeText READ oneShotTimeText NOTIFY pendingChanged)
    Q_PROPERTY(QString regStartTimeText READ regStartTimeText NOTIFY pendingChanged)
    Q_PROPERTY(QString regEndTimeText READ regEndTimeText NOTIFY pendingChanged)
    Q_PROPERTY(QString noteText READ noteText NOTIFY pendingChanged)
    // Meant for Text.StyledText only: the colour's name in it is escaped.
    Q_PROPERTY(QString currColorLabel READ currColorLabel NOTIFY pendingChanged)
    // The same name as plain text, for assistive technology.
    Q_PROPERTY(QString currColorDisplayName READ currColorDisplayName NOTIFY pendingChanged)
    Q_PROPERTY(QColor currColor READ currColor NOTIFY pendingChanged)
    Q_PROPERTY(bool quickColorChoiPopupIsActive READ quickColorChoiPopupIsActive NOTIFY colorChoiChanged)
    // One map per tint: spec, displayName, color.
    Q_PROPERTY(QVariantList colorSwatches READ colorSwatches NOTIFY colorChoiChanged)
    Q_PROPERTY(
        bool isCurrPendTimingButtonTimingTimEv READ isCurrPendTimingButtonTimingTimEv NOTIFY recordingChanged)
    Q_PROPERTY(int currPendTimingButtonTimingTimEvRowId READ currPendTimingButtonTimingTimEvRowId NOTIFY
                   recordingChanged)

public:
    using Popup = TrackPlayConfEdContexPopupType;

    struct Hooks
    {
        // The transport's time, or none while it has no clip with a length.
        std::function<std::optional<float>()> transportNow;
        std::function<void()> madeChange;
        // Shows a time notification; confirming it opens `reopen` again.
        std::function<void(TrackPlayConfEdTimeNotif notif, Popup reopen)> showTimeNotif;
    };
    // The two times a timeline drag dropped on the transport, as texts.
    using DroppedTexts = TrackPlayConfEdTransDrag::Drop;

    TrackPlayConfEdPendTimEv(TrackPlayConfEdTimEvListModel& rows, TrackPlayConfEdContexPopups& popups,
                             Hooks hooks, QObject* parent = nullptr);

    // A new one-shot landmark at 0 in the first tint; the kind popup opens. Texts a drag left
    // are kept for the details popup.
    void AddNewPendingTimelineEventEntry(std::optional<DroppedTexts> dropped);
    void SetCurrPendTimelineEventValue(TrackPlayConfEdPendNewTimEvValSetType typeinput,
                                       TrackPlayTimelineEventMainType evmaintypeinp,
                                       TrackPlayTimelineEventDurationType evdurtypeinp,
                                       const QString& stringinp,
                                       TrackPlayTimelineEventLyricAltRepType evlyraltreptypeinp,
                                       bool shouldupdateuiinp);
    void ChangePendTimEvPopToEdit();
    void UpdateEditTimEvPopUIVisContent();
    // Whether the event was accepted into the list.
    bool SubmitPendingTimelineEventEntry();
    void CancelNewPendingTimelineEventEntry();
    void EditExistingTimelineEventEntry(int rowId);
    // False when there is no such row.
    bool RemoveTimelineEventEntry(int rowId);
    void ChanTimEvTrigTimeFromRecTimeButPotTogg(int rowId);
    void ToggleExpandSmallWidVarTimEvEntryMenu(int rowId);
    void TrigQuickColorChoiPopup();
    void SetCurrPendTimEvColChoi(const QString& input1, ColorRgba input2, bool input3);
    void RemoveQuickColorChoiPopup();
    // A region whose end is awaited gets its times back and every record button is free again.
    void CancelTimEvRecording();

    [[nodiscard]] bool isPendingNewTimelineEvent() const { return m_isPendingNewTimelineEvent; }
    [[nodiscard]] bool pendNewTimEvIsEditBool() const { return m_pendNewTimEvIsEditBool; }
    [[nodiscard]] int pendNewTimEvIsEditRowId() const { return m_pendNewTimEvIsEditRowId; }
    [[nodiscard]] const TracPlTimEvEdListRep& currPend() const { return m_currPend; }
    [[nodiscard]] int currPendNewTargEventMainType() const { return int(m_currPend.eventMainType); }
    [[nodiscard]] int currPendNewTargEventDurationType() const { return int(m_currPend.eventDurationType); }
    [[nodiscard]] int currPendNewTargEventLyricAltRepType() const
    {
        return int(m_currPend.eventRegDurTypeLyricAltRepTypes);
    }
    [[nodiscard]] bool pendIsRegion() const { return m_currPend.isRegion(); }
    [[nodiscard]] bool pendIsWithNote() const
    {
        return m_currPend.eventMainType == TrackPlayTimelineEventMainType::LandmarkWithNote;
    }
    [[nodiscard]] bool lyricAltRepToggleIsOn() const
    {
        return m_currPend.eventRegDurTypeLyricAltRepTypes != TrackPlayTimelineEventLyricAltRepType::None;
    }
    [[nodiscard]] QString oneShotTimeText() const { return m_oneShotTimeText; }
    [[nodiscard]] QString regStartTimeText() const { return m_regStartTimeText; }
    [[nodiscard]] QString regEndTimeText() const { return m_regEndTimeText; }
    [[nodiscard]] QString noteText() const { return m_currPend.eventLandmarkWithNoteMainTypeNoteText; }
    [[nodiscard]] QString currColorLabel() const;
    [[nodiscard]] QString currColorDisplayName() const;
    [[nodiscard]] QColor currColor() const;
    [[nodiscard]] bool quickColorChoiPopupIsActive() const { return m_quickColorChoiPopupIsActive; }
    [[nodiscard]] QVariantList colorSwatches() const { return m_colorSwatches; }
    [[nodiscard]] bool isCurrPendTimingButtonTimingTimEv() const { return m_rows.recordingRowId() != 0; }
    [[nodiscard]] int currPendTimingButtonTimingTimEvRowId() const { return m_rows.recordingRowId(); }

signals:
    void pendingChanged();
    void colorChoiChanged();
    void recordingChanged();
    // The row's time labels flash ("effIsTriggered"): a one-shot row took the transport's time.
    void timEvTrigTimeRecorded(int rowId);

private:
    void setTime(float& value, const QString& text, float whenEmpty);
    void openPopup(Popup popup);
    void endPending();
    void setRecordingRowId(int rowId);
    // The region rows as the time checks see them; one-shot events take no part.
    [[nodiscard]] QList<TrackPlayConfEdTimedRow> regionRows() const;
    // The notification a region [start, end] calls for against the other regions, if any.
    [[nodiscard]] TrackPlayConfEdTimeNotif regionIssue(float start, float end, int ownRowId) const;

    TrackPlayConfEdTimEvListModel& m_rows;
    TrackPlayConfEdContexPopups& m_popups;
    Hooks m_hooks;

    bool m_isPendingNewTimelineEvent = false;
    bool m_pendNewTimEvIsEditBool = false;
    // The edited row's id; 0 is none.
    int m_pendNewTimEvIsEditRowId = 0;
    TracPlTimEvEdListRep m_currPend;
    QString m_oneShotTimeText;
    QString m_regStartTimeText;
    QString m_regEndTimeText;
    // What the label shows: a swatch's own colour once one is picked.
    ColorRgba m_labelColor;
    std::optional<DroppedTexts> m_dropped;

    bool m_quickColorChoiPopupIsActive = false;
    QVariantList m_colorSwatches;

    // The recorded region's times before its first press.
    float m_currActPrevTimingButtonStartTimeTimEv = 0.f;
    float m_currActPrevTimingButtonEndTimeTimEv = 0.f;
};

} // namespace quavolin
