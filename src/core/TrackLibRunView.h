// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "storage/StoredTrackLibAccess.h"
#include "storage/StoredTrackLibObserver.h"

#include <QObject>
#include <QSet>

namespace quavolin {

class FolderChoiDialog;
class NoticeController;
class Platform;

// The library as this run of the app sees it, shared by every screen that reads the index
// (the library list, the quick library picker, the wizard, the setlist editor): reads made through access()
// keep tracks on absent folders out of view without forgetting them, and what they find (a folder away, a
// setlist that cannot be read, a damaged index made again) is told to the user once per run, whichever screen
// found it. Owned by the app and handed to the screens.
class TrackLibRunView : public QObject, public StoredTrackLibObserver
{
    Q_OBJECT

public:
    struct Services
    {
        // Where the library lies.
        Platform& platform;
        // Tells what the reads found; may be null (nothing is told then).
        NoticeController* notice = nullptr;
        // Where the user shows a missing folder; may be null (no "Locate folder…" then).
        FolderChoiDialog* folderDialog = nullptr;
    };

    explicit TrackLibRunView(Services services, QObject* parent = nullptr);

    // Reads and writes of the library in the persistent data directory.
    [[nodiscard]] StoredTrackLibAccess access();

    // "Locate folder…": asks where `folder` is now and points the library there.
    void TrigLocateFolder(const QString& folder);

signals:
    // The library's files changed beside the screens (a folder was located): lists built from
    // them are out of date.
    void libraryChanged();

private:
    void IndexRecovered(const QString& keptAt, const StoredTrackLibRuntimeRep& rebuilt) override;
    void CleanedUp(const StoredTrackLibCleanUpResult& result) override;
    void tellAbsentFolder(const StoredTrackLibAbsentFolder& absent);
    void tellUnreadableSetlists(const QList<StoredTrackLibUnreadableSetlist>& setlists);
    void relocate(const QString& folder, const QString& newFolder);
    // With `locatableFolder`, the notice offers to show where that folder is now.
    void tell(const QString& title, const QString& text, const QString& locatableFolder = {});

    Services m_s;
    // Folders away at the last pass and already told; one that comes back leaves the set, so
    // that it is told again should it go again.
    QSet<QString> m_toldAbsentFolders;
    // Setlist files told unreadable; a file is told once per run.
    QSet<QString> m_toldUnreadableFiles;
};

} // namespace quavolin
