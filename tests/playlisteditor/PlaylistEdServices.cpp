// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlaylistEdServices.h"

#include "core/GlobalStatics.h"
#include "engine/FileHelpers.h"
#include "playlisteditor/TrackLibraryPlaylistEdScene.h"
#include "storage/StoredTrackLibAccess.h"
#include "wizard/ContWizardScene.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quavolin::test {

namespace {

// The player's screen needs the audio services; what reaches it is what these tests look at.
SceneDefinition standInPlayer(const QString& folder)
{
    // The property is required, so the item can only be created when it is given a controller, as
    // a real screen would be.
    const QString qml = folder + QStringLiteral("/StandInPlayer.qml");
    EXPECT_TRUE(
        files::writeWholeFile(qml, "import QtQuick\nItem { required property QtObject controller }\n"));
    SceneDefinition d;
    d.qmlUrl = QUrl::fromLocalFile(qml);
    d.controllerTag = SceneNames::controllerTag(SceneNames::trackPlay());
    // player() later casts the controller of this scene back to FakeScreen, so this type and that
    // cast belong together.
    d.createController = [] { return new fakes::FakeScreen; };
    return d;
}

} // namespace

PlaylistEdServices::PlaylistEdServices(QSize size) : shown(*this, layout, canvas, size)
{
    // Each picker can be reached in two ways, under its tag and through the global pointer, and
    // both must lead to the same object.
    tags.add(QuickTrackLibController::tag(), &quickTrackLib);
    tags.add(ContexFileChoiController::tag(), &fileChooser);
    GlobalStatics::targQuickTrackLibController = &quickTrackLib;
    GlobalStatics::targContexFileChoiController = &fileChooser;
    fileChooser.desktopDevTestFolder = QDir(musicPath({})).absolutePath();
    // Tests ask for the routes they are about.
    StoredAppSettingsRuntimeRep& s = GlobalStatics::currActStorAppSettRuntRep;
    // s refers to the live settings, so these flags hold in memory for every screen opened
    // afterwards. A test about one route sets its flag back to false before it opens the screen.
    // relaunchSettings() replaces the whole set by what was saved.
    s.hasDoneUserTutTrackLibPlayEdEdGenExplRoute = true;
    s.hasDoneUserTutTrackLibPlayEdEdTrackListExplRoute = true;
    s.hasDoneUserTutTrackLibPlayEdEdTrackListIfNoTrackExplRoute = true;
    s.hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfPortAspExplRoute = true;
    s.hasDoneUserTutTrackLibPlayEdEdTrackListIfExTrackIfLandAspExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdGenExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrIfNoLyrExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrIfExLyrExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdChordExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdChordIfNoChordExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdChordIfExChordExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineIfNoTimelineExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineIfExTimelineExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrEdPop1ExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfIndLineExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdLyrEdPop2IfDocExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdChordEdPopExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineEdPop1ExplRoute = true;
    s.hasDoneUserTutTrackPlayConfEdEdTimelineEdPop2ExplRoute = true;
    s.isNotFirstRun = true;
    s.hasAgreedWithReqRead = true;
    s.hasDoneUserTutContWizInitScrExplRoute = true;
    defineRealScreens(shown);
    shown.screens.define(SceneNames::trackLibPlaylistEd(),
                         TrackLibraryPlaylistEdScene::definition(clock, tags, libRunView));
    shown.screens.define(SceneNames::contWizard(), ContWizardScene::definition(clock, tags, libRunView));
    shown.screens.define(SceneNames::trackPlay(), standInPlayer(dir.path()));
}

PlaylistEdServices::~PlaylistEdServices()
{
    // The body runs before the members and the base are destroyed, so the pointers are cleared
    // while both pickers still exist.
    GlobalStatics::targQuickTrackLibController = nullptr;
    GlobalStatics::targContexFileChoiController = nullptr;
}

QStringList PlaylistEdServices::writeSetlist(const QString& name, int trackCount, const QStringList& tags)
{
    QStringList tracks;
    for (int i = 1; i <= trackCount; ++i) {
        // Padded to two digits: 3 gives "t03.wav" and "Track 03", 12 gives "t12.wav". From 100 on
        // the number simply grows longer.
        const QString number = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        tracks << addTrack(QStringLiteral("t%1.wav").arg(number), QStringLiteral("Track %1").arg(number));
    }
    writePlaylist(name, tracks, tags);
    // The setlist is stored first, then named in the index. With a trackCount of 0 the setlist is
    // empty and is the only entry passed on here.
    writeIndex(tracks + QStringList{QStringLiteral("Playlist:") + name});
    return tracks;
}

void PlaylistEdServices::launchLibrary()
{
    shown.nav.LoadInitScene(true);
    settle();
}

void PlaylistEdServices::settle()
{
    // A screen may start a change a few frames later (once a picker has closed).
    for (int quietFrames = 0; quietFrames < 5; ++quietFrames) {
        step();
        // Before the first screen has loaded, an idle state does not mean that anything is shown,
        // so that case is waited for as well.
        if (shown.nav.mainState() != SceneChangeContState::Idle || !shown.nav.hasLoadedInitScene()) {
            ASSERT_TRUE(shown.settle());
            // The loop's increment makes this 1, so four more quiet frames must follow a change;
            // without any change five frames are enough. A change that starts in one of them
            // begins the count again.
            quietFrames = 0;
        }
    }
    // The list is built apart from the scene change, so it is waited for separately, and only when
    // the library is the screen shown.
    if (TrackLibrarySysController* lib = library()) {
        ASSERT_TRUE(LibraryServices::settle(*lib));
    }
}

TrackLibraryPlaylistEdSysController* PlaylistEdServices::openEditor(const QString& name)
{
    // Null has two causes: the row was not found, or Edit led to a screen other than the editor.
    return editLibraryRow(name, true) ? editor() : nullptr;
}

bool PlaylistEdServices::editLibraryRow(const QString& name, bool isPlaylist)
{
    TrackLibrarySysController* lib = library();
    EXPECT_NE(lib, nullptr) << "the library is not shown";
    // The expectation only records the failure; this return keeps the null pointer from being used
    // below.
    if (!lib)
        return false;
    const QList<TrackLibraryRow>& rows = lib->rows()->rows();
    for (int i = 0; i < rows.size(); ++i) {
        // A track and a setlist may share a name, so the kind is compared too. Of several equal
        // rows the topmost is taken.
        if (rows[i].isPlaylist == isPlaylist && rows[i].name == name) {
            // Edit is given no row: it acts on the entry the popup was opened for, so the popup
            // must come first.
            lib->TrigContexTrackSelPopupForRow(i);
            lib->EntryPopupEdit();
            settle();
            // Returning at once matters: rows refers into the library's model, and Edit has just
            // led away from that screen.
            return true;
        }
    }
    ADD_FAILURE() << "no library row " << name.toStdString();
    return false;
}

QList<QQuickItem*> PlaylistEdServices::focusChain() const
{
    QList<QQuickItem*> chain;
    QQuickItem* first = shown.window.contentItem()->nextItemInFocusChain(true);
    // The focus chain is a ring, so the walk ends when it comes back to its first item; the test
    // for an empty chain lets the first visit through. The limit of 500 stops a walk that keeps
    // adding controls without returning there.
    for (QQuickItem* at = first; at && chain.size() < 500; at = at->nextItemInFocusChain(true)) {
        if (!chain.isEmpty() && at == first)
            break;
        if (at->isVisible() && at->isEnabled())
            chain << at;
    }
    return chain;
}

TrackLibraryPlaylistEdSysController* PlaylistEdServices::openEditorFor(const TrackLibraryEntryInfo& entry)
{
    // The directive and its entry are handed over before the change, since the new screen is to
    // find them when it starts. The entry comes from the caller and need not match a row of the
    // library.
    shown.nav.SetNextSceneChangeDirective(SceneChangeContNewSceneDirective::TrackLibPlaylistEdLoadConf,
                                          entry);
    shown.nav.ChangeScene(SceneChangeContSceneAlias::TrackLibPlaylistEd);
    settle();
    return editor();
}

TrackLibraryPlaylistEdSysController* PlaylistEdServices::editor() const
{
    // Asking for the shown scene first makes the pointer double as a test of where the app is: it
    // is null while another screen shows. library() and player() work the same way.
    return shownScene() == SceneNames::trackLibPlaylistEd()
               ? shown.controller<TrackLibraryPlaylistEdSysController>(SceneNames::trackLibPlaylistEd())
               : nullptr;
}

TrackLibrarySysController* PlaylistEdServices::library() const
{
    return shownScene() == SceneNames::trackLibrary()
               ? shown.controller<TrackLibrarySysController>(SceneNames::trackLibrary())
               : nullptr;
}

fakes::FakeScreen* PlaylistEdServices::player() const
{
    // Fetched as a plain QObject and then cast, so a controller of another type gives null.
    return shownScene() == SceneNames::trackPlay()
               ? dynamic_cast<fakes::FakeScreen*>(shown.controller<QObject>(SceneNames::trackPlay()))
               : nullptr;
}

QStringList PlaylistEdServices::libraryNames() const
{
    QStringList names;
    // The list is also empty when the library is not the screen shown.
    if (TrackLibrarySysController* lib = library()) {
        for (const TrackLibraryRow& r : lib->rows()->rows())
            names << r.name;
    }
    return names;
}

QString PlaylistEdServices::playlistPath(const QString& name) const
{
    return StoredDataPaths::playlistFile(dataDir(), name);
}

std::optional<TrackLibraryPlaylistConfig> PlaylistEdServices::storedPlaylist(const QString& name) const
{
    // Read afresh from disk, so it shows what was saved and not what an open editor still holds.
    return StoredTrackLibAccess(dataDir()).ReadPlaylist(name);
}

void PlaylistEdServices::relaunchSettings()
{
    const std::optional<StoredAppSettingsRuntimeRep> saved = savedSettings();
    // With no saved settings the function ends here and the live ones stay as they are.
    ASSERT_TRUE(saved.has_value());
    GlobalStatics::currActStorAppSettRuntRep = *saved;
}

void PlaylistEdServices::screenshot(const QString& name)
{
    const QString dir = qEnvironmentVariable("QUAVOLIN_SCREENSHOT_DIR");
    // Without the variable nothing is grabbed or written, so a normal run leaves no files behind.
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    const QString file = QStringLiteral("%1/%2-%3.png").arg(dir, shotPrefix, name);
    EXPECT_TRUE(shown.window.grabWindow().save(file)) << file.toStdString();
}

} // namespace quavolin::test
