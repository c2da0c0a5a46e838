// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/MainCanvasLink.h"
#include "core/PickerReceivers.h"
#include "core/RespUIContChanDirReceiver.h"
#include "core/SceneChangeContTypes.h"
#include "core/ScreenInitialisers.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "engine/SceneLoader.h"
#include "engine/Tags.h"
#include "library/TrackLibraryGuidance.h"
#include "library/TrackLibraryRowListModel.h"
#include "library/TrackLibraryThumbPipeline.h"
#include "storage/StoredTrackLibOperations.h"

#include <QMetaObject>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace quavolin {

class ContexFileChoiController;
class TrackLibRunView;

// The library screen: builds the list of tracks and setlists from the index and their files,
// filters it by a search term, opens an entry to play or edit it, and is the one writer of
// the library index: it stores what the other screens and the file chooser hand it.
class TrackLibrarySysController : public QObject,
                                  public TrackLibraryInitialisers,
                                  public RespUIContChanDirReceiver,
                                  public TrackLibFileChoiReceiver
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the scene host")
    Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY isInitializedChanged)
    Q_PROPERTY(bool isListShown READ isListShown NOTIFY listChanged)
    Q_PROPERTY(quavolin::TrackLibraryRowListModel* rows READ rows CONSTANT)
    // Height of the list in layout units: 25 per shown row.
    Q_PROPERTY(double containerHeight READ containerHeight NOTIFY listChanged)
    // Pixels per layout unit.
    Q_PROPERTY(double unit READ unit NOTIFY unitChanged)
    // The popups' size unit: one pixel of their design at the standard interface scale.
    Q_PROPERTY(double px READ px NOTIFY unitChanged)
    // A search has hidden every entry of the list (the sample row is never hidden).
    Q_PROPERTY(bool isNoMatchMessageShown READ isNoMatchMessageShown NOTIFY listChanged)
    Q_PROPERTY(bool shouldUseSmallUIVars READ shouldUseSmallUIVars NOTIFY topBarChanged)
    Q_PROPERTY(
        bool hideSearFiltButton READ hideSearFiltButton WRITE setHideSearFiltButton NOTIFY topBarChanged)
    Q_PROPERTY(bool isSearchFilterButtonShown READ isSearchFilterButtonShown NOTIFY topBarChanged)
    Q_PROPERTY(bool isSearchFilterButtonLabelShown READ isSearchFilterButtonLabelShown NOTIFY topBarChanged)
    Q_PROPERTY(double searchFilterButtonWidth READ searchFilterButtonWidth NOTIFY topBarChanged)
    Q_PROPERTY(double searchFieldRightInset READ searchFieldRightInset NOTIFY topBarChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(bool isEntryPopupActive READ isEntryPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(QString entryPopupTitle READ entryPopupTitle NOTIFY popupsChanged)
    Q_PROPERTY(QString entryPopupPlayLabel READ entryPopupPlayLabel NOTIFY popupsChanged)
    Q_PROPERTY(QString entryPopupEditLabel READ entryPopupEditLabel NOTIFY popupsChanged)
    Q_PROPERTY(bool isAddNewPopupActive READ isAddNewPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(bool isNewPlaylistPopupActive READ isNewPlaylistPopupActive NOTIFY popupsChanged)
    Q_PROPERTY(
        QString newPlaylistName READ newPlaylistName WRITE setNewPlaylistName NOTIFY newPlaylistNameChanged)
    Q_PROPERTY(QString newPlaylistRefusalText READ newPlaylistRefusalText NOTIFY popupsChanged)
    Q_PROPERTY(quavolin::TrackLibraryGuidance* guidance READ guidance CONSTANT)

public:
    struct Services
    {
        FrameClock* clock = nullptr;
        Tags* tags = nullptr;
        // Releases unused resources between thumbnails; may be null.
        SceneLoader* scenes = nullptr;
        // For adding a track from an audio file; may be null.
        ContexFileChoiController* fileChooser = nullptr;
        // Every read and write of the library goes through it.
        TrackLibRunView& libRunView;
    };

    explicit TrackLibrarySysController(Services services, QObject* parent = nullptr);
    ~TrackLibrarySysController() override;

    // Initialisers (navigation).
    void InitTrackLibrary() override;
    void InitTrackLibWithRemSpecTracAfter(const QString& audioPath) override;
    void InitTrackLibWithRemSpecPlaylistAfter(const QString& playlistName) override;
    void InitTrackLibWithSubTrackFromContWiz(const TrackPlayConfig& config, const QString& audioPath,
                                             bool stayInLibrary) override;
    void InitTrackLibWithSubPlaylistFromContWiz(const TrackLibraryPlaylistConfig& playlist,
                                                bool stayInLibrary) override;

    // The file chooser's delivery.
    void SubmitNewPendingTrackFromPath(const QString& path, const QString& name, bool isSubStep) override;

    void RespUIContChanDir(RespUIContEventType event) override;

    // Rebuilds the list on a later frame, showing the rows that match the term.
    Q_INVOKABLE void RefreshTrackLibrary(const QString& searchterminput);
    // The search field's end of editing (and the search button).
    Q_INVOKABLE void SubmitSearch();

    // A tap on row `row` of the list.
    Q_INVOKABLE void TrigContexTrackSelPopupForRow(int row);
    Q_INVOKABLE void EntryPopupPlay();
    Q_INVOKABLE void EntryPopupEdit();
    Q_INVOKABLE void RemoveContexTrackSelPopup();

    // The top bar.
    Q_INVOKABLE void AddNewPendingTrackOrPlaylistInContWiz();
    Q_INVOKABLE void GoToAppSettings();

    Q_INVOKABLE void TrigAddNewTrackOrPlaylistPopup();
    Q_INVOKABLE void RemAddNewTrackOrPlaylistPopup();
    Q_INVOKABLE void AddNewPendingTrack();
    Q_INVOKABLE void AddNewPendingPlaylist();

    // The new-setlist popup's OK and cancel.
    Q_INVOKABLE void SubmitNewPendingPlaylistPopup();
    Q_INVOKABLE void RemNewPendPlaylistPopup();

    [[nodiscard]] bool isInitialized() const { return m_isInitialized; }
    [[nodiscard]] bool isListShown() const { return m_isListShown; }
    [[nodiscard]] TrackLibraryRowListModel* rows() { return &m_rows; }
    [[nodiscard]] double containerHeight() const { return m_containerHeight; }
    [[nodiscard]] double unit() const;
    [[nodiscard]] double px() const { return m_canvas.px(); }
    [[nodiscard]] bool isNoMatchMessageShown() const { return m_isNoMatchMessageShown; }
    [[nodiscard]] bool shouldUseSmallUIVars() const { return m_shouldUseSmallUIVars; }
    [[nodiscard]] bool hideSearFiltButton() const { return m_hideSearFiltButton; }
    void setHideSearFiltButton(bool hide);
    [[nodiscard]] bool isSearchFilterButtonShown() const { return m_isSearchFilterButtonShown; }
    [[nodiscard]] bool isSearchFilterButtonLabelShown() const { return m_isSearchFilterButtonLabelShown; }
    [[nodiscard]] double searchFilterButtonWidth() const { return m_searchFilterButtonWidth; }
    [[nodiscard]] double searchFieldRightInset() const { return m_searchFieldRightInset; }
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    [[nodiscard]] bool isEntryPopupActive() const { return m_isEntryPopupActive; }
    [[nodiscard]] QString entryPopupTitle() const { return m_entryPopupTitle; }
    [[nodiscard]] QString entryPopupPlayLabel() const { return m_entryPopupPlayLabel; }
    [[nodiscard]] QString entryPopupEditLabel() const { return m_entryPopupEditLabel; }
    [[nodiscard]] bool isAddNewPopupActive() const { return m_isAddNewPopupActive; }
    [[nodiscard]] bool isNewPlaylistPopupActive() const { return m_isNewPlaylistPopupActive; }
    [[nodiscard]] QString newPlaylistName() const { return m_newPlaylistName; }
    void setNewPlaylistName(const QString& name);
    [[nodiscard]] QString newPlaylistRefusalText() const { return m_newPlaylistRefusalText; }
    [[nodiscard]] TrackLibraryGuidance* guidance() { return &m_guidance; }

    [[nodiscard]] bool isThumbPipelineRunning() const { return m_thumbs.isRunning(); }

signals:
    void isInitializedChanged();
    void listChanged();
    void unitChanged();
    void topBarChanged();
    void searchTextChanged();
    void popupsChanged();
    void newPlaylistNameChanged();

private:
    void step();
    void buildList(const QString& searchterm);
    Routine RebuildIntCo();
    void finishThumbs();
    void applyTopBarLayout(UiCanvas& canvas);
    void applySearchFilterButtonVisibility();
    void onForegroundChanged(bool inForeground);
    void openEntryPopup(int entryIndex, bool isSample);
    void navigate(SceneChangeContNewSceneDirective directive, SceneChangeContSceneAlias screen,
                  const TrackLibraryEntryInfo& entry, int trackOffset = 0);
    void tellFailure(const QString& title, const QString& text);
    // The popup's setlist for its editor; nothing (and the user told) when it cannot be read.
    [[nodiscard]] std::optional<TrackLibraryEntryInfo> storedPopupSetlist();

    Services m_s;
    StoredTrackLibOperations m_ops;
    TrackLibraryRowListModel m_rows;
    TrackLibraryThumbPipeline m_thumbs;
    TrackLibraryGuidance m_guidance;
    FrameClock::Subscription m_frames;
    QMetaObject::Connection m_foreground;
    QMetaObject::Connection m_libraryChanged;
    MainCanvasLink m_canvas;
    Routine m_rebuild;
    bool m_hasRebuildWaiting = false;
    QString m_pendingSearchTerm;

    QList<TrackLibraryEntryInfo> m_currTrackLibraryEntryInfoArr;
    TrackLibraryEntryInfo m_sampleEntry;
    // Per entry: the index name of a setlist shown without its tracks on absent folders, else "".
    QStringList m_hiddenTrackSetlistNames;
    bool m_isInitialized = false;
    bool m_isListShown = false;
    double m_containerHeight = 0.0;
    bool m_isNoMatchMessageShown = false;

    bool m_shouldUseSmallUIVars = false;
    bool m_hideSearFiltButton = false;
    bool m_isSearchFilterButtonShown = true;
    bool m_isSearchFilterButtonLabelShown = true;
    double m_searchFilterButtonWidth = 46.0;
    double m_searchFieldRightInset = -46.0;
    QString m_searchText;

    bool m_isEntryPopupActive = false;
    QString m_entryPopupTitle;
    QString m_entryPopupPlayLabel;
    QString m_entryPopupEditLabel;
    // What the entry popup acts on, held by value: a refresh while it is open may give its
    // index to another entry.
    TrackLibraryEntryInfo m_popupEntry;
    bool m_popupIsSample = false;
    QString m_popupHiddenTrackSetlistName;
    bool m_isAddNewPopupActive = false;
    bool m_isNewPlaylistPopupActive = false;
    QString m_newPlaylistName;
    QString m_newPlaylistRefusalText;

    bool shouldRemSpecTrackAfterInit = false;
    QString remSpecTrackAfterInitFilePath;
    bool shouldRemSpecPlaylistAfterInit = false;
    QString remSpecPlaylistAfterInitFilePath;
    bool isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAlt = false;
    TrackLibraryEntryInfo isWaitingForGetCurrNextSceneLoadDirInsTrigTrackEdAltTracLibEntInf;
    bool isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAlt = false;
    TrackLibraryEntryInfo isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistEdAltTracLibEntInf;
    bool isWaitingForGetCurrNextSceneLoadDirInsTrigTrackTracLibResAlt = false;
    bool isWaitingForGetCurrNextSceneLoadDirInsTrigPlaylistTracLibResAlt = false;
};

} // namespace quavolin
