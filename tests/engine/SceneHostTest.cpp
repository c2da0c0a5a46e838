// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SceneHost.h"

#include "support/LogCatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace quavolin;

namespace {

// Loads, activates and unloads scenes on a clock stepped by hand, with a real QML engine and QML
// files written to a temporary folder. A test defines a screen, asks the host for an operation and
// steps frames until that operation reports that it is done; each frame handles Qt events before
// the clock steps. Controllers are tracked through weak pointers, so tests can see when the host
// destroys them. The fixture's destructor fails on warnings still in the log, so a test that
// provokes some must check and clear them before it ends.
constexpr float kDt = 1 / 60.f;

// A screen that reads its controller while it is being destroyed, as real screens' bindings
// may: if the controller went first, that logs a TypeError.
constexpr const char* kScreenQml = R"(
import QtQuick
Item {
    required property QtObject controller
    Component.onDestruction: controller.objectName
}
)";

// Both properties are required, so the page can be created only if the host passes both; the tests
// read them back from the root.
constexpr const char* kNotAvailableQml = R"(
import QtQuick
Item {
    required property string screenName
    required property string sceneName
}
)";

// The layers' positions in the array matter: 0 is Content, 1 Overlay, 2 Init, and tests find a
// scene's parent by these indexes.
class SceneHostTest : public ::testing::Test
{
protected:
    SceneHostTest()
    {
        for (QQuickItem& layer : layers)
            layer.setSize({1280, 720});
        host.setLayer(SceneLayer::Content, &layers[0]);
        host.setLayer(SceneLayer::Overlay, &layers[1]);
        host.setLayer(SceneLayer::Init, &layers[2]);
        screens.setNotAvailablePage(writeQml("NotAvailable.qml", kNotAvailableQml));
    }

    ~SceneHostTest() override
    {
        EXPECT_EQ(log.warnings(), QStringList()) << "nothing may go wrong unless a test says so";
    }

    QUrl writeQml(const QString& fileName, const char* text)
    {
        // The file is closed when this local goes out of scope, so the text is complete on disk
        // before the caller can load the URL.
        QFile file(dir.filePath(fileName));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return QUrl::fromLocalFile(file.fileName());
    }

    // A screen with a controller tagged after the scene.
    void defineScreen(const QString& sceneName, SceneLayer layer = SceneLayer::Content,
                      const char* qml = kScreenQml)
    {
        SceneDefinition definition;
        definition.displayName = QStringLiteral("Screen ") + sceneName;
        definition.qmlUrl = writeQml(sceneName + QStringLiteral(".qml"), qml);
        definition.layer = layer;
        definition.controllerTag = tagOf(sceneName);
        // The name is captured by value because the factory runs long after this function has
        // returned.
        definition.createController = [this, sceneName] {
            auto* controller = new QObject;
            controller->setObjectName(sceneName);
            // Only a weak pointer is kept; the host destroys the controller with its scene, and
            // the entry then turns null.
            controllers.emplace_back(controller);
            return controller;
        };
        screens.define(sceneName, std::move(definition));
    }

    static QString tagOf(const QString& sceneName) { return QStringLiteral("CurrAct") + sceneName; }

    // One frame; the QML loader thread's results arrive in between, as they would in the app.
    void frame()
    {
        // Events go first so that a compile result that has just arrived can be used by the host
        // in this same frame.
        QCoreApplication::processEvents();
        clock.step(kDt);
    }

    // Compiling happens on Qt's loader thread, which a busy machine (a sanitized build on two
    // cores) can hold up for a while: wait by the clock, generously, not by a frame count.
    bool framesUntil(const std::function<bool()>& done)
    {
        QDeadlineTimer deadline(20000);
        while (!done() && !deadline.hasExpired()) {
            frame();
            // Checked again so that the last frame is not followed by a sleep; otherwise the short
            // pause gives the loader thread time to work.
            if (!done())
                QThread::usleep(200);
        }
        // Asks once more, since the loop may also have ended because the time ran out.
        return done();
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }

    // Leaves allowSceneActivation as it is, so the scene activates by itself once it is ready.
    QQuickItem* loadAndActivate(const QString& sceneName)
    {
        const auto load = host.LoadSceneAsync(sceneName);
        EXPECT_TRUE(framesUntil([&] { return load->isDone; }));
        EXPECT_FALSE(load->failed);
        return host.sceneRoot(sceneName);
    }

    [[nodiscard]] int liveControllers() const
    {
        // Entries of destroyed controllers stay in the vector as null, so its size tells how many
        // were made and this tells how many remain.
        return int(std::count_if(controllers.cbegin(), controllers.cend(),
                                 [](const auto& c) { return !c.isNull(); }));
    }

    LogCatcher log;
    QTemporaryDir dir;
    QQmlEngine engine;
    FrameClock clock;
    Tags tags;
    ScreenRegistry screens;
    std::array<QQuickItem, 3> layers;
    // Declared after what it refers to, so it is destroyed before the engine, the clock, the
    // registries and the layers.
    SceneHost host{engine, clock, tags, screens};
    std::vector<QPointer<QObject>> controllers; // every one the factories made
};

TEST_F(SceneHostTest, HeldBackLoadWaitsAtNinetyPercentThenShowsInItsLayerWithItsController)
{
    defineScreen(QStringLiteral("LibraryScene"));
    const auto load = host.LoadSceneAsync(QStringLiteral("LibraryScene"));
    // Setting this right after the call is early enough, because a load does not finish in the
    // frame that asked for it.
    load->allowSceneActivation = false;

    ASSERT_TRUE(framesUntil([&] { return load->progress >= 0.9f; }));
    // Half a second more shows that progress really stays at 0.9 and was not just passing through
    // it.
    frames(30);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_FALSE(load->isDone);
    // A held-back scene must be invisible to the rest: no root under its name and nothing in the
    // layer.
    EXPECT_EQ(host.sceneRoot(QStringLiteral("LibraryScene")), nullptr);
    EXPECT_TRUE(layers[0].childItems().isEmpty());

    load->allowSceneActivation = true;
    frame();
    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed);
    EXPECT_FLOAT_EQ(load->progress, 1.f);
    QQuickItem* root = host.sceneRoot(QStringLiteral("LibraryScene"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parentItem(), &layers[0]);
    EXPECT_TRUE(root->isVisible());
    EXPECT_EQ(root->size(), QSizeF(1280, 720));
    ASSERT_EQ(controllers.size(), 1u);
    EXPECT_EQ(tags.first(tagOf(QStringLiteral("LibraryScene"))), controllers[0]);
    // The tagged object and the one the QML sees must be the same, or code looking up the tag
    // would talk to a different controller.
    EXPECT_EQ(root->property("controller").value<QObject*>(), controllers[0]);

    // The root has to follow its layer's size after activation, not just copy it once.
    layers[0].setSize({720, 1280}); // turned to portrait
    EXPECT_EQ(root->size(), QSizeF(720, 1280));
}

TEST_F(SceneHostTest, AnOperationNeverFinishesInTheFrameThatAskedForIt)
{
    defineScreen(QStringLiteral("LibraryScene"));
    std::shared_ptr<SceneOperation> load, unload, release;
    // Asked for from a step that runs before the host's in the same frame.
    auto early = clock.subscribe(
        [&](float) {
            if (clock.frameCount() == 1)
                load = host.LoadSceneAsync(QStringLiteral("LibraryScene"));
            // Without the check of unload, this step would ask again on each later frame.
            if (load && load->isDone && !unload) {
                unload = host.UnloadSceneAsync(QStringLiteral("LibraryScene"));
                release = host.UnloadUnusedAssets();
            }
        },
        SceneHost::kFrameOrder - 10);

    frame();
    ASSERT_TRUE(load);
    EXPECT_FALSE(load->isDone);
    // Stops after the frame in which the unload was asked for. The host has already stepped in
    // that frame, so the two checks below would catch an operation completed at once.
    ASSERT_TRUE(framesUntil([&] { return bool(unload); }));
    EXPECT_FALSE(unload->isDone);
    EXPECT_FALSE(release->isDone);
    frame();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(unload->failed);
    EXPECT_TRUE(release->isDone);
    EXPECT_FALSE(release->failed);
}

struct LayerCase
{
    const char* name;
    SceneLayer layer;
    // Position in the fixture's layers that the scene's root must end up in.
    std::size_t index;
};

class SceneHostLayerTest : public SceneHostTest, public ::testing::WithParamInterface<LayerCase>
{
};

TEST_P(SceneHostLayerTest, RootGoesIntoTheLayerOfItsDefinition)
{
    defineScreen(QStringLiteral("SomeScene"), GetParam().layer);
    QQuickItem* root = loadAndActivate(QStringLiteral("SomeScene"));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->parentItem(), &layers.at(GetParam().index));
}

INSTANTIATE_TEST_SUITE_P(Layers, SceneHostLayerTest,
                         ::testing::Values(LayerCase{"Content", SceneLayer::Content, 0},
                                           LayerCase{"Overlay", SceneLayer::Overlay, 1},
                                           LayerCase{"Init", SceneLayer::Init, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneHostTest, UnloadTakesTheTagAtOnceAndDestroysTreeThenControllerOnTheNextFrame)
{
    defineScreen(QStringLiteral("LibraryScene"));
    QPointer<QQuickItem> root = loadAndActivate(QStringLiteral("LibraryScene"));
    ASSERT_FALSE(root.isNull());

    const auto unload = host.UnloadSceneAsync(QStringLiteral("LibraryScene"));
    EXPECT_FALSE(unload->isDone);
    // Checked before the next frame: code that looks up the tag must not find a controller that is
    // about to go.
    EXPECT_TRUE(tags.all(tagOf(QStringLiteral("LibraryScene"))).isEmpty());

    frame();
    EXPECT_TRUE(unload->isDone);
    EXPECT_FALSE(unload->failed);
    // The order of the two destructions is checked indirectly: the screen reads its controller
    // while it is destroyed, so a controller that went first would log a warning and fail the
    // fixture's final check.
    EXPECT_TRUE(root.isNull());
    EXPECT_EQ(liveControllers(), 0);
    EXPECT_EQ(host.sceneRoot(QStringLiteral("LibraryScene")), nullptr);
    EXPECT_TRUE(layers[0].childItems().isEmpty());
}

TEST_F(SceneHostTest, EveryLoadBuildsAFreshSceneAndUnloadTakesTheEarliest)
{
    defineScreen(QStringLiteral("TrackPlayScene"));
    QPointer<QQuickItem> first = loadAndActivate(QStringLiteral("TrackPlayScene"));
    // The next track of a setlist: the same scene again, loaded beside the one playing.
    QPointer<QQuickItem> second;
    {
        const auto load = host.LoadSceneAsync(QStringLiteral("TrackPlayScene"));
        ASSERT_TRUE(framesUntil([&] { return load->isDone; }));
        // Both scenes share one name, so the second is taken from the layer's children. value(1)
        // gives null if there is none, which the assertion below reports.
        second = layers[0].childItems().value(1);
    }
    ASSERT_EQ(controllers.size(), 2u);
    ASSERT_FALSE(first.isNull());
    ASSERT_FALSE(second.isNull());
    EXPECT_NE(first, second);
    EXPECT_EQ(second->property("controller").value<QObject*>(), controllers[1]);

    // Both loaded scenes match this name; the one loaded first must go, and name and tag must then
    // lead to the second.
    const auto unload = host.UnloadSceneAsync(QStringLiteral("TrackPlayScene"));
    frame();
    ASSERT_TRUE(unload->isDone);
    EXPECT_TRUE(first.isNull());
    EXPECT_TRUE(controllers[0].isNull());
    EXPECT_EQ(host.sceneRoot(QStringLiteral("TrackPlayScene")), second);
    EXPECT_EQ(tags.first(tagOf(QStringLiteral("TrackPlayScene"))), controllers[1]);

    // And once more after it is gone: yet another controller.
    const auto unloadSecond = host.UnloadSceneAsync(QStringLiteral("TrackPlayScene"));
    frame();
    ASSERT_TRUE(unloadSecond->isDone);
    ASSERT_NE(loadAndActivate(QStringLiteral("TrackPlayScene")), nullptr);
    ASSERT_EQ(controllers.size(), 3u);
    // Three controllers were made by now, and the two of the unloaded scenes must be gone.
    EXPECT_EQ(liveControllers(), 1);
    EXPECT_EQ(tags.first(tagOf(QStringLiteral("TrackPlayScene"))), controllers[2]);
}

struct AbandonCase
{
    const char* name;
    // If false, the unload comes right after the load request, before a frame has run; if true,
    // the scene is ready and waits just for permission.
    bool waitUntilHeldBack;
};

class SceneHostAbandonTest : public SceneHostTest, public ::testing::WithParamInterface<AbandonCase>
{
};

TEST_P(SceneHostAbandonTest, UnloadDuringTheLoadDiscardsEverythingOfIt)
{
    defineScreen(QStringLiteral("LibraryScene"));
    const auto load = host.LoadSceneAsync(QStringLiteral("LibraryScene"));
    load->allowSceneActivation = false;
    if (GetParam().waitUntilHeldBack) {
        ASSERT_TRUE(framesUntil([&] { return load->progress >= 0.9f; }));
    }

    const auto unload = host.UnloadSceneAsync(QStringLiteral("LibraryScene"));
    // The abandoned load ends at once and as failed, so whoever waits for it is released without
    // waiting for the unload.
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(load->failed);
    // Permission that comes too late must not bring the scene back.
    load->allowSceneActivation = true;
    // Gives a compile result that is still on its way time to arrive, so that the checks below
    // also cover a late one.
    frames(60);

    EXPECT_TRUE(unload->isDone);
    EXPECT_EQ(host.sceneRoot(QStringLiteral("LibraryScene")), nullptr);
    EXPECT_TRUE(layers[0].childItems().isEmpty());
    EXPECT_EQ(liveControllers(), 0);
    EXPECT_TRUE(tags.all(tagOf(QStringLiteral("LibraryScene"))).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Stages, SceneHostAbandonTest,
                         ::testing::Values(AbandonCase{"WhileCompiling", false},
                                           AbandonCase{"WhileHeldBack", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct NotAvailableCase
{
    const char* name;
    const char* sceneName;
    enum Definition
    {
        // The name is not in the registry at all, so neither a display name nor a layer is known.
        None,
        NameOnly,
        Qml,
        MissingFile
    } definition;
    const char* qml;
    // The name the page is expected to show to the user.
    const char* screenName;
};

class SceneHostNotAvailableTest : public SceneHostTest, public ::testing::WithParamInterface<NotAvailableCase>
{
protected:
    void define(const QString& sceneName)
    {
        const NotAvailableCase& c = GetParam();
        if (c.definition == NotAvailableCase::None)
            return;
        defineScreen(sceneName, SceneLayer::Overlay, c.qml);
        // A copy, so editing it leaves the registry alone until it is defined again below. The
        // lookup cannot come up empty, as the scene was defined on the line before.
        SceneDefinition definition = *screens.find(sceneName);
        if (c.definition == NotAvailableCase::NameOnly)
            definition.qmlUrl.clear();
        else if (c.definition == NotAvailableCase::MissingFile)
            definition.qmlUrl = QUrl::fromLocalFile(dir.filePath(QStringLiteral("nowhere/Gone.qml")));
        screens.define(sceneName, definition);
    }
};

TEST_P(SceneHostNotAvailableTest, ShowsTheNotAvailablePageAndStillCompletes)
{
    const QString sceneName = QLatin1String(GetParam().sceneName);
    define(sceneName);

    const auto load = host.LoadSceneAsync(sceneName);
    load->allowSceneActivation = false;
    ASSERT_TRUE(framesUntil([&] { return load->progress >= 0.9f; }));
    EXPECT_FALSE(load->isDone) << "held back like any other load";
    load->allowSceneActivation = true;
    frame();

    EXPECT_TRUE(load->isDone);
    EXPECT_FALSE(load->failed) << "navigation must go on";
    QQuickItem* root = host.sceneRoot(sceneName);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->property("sceneName").toString(), sceneName);
    EXPECT_EQ(root->property("screenName").toString(), QLatin1String(GetParam().screenName));
    const bool defined = GetParam().definition != NotAvailableCase::None;
    // Defined screens were put on the overlay, so this tells whether the page honours the
    // definition's layer; without a definition it goes to the content layer.
    EXPECT_EQ(root->parentItem(), defined ? &layers[1] : &layers[0]);
    // Counts living controllers, not created ones: one made before the screen failed is acceptable
    // if it has been destroyed again.
    EXPECT_EQ(liveControllers(), 0) << "no controller without its screen";
    EXPECT_TRUE(tags.all(tagOf(sceneName)).isEmpty());

    EXPECT_FALSE(log.messages().filter(sceneName).isEmpty()) << "the reason is logged";
    // The expected messages must go, or the fixture's destructor would report any warnings among
    // them as failures.
    log.clear();
}

// Without a definition the shown name comes from the scene name: "SetlistEditScene" becomes
// "Setlist edit". The other cases show their display name, "Screen " plus the scene name. The last
// three files exist but fail at different stages: compiling, the type of the root, and a required
// property, beats, that is not supplied.
INSTANTIATE_TEST_SUITE_P(
    Causes, SceneHostNotAvailableTest,
    ::testing::Values(
        NotAvailableCase{"NotDefined", "SetlistEditScene", NotAvailableCase::None, "", "Setlist edit"},
        NotAvailableCase{"NotBuiltYet", "WizardScene", NotAvailableCase::NameOnly, kScreenQml,
                         "Screen WizardScene"},
        NotAvailableCase{"QmlFileMissing", "EditScene", NotAvailableCase::MissingFile, kScreenQml,
                         "Screen EditScene"},
        NotAvailableCase{"QmlDoesNotCompile", "PlayScene", NotAvailableCase::Qml,
                         "import QtQuick\nItem { noSuchProperty: 1 }", "Screen PlayScene"},
        NotAvailableCase{"RootIsNotAnItem", "ListScene", NotAvailableCase::Qml,
                         "import QtQml\nQtObject { required property QtObject controller }",
                         "Screen ListScene"},
        NotAvailableCase{
            "RequiredPropertyNotSet", "SetScene", NotAvailableCase::Qml,
            "import QtQuick\nItem { required property QtObject controller; required property int beats }",
            "Screen SetScene"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneHostTest, OperationsWithNothingToDoStillFinishOnTheNextFrame)
{
    const auto unload = host.UnloadSceneAsync(QStringLiteral("NeverLoadedScene"));
    const auto release = host.UnloadUnusedAssets();
    EXPECT_FALSE(unload->isDone);
    EXPECT_FALSE(release->isDone);
    frame();
    EXPECT_TRUE(unload->isDone);
    // Unloading something that was not loaded counts as a failure but still completes, so a caller
    // waiting for isDone is not stuck. Releasing unused assets with nothing to release is a
    // success.
    EXPECT_TRUE(unload->failed);
    EXPECT_TRUE(release->isDone);
    EXPECT_FALSE(release->failed);
    // Exactly one warning that names the scene, not one per frame.
    EXPECT_EQ(log.warnings().filter(QStringLiteral("NeverLoadedScene")).size(), 1);
    log.clear();
}

TEST_F(SceneHostTest, OnlyAnActivatedSceneBecomesTheActiveOne)
{
    defineScreen(QStringLiteral("PersistOvScene"), SceneLayer::Overlay);
    defineScreen(QStringLiteral("LibraryScene"));
    const auto pending = host.LoadSceneAsync(QStringLiteral("PersistOvScene"));
    // The load has been asked for but no frame has run, so the request is refused with one warning
    // and the active scene stays empty.
    host.SetActiveScene(QStringLiteral("PersistOvScene"));
    EXPECT_EQ(host.activeScene(), QString()) << "still loading";
    EXPECT_EQ(log.warnings().size(), 1);
    log.clear();

    ASSERT_TRUE(framesUntil([&] { return pending->isDone; }));
    ASSERT_NE(loadAndActivate(QStringLiteral("LibraryScene")), nullptr);
    host.SetActiveScene(QStringLiteral("LibraryScene"));
    EXPECT_EQ(host.activeScene(), QStringLiteral("LibraryScene"));

    // Unloading the active scene hands the part to one still loaded.
    const auto unload = host.UnloadSceneAsync(QStringLiteral("LibraryScene"));
    // The handover happens within the unload call, before the next frame destroys the scene, so a
    // scene on its way out is not reported as active.
    EXPECT_EQ(host.activeScene(), QStringLiteral("PersistOvScene"));
    frame();
    EXPECT_TRUE(unload->isDone);
}

} // namespace
