// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/PickerReceivers.h"
#include "engine/FrameClock.h"
#include "engine/Routine.h"
#include "storage/StoredTrackLibRuntimeRep.h"
#include "storage/TrackLibraryPlaylistConfig.h"
#include "wizard/ContWizardSetCreaSetListViewModel.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace quavolin {

// The wizard's setlist path: the new setlist's name, tags and chosen tracks, and the popup in
// which the chosen tracks are reviewed, reordered and deleted. The wizard's controller owns it,
// makes the section transitions and leaves with the record it builds.
class ContWizardSetlistCrea : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by the wizard's controller")
    Q_PROPERTY(QString setlistName READ setlistName NOTIFY setlistTextChanged)
    Q_PROPERTY(QString setlistTags READ setlistTags NOTIFY setlistTextChanged)
    Q_PROPERTY(bool isNextAvailable READ isNextAvailable NOTIFY isNextAvailableChanged)
    Q_PROPERTY(QString trackCountText READ trackCountText NOTIFY trackCountTextChanged)
    Q_PROPERTY(bool isPopupActive READ isPopupActive NOTIFY popupChanged)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY popupChanged)
    // The selected row of the popup, -1 for none.
    Q_PROPERTY(int selectedRow READ selectedRow NOTIFY popupChanged)
    // Layout units: 12.5 per row.
    Q_PROPERTY(double listHeight READ listHeight NOTIFY popupChanged)
    Q_PROPERTY(quavolin::ContWizardSetCreaSetListViewModel* rows READ rows CONSTANT)

public:
    static constexpr double kRowHeight = 12.5;

    explicit ContWizardSetlistCrea(FrameClock& clock, QObject* parent = nullptr);

    // The quick library picker's delivery of one track.
    void AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes tracktypeinp, const QString& path,
                                           const QString& name, bool closepopupinp);

    // The name and tags inputs, at the end of editing.
    Q_INVOKABLE void setSetlistName(const QString& name);
    // What the name field shows while the user types: next follows it, as in the track path.
    Q_INVOKABLE void noteSetlistNameInputText(const QString& shown);
    Q_INVOKABLE void setSetlistTags(const QString& tags);

    // The add-tracks button.
    Q_INVOKABLE void OpenQuickTrackLibForSetlist();

    // The chosen-tracks popup.
    Q_INVOKABLE void TrigAddSetlistViewSetlistPopup();
    Q_INVOKABLE void TrigContexContButsForSetViewTargEnt(int row);
    Q_INVOKABLE void CancelContexContButsForSetViewTargEnt();
    Q_INVOKABLE void MoveSetCreaSetlistViewEntUpOne();
    Q_INVOKABLE void MoveSetCreaSetlistViewEntDownOne();
    Q_INVOKABLE void RemoveSetCreaSetlistViewEnt();
    Q_INVOKABLE void CloseAddSetlistViewSetlistPopup();

    // A sentence for the name-conflict popup when the typed name cannot be used; nothing when
    // it can.
    [[nodiscard]] std::optional<QString> SetlistNameProblem(const StoredTrackLibRuntimeRep& index) const;
    [[nodiscard]] TrackLibraryPlaylistConfig NewPlaylistConfig() const;
    // A chosen track's audio file or its configuration beside it is gone.
    [[nodiscard]] bool HasVanishedTrack() const;

    [[nodiscard]] QString setlistName() const { return currSetlistNameChoiForSetlistCrea; }
    [[nodiscard]] QString setlistTags() const { return currSetlistTagsChoiForSetlistCrea; }
    [[nodiscard]] bool isNextAvailable() const { return m_isNextAvailable; }
    [[nodiscard]] QString trackCountText() const { return m_trackCountText; }
    [[nodiscard]] bool isPopupActive() const { return m_isPopupActive; }
    [[nodiscard]] bool hasSelection() const { return m_rows.selectedRow() >= 0; }
    [[nodiscard]] int selectedRow() const { return m_rows.selectedRow(); }
    [[nodiscard]] double listHeight() const { return m_listHeight; }
    [[nodiscard]] ContWizardSetCreaSetListViewModel* rows() { return &m_rows; }

signals:
    void setlistTextChanged();
    void isNextAvailableChanged();
    void trackCountTextChanged();
    void popupChanged();

private:
    void EvalAndSetNextButVis();
    void UpdateTrackCountText();
    void setListHeight();
    // The overlay takes every touch while a delete or the close runs, so nothing else can be
    // asked of the popup meanwhile; what is asked all the same is dropped.
    [[nodiscard]] bool isPopupIdle() const { return m_isPopupActive && !m_popupWork.isRunning(); }
    Routine RemoveSetCreaSetlistViewEntIntCo();
    Routine CloseAddSetlistViewSetlistPopupIntCo();

    FrameClock& m_clock;
    ContWizardSetCreaSetListViewModel m_rows;
    Routine m_popupWork;

    QString currSetlistNameChoiForSetlistCrea;
    QString m_setlistNameInputText;
    QString currSetlistTagsChoiForSetlistCrea;
    // Parallel: entry i of each is the i-th track of the new setlist.
    QList<ContWizardSetCreaTrackTypes> currTrackChoiTypesForSetCrea;
    QStringList currTrackChoiActInfForSetCrea;
    QStringList currTrackChoiAliasesForSetCrea;

    bool m_isNextAvailable = false;
    QString m_trackCountText;
    bool m_isPopupActive = false;
    double m_listHeight = 0.0;
};

} // namespace quavolin
