// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MainCanvasLink.h"
#include "core/PickerReceivers.h"
#include "core/RespUIContChanDirReceiver.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "core/TopBarSectChoiCourse.h"
#include "editor/TracLibThumbEdListRep.h"
#include "editor/TrackPlayConfEdChordKeyTiming.h"
#include "editor/TrackPlayConfEdChordListModel.h"
#include "editor/TrackPlayConfEdContexPopups.h"
#include "editor/TrackPlayConfEdExplRoutes.h"
#include "editor/TrackPlayConfEdKeyTiming.h"
#include "editor/TrackPlayConfEdLyricListModel.h"
#include "editor/TrackPlayConfEdPendChord.h"
#include "editor/TrackPlayConfEdPendLyric.h"
#include "editor/TrackPlayConfEdPendTimEv.h"
#include "editor/TrackPlayConfEdQuickViewMarks.h"
#include "editor/TrackPlayConfEdTimEvListModel.h"
#include "editor/TrackPlayConfEdTimeNotifPopups.h"
#include "editor/TrackPlayConfEdTransDrag.h"
#include "editor/TrackPlayConfEdTransport.h"
#include "editor/TrackPlayConfEdUISectChoiType.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "pickers/ContexFileChoiTypes.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackPlayConfig.h"

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

namespace TrackPlayConfEdDesc {
Q_NAMESPACE
QML_NAMED_ELEMENT(TrackPlayConfEdDesc)

// The description's four text fields, each a label with an edit popup.
enum class TrackPlayConfEdDescFieldType
{
    Name = 0,
    BPM = 1,
    Key = 2,
    Tags = 3
};
Q_ENUM_NS(TrackPlayConfEdDescFieldType)

} // namespace TrackPlayConfEdDesc

using TrackPlayConfEdDescFieldType = TrackPlayConfEdDesc::TrackPlayConfEdDescFieldType;

// The track configuration editor: one track's description and entry rows, held on screen
// until the user saves. It writes only the track's configuration file, never for the sample
// track; removing the track is the library's to do.
class TrackPlayConfEdSysController : public QObject,
                                     public TrackPlayConfEdInitialisers,
                                     public TrackPlayConfEdFileChoiReceiver,
                                     public RespUIContChanDirReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(bool isEditingSampleTrack READ isEditingSampleTrack NOTIFY isInitializedChanged)
    Q_PROPERTY(
        bool hasMadeChangeInCurrSess READ hasMadeChangeInCurrSess NOTIFY hasMadeChangeInCurrSessChanged)
    Q_PROPERTY(quavolin::TrackPlayConfEdSect::TrackPlayConfEdUISectChoiType currUISectChoi READ currUISectChoi
                   NOTIFY sectChanged)
    // Where the section's button and panel stand on the bar, 0 to 3.
    Q_PROPERTY(int currUISectChoiBarPosition READ currUISectChoiBarPosition NOTIFY sectChanged)
    // The underline's edges and the panel row's position, in section bar widths.
    Q_PROPERTY(double underlineLeft READ underlineLeft NOTIFY sectBarChanged)
    Q_PROPERTY(double underlineRight READ underlineRight NOTIFY sectBarChanged)
    Q_PROPERTY(double panelRowX READ panelRowX NOTIFY sectBarChanged)
    Q_PROPERTY(bool shouldUseTopBarIconAlts READ shouldUseTopBarIconAlts NOTIFY layoutChanged)
    Q_PROPERTY(
        bool shouldUseLyricEntrySmallWidVarAlt READ shouldUseLyricEntrySmallWidVarAlt NOTIFY layoutChanged)
    Q_PROPERTY(
        bool shouldUseTimEvEntrySmallWidVarAlt READ shouldUseTimEvEntrySmallWidVarAlt NOTIFY layoutChanged)
    Q_PROPERTY(
        bool shouldUseChordEntrySmallWidVarAlt READ shouldUseChordEntrySmallWidVarAlt NOTIFY layoutChanged)

    Q_PROPERTY(QString nameLabel READ nameLabel NOTIFY descriptionChanged)
    Q_PROPERTY(QString bpmLabel READ bpmLabel NOTIFY descriptionChanged)
    Q_PROPERTY(QString keyLabel READ keyLabel NOTIFY descriptionChanged)
    Q_PROPERTY(QString tagsLabel READ tagsLabel NOTIFY descriptionChanged)
    // What the open description popup's input field is filled with.
    Q_PROPERTY(QString descInputText READ descInputText NOTIFY descriptionChanged)
    Q_PROPERTY(bool isMainThumbChosen READ isMainThumbChosen NOTIFY descriptionChanged)
    Q_PROPERTY(QString mainThumbFilePath READ mainThumbFilePath NOTIFY descriptionChanged)
    Q_PROPERTY(bool isBackThumbChosen READ isBackThumbChosen NOTIFY descriptionChanged)
    Q_PROPERTY(QString backThumbFilePath READ backThumbFilePath NOTIFY descriptionChanged)

    Q_PROPERTY(quavolin::TrackPlayConfEdContexPopups* popups READ popups CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayConfEdExplRoutes* explRoutes READ explRoutes CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayConfEdLyricListModel* lyricRows READ lyricRows CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayConfEdChordListModel* chordRows READ chordRows CONSTANT)
    Q_PROPERTY(quavolin::TrackPlayConfEdTimEvListModel* timEvRows READ timEvRows CONSTANT)
    Q_PROPERTY(QString currPendLyricText READ currPendLyricText NOTIFY pendingLyricChanged)
    Q_PROPERTY(QString currPendLyricTrigTimeText READ currPendLyricTrigTimeText NOTIFY pendingLyricChanged)
    Q_PROPERTY(quavolin::TrackPlayConfEdPendTimEv* pendTimEv READ pendTimEv CONSTANT)

    // Chords: the chord popup's fields and the record button's two presses.
    Q_PROPERTY(bool isPendingNewChord READ isPendingNewChord NOTIFY pendingChordChanged)
    Q_PROPERTY(bool pendNewChordIsEditBool READ pendNewChordIsEditBool NOTIFY pendingChordChanged)
    Q_PROPERTY(QString currPendChordActText READ currPendChordActText NOTIFY pendingChordChanged)
    Q_PROPERTY(
        QString currPendChordTrigStartTimeText READ currPendChordTrigStartTimeText NOTIFY pendingChordChanged)
    Q_PROPERTY(
        QString currPendChordTrigEndTimeText READ currPendChordTrigEndTimeText NOTIFY pendingChordChanged)
    Q_PROPERTY(bool isCurrPendTimingButtonTimingChords READ isCurrPendTimingButtonTimingChords NOTIFY
                   pendingChordChanged)
    // The chord row that the keyboard times.
    Q_PROPERTY(int selectedChordRowId READ selectedChordRowId NOTIFY selectedChordRowChanged)
    Q_PROPERTY(quavolin::TrackPlayConfEdTransDrag* drag READ drag CONSTANT)
    // The document popup: the user's choice, the chosen document and its two fields; a document
    // with its own line times ignores the fields.
    Q_PROPERTY(bool currPendLyricIsFromFile READ currPendLyricIsFromFile NOTIFY pendingLyricChanged)
    Q_PROPERTY(
        QString currFileBasedPendLyricFilePath READ currFileBasedPendLyricFilePath NOTIFY pendingLyricChanged)
    Q_PROPERTY(QString pendLyricDocStartTimeText READ pendLyricDocStartTimeText NOTIFY pendingLyricChanged)
    Q_PROPERTY(QString pendLyricDocSpacingText READ pendLyricDocSpacingText NOTIFY pendingLyricChanged)
    Q_PROPERTY(bool pendLyricDocIsTimed READ pendLyricDocIsTimed NOTIFY pendingLyricChanged)
    // The transport and the keyboard timing of lyric rows.
    Q_PROPERTY(quavolin::TrackPlayConfEdTransport* transport READ transport CONSTANT)
    Q_PROPERTY(int selectedLyricRowId READ selectedLyricRowId NOTIFY selectedLyricRowChanged)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // Where the sample track's audio is copied out to; "" is the app's cache.
        QString sampleTrackCacheDir;
    };

    explicit TrackPlayConfEdSysController(Services services, QObject* parent = nullptr);
    ~TrackPlayConfEdSysController() override;

    void InitTrackPlayConfEd(const TrackLibraryEntryInfo& input) override;
    void InitTrackPlayConfEdSampleTrackAlt(const TrackLibraryEntryInfo& input) override;

    // The file chooser's deliveries.
    Q_INVOKABLE void SetFileBasedPendLyrFilePath(const QString& input) override;
    void SetTargTracLibMainThumbFilePathProp(const QString& input) override;
    void SetTargTracLibBackThumbFilePathProp(const QString& input) override;

    void RespUIContChanDir(RespUIContEventType input) override;

    Q_INVOKABLE void ChangeCurrUISectChoi(quavolin::TrackPlayConfEdSect::TrackPlayConfEdUISectChoiType input);
    Q_INVOKABLE void TrigContexPopup(quavolin::TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType input);
    Q_INVOKABLE void RemoveContexPopup();

    // The description section.
    Q_INVOKABLE void TrigDescNameEdit();
    Q_INVOKABLE void TrigDescBPMEdit();
    Q_INVOKABLE void TrigDescKeyEdit();
    Q_INVOKABLE void TrigDescTagsEdit();
    // OK of a description popup: the typed text goes into the field's label.
    Q_INVOKABLE void
    SetTextCompValFromInpFiVal(quavolin::TrackPlayConfEdDesc::TrackPlayConfEdDescFieldType input1,
                               const QString& input2, bool input3);
    Q_INVOKABLE void TrigContexFileChoiForThumbMainSel();
    Q_INVOKABLE void TrigContexFileChoiForThumbBackSel();
    Q_INVOKABLE void RemTargTracLibMainThumbFilePathProp();
    Q_INVOKABLE void RemTargTracLibBackThumbFilePathProp();

    // Lyric rows, by their ids. A single line is added through the pending lyric.
    Q_INVOKABLE void AddNewPendingLyricEntry();
    // End of editing of the popup's text or time field. A time that is no time keeps the one
    // before, and the field shows that one again.
    Q_INVOKABLE void SetCurrPendLyricEntryValue(
        quavolin::TrackPlayConfEdPendLyr::TrackPlayConfEdPendNewLyrEntValSetType typeinput,
        const QString& stringinput, bool shouldupdateuiinp);
    Q_INVOKABLE void SubmitPendingLyricEntry();
    Q_INVOKABLE void CancelNewPendingLyricEntry();
    Q_INVOKABLE void EditExistingLyricEntry(int rowId);
    Q_INVOKABLE void RemoveLyricEntry(int rowId);
    // The row's record button: the row takes the transport's time. Inert until the transport
    // is ready.
    Q_INVOKABLE void ChanLyrTrigTimeFromRecTimeBut(int rowId);

    // Lyrics from a document, the narrow row's menu and the LRC export.
    Q_INVOKABLE void SetCurrPendLyrIsFileStatus(bool input);
    // OK of the choice popup: on to the document popup or the single-line one.
    Q_INVOKABLE void ChangePendLyrPopToAppNextStep();
    Q_INVOKABLE void TrigFileChoiForNewLyricFromDoc();
    Q_INVOKABLE void SetPendLyricDocStartTimeText(const QString& input);
    Q_INVOKABLE void SetPendLyricDocSpacingText(const QString& input);
    Q_INVOKABLE void ToggleExpandSmallWidVarLyrEntryMenu(int rowId);
    Q_INVOKABLE void ExportLyricsAsLrc();

    // Keyboard timing: true when the key was used. Space plays everywhere; the other keys time
    // the selected row of the Lyrics or the Chords section, whichever is in view.
    Q_INVOKABLE void SelectLyricRow(int rowId);
    Q_INVOKABLE bool HandleTransportKey(int key, int modifiers);
    Q_INVOKABLE void RemoveChordEntry(int rowId);

    // Timeline event rows, by their ids; the pending event and its popups are `pendTimEv`.
    Q_INVOKABLE void AddNewPendingTimelineEventEntry();
    // The kinds are TrackPlayTimelineEvent... values; `floatinp` and the colour are not used here
    // (times come as the fields' texts, colours through the swatches).
    Q_INVOKABLE void SetCurrPendTimelineEventValue(
        quavolin::TrackPlayConfEdPendTimEvVal::TrackPlayConfEdPendNewTimEvValSetType typeinput,
        int evmaintypeinp, int evdurtypeinp, float floatinp, const QString& stringinp,
        int evlandmaintypecolinp, int evlyraltreptypeinp, bool shouldupdateuiinp);
    Q_INVOKABLE void ChangePendTimEvPopToEdit();
    Q_INVOKABLE void UpdateEditTimEvPopUIVisContent();
    Q_INVOKABLE void SubmitPendingTimelineEventEntry();
    Q_INVOKABLE void CancelNewPendingTimelineEventEntry();
    Q_INVOKABLE void EditExistingTimelineEventEntry(int rowId);
    Q_INVOKABLE void RemoveTimelineEventEntry(int rowId);
    // One press times a one-shot row; a region takes its start, then its end. Inert until a clip
    // with a length is in the editor's player.
    Q_INVOKABLE void ChanTimEvTrigTimeFromRecTimeButPotTogg(int rowId);
    Q_INVOKABLE void ToggleExpandSmallWidVarTimEvEntryMenu(int rowId);
    Q_INVOKABLE void TrigQuickColorChoiPopup();
    Q_INVOKABLE void SetCurrPendTimEvColChoi(const QString& input1, const QColor& input2, bool input3);
    Q_INVOKABLE void RemoveQuickColorChoiPopup();

    // Chord rows, by their ids; the logic is the pending chord's.
    Q_INVOKABLE void AddNewPendingChordEntry();
    Q_INVOKABLE void SetCurrPendChordEntryValue(
        quavolin::TrackPlayConfEdPendChordVal::TrackPlayConfEdPendNewChordEntValSetType typeinput,
        const QString& stringinput, bool shouldupdateuiinp);
    Q_INVOKABLE void SubmitPendingChordEntry();
    Q_INVOKABLE void CancelNewPendingChordEntry();
    Q_INVOKABLE void EditExistingChordEntry(int rowId);
    // First press: the transport's time is the start; second press: the end. Inert until a clip
    // with a length is in the editor's player.
    Q_INVOKABLE void ChanChordTrigTimeFromRecTimeButTogg(int rowId);
    Q_INVOKABLE void ToggleExpandSmallWidVarChordEvEntryMenu(int rowId);
    Q_INVOKABLE void SelectChordRow(int rowId);
    // The time notifications, shared with the timeline regions.
    Q_INVOKABLE void
    TrigDeviTimeOverlapNotifContexPopup(quavolin::TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType input);
    Q_INVOKABLE void TrigDeviTimeEndsBeforeNotifContexPopup(
        quavolin::TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType input);
    Q_INVOKABLE void TrigDeviTimeOverlapAndEndsBeforeNotifContexPopup(
        quavolin::TrackPlayConfEdPopup::TrackPlayConfEdContexPopupType input);
    // OK of the three time notifications: the popup they interrupted opens again.
    Q_INVOKABLE void ConfirmDeviTimeOverlapNotifContexPopupDir();
    Q_INVOKABLE void ConfirmDeviTimeEndsBeforeNotifContexPopupDir();
    Q_INVOKABLE void ConfirmDeviTimeOverlapAndEndsBeforeNotifContexPopupDir();

    // Leaving.
    Q_INVOKABLE void SaveTrackPlayConfAndExit(bool shougotoprevinp);
    Q_INVOKABLE void TrigBackWithoutSavePopupIfApp();
    Q_INVOKABLE void ExitTrackPlayConfEdWithoutSave();
    Q_INVOKABLE void ConfRemCurrActTrackPlayConf();
    Q_INVOKABLE void CancelRemCurrActTrackPlayConf();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] bool isEditingSampleTrack() const { return m_isEditingSampleTrack; }
    [[nodiscard]] bool hasMadeChangeInCurrSess() const { return m_hasMadeChangeInCurrSess; }
    [[nodiscard]] TrackPlayConfEdUISectChoiType currUISectChoi() const { return m_currUISectChoi; }
    [[nodiscard]] int currUISectChoiBarPosition() const { return sectionBarPosition(m_currUISectChoi); }
    [[nodiscard]] double underlineLeft() const { return m_sectBar.underlineLeft(); }
    [[nodiscard]] double underlineRight() const { return m_sectBar.underlineRight(); }
    [[nodiscard]] double panelRowX() const { return m_sectBar.panelRowX(); }
    [[nodiscard]] const TopBarSectChoiCourse& sectBar() const { return m_sectBar; }
    [[nodiscard]] bool shouldUseTopBarIconAlts() const { return m_shouldUseTopBarIconAlts; }
    [[nodiscard]] bool shouldUseLyricEntrySmallWidVarAlt() const
    {
        return m_shouldUseLyricEntrySmallWidVarAlt;
    }
    [[nodiscard]] bool shouldUseTimEvEntrySmallWidVarAlt() const
    {
        return m_shouldUseTimEvEntrySmallWidVarAlt;
    }
    [[nodiscard]] bool shouldUseChordEntrySmallWidVarAlt() const
    {
        return m_shouldUseChordEntrySmallWidVarAlt;
    }

    [[nodiscard]] QString nameLabel() const { return m_nameLabel; }
    [[nodiscard]] QString bpmLabel() const { return m_bpmLabel; }
    [[nodiscard]] QString keyLabel() const { return m_keyLabel; }
    [[nodiscard]] QString tagsLabel() const { return m_tagsLabel; }
    [[nodiscard]] QString descInputText() const { return m_descInputText; }
    [[nodiscard]] bool isMainThumbChosen() const { return m_mainThumb.isValidChoi; }
    [[nodiscard]] QString mainThumbFilePath() const { return m_mainThumb.targFilePath; }
    [[nodiscard]] bool isBackThumbChosen() const { return m_backThumb.isValidChoi; }
    [[nodiscard]] QString backThumbFilePath() const { return m_backThumb.targFilePath; }
    [[nodiscard]] const TracLibMainThumbEdListRep& mainThumb() const { return m_mainThumb; }
    [[nodiscard]] const TracLibBackThumbEdListRep& backThumb() const { return m_backThumb; }

    [[nodiscard]] TrackPlayConfEdContexPopups* popups() { return &m_popups; }
    [[nodiscard]] TrackPlayConfEdExplRoutes* explRoutes() { return &m_explRoutes; }
    [[nodiscard]] TrackPlayConfEdLyricListModel* lyricRows() { return &m_lyricRows; }
    [[nodiscard]] TrackPlayConfEdChordListModel* chordRows() { return &m_chordRows; }
    [[nodiscard]] TrackPlayConfEdTimEvListModel* timEvRows() { return &m_timEvRows; }
    [[nodiscard]] TrackPlayConfEdPendTimEv* pendTimEv() { return &m_pendTimEv; }
    [[nodiscard]] TrackPlayConfEdTransport* transport() { return &m_transport; }
    [[nodiscard]] int selectedLyricRowId() const { return m_keyTiming.selectedLyricRowId(); }
    [[nodiscard]] QString currPendLyricText() const { return m_pendLyric.currPendLyricText(); }
    [[nodiscard]] QString currPendLyricTrigTimeText() const
    {
        return m_pendLyric.currPendLyricTrigTimeText();
    }
    [[nodiscard]] bool isPendingNewLyric() const { return m_pendLyric.isPendingNewLyric(); }
    [[nodiscard]] bool currPendLyricIsFromFile() const { return m_pendLyric.doc().currPendLyricIsFromFile(); }
    [[nodiscard]] QString currFileBasedPendLyricFilePath() const
    {
        return m_pendLyric.doc().currFileBasedPendLyricFilePath();
    }
    [[nodiscard]] QString pendLyricDocStartTimeText() const
    {
        return m_pendLyric.doc().pendLyricDocStartTimeText();
    }
    [[nodiscard]] QString pendLyricDocSpacingText() const
    {
        return m_pendLyric.doc().pendLyricDocSpacingText();
    }
    [[nodiscard]] bool pendLyricDocIsTimed() const { return m_pendLyric.doc().pendLyricDocIsTimed(); }

    [[nodiscard]] bool isPendingNewChord() const { return m_pendChord.isPendingNewChord(); }
    [[nodiscard]] bool pendNewChordIsEditBool() const { return m_pendChord.pendNewChordIsEditBool(); }
    [[nodiscard]] QString currPendChordActText() const { return m_pendChord.currPendChordActText(); }
    [[nodiscard]] QString currPendChordTrigStartTimeText() const
    {
        return m_pendChord.currPendChordTrigStartTimeText();
    }
    [[nodiscard]] QString currPendChordTrigEndTimeText() const
    {
        return m_pendChord.currPendChordTrigEndTimeText();
    }
    [[nodiscard]] bool isCurrPendTimingButtonTimingChords() const
    {
        return m_pendChord.isCurrPendTimingButtonTimingChords();
    }
    [[nodiscard]] int selectedChordRowId() const { return m_chordKeyTiming.selectedChordRowId(); }
    [[nodiscard]] TrackPlayConfEdContexPopupType lastActContexPopupForTimeIssNotifContexPopups() const
    {
        return m_timeNotifs.lastActContexPopupForTimeIssNotifContexPopups();
    }
    // ---- Drag-to-transport and the timeline quick view ----
    [[nodiscard]] TrackPlayConfEdTransDrag* drag() { return &m_drag; }
    // The quick view's marks go stale; they are rebuilt once, in the next frame, however many
    // changes come before it.
    Q_INVOKABLE void RefreshTimTransQuickVisRep();
    [[nodiscard]] const TrackPlayConfEdQuickViewMarks& quickViewMarks() const { return m_quickViewMarks; }
    // ---- end of drag-to-transport and the timeline quick view ----

    [[nodiscard]] const TrackPlayConfig& currGenTrackPlayConf() const { return m_currGenTrackPlayConf; }
    [[nodiscard]] const TrackLibraryEntryInfo& currTrackLibEntInf() const { return m_currTrackLibEntInf; }
    // The configuration as saving now would write it.
    [[nodiscard]] TrackPlayConfig BuildTrackPlayConfFromScreen() const;

signals:
    void isInitializedChanged();
    void hasMadeChangeInCurrSessChanged();
    void sectChanged();
    void sectBarChanged();
    void layoutChanged();
    void descriptionChanged();
    void pendingLyricChanged();
    void pendingChordChanged();
    // The row's time labels flash ("effIsTriggered").
    void lyricTrigTimeRecorded(int rowId);
    // A chord row's time labels flash: a key press timed it.
    void chordTrigTimeRecorded(int rowId);
    // The quick view's marks are new.
    void quickViewChanged();
    void selectedLyricRowChanged();
    void selectedChordRowChanged();

private:
    void open(const TrackLibraryEntryInfo& input);
    void applyLayout();
    void MadeChange();
    void TrigDescEdit(TrackPlayConfEdDescFieldType field);
    [[nodiscard]] QString* descLabel(TrackPlayConfEdDescFieldType field);
    void openFileChoi(ContexFileChoiContTargFileType kind, ContexFileChoiContTargFileDest dest);
    void setThumb(TracLibThumbEdListRep& thumb, const TracLibThumbEdListRep& value);
    void step(float dt);
    void onForegroundChanged(bool inForeground);
    void leaveWhenFree();
    void leave(SceneChangeContNewSceneDirective directive, SceneChangeContSceneAlias alias,
               const TrackLibraryEntryInfo& entry = {}, const QString& stringinput = {});
    [[nodiscard]] bool canAct() const;
    // The transport's time, or none until a clip with a length is in the editor's player.
    [[nodiscard]] std::optional<float> transportNow() const;
    // What a chord or event drag onto the transport dropped, if one has just ended; taking it
    // ends every drag.
    [[nodiscard]] std::optional<TrackPlayConfEdTransDrag::Drop>
    takeDrop(DragNewEntToTransDropZoneContTrigButAltTargType kind);
    void ConfirmDeviTimeNotif();
    [[nodiscard]] TrackPlayConfEdTransDrag::Hooks dragHooks();
    void rebuildQuickView();

    Services m_s;
    FrameClock::Subscription m_frames;
    QMetaObject::Connection m_foreground;
    MainCanvasLink m_canvas;
    TrackPlayConfEdContexPopups m_popups;
    // Description, Lyrics, Chords, Timeline.
    TopBarSectChoiCourse m_sectBar{4};
    TrackPlayConfEdLyricListModel m_lyricRows;
    TrackPlayConfEdChordListModel m_chordRows;
    TrackPlayConfEdTimEvListModel m_timEvRows;
    TrackPlayConfEdExplRoutes m_explRoutes;
    TrackPlayConfEdPendTimEv m_pendTimEv;
    TrackPlayConfEdTransport m_transport;
    TrackPlayConfEdKeyTiming m_keyTiming{m_transport, m_lyricRows};

    TrackPlayConfig m_currGenTrackPlayConf;
    TrackLibraryEntryInfo m_currTrackLibEntInf;
    bool m_isInitialized = false;
    bool m_isEditingSampleTrack = false;
    bool m_hasMadeChangeInCurrSess = false;
    bool m_isLeaving = false;
    bool m_shouldLeaveWhenFree = false;
    TrackPlayConfEdUISectChoiType m_currUISectChoi = TrackPlayConfEdUISectChoiType::Description;
    bool m_shouldUseTopBarIconAlts = false;
    bool m_shouldUseLyricEntrySmallWidVarAlt = false;
    bool m_shouldUseTimEvEntrySmallWidVarAlt = false;
    bool m_shouldUseChordEntrySmallWidVarAlt = false;

    QString m_nameLabel;
    QString m_bpmLabel;
    QString m_keyLabel;
    QString m_tagsLabel;
    QString m_descInputText;
    TracLibMainThumbEdListRep m_mainThumb;
    TracLibBackThumbEdListRep m_backThumb;

    TrackPlayConfEdPendLyric m_pendLyric{m_lyricRows, m_popups};

    // Chords.
    TrackPlayConfEdTimeNotifPopups m_timeNotifs{m_popups};
    TrackPlayConfEdPendChord m_pendChord{m_chordRows, m_popups, m_timeNotifs};
    TrackPlayConfEdChordKeyTiming m_chordKeyTiming{m_transport, m_chordRows, m_pendChord, m_timeNotifs};
    // Drag-to-transport and the timeline quick view.
    TrackPlayConfEdTransDrag m_drag;
    TrackPlayConfEdQuickViewMarks m_quickViewMarks;
    bool m_isQuickViewStale = true;
};

} // namespace quavolin
