// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MainCanvasLink.h"
#include "core/PickerReceivers.h"
#include "core/RespUIContChanDirReceiver.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/FrameClock.h"
#include "engine/Tags.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "wizard/ContWizardBPMValidator.h"
#include "wizard/ContWizardSectTransit.h"
#include "wizard/ContWizardSetlistCrea.h"
#include "wizard/ContWizardUISectChoiType.h"

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

class TrackLibRunView;

// The content wizard: welcomes a first-time user (consent, welcome, a short explanation
// route), then walks the user through one new track or one new setlist and hands it to the
// library through a navigation directive. It never writes the library itself; the settings
// flags of the first run and of the route are the only files it changes.
class ContWizardSysController : public QObject,
                                public ContWizardInitialisers,
                                public ContWizardFileChoiReceiver,
                                public RespUIContChanDirReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    // Pixels per layout unit.
    Q_PROPERTY(double unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(bool shouldUseSmallUIVars READ shouldUseSmallUIVars NOTIFY layoutChanged)
    Q_PROPERTY(quavolin::ContWizardSect::ContWizardUISectChoiType shownSect READ shownSect NOTIFY sectChanged)
    // The section container's horizontal position in layout units, and its opacity.
    Q_PROPERTY(double sectContainerX READ sectContainerX NOTIFY sectChanged)
    Q_PROPERTY(double sectContainerOpacity READ sectContainerOpacity NOTIFY sectChanged)
    // The back control of the choice section leads to the library rather than to the start.
    Q_PROPERTY(bool backLeadsToLibrary READ backLeadsToLibrary NOTIFY isInitializedChanged)

    Q_PROPERTY(
        QString currFileNameChoiForTrackCrea READ currFileNameChoiForTrackCrea NOTIFY trackInputChanged)
    Q_PROPERTY(bool isChosenFileTextShown READ isChosenFileTextShown NOTIFY trackInputChanged)
    Q_PROPERTY(
        QString currTrackNameChoiForTrackCrea READ currTrackNameChoiForTrackCrea NOTIFY trackInputChanged)
    Q_PROPERTY(
        QString currTrackBPMChoiForTrackCrea READ currTrackBPMChoiForTrackCrea NOTIFY trackInputChanged)
    Q_PROPERTY(
        QString currTrackKeyChoiForTrackCrea READ currTrackKeyChoiForTrackCrea NOTIFY trackInputChanged)
    Q_PROPERTY(
        QString currTrackTagsChoiForTrackCrea READ currTrackTagsChoiForTrackCrea NOTIFY trackInputChanged)
    Q_PROPERTY(bool isTrackNextAvailable READ isTrackNextAvailable NOTIFY trackInputChanged)
    // What the tempo field lets the user type.
    Q_PROPERTY(quavolin::ContWizardBPMValidator* bpmValidator READ bpmValidator CONSTANT)

    Q_PROPERTY(bool isNameConflictPopupActive READ isNameConflictPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(QString nameConflictTitle READ nameConflictTitle NOTIFY popupsChanged)
    Q_PROPERTY(QString nameConflictText READ nameConflictText NOTIFY popupsChanged)
    Q_PROPERTY(bool isExistConfPopupActive READ isExistConfPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(QString existConfFileName READ existConfFileName NOTIFY popupsChanged)

    // "genIsActive" of the explanation route's container, and the part shown (0: none).
    Q_PROPERTY(bool isInitScrExplRouteActive READ isInitScrExplRouteActive NOTIFY explRouteChanged)
    Q_PROPERTY(int currInitScrExplRoutePart READ currInitScrExplRoutePart NOTIFY explRouteChanged)

    Q_PROPERTY(quavolin::ContWizardSetlistCrea* setlist READ setlist CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // The library's index is read through it.
        TrackLibRunView& libRunView;
    };

    explicit ContWizardSysController(Services services, QObject* parent = nullptr);
    ~ContWizardSysController() override;

    // Curves and state of the section transitions.
    ContWizardSectTransit transit;

    // Initialisers (navigation).
    void EnableShouldStartAtTrackOrPlaylistChoiSect() override;
    void InitContWizard() override;

    // The pickers' deliveries.
    void CheckNewFilePathChoiForTrackCreaExists(const QString& path, const QString& name) override;
    void AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes tracktypeinp, const QString& path,
                                           const QString& name, bool closepopupinp) override;

    void RespUIContChanDir(RespUIContEventType event) override;

    // First run.
    Q_INVOKABLE void AgreeWithReqRead();
    Q_INVOKABLE void ViewReqReadDocs();
    Q_INVOKABLE void MarkNoLongerFirstTimeRunConfValAndContinue();

    // The explanation route: part 0 hides every part, 1 to 3 show that one; `input2` ends
    // the route for good.
    Q_INVOKABLE void ChanInitScrExplRouteActScrNum(int input1, bool input2);
    Q_INVOKABLE void MarkInitScrExplRouteAsCompleted();
    // The next button of the part shown; the third one ends the route.
    Q_INVOKABLE void NextInitScrExplRoutePart();

    // Start and choice sections.
    Q_INVOKABLE void TrigCreaTrackOrSetSect();
    Q_INVOKABLE void TrigCreaTrackSect();
    Q_INVOKABLE void TrigCreaSetSect();
    Q_INVOKABLE void BackFromCreaTrackOrSetSect();
    // Back on the first page of either path: the wizard starts afresh.
    Q_INVOKABLE void BackFromFirstCreaPage();

    // The track path.
    Q_INVOKABLE void OpenFileChoiForTrackCrea();
    Q_INVOKABLE void SetCurrTrackNameChoiForTrackCrea(const QString& input);
    // What the name field shows while the user types; the name itself is taken when the
    // editing ends, which a press on next does first, so next follows the shown text.
    Q_INVOKABLE void NoteTrackNameInputText(const QString& shown);
    Q_INVOKABLE void CheckInpDatThenContForTrack();
    // Refuses what the tempo field's validator would not let through.
    Q_INVOKABLE void SetCurrTrackBPMChoiForTrackCrea(const QString& input);
    Q_INVOKABLE void SetCurrTrackKeyChoiForTrackCrea(const QString& input);
    Q_INVOKABLE void SetCurrTrackTagsChoiForTrackCrea(const QString& input);
    Q_INVOKABLE void TrigCreaTrackTransToPropEdSect();
    Q_INVOKABLE void BackToCreaTrackBasInf1Sect();

    // The setlist path's checks and sections (its inputs are the setlist's own).
    Q_INVOKABLE void CheckInpDatThenContForSetlist();
    Q_INVOKABLE void TrigCreaSetTransToPropEdSect();
    Q_INVOKABLE void BackToCreaSetMainInfSect();

    // Popups.
    Q_INVOKABLE void RemNameConflictPopup();
    Q_INVOKABLE void NewFilePathChoiForTrackCreaExistsContNew();
    Q_INVOKABLE void NewFilePathChoiForTrackCreaExistsAddOld();

    // Navigation exits.
    Q_INVOKABLE void GoToTrackLibraryForNormal();
    Q_INVOKABLE void GoToTrackLibraryForSubTrack();
    Q_INVOKABLE void GoToEditorForTrack();
    Q_INVOKABLE void GoToTrackLibraryForSubPlaylist();
    Q_INVOKABLE void GoToEditorForSetlist();
    void ReloadSceneForTrackLibAddNew();
    void ReloadSceneForGenContWiz();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] double unit() const;
    [[nodiscard]] bool shouldUseSmallUIVars() const { return m_shouldUseSmallUIVars; }
    [[nodiscard]] ContWizardUISectChoiType shownSect() const { return transit.shownSect(); }
    [[nodiscard]] double sectContainerX() const { return transit.containerX(); }
    [[nodiscard]] double sectContainerOpacity() const { return transit.containerOpacity(); }
    [[nodiscard]] bool backLeadsToLibrary() const { return m_backLeadsToLibrary; }

    [[nodiscard]] QString currFilePathChoiForTrackCrea() const { return m_currFilePathChoiForTrackCrea; }
    [[nodiscard]] QString currFileNameChoiForTrackCrea() const { return m_currFileNameChoiForTrackCrea; }
    [[nodiscard]] bool isChosenFileTextShown() const { return m_isChosenFileTextShown; }
    [[nodiscard]] QString currTrackNameChoiForTrackCrea() const { return m_currTrackNameChoiForTrackCrea; }
    [[nodiscard]] QString currTrackBPMChoiForTrackCrea() const { return m_currTrackBPMChoiForTrackCrea; }
    [[nodiscard]] QString currTrackKeyChoiForTrackCrea() const { return m_currTrackKeyChoiForTrackCrea; }
    [[nodiscard]] QString currTrackTagsChoiForTrackCrea() const { return m_currTrackTagsChoiForTrackCrea; }
    [[nodiscard]] bool isTrackNextAvailable() const { return m_isTrackNextAvailable; }
    [[nodiscard]] ContWizardBPMValidator* bpmValidator() { return &m_bpmValidator; }
    [[nodiscard]] QString pendNewFilePathChoiForTrackCreaExistCheckInp1() const { return m_pendInp1; }
    [[nodiscard]] QString pendNewFilePathChoiForTrackCreaExistCheckInp2() const { return m_pendInp2; }

    [[nodiscard]] bool isNameConflictPopupActive() const { return m_isNameConflictPopupActive; }
    [[nodiscard]] QString nameConflictTitle() const { return m_nameConflictTitle; }
    [[nodiscard]] QString nameConflictText() const { return m_nameConflictText; }
    [[nodiscard]] bool isExistConfPopupActive() const { return m_isExistConfPopupActive; }
    [[nodiscard]] QString existConfFileName() const { return m_pendInp2; }

    [[nodiscard]] bool isInitScrExplRouteActive() const { return m_isInitScrExplRouteActive; }
    [[nodiscard]] int currInitScrExplRoutePart() const { return m_currInitScrExplRoutePart; }

    [[nodiscard]] ContWizardSetlistCrea* setlist() { return &m_setlist; }

signals:
    void isInitializedChanged();
    void unitChanged();
    void layoutChanged();
    void sectChanged();
    void trackInputChanged();
    void popupsChanged();
    void explRouteChanged();

private:
    void step(float dt);
    void TrigSectTransit(ContWizardUISectChoiType target);
    void StartInitScrExplRoute();
    void SetCurrFilePathChoiForTrackCrea(const QString& path, const QString& name);
    void EvalAndSetNextButVis(ContWizardUISectChoiType section);
    void TrigNameConflictPopup(const QString& title, const QString& text);
    void onForegroundChanged(bool inForeground);
    [[nodiscard]] bool hasVanishedInput() const;
    void leaveOncePickerClosed();
    void leave(SceneChangeContNewSceneDirective directive, SceneChangeContSceneAlias screen,
               const QString& stringinput = {}, const TrackPlayConfig& tpcinput = {},
               const TrackLibraryPlaylistConfig& tlpcinput = {});
    void applyLayout();
    [[nodiscard]] TrackPlayConfig NewTrackConfig() const;
    [[nodiscard]] StoredTrackLibRuntimeRep ReadTrackLibIndex() const;
    static void saveSettings();

    Services m_s;
    ContWizardSetlistCrea m_setlist;
    ContWizardBPMValidator m_bpmValidator;
    FrameClock::Subscription m_frames;
    QMetaObject::Connection m_foreground;
    MainCanvasLink m_canvas;

    bool m_isInitialized = false;
    bool m_shouldUseSmallUIVars = false;
    bool m_shouldStartAtTrackOrPlaylistChoiSect = false;
    bool m_backLeadsToLibrary = false;
    // A navigation exit has been taken; the screen is on its way out.
    bool m_isLeaving = false;
    bool m_shouldLeaveOncePickerClosed = false;

    QString m_currFilePathChoiForTrackCrea;
    QString m_currFileNameChoiForTrackCrea;
    bool m_isChosenFileTextShown = false;
    QString m_currTrackNameChoiForTrackCrea;
    QString m_trackNameInputText;
    QString m_currTrackBPMChoiForTrackCrea;
    QString m_currTrackKeyChoiForTrackCrea;
    QString m_currTrackTagsChoiForTrackCrea;
    bool m_isTrackNextAvailable = false;
    QString m_pendInp1;
    QString m_pendInp2;

    bool m_isNameConflictPopupActive = false;
    QString m_nameConflictTitle;
    QString m_nameConflictText;
    bool m_isExistConfPopupActive = false;

    bool m_isInitScrExplRouteActive = false;
    int m_currInitScrExplRoutePart = 0;
};

} // namespace quavolin
