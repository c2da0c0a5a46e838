// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/SceneHost.h"

#include "engine/EngineLog.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlIncubator>
#include <QQuickWindow>
#include <algorithm>
#include <utility>

namespace quavolin {

namespace {

// Where a running load stands once its QML is compiled; building the tree takes it to 0.9.
constexpr float kCompiledProgress = 0.5f;
constexpr float kReadyProgress = 0.9f;

void logErrors(const QString& sceneName, const QList<QQmlError>& errors)
{
    for (const QQmlError& error : errors)
        qCWarning(lcEngine).noquote() << "Scene" << sceneName << ":" << error.toString();
}

// Sizes the root to its layer now and whenever the layer changes size.
void fitInto(QQuickItem* root, QQuickItem* layer)
{
    // Only the visual parent: the Scene's root pointer still owns the item, and the layer does not
    // delete it.
    root->setParentItem(layer);
    root->setSize(layer->size());
    // root is the context object, so both connections end with it and the lambdas never touch a
    // destroyed root; the layer is their sender, so it is alive too.
    QObject::connect(layer, &QQuickItem::widthChanged, root,
                     [root, layer] { root->setWidth(layer->width()); });
    QObject::connect(layer, &QQuickItem::heightChanged, root,
                     [root, layer] { root->setHeight(layer->height()); });
}

// Remembers the root it builds: a failed incubation does not delete it.
class SceneIncubator final : public QQmlIncubator
{
public:
    SceneIncubator() : QQmlIncubator(Asynchronous) {}
    QPointer<QObject> built;

protected:
    void setInitialState(QObject* object) override
    {
        if (!built)
            built = object;
    }
};

} // namespace

// One load from its request to the end of its unload. It goes from component (compiling) to
// incubator (building) to root (built), and advance() tells the stage by checking incubator, then
// root, then component. isActive is set last, in activate(), so an active scene has a root.
struct SceneHost::Scene
{
    ~Scene() { dropIncubation(); }

    // Stops building and deletes whatever was built so far.
    void dropIncubation()
    {
        if (!incubator)
            return;
        // Copied out first, since reset() destroys the incubator along with its pointer. The
        // QPointer turns null if the reset deletes the object itself, and deleting null does
        // nothing.
        const QPointer<QObject> built = incubator->built;
        incubator.reset();
        delete built.data();
    }

    QString name;
    SceneLayer layer = SceneLayer::Content;
    QString controllerTag;
    std::shared_ptr<SceneOperation> load;
    qint64 requestedAt = 0;
    QVariantMap properties;
    bool isNotAvailablePage = false;
    bool isActive = false;
    bool isDead = false; // even the not-available page failed; dropped after the frame

    // Destroyed bottom-up: the tree goes before the controller that its bindings read.
    std::unique_ptr<QObject> controller;
    std::unique_ptr<QQmlComponent> component;
    std::unique_ptr<SceneIncubator> incubator;
    std::unique_ptr<QQuickItem> root;
};

// Incubation runs one order before step(), at -1001 against -1000, so a tree finished in this
// frame's slice is picked up in the same frame. m_frames is the last member and so the first
// destroyed, before the scenes that step() walks.
SceneHost::SceneHost(QQmlEngine& engine, FrameClock& clock, Tags& tags, const ScreenRegistry& screens)
    : m_engine(engine), m_clock(clock), m_tags(tags), m_screens(screens),
      m_incubation(clock, kFrameOrder - 1), m_frames(clock.subscribe([this](float) { step(); }, kFrameOrder))
{
    m_engine.setIncubationController(&m_incubation);
}

SceneHost::~SceneHost() = default;

void SceneHost::setLayer(SceneLayer layer, QQuickItem* item)
{
    m_layers.at(std::size_t(layer)) = item;
}

// Only sets the load up and queues it; step() does the rest through advance(). An unknown name or
// an empty QML URL starts on the not-available page at once, under the same operation.
std::shared_ptr<SceneOperation> SceneHost::LoadSceneAsync(const QString& sceneName)
{
    auto scene = std::make_unique<Scene>();
    scene->name = sceneName;
    scene->load = std::make_shared<SceneOperation>();
    scene->requestedAt = m_clock.frameCount();

    const SceneDefinition* definition = m_screens.find(sceneName);
    if (!definition) {
        qCWarning(lcEngine) << "No screen is defined as" << sceneName << "- showing the not-available page";
        showNotAvailable(*scene);
    } else {
        scene->layer = definition->layer;
        if (definition->initialProperties)
            scene->properties = definition->initialProperties();
        if (QObject* controller = definition->createController ? definition->createController() : nullptr) {
            // Keeps the JavaScript garbage collector from claiming an object that the unique_ptr
            // deletes.
            QQmlEngine::setObjectOwnership(controller, QQmlEngine::CppOwnership);
            scene->controller.reset(controller);
            // Inserted after initialProperties() was asked, so it replaces a "controller" entry
            // that may have come from there.
            scene->properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
            scene->controllerTag = definition->controllerTag;
            if (!scene->controllerTag.isEmpty())
                m_tags.add(scene->controllerTag, controller);
        }
        if (definition->qmlUrl.isEmpty()) {
            qCInfo(lcEngine) << sceneName << "is not built yet - showing the not-available page";
            showNotAvailable(*scene);
        } else {
            scene->component =
                std::make_unique<QQmlComponent>(&m_engine, definition->qmlUrl, QQmlComponent::Asynchronous);
        }
    }

    auto load = scene->load;
    m_scenes.push_back(std::move(scene));
    return load;
}

// Takes the scene out of m_scenes at once, so lookups by name stop finding it, but leaves an
// active tree and its controller alive until a later step() destroys them. QML that asks for its
// own unload is therefore not destroyed while it runs.
std::shared_ptr<SceneOperation> SceneHost::UnloadSceneAsync(const QString& sceneName)
{
    auto unload = std::make_shared<SceneOperation>();
    const auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [&](const auto& scene) {
        return scene->name == sceneName && !scene->isDead;
    });
    if (it == m_scenes.end()) {
        qCWarning(lcEngine) << "Cannot unload" << sceneName << "- it is not loaded";
        // Still queued, with no scene, so isDone comes on a later frame like that of a real
        // unload.
        unload->failed = true;
        m_unloads.push_back({unload, m_clock.frameCount(), nullptr});
        return unload;
    }

    std::unique_ptr<Scene> scene = std::move(*it);
    m_scenes.erase(it);
    if (!scene->isActive) {
        // Abandoned: whatever it was still building must never show up.
        scene->load->isDone = true;
        scene->load->failed = true;
        scene->dropIncubation();
        scene->component.reset();
    }
    if (scene->controller && !scene->controllerTag.isEmpty())
        m_tags.remove(scene->controllerTag, scene->controller.get());
    // The scene is out of the list already, so isActivated() sees only other instances of the
    // name. If none is left, the earliest loaded active scene takes over: with Home and Editor
    // active, unloading the active Editor makes it Home. Only the name changes; keyboard focus is
    // not moved here.
    if (m_activeScene == sceneName && !isActivated(sceneName)) {
        const auto next =
            std::find_if(m_scenes.cbegin(), m_scenes.cend(), [](const auto& s) { return s->isActive; });
        m_activeScene = next == m_scenes.cend() ? QString() : (*next)->name;
    }
    m_unloads.push_back({unload, m_clock.frameCount(), std::move(scene)});
    return unload;
}

std::shared_ptr<SceneOperation> SceneHost::UnloadUnusedAssets()
{
    auto release = std::make_shared<SceneOperation>();
    m_releases.push_back({release, m_clock.frameCount(), nullptr});
    return release;
}

void SceneHost::SetActiveScene(const QString& sceneName)
{
    if (!isActivated(sceneName)) {
        qCWarning(lcEngine) << "Cannot make" << sceneName << "the active scene - it is not loaded";
        return;
    }
    m_activeScene = sceneName;
    // The screen that shows takes the keyboard, so that its own keys (Escape, typing to search)
    // reach it; a notice of the overlay that has it keeps it.
    QQuickItem* root = sceneRoot(sceneName);
    const QQuickItem* overlay = m_layers.at(std::size_t(SceneLayer::Overlay));
    const QQuickItem* focused = root->window() ? root->window()->activeFocusItem() : nullptr;
    if (!overlay || !focused || !overlay->isAncestorOf(focused))
        root->forceActiveFocus(Qt::OtherFocusReason);
}

QQuickItem* SceneHost::sceneRoot(const QString& sceneName) const
{
    const auto it = std::find_if(m_scenes.cbegin(), m_scenes.cend(), [&](const auto& scene) {
        return scene->name == sceneName && scene->isActive;
    });
    return it == m_scenes.cend() ? nullptr : (*it)->root.get();
}

bool SceneHost::isActivated(const QString& sceneName) const
{
    return sceneRoot(sceneName) != nullptr;
}

// Unloads go first, then loads, then cache releases, so an unload and a release asked for in one
// frame destroy the tree before the caches are trimmed.
void SceneHost::step()
{
    const qint64 frame = m_clock.frameCount();
    // Taken out before anything is destroyed: a dying tree may run QML that asks for more.
    const auto takeDue = [frame](std::vector<Finishing>& pending) {
        std::vector<Finishing> due;
        for (auto it = pending.begin(); it != pending.end();) {
            // Strictly earlier: an operation asked for in frame 41 stays while the count is 41 and
            // is taken at 42.
            if (it->requestedAt < frame) {
                due.push_back(std::move(*it));
                it = pending.erase(it);
            } else {
                ++it;
            }
        }
        return due;
    };

    std::vector<Finishing> unloads = takeDue(m_unloads);
    for (Finishing& unload : unloads) {
        unload.scene.reset();
        unload.operation->progress = 1.f;
        unload.operation->isDone = true;
    }

    // By index: a scene's QML may load another one meanwhile.
    for (std::size_t i = 0; i < m_scenes.size(); ++i)
        advance(*m_scenes[i]);
    std::erase_if(m_scenes, [](const auto& scene) { return scene->isDead; });

    const std::vector<Finishing> releases = takeDue(m_releases);
    if (!releases.empty())
        releaseUnusedAssets();
    for (const Finishing& release : releases) {
        release.operation->progress = 1.f;
        release.operation->isDone = true;
    }
}

// Moves one load along: poll the component, start incubation, poll the incubator, take the root,
// activate. Taking the root falls through to activation, so both can happen in one frame. A first
// failure makes showNotAvailable() swap in the page's component, and the same stages then run
// again for that.
void SceneHost::advance(Scene& scene)
{
    if (scene.isActive || scene.isDead)
        return;

    if (scene.incubator) {
        if (scene.incubator->isLoading())
            return;
        if (scene.incubator->isError()) {
            logErrors(scene.name, scene.incubator->errors());
            scene.dropIncubation();
            showNotAvailable(scene);
            return;
        }
        QObject* object = scene.incubator->object();
        scene.incubator.reset(); // a finished incubator lets go of its object
        auto* root = qobject_cast<QQuickItem*>(object);
        if (!root) {
            qCWarning(lcEngine) << "Scene" << scene.name << "does not have an Item as its root";
            delete object;
            showNotAvailable(scene);
            return;
        }
        QQmlEngine::setObjectOwnership(root, QQmlEngine::CppOwnership);
        scene.root.reset(root);
        scene.load->progress = kReadyProgress;
    }

    if (scene.root) {
        // A load asked for in frame 7 activates in frame 8 at the earliest, which gives its
        // requester time to clear allowSceneActivation.
        if (scene.load->allowSceneActivation && m_clock.frameCount() > scene.requestedAt)
            activate(scene);
        return;
    }

    // With neither incubator nor root there is a component: LoadSceneAsync() and
    // showNotAvailable() set one, and only dead or unloaded scenes lose it.
    switch (scene.component->status()) {
    case QQmlComponent::Loading:
        // Compiling fills the first half: a component at 0.6 gives 0.3.
        scene.load->progress = kCompiledProgress * float(scene.component->progress());
        break;
    case QQmlComponent::Ready:
        startIncubation(scene);
        break;
    case QQmlComponent::Null:
    case QQmlComponent::Error:
        logErrors(scene.name, scene.component->errors());
        showNotAvailable(scene);
        break;
    }
}

void SceneHost::startIncubation(Scene& scene)
{
    scene.load->progress = kCompiledProgress;
    scene.incubator = std::make_unique<SceneIncubator>();
    // Has to come before create(): required properties such as "controller" need a value while the
    // root is being built.
    scene.incubator->setInitialProperties(scene.properties);
    scene.component->create(*scene.incubator);
}

void SceneHost::activate(Scene& scene)
{
    // A scene without a layer still becomes active and done, though its root has no parent item,
    // so its requester does not wait for ever.
    if (QQuickItem* layer = m_layers.at(std::size_t(scene.layer)))
        fitInto(scene.root.get(), layer);
    else
        qCWarning(lcEngine) << "Scene" << scene.name << "has no layer to go into";
    scene.root->setVisible(true);
    scene.isActive = true;
    scene.load->progress = 1.f;
    scene.load->isDone = true;
}

// Falls back in two steps. The first failure restarts the load with the not-available page under
// the same operation; if that page fails too, the operation ends as failed and step() drops the
// scene. Callers log the errors first, because the failed component is replaced here.
void SceneHost::showNotAvailable(Scene& scene)
{
    scene.root.reset();
    scene.dropIncubation();
    if (scene.isNotAvailablePage) {
        qCWarning(lcEngine) << "The not-available page failed too; nothing shows for" << scene.name;
        scene.component.reset();
        scene.load->progress = 1.f;
        scene.load->failed = true;
        scene.load->isDone = true;
        scene.isDead = true;
        return;
    }
    // Nobody may find a controller whose screen never appears.
    scene.controller.reset();
    scene.isNotAvailablePage = true;
    // Replaces the whole map, which may still hold a pointer to the controller just deleted.
    scene.properties = m_screens.notAvailablePageProperties();
    scene.properties.insert(QStringLiteral("screenName"), m_screens.displayName(scene.name));
    scene.properties.insert(QStringLiteral("sceneName"), scene.name);
    scene.component =
        std::make_unique<QQmlComponent>(&m_engine, m_screens.notAvailablePage(), QQmlComponent::Asynchronous);
}

void SceneHost::releaseUnusedAssets()
{
    // The script wrappers of destroyed trees go first, so their component types are unused.
    m_engine.collectGarbage();
    m_engine.trimComponentCache();
    // Collected without repeats, so a window shared by several layers is released once.
    QList<QQuickWindow*> windows;
    for (const QPointer<QQuickItem>& layer : m_layers) {
        if (layer && layer->window() && !windows.contains(layer->window()))
            windows.append(layer->window());
    }
    // Also empties the image cache.
    for (QQuickWindow* window : windows)
        window->releaseResources();
}

} // namespace quavolin
