// SPDX-License-Identifier: GPL-3.0-or-later
#include "pickers/QuickTrackLibController.h"

#include "core/PickerReceivers.h"
#include "core/SceneChangeContTypes.h"
#include "core/TrackLibRunView.h"
#include "pickers/PickersLog.h"
#include "storage/StoredDataPaths.h"
#include "storage/StoredTrackLibAccess.h"

namespace quavolin {

namespace {

using Dest = QuickTrackLibContTargEntryDest;
using Origin = QuickTrackLibContTargReqOrigin;
using Row = QuickTrackLibEntryListModel::Row;

} // namespace

// Runs one pick from the library. InitQuickTrackLib records who asks and for what, ChooseEntry
// makes the tapped row the current choice, and SubmitCurrQuickTrackLibData passes that choice to
// deliver() before the picker closes. Refreshes go through UpdateEntryListUIRep, which leads to
// fillList by way of the base class. The chosen mark is worked out anew on each fill by comparing
// a track's path with the current choice. Origin and destination together select the receiver.
QuickTrackLibController::QuickTrackLibController(Services services, QObject* parent)
    : PickerListController(services.clock, services.tags, parent), m_libRunView(services.libRunView)
{
    // A folder located while the picker is open brings its tracks into the list.
    connect(&m_libRunView, &TrackLibRunView::libraryChanged, this, [this] {
        // A closed picker needs no refresh, since the next opening fills the list anyway.
        if (isOpen())
            UpdateEntryListUIRep({});
    });
}

QuickTrackLibController::~QuickTrackLibController() = default;

void QuickTrackLibController::InitQuickTrackLib(QuickTrackLibContTargEntryType typeinp,
                                                QuickTrackLibContTargEntryDest destinp,
                                                QuickTrackLibContTargReqOrigin reqorinp)
{
    // UpdateEntryListUIRep does nothing while the picker is closing, so a close still under way
    // has to be called off before the list can be filled below.
    cancelClosing();
    const StoredTrackLibAccess access = m_libRunView.access();
    if (StoredDataPaths::findIndexFile(access.dataDir()).isEmpty()) {
        // Start-up always creates the index; without one there is nothing to show, but the
        // request still counts as open so that the asking screen can cancel it.
        qCWarning(lcPickers) << "no library index in" << access.dataDir()
                             << "so the quick library stays hidden";
        setCurrActive(true);
        return;
    }
    m_entryType = typeinp;
    m_entryDest = destinp;
    m_reqOrigin = reqorinp;
    // Tidying comes before the fill so that the list is read from the tidied index. A failure is
    // only logged, and the picker opens all the same.
    const StoredTrackLibAccess::CleanUpResult tidy = access.CleanUpIndex();
    if (!tidy.ok)
        qCWarning(lcPickers) << "the library could not be tidied:" << tidy.error;
    UpdateEntryListUIRep({});
    setActive(true);
    setCurrActive(true);
}

void QuickTrackLibController::CancelQuickTrackLib()
{
    UninitQuickTrackLib();
}

void QuickTrackLibController::SubmitCurrQuickTrackLibData()
{
    if (!isOpen())
        return;
    // Delivery precedes closing because deliver() reads the very fields that forgetChoice()
    // blanks.
    if (!m_currEntryChoiName.isEmpty() || !m_currEntryChoiAudPathIfApp.isEmpty())
        deliver();
    UninitQuickTrackLib();
}

// Only the two matching pairs of origin and destination are delivered. A mixed pair, such as
// ContWizard with TrackLibPlayEdTrackListAddChoi, falls through to the warning "a track chosen for
// 1 from 0".
void QuickTrackLibController::deliver()
{
    if (m_reqOrigin == Origin::ContWizard && m_entryDest == Dest::ContWizardSetCreaChoi) {
        if (auto* wiz = receiver<ContWizardFileChoiReceiver>(SceneNames::contWizard(), "track"))
            wiz->AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes::FilePath,
                                                   m_currEntryChoiAudPathIfApp, m_currEntryChoiName, true);
        return;
    }
    if (m_reqOrigin == Origin::TrackLibPlayEd && m_entryDest == Dest::TrackLibPlayEdTrackListAddChoi) {
        if (auto* ed =
                receiver<TrackLibPlayEdQuickTrackLibReceiver>(SceneNames::trackLibPlaylistEd(), "track"))
            ed->SubmitNewPendTrackListEntFromTrackLib(m_currEntryChoiAudPathIfApp);
        return;
    }
    qCWarning(lcPickers) << "a track chosen for" << int(m_entryDest) << "from" << int(m_reqOrigin)
                         << "goes nowhere";
}

void QuickTrackLibController::UninitQuickTrackLib()
{
    if (isOpen())
        close();
}

void QuickTrackLibController::ChooseEntry(int row)
{
    if (row < 0 || row >= m_entries.rows().size() || isClosing())
        return;
    // The row is copied because the call below ends in a rebuild that replaces the model's rows; a
    // reference into them would not outlive it.
    const Row picked = m_entries.rows().at(row);
    ChangeCurrEntChoiDat(picked.name, picked.audioPath, {}, true);
}

void QuickTrackLibController::ChangeCurrEntChoiDat(const QString& name, const QString& audioPath,
                                                   const QString& playlistPath, bool shouldRebuild)
{
    if (name != m_currEntryChoiName || audioPath != m_currEntryChoiAudPathIfApp ||
        playlistPath != m_currEntryChoiQVTPPathIfApp) {
        m_currEntryChoiName = name;
        m_currEntryChoiAudPathIfApp = audioPath;
        m_currEntryChoiQVTPPathIfApp = playlistPath;
        emit choiceChanged();
    }
    // The marks sit in the rows, so a new choice shows in the list only after a rebuild.
    // forgetChoice() passes false and leaves the list alone.
    if (shouldRebuild)
        UpdateEntryListUIRep({});
}

void QuickTrackLibController::UpdateEntryListUIRep(const QString& searchterminput)
{
    if (!isClosing())
        rebuildList(searchterminput);
}

void QuickTrackLibController::fillList(const QString& searchterm)
{
    QList<Row> rows;
    const StoredTrackLibAccess access = m_libRunView.access();
    // For the other entry types the index stays empty, the loop does not run and an empty list is
    // shown.
    const auto index =
        m_entryType == QuickTrackLibContTargEntryType::OnlyTrack ? access.ReadSeenIndex() : std::nullopt;
    for (qsizetype i = 0; index && i < index->size(); ++i) {
        if (index->entTypes[i] != StoredTrackLibRuntimeRep::trackKind())
            continue;
        // The index keeps parallel lists: position i of entTypes and of trackTypeFileLocs describe
        // the same entry.
        const QString& path = index->trackTypeFileLocs[i];
        QString error;
        const auto entry = access.FillTrackEntry(path, &error);
        if (!entry) {
            qCWarning(lcPickers) << "the track" << path << "is left out of the quick library:" << error;
            continue;
        }
        // An empty search term is contained in every name, so it keeps all readable tracks. Case
        // counts: "Rain" finds "Rainfall" but not "rainfall".
        if (entry->trackTypeName.contains(searchterm, Qt::CaseSensitive))
            rows.append({entry->trackTypeName, path, path == m_currEntryChoiAudPathIfApp});
    }
    showRows(m_entries, std::move(rows));
}

} // namespace quavolin
