// SPDX-License-Identifier: GPL-3.0-or-later
#include "wizard/ContWizardSetlistCrea.h"

#include "core/GlobalLoadOverlay.h"
#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "pickers/QuickTrackLibController.h"
#include "storage/StoredDataPaths.h"
#include "storage/TagsText.h"
#include "storage/TrackLibraryPlaylistNameRule.h"
#include "wizard/ContWizardLog.h"

namespace quavolin {

namespace {

using Row = ContWizardSetCreaSetListViewModel::SetCreaSetListViewEntRep;

} // namespace

// Collects what a new setlist needs: its name, its tags text and the chosen tracks, kept in three
// parallel lists (type, path, alias) that share an index. The popup edits a copy: opening it fills
// m_rows from the lists, moving and deleting touch m_rows alone, and closing writes the rows back.
// The Next state and the count text are derived, so code that changes the lists has to refresh
// them. NewPlaylistConfig turns the name, tags and paths into a playlist.
ContWizardSetlistCrea::ContWizardSetlistCrea(FrameClock& clock, QObject* parent)
    : QObject(parent), m_clock(clock)
{
    // One signal serves the whole popup: popupChanged also reports its height and whether it is
    // open.
    connect(&m_rows, &ContWizardSetCreaSetListViewModel::selectionChanged, this,
            &ContWizardSetlistCrea::popupChanged);
    UpdateTrackCountText();
}

// ---- The section's inputs ----------------------------------------------------------------------

void ContWizardSetlistCrea::setSetlistName(const QString& name)
{
    // All state first: the field shows the new name at the signal and reports it back.
    const bool changed = currSetlistNameChoiForSetlistCrea != name;
    currSetlistNameChoiForSetlistCrea = name;
    noteSetlistNameInputText(name);
    if (changed)
        emit setlistTextChanged();
}

void ContWizardSetlistCrea::noteSetlistNameInputText(const QString& shown)
{
    // Next depends on this shown text, which is kept apart from the name that setSetlistName
    // stores.
    m_setlistNameInputText = shown;
    EvalAndSetNextButVis();
}

void ContWizardSetlistCrea::setSetlistTags(const QString& tags)
{
    if (currSetlistTagsChoiForSetlistCrea == tags)
        return;
    currSetlistTagsChoiForSetlistCrea = tags;
    emit setlistTextChanged();
}

void ContWizardSetlistCrea::OpenQuickTrackLibForSetlist()
{
    QuickTrackLibController* picker = GlobalStatics::targQuickTrackLibController;
    if (!picker) {
        qCWarning(lcWizard) << "no quick library picker to add setlist tracks with";
        return;
    }
    picker->InitQuickTrackLib(QuickTrackLibContTargEntryType::OnlyTrack,
                              QuickTrackLibContTargEntryDest::ContWizardSetCreaChoi,
                              QuickTrackLibContTargReqOrigin::ContWizard);
}

void ContWizardSetlistCrea::AddTrackFilePathToSetCreaPlaylist(ContWizardSetCreaTrackTypes tracktypeinp,
                                                              const QString& path, const QString& name,
                                                              bool closepopupinp)
{
    // The same track may be chosen again: a setlist can play it twice.
    currTrackChoiTypesForSetCrea.append(tracktypeinp);
    // The three lists must grow together, since the popup reads them at one index.
    currTrackChoiActInfForSetCrea.append(path);
    currTrackChoiAliasesForSetCrea.append(name);
    // Without closepopupinp, Next keeps its state even if this was the first track; the count text
    // is updated either way.
    if (closepopupinp)
        EvalAndSetNextButVis();
    UpdateTrackCountText();
}

void ContWizardSetlistCrea::EvalAndSetNextButVis()
{
    // Asks only that both are present. Whether the name is acceptable is for SetlistNameProblem to
    // tell.
    const bool available = !m_setlistNameInputText.isEmpty() && !currTrackChoiActInfForSetCrea.isEmpty();
    if (m_isNextAvailable == available)
        return;
    m_isNextAvailable = available;
    emit isNextAvailableChanged();
}

void ContWizardSetlistCrea::UpdateTrackCountText()
{
    const qsizetype count = currTrackChoiActInfForSetCrea.size();
    // No singular form: one track reads "1 Tracks Chosen".
    const QString text = count == 0 ? QStringLiteral("No Tracks Chosen")
                                    : QString::number(count) + QStringLiteral(" Tracks Chosen");
    if (m_trackCountText == text)
        return;
    m_trackCountText = text;
    emit trackCountTextChanged();
}

// ---- The chosen-tracks popup -------------------------------------------------------------------

void ContWizardSetlistCrea::TrigAddSetlistViewSetlistPopup()
{
    // Refilling an open popup would throw away the moves and deletions made in its rows.
    if (m_isPopupActive)
        return;
    QList<Row> rows;
    rows.reserve(currTrackChoiActInfForSetCrea.size());
    for (qsizetype i = 0; i < currTrackChoiActInfForSetCrea.size(); ++i) {
        rows.append({currTrackChoiAliasesForSetCrea[i], QString::number(i + 1),
                     currTrackChoiActInfForSetCrea[i], currTrackChoiTypesForSetCrea[i], false});
    }
    m_rows.setRows(std::move(rows));
    setListHeight();
    // Set once the rows and their height are in place, so the signal that reports the popup open
    // finds both ready.
    m_isPopupActive = true;
    emit popupChanged();
}

void ContWizardSetlistCrea::TrigContexContButsForSetViewTargEnt(int row)
{
    // The range is checked here because select would take a row that does not exist as a request
    // to clear the selection.
    if (isPopupIdle() && row >= 0 && row < m_rows.rowCount())
        m_rows.select(row);
}

void ContWizardSetlistCrea::CancelContexContButsForSetViewTargEnt()
{
    m_rows.select(-1);
}

void ContWizardSetlistCrea::MoveSetCreaSetlistViewEntUpOne()
{
    if (!isPopupIdle())
        return;
    // With nothing selected this passes -1, which the model ignores.
    m_rows.MoveUpOne(m_rows.selectedRow());
    m_rows.renumber();
}

void ContWizardSetlistCrea::MoveSetCreaSetlistViewEntDownOne()
{
    if (!isPopupIdle())
        return;
    // With A, B, C and C selected, the rows become C, A, B, and renumber then makes them 1, 2, 3
    // again.
    m_rows.MoveDownOne(m_rows.selectedRow());
    m_rows.renumber();
}

void ContWizardSetlistCrea::RemoveSetCreaSetlistViewEnt()
{
    if (!isPopupIdle() || m_rows.selectedRow() < 0)
        return;
    // The member keeps the routine beyond this call, as it resumes on a later frame.
    m_popupWork = RemoveSetCreaSetlistViewEntIntCo();
    m_popupWork.start(m_clock);
}

Routine ContWizardSetlistCrea::RemoveSetCreaSetlistViewEntIntCo()
{
    // Must be read before the selection is cleared, after which selectedRow gives -1.
    const int row = m_rows.selectedRow();
    GlobalLoadOverlay::ShowSlight();
    // Clearing first reports the lost selection once; remove then finds the row unselected and
    // emits no second signal.
    CancelContexContButsForSetViewTargEnt();
    m_rows.remove(row);
    // The model has let go of the row at once; the overlay still shows for a frame, so a delete
    // never flickers by unseen.
    co_await nextFrame();
    // During the wait the remaining rows keep their old numbers and the list its old height.
    m_rows.renumber();
    setListHeight();
    GlobalLoadOverlay::Remove();
}

void ContWizardSetlistCrea::CloseAddSetlistViewSetlistPopup()
{
    if (!isPopupIdle())
        return;
    m_popupWork = CloseAddSetlistViewSetlistPopupIntCo();
    m_popupWork.start(m_clock);
}

Routine ContWizardSetlistCrea::CloseAddSetlistViewSetlistPopupIntCo()
{
    // The rows, in the order the user left them, become the setlist's tracks.
    const QList<Row>& rows = m_rows.rows();
    // All three are emptied and refilled from the same rows, which keeps their indexes aligned.
    currTrackChoiTypesForSetCrea.clear();
    currTrackChoiActInfForSetCrea.clear();
    currTrackChoiAliasesForSetCrea.clear();
    for (const Row& r : rows) {
        currTrackChoiTypesForSetCrea.append(r.entryTrackType);
        currTrackChoiActInfForSetCrea.append(r.entryActInf);
        currTrackChoiAliasesForSetCrea.append(r.entryDispAlias);
    }
    GlobalLoadOverlay::ShowSlight();
    // The loop above has to be done by now: `rows` refers to the model's own list, which this
    // empties.
    m_rows.clear();
    co_await nextFrame();
    UpdateTrackCountText();
    // Next becomes unavailable here if the user deleted every track.
    EvalAndSetNextButVis();
    // Still true during the wait, so a request to open the popup in that frame is dropped.
    m_isPopupActive = false;
    emit popupChanged();
    GlobalLoadOverlay::Remove();
}

void ContWizardSetlistCrea::setListHeight()
{
    const double height = kRowHeight * m_rows.rowCount();
    if (m_listHeight == height)
        return;
    m_listHeight = height;
    emit popupChanged();
}

// ---- What the wizard's controller asks -------------------------------------------------------

std::optional<QString> ContWizardSetlistCrea::SetlistNameProblem(const StoredTrackLibRuntimeRep& index) const
{
    // Judges the stored name, not the shown input text; NewPlaylistConfig uses the same one.
    const QString& name = currSetlistNameChoiForSetlistCrea;
    const PlaylistNameVerdict verdict = TrackLibraryPlaylistNameRule::CheckNew(name, index);
    if (verdict != PlaylistNameVerdict::Accepted)
        return TrackLibraryPlaylistNameRule::Explanation(verdict, name);
    return std::nullopt;
}

TrackLibraryPlaylistConfig ContWizardSetlistCrea::NewPlaylistConfig() const
{
    TrackLibraryPlaylistConfig playlist =
        TrackLibraryPlaylistConfig::blank(currSetlistNameChoiForSetlistCrea);
    playlist.targTags = SplitTagsText(currSetlistTagsChoiForSetlistCrea);
    // Names stay behind: a playlist refers to its tracks by path alone.
    playlist.targTrackFileLocPaths = currTrackChoiActInfForSetCrea;
    return playlist;
}

bool ContWizardSetlistCrea::HasVanishedTrack() const
{
    for (const QString& path : currTrackChoiActInfForSetCrea) {
        // A track needs both its own path and its configuration file. The first one lacking either
        // ends the search, and an empty list gives false.
        if (!files::exists(path) || !files::exists(StoredDataPaths::trackConfigFile(path)))
            return true;
    }
    return false;
}

} // namespace quavolin
