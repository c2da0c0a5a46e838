// SPDX-License-Identifier: GPL-3.0-or-later
// The library as the first screen of a launch, through the real scene host and navigation:
// its QML and controller are made by the scene definition, the navigation initialises it,
// and the list holds exactly the live entries of a library some of whose files are gone.
#include "LibraryTestBase.h"
#include "support/LogCatcher.h"

#include "engine/FileHelpers.h"
#include "engine/SceneHost.h"
#include "library/TrackLibraryScene.h"
#include "storage/StoredDataPaths.h"

#include <QFile>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTest>

using namespace quavolin;

namespace {

TEST(TrackLibraryLaunch, OpensOnTheLiveEntriesAndLeavesTheFilesCleaned)
{
    LogCatcher log;
    test::LibraryServices s;
    const QString kept = s.addTrack("kept.wav", "Kept", "100", "D Major");
    const QString lost = s.addTrack("lost.wav", "Lost");
    const QString noConfig = s.addTrack("no-config.wav", "No Config");
    s.writePlaylist("Set", {lost, kept});
    s.writeIndex({lost, kept, "Playlist:Set", "Playlist:Gone", noConfig});
    QFile::remove(lost);
    QFile::remove(StoredDataPaths::trackConfigFile(noConfig));

    // Only the screen this launch loads stands under the library's tag.
    s.tags.remove(SceneNames::controllerTag(SceneNames::trackLibrary()),
                  s.scenes.screen(SceneNames::trackLibrary()));

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ScreenRegistry screens;
    SceneHost host(engine, s.clock, s.tags, screens);
    screens.define(SceneNames::trackLibrary(),
                   TrackLibraryScene::definition(s.clock, s.tags, &host, &s.fileChooser, s.libRunView));
    QQuickWindow window;
    window.resize(1280, 720);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    host.setLayer(SceneLayer::Content, window.contentItem());

    SceneChangeController nav({&s.clock, &host, &s.tags, &s.platform, &s.overlay, nullptr, {}});
    GlobalStatics::targSceneChangeController = &nav;
    nav.initSceneLoadFinAllow = true;
    nav.LoadInitScene(true);
    ASSERT_TRUE(s.stepUntil(
        [&] { return nav.hasLoadedInitScene() && nav.mainState() == SceneChangeContState::Idle; }, 30));

    auto* library =
        s.tags.find<TrackLibrarySysController>(SceneNames::controllerTag(SceneNames::trackLibrary()));
    ASSERT_NE(library, nullptr);
    ASSERT_TRUE(s.settle(*library));
    EXPECT_TRUE(library->isInitialized());
    QStringList names;
    for (const TrackLibraryRow& row : library->rows()->rows())
        names << row.name;
    EXPECT_EQ(names, (QStringList{"Kept", "Set"}));
    const StoredTrackLibRuntimeRep index = s.index();
    EXPECT_EQ(index.entTypes, (QStringList{"Track", "Playlist"}));
    EXPECT_EQ(index.trackTypeFileLocs, (QStringList{kept, ""}));
    const auto set = files::readWholeText(StoredDataPaths::playlistFile(s.dataDir(), "Set"));
    ASSERT_TRUE(set);
    EXPECT_FALSE(set->contains(lost));
    EXPECT_TRUE(set->contains(kept));
    GlobalStatics::targSceneChangeController = &s.nav;
    EXPECT_EQ(log.warnings().filter("qml", Qt::CaseInsensitive), QStringList());
}

} // namespace
