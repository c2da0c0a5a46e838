// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MainCanvasLink.h"
#include "core/PickerReceivers.h"
#include "core/RespUIContChanDirReceiver.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/Tags.h"
#include "pickers/ContexFileChoiTypes.h"
#include "playlisteditor/TracLibThumbEdListRepPlaylistAlt.h"
#include "playlisteditor/TrackLibPlaylistEdUISectChoiType.h"
#include "playlisteditor/TrackLibraryPlaylistEdExplRoutes.h"
#include "playlisteditor/TrackLibraryPlaylistEdStore.h"
#include "playlisteditor/TrackLibraryPlaylistEdTopBarSectChoi.h"
#include "playlisteditor/TrackLibraryPlaylistEdTrackListModel.h"
#include "playlisteditor/TrackLibraryPlaylistEdTrackRowReader.h"
#include "storage/TrackLibraryEntryInfo.h"
#include "storage/TrackLibraryPlaylistConfig.h"

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace quavolin {

class TrackLibRunView;

// The playlist editor: one setlist's name, tags, two thumbnails and ordered tracks, held on
// screen until the user saves. It writes only the setlist's file and, on a rename, the
// setlist's entries of the library index; removing the setlist is the library's to do.
class TrackLibraryPlaylistEdSysController : public QObject,
                                            public TrackLibraryPlaylistEdInitialisers,
                                            public TrackLibPlayEdFileChoiReceiver,
                                            public TrackLibPlayEdQuickTrackLibReceiver,
                                            public RespUIContChanDirReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    // Pixels per layout unit.
    Q_PROPERTY(double unit READ unit NOTIFY unitChanged)
    Q_PROPERTY(bool shouldUseTopBarIconAlts READ shouldUseTopBarIconAlts NOTIFY layoutChanged)
    Q_PROPERTY(bool shouldUseTrackListEntSmallWidVarAlt READ shouldUseTrackListEntSmallWidVarAlt NOTIFY
                   layoutChanged)
    Q_PROPERTY(quavolin::TrackLibPlaylistEdSect::TrackLibPlaylistEdUISectChoiType currUISectChoi READ
                   currUISectChoi NOTIFY sectChanged)
    // The underline's edges and the panel row's position, in tab bar widths.
    Q_PROPERTY(double underlineLeft READ underlineLeft NOTIFY tabBarChanged)
    Q_PROPERTY(double underlineRight READ underlineRight NOTIFY tabBarChanged)
    Q_PROPERTY(double panelRowX READ panelRowX NOTIFY tabBarChanged)

    Q_PROPERTY(QString nameLabel READ nameLabel NOTIFY descriptionChanged)
    Q_PROPERTY(QString tagsLabel READ tagsLabel NOTIFY descriptionChanged)
    // The name the library knows the setlist by until a save renames it.
    Q_PROPERTY(QString loadedPlaylistName READ loadedPlaylistName NOTIFY descriptionChanged)
    Q_PROPERTY(bool isMainThumbChosen READ isMainThumbChosen NOTIFY descriptionChanged)
    Q_PROPERTY(QString mainThumbFilePath READ mainThumbFilePath NOTIFY descriptionChanged)
    Q_PROPERTY(bool isBackThumbChosen READ isBackThumbChosen NOTIFY descriptionChanged)
    Q_PROPERTY(QString backThumbFilePath READ backThumbFilePath NOTIFY descriptionChanged)

    // The popups' "isActive", and what the name and tags inputs are filled with on opening.
    Q_PROPERTY(bool isEditNamePopupActive READ isEditNamePopupActive NOTIFY popupsChanged)
    Q_PROPERTY(bool isEditTagsPopupActive READ isEditTagsPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(QString nameInputText READ nameInputText NOTIFY popupsChanged)
    Q_PROPERTY(QString tagsInputText READ tagsInputText NOTIFY popupsChanged)
    Q_PROPERTY(bool isNameConflictPopupActive READ isNameConflictPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(QString nameConflictText READ nameConflictText NOTIFY popupsChanged)
    Q_PROPERTY(bool isRemPlaylistPopupActive READ isRemPlaylistPopupActive NOTIFY popupsChanged)
    // The remove popup's text variant for a setlist without tracks.
    Q_PROPERTY(bool isRemPlaylistNoTracksVariant READ isRemPlaylistNoTracksVariant NOTIFY popupsChanged)
    Q_PROPERTY(bool isLeavePopupActive READ isLeavePopupActive NOTIFY popupsChanged)

    Q_PROPERTY(quavolin::TrackLibraryPlaylistEdTrackListModel* rows READ rows CONSTANT)
    // The rows and the add row below them, in layout units.
    Q_PROPERTY(double trackListContentHeight READ trackListContentHeight NOTIFY listChanged)
    Q_PROPERTY(double rowHeight READ rowHeight CONSTANT)
    Q_PROPERTY(quavolin::TrackLibraryPlaylistEdExplRoutes* explRoutes READ explRoutes CONSTANT)

public:
    // One track row (and the add row), in layout units: a comfortable touch target.
    static constexpr double kRowHeight = 24.0;

    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // Every read and write of the library goes through it.
        TrackLibRunView& libRunView;
    };

    explicit TrackLibraryPlaylistEdSysController(Services services, QObject* parent = nullptr);
    ~TrackLibraryPlaylistEdSysController() override;

    void InitTrackLibraryPlaylistEd(const TrackLibraryEntryInfo& input) override;

    // The pickers' deliveries.
    void SetTargTracLibMainThumbFilePathProp(const QString& input) override;
    void SetTargTracLibBackThumbFilePathProp(const QString& input) override;
    void SubmitNewPendTrackListEntFromTrackLib(const QString& input) override;

    void RespUIContChanDir(RespUIContEventType input) override;

    // The top bar. Back asks first when there is something to lose.
    Q_INVOKABLE void ExitTrackLibPlayEdWithoutSave();
    Q_INVOKABLE void SaveTrackLibPlayConfAndExit();
    Q_INVOKABLE void
    ChangeCurrUISectChoi(quavolin::TrackLibPlaylistEdSect::TrackLibPlaylistEdUISectChoiType input);

    // The description tab and its popups.
    Q_INVOKABLE void TriggerEditNamePopup();
    Q_INVOKABLE void TriggerEditTagsPopup();
    Q_INVOKABLE void CheckPlaylistNameCompatThenSub(const QString& typed);
    Q_INVOKABLE void SubmitEditTagsPopup(const QString& typed);
    // Cancel in the name or tags popup.
    Q_INVOKABLE void RemDescPopups();
    // OK in the name-conflict popup: back to the name popup.
    Q_INVOKABLE void RemNameConflictPopup();
    Q_INVOKABLE void TriggerRemPlaylistPopup(bool input);
    Q_INVOKABLE void ConfRemPlaylist();
    Q_INVOKABLE void RemRemPlaylistPopup();
    Q_INVOKABLE void OpenFileChoiForMainThumb();
    Q_INVOKABLE void OpenFileChoiForBackThumb();
    Q_INVOKABLE void RemTargTracLibMainThumbFilePathProp();
    Q_INVOKABLE void RemTargTracLibBackThumbFilePathProp();

    // The track list, rows by position.
    Q_INVOKABLE void OpenQuickTrackLibForTrackList();
    Q_INVOKABLE void MoveTrackListEntUpOne(int row);
    Q_INVOKABLE void MoveTrackListEntDownOne(int row);
    Q_INVOKABLE void RemoveTrackListEntry(int row);

    // The leave-without-saving popup.
    Q_INVOKABLE void SaveFromLeavePopup();
    Q_INVOKABLE void DiscardFromLeavePopup();
    Q_INVOKABLE void RemLeavePopup();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] double unit() const;
    [[nodiscard]] bool shouldUseTopBarIconAlts() const { return m_shouldUseTopBarIconAlts; }
    [[nodiscard]] bool shouldUseTrackListEntSmallWidVarAlt() const
    {
        return m_shouldUseTrackListEntSmallWidVarAlt;
    }
    [[nodiscard]] TrackLibPlaylistEdUISectChoiType currUISectChoi() const { return m_currUISectChoi; }
    [[nodiscard]] double underlineLeft() const { return m_topBar.underlineLeft(); }
    [[nodiscard]] double underlineRight() const { return m_topBar.underlineRight(); }
    [[nodiscard]] double panelRowX() const { return m_topBar.panelRowX(); }
    [[nodiscard]] const TrackLibraryPlaylistEdTopBarSectChoi& topBar() const { return m_topBar; }

    [[nodiscard]] QString nameLabel() const { return m_nameLabel; }
    [[nodiscard]] QString tagsLabel() const { return m_tagsLabel; }
    [[nodiscard]] QString loadedPlaylistName() const { return m_currGenTrackLibPlayConf.targName; }
    [[nodiscard]] bool isMainThumbChosen() const { return m_mainThumb.isValidChoi; }
    [[nodiscard]] QString mainThumbFilePath() const { return m_mainThumb.targFilePath; }
    [[nodiscard]] bool isBackThumbChosen() const { return m_backThumb.isValidChoi; }
    [[nodiscard]] QString backThumbFilePath() const { return m_backThumb.targFilePath; }

    [[nodiscard]] bool isEditNamePopupActive() const { return m_isEditNamePopupActive; }
    [[nodiscard]] bool isEditTagsPopupActive() const { return m_isEditTagsPopupActive; }
    [[nodiscard]] QString nameInputText() const { return m_nameInputText; }
    [[nodiscard]] QString tagsInputText() const { return m_tagsInputText; }
    [[nodiscard]] bool isNameConflictPopupActive() const { return m_isNameConflictPopupActive; }
    [[nodiscard]] QString nameConflictText() const { return m_nameConflictText; }
    [[nodiscard]] bool isRemPlaylistPopupActive() const { return m_isRemPlaylistPopupActive; }
    [[nodiscard]] bool isRemPlaylistNoTracksVariant() const { return m_isRemPlaylistNoTracksVariant; }
    [[nodiscard]] bool isLeavePopupActive() const { return m_isLeavePopupActive; }

    [[nodiscard]] TrackLibraryPlaylistEdTrackListModel* rows() { return &m_rows; }
    [[nodiscard]] double trackListContentHeight() const { return m_trackListContentHeight; }
    [[nodiscard]] static double rowHeight() { return kRowHeight; }
    [[nodiscard]] TrackLibraryPlaylistEdExplRoutes* explRoutes() { return &m_explRoutes; }

    [[nodiscard]] bool hasChangedPlaylistName() const { return m_hasChangedPlaylistName; }
    [[nodiscard]] const TrackLibraryPlaylistConfig& currGenTrackLibPlayConf() const
    {
        return m_currGenTrackLibPlayConf;
    }
    // What saving now would store differs from what was opened.
    [[nodiscard]] bool hasUnsavedChanges() const;
    [[nodiscard]] bool isRemovingRow() const { return m_rowWork.isRunning(); }

signals:
    void isInitializedChanged();
    void unitChanged();
    void layoutChanged();
    void sectChanged();
    void tabBarChanged();
    void descriptionChanged();
    void popupsChanged();
    void listChanged();

private:
    void step(float dt);
    void applyLayout();
    [[nodiscard]] StoredTrackLibAccess access() const;
    void UpdateListHeight();
    void CloseDescPopups();
    void SetNameConflict(const QString& text);
    void openFileChoi(ContexFileChoiContTargFileDest dest);
    Routine RemoveTrackListEntryIntCo(int row);
    [[nodiscard]] TrackLibraryPlaylistConfig BuildPlaylistFromScreen() const;
    void tellSaveFailure(const TrackLibraryPlaylistEdStore::SaveResult& result);
    void onForegroundChanged(bool inForeground);
    [[nodiscard]] bool hasVanishedFile(TrackLibraryPlaylistEdTrackRowReader& reader) const;
    void leaveWhenFree();
    void leave(SceneChangeContNewSceneDirective directive, const QString& stringinput = {});
    [[nodiscard]] bool canAct() const;

    Services m_s;
    TrackLibraryPlaylistEdStore m_store;
    TrackLibraryPlaylistEdTrackListModel m_rows;
    TrackLibraryPlaylistEdTopBarSectChoi m_topBar;
    TrackLibraryPlaylistEdExplRoutes m_explRoutes;
    FrameClock::Subscription m_frames;
    QMetaObject::Connection m_foreground;
    MainCanvasLink m_canvas;
    Routine m_rowWork;

    TrackLibraryPlaylistConfig m_currGenTrackLibPlayConf;
    TrackLibraryEntryInfo m_currTrackLibEntInf;
    // The setlist's file was read damaged: a copy of it is kept before it is saved over.
    bool m_isPlaylistFileDamaged = false;
    QString m_initialPlaylistNameForChanRevert;
    bool m_hasChangedPlaylistName = false;
    // What the screen would store as it was opened, to tell whether leaving loses anything.
    TrackLibraryPlaylistConfig m_openedPlaylist;

    bool m_isInitialized = false;
    bool m_isLeaving = false;
    bool m_shouldLeaveWhenFree = false;
    bool m_shouldUseTopBarIconAlts = false;
    bool m_shouldUseTrackListEntSmallWidVarAlt = false;
    TrackLibPlaylistEdUISectChoiType m_currUISectChoi = TrackLibPlaylistEdUISectChoiType::Description;

    QString m_nameLabel;
    QString m_tagsLabel;
    TracLibMainThumbEdListRepPlaylistAlt m_mainThumb;
    TracLibBackThumbEdListRepPlaylistAlt m_backThumb;

    bool m_isEditNamePopupActive = false;
    bool m_isEditTagsPopupActive = false;
    QString m_nameInputText;
    QString m_tagsInputText;
    bool m_isNameConflictPopupActive = false;
    QString m_nameConflictText;
    bool m_isRemPlaylistPopupActive = false;
    bool m_isRemPlaylistNoTracksVariant = false;
    bool m_isLeavePopupActive = false;
    double m_trackListContentHeight = 0.0;
};

} // namespace quavolin
