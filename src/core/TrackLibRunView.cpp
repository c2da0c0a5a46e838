// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/TrackLibRunView.h"

#include "core/CoreLog.h"
#include "core/FolderChoiDialog.h"
#include "core/NoticeController.h"
#include "engine/Platform.h"
#include "storage/StoredTrackLibPresence.h"
#include "storage/StoredTrackLibRelocation.h"

#include <QDir>
#include <QFileInfo>

namespace quavolin {

namespace {

using Outcome = StoredTrackLibRelocation::Outcome;

// Singular and plural are separate strings, so each can be translated whole; 0 takes the plural,
// "0 tracks".
QString tracksText(qsizetype n)
{
    return n == 1 ? TrackLibRunView::tr("1 track") : TrackLibRunView::tr("%1 tracks").arg(n);
}

QString setlistsText(qsizetype n)
{
    return n == 1 ? TrackLibRunView::tr("1 setlist") : TrackLibRunView::tr("%1 setlists").arg(n);
}

// Where the folder dialog starts: as near the missing folder as the disk still goes.
QString nearestFolderAbove(const QString& folder)
{
    // The search starts at the parent, since the folder itself is the missing one. For
    // /media/disk/Music with the disk gone, it tries /media/disk and then returns /media if that
    // exists.
    for (QString up = StoredTrackLibPresence::parentOf(folder); !up.isEmpty();
         up = StoredTrackLibPresence::parentOf(up)) {
        if (QFileInfo(up).isDir())
            return up;
        // A root that is its own parent would keep the loop running forever; the home folder is
        // used instead.
        if (up == StoredTrackLibPresence::parentOf(up))
            break;
    }
    return QDir::homePath();
}

} // namespace

TrackLibRunView::TrackLibRunView(Services services, QObject* parent) : QObject(parent), m_s(services) {}

// Built anew on each call, so the data path is asked for every time and no access object is kept
// between uses.
StoredTrackLibAccess TrackLibRunView::access()
{
    return StoredTrackLibAccess(m_s.platform.persistentDataPath(), this);
}

// Messages from this view go through here. Without a notice service they are dropped, and the
// locate button appears only when a folder is given and there is a dialog to open.
void TrackLibRunView::tell(const QString& title, const QString& text, const QString& locatableFolder)
{
    if (!m_s.notice)
        return;
    NoticeAction locate;
    // The folder is captured by value because the button may be pressed long after the caller's
    // string is gone.
    if (!locatableFolder.isEmpty() && m_s.folderDialog)
        locate = {tr("Locate folder…"), [this, locatableFolder] { TrigLocateFolder(locatableFolder); }};
    m_s.notice->show(title, text, std::move(locate));
}

// ---- What the readers found --------------------------------------------------------------------

void TrackLibRunView::IndexRecovered(const QString& keptAt, const StoredTrackLibRuntimeRep& rebuilt)
{
    // Whatever is not a setlist counts as a track: 12 entries with 3 setlists give 9 tracks.
    const qsizetype setlists = rebuilt.entTypes.count(StoredTrackLibRuntimeRep::playlistKind());
    const qsizetype tracks = rebuilt.size() - setlists;
    // Without setlists there was no source to rebuild from, so the message gives no counts and
    // asks for the tracks to be added again.
    if (setlists == 0) {
        tell(tr("The library was repaired"),
             tr("The library index was damaged and there were no setlists to rebuild it from, so the library "
                "starts empty. The damaged file was kept at \u201C%1\u201D. Add your tracks again.")
                 .arg(keptAt));
        return;
    }
    tell(tr("The library was repaired"),
         tr("The library index was damaged, so a new one was made from your setlists: %1 and %2. The damaged "
            "file was kept at \u201C%3\u201D. Tracks that were in no setlist could not be found again; add "
            "them "
            "once more.")
             .arg(tracksText(tracks), setlistsText(setlists), keptAt));
}

// Reports only what the user has not been told yet, so repeated clean-ups do not repeat the same
// notices. Absent folders get a notice each, while newly found unreadable setlists share one.
void TrackLibRunView::CleanedUp(const StoredTrackLibCleanUpResult& result)
{
    QSet<QString> absentNow;
    for (const StoredTrackLibAbsentFolder& absent : result.absentFolders) {
        absentNow.insert(absent.folder);
        if (!m_toldAbsentFolders.contains(absent.folder))
            tellAbsentFolder(absent);
    }
    // Replacing the set forgets folders that have come back. If A and B are missing, then only B,
    // then both again, A is told a second time and B is not.
    m_toldAbsentFolders = absentNow;

    QList<StoredTrackLibUnreadableSetlist> fresh;
    for (const StoredTrackLibUnreadableSetlist& setlist : result.unreadableSetlists) {
        // Unlike the folders, a path stays in this set when a later clean-up no longer lists it,
        // so the same file is not reported again.
        if (!m_toldUnreadableFiles.contains(setlist.path)) {
            m_toldUnreadableFiles.insert(setlist.path);
            fresh.append(setlist);
        }
    }
    if (!fresh.isEmpty())
        tellUnreadableSetlists(fresh);
}

void TrackLibRunView::tellAbsentFolder(const StoredTrackLibAbsentFolder& absent)
{
    qCInfo(lcCore) << "the folder" << absent.folder << "of" << absent.trackCount << "tracks is not there";
    // Both values go into a single arg call in the plural text, so a folder name that contains
    // "%2" is not taken for a placeholder.
    const QString hidden =
        absent.trackCount == 1
            ? tr("\u201C%1\u201D is not there, so the track on it is hidden for now. Nothing was removed: it "
                 "comes back, in your setlists too, when the folder does.")
                  .arg(absent.folder)
            : tr("\u201C%1\u201D is not there, so the %2 tracks on it are hidden for now. Nothing was "
                 "removed: they come back, in your setlists too, when the folder does.")
                  .arg(absent.folder, QString::number(absent.trackCount));
    // The hint depends on the same dialog that tell() requires for its button, so the text does
    // not invite a step the notice cannot offer.
    const QString text =
        hidden + (m_s.folderDialog ? tr(" If the folder has moved, show where it is now.") : QString());
    tell(tr("A music folder is missing"), text, absent.folder);
}

// Expects at least one setlist, which CleanedUp makes sure of. One is described in a sentence;
// several share a notice with one line each, under a title such as "3 setlists could not be read".
void TrackLibRunView::tellUnreadableSetlists(const QList<StoredTrackLibUnreadableSetlist>& setlists)
{
    if (setlists.size() == 1) {
        tell(tr("A setlist could not be read"), tr("\u201C%1\u201D is not listed because its file could not "
                                                   "be read. The file is kept unchanged at "
                                                   "\u201C%2\u201D; nothing was deleted.")
                                                    .arg(setlists.first().name, setlists.first().path));
        return;
    }
    QStringList lines{tr("These setlists are not listed because their files could not be read. The files are "
                         "kept unchanged; nothing was deleted.")};
    for (const StoredTrackLibUnreadableSetlist& s : setlists)
        lines << tr("\u201C%1\u201D at \u201C%2\u201D").arg(s.name, s.path);
    tell(tr("%1 could not be read").arg(setlistsText(setlists.size())), lines.join(QLatin1Char('\n')));
}

// ---- Locating a folder -------------------------------------------------------------------------

void TrackLibRunView::TrigLocateFolder(const QString& folder)
{
    if (!m_s.folderDialog)
        return;
    // The last part of the path reads better in a title, but it is empty for a root or a path
    // ending in a slash; the whole path is shown then.
    const QString name = QFileInfo(folder).fileName();
    m_s.folderDialog->Open({tr("Where is \u201C%1\u201D now?").arg(name.isEmpty() ? folder : name),
                            tr("Use this folder"), nearestFolderAbove(folder)},
                           [this, folder](const std::optional<QString>& picked) {
                               // No value means no folder was chosen, and then nothing is changed
                               // or reported.
                               if (picked)
                                   relocate(folder, *picked);
                           });
}

// Moves the library's references from the old folder to the new one and tells the user how it
// went. The outcome picks the message, while the list of rewritten files decides whether listeners
// hear of a change.
void TrackLibRunView::relocate(const QString& folder, const QString& newFolder)
{
    const StoredTrackLibRelocation::Result r =
        StoredTrackLibRelocation::Relocate(access(), folder, newFolder);
    qCInfo(lcCore) << "locating" << folder << "at" << newFolder << ":" << int(r.outcome) << r.foundCount
                   << "of" << r.trackCount << "tracks found," << r.rewritten.size() << "files changed"
                   << r.error;
    // Prepared once for the outcomes that may have changed files; the messages that say nothing
    // was changed leave it out.
    const QString kept = tr(" A copy of each file that changed was kept beside it, with \u201C%1\u201D "
                            "added to its name.")
                             .arg(StoredTrackLibRelocation::keptCopySuffix());
    switch (r.outcome) {
    case Outcome::Relocated:
        // With 7 of 10 tracks found, the notice says "7 of the 10 tracks" and passes the old
        // folder on, so the locate button is offered again for the other 3.
        if (r.foundCount < r.trackCount) {
            // The rest are still away: the user may show where they went.
            tell(tr("Folder located"),
                 tr("\u201C%4\u201D holds %1 of the %2 from \u201C%3\u201D: those play from there now. "
                    "The others are not in it, so they stay hidden, and are not removed, until their "
                    "folder is found.")
                         .arg(QString::number(r.foundCount), tracksText(r.trackCount), folder, newFolder) +
                     kept,
                 folder);
        } else if (r.trackCount == 1) {
            // Reached only when no track is left over, so a count of 1 means the single track was
            // found. It has its own text because the verb changes too.
            tell(tr("Folder located"),
                 tr("The track from \u201C%1\u201D plays from \u201C%2\u201D now.").arg(folder, newFolder) +
                     kept);
        } else {
            tell(tr("Folder located"), tr("The %1 from \u201C%2\u201D play from \u201C%3\u201D now.")
                                               .arg(tracksText(r.trackCount), folder, newFolder) +
                                           kept);
        }
        break;
    // The old folder is not passed on, as there is nothing left to locate.
    case Outcome::NothingAway:
        tell(tr("The folder is back"),
             tr("The tracks from \u201C%1\u201D are where they were, so nothing was changed.").arg(folder));
        break;
    // Passing the old folder keeps the button in the notice, so the user can try another place
    // straight away.
    case Outcome::NoTrackFound:
        tell(tr("The tracks are not in that folder"),
             tr("None of the %1 from \u201C%2\u201D is in \u201C%3\u201D, so nothing was changed. Show the "
                "folder that holds them.")
                 .arg(tracksText(r.trackCount), folder, newFolder),
             folder);
        break;
    // A failure can come after some files were already rewritten. The list tells the two cases
    // apart, and the kept copies are mentioned only if there are changed files.
    case Outcome::Failed:
        tell(tr("The folder could not be located"),
             r.rewritten.isEmpty()
                 ? tr("%1. Nothing was changed.").arg(r.error)
                 : tr("%1. The files changed so far point to the new folder; locate it again to finish.")
                           .arg(r.error) +
                       kept);
        break;
    }
    // Tests the files rather than the outcome, so listeners are also told after a failure that
    // stopped partway.
    if (!r.rewritten.isEmpty())
        emit libraryChanged();
}

} // namespace quavolin
