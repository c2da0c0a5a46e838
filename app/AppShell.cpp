// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppShell.h"

#include "engine/EngineLog.h"

#include <QQmlComponent>
#include <array>

namespace quavolin {

namespace {

const QString kQmlRoot = QStringLiteral("qrc:/qt/qml/Quavolin/Shell/");
constexpr float kIntroLength = 2.f;
// The intro counts as over this long before its end, and the overlay follows this much later.
constexpr float kIntroEndMargin = 0.2f;
constexpr float kIntroEndWait = 1.f;

QUrl shellQml(const char* path)
{
    return QUrl(kQmlRoot + QLatin1String(path));
}

} // namespace

AppShell::AppShell(const QString& dataDir)
    : m_platform(dataDir)
    , m_intro(m_clock, kIntroLength, false)
    , m_sceneHost(m_engine, m_clock, m_tags, m_screens)
{
    // Qt 6.4 does not look for QML modules in the resources by itself.
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    defineScenes();

    // ---- Core services hook ---------------------------------------------------------------
    // Create the core services here (navigation, loading overlay, notice, media services)
    // and the start-up state machine; register them in m_tags, return the first three from
    // overlayServices() and let the state machine replace playIntroThenLoadOverlay().
    // ------------------------------------------------------------------------------------------
}

AppShell::~AppShell() = default;

void AppShell::defineScenes()
{
    m_screens.setNotAvailablePage(shellQml("common/NotAvailablePage.qml"));
    SceneDefinition init;
    init.displayName = QStringLiteral("Start");
    init.qmlUrl = shellQml("init/InitScene.qml");
    init.layer = SceneLayer::Init;
    init.initialProperties = [this] {
        return QVariantMap{{QStringLiteral("intro"), QVariant::fromValue<QObject*>(&m_intro)}};
    };
    m_screens.define(QStringLiteral("InitScene"), std::move(init));

    SceneDefinition overlay;
    overlay.displayName = QStringLiteral("Overlay");
    overlay.qmlUrl = shellQml("overlay/PersistOvScene.qml");
    overlay.layer = SceneLayer::Overlay;
    overlay.initialProperties = [this] { return overlayServices(); };
    m_screens.define(QStringLiteral("PersistOvScene"), std::move(overlay));

    // Each screen gets its QML, tag and controller here as its library arrives.
    const std::array<std::pair<const char*, const char*>, 6> contentScreens{{
        {"TrackLibraryScene", "Library"},
        {"TrackPlayScene", "Track player"},
        {"TrackPlayConfEdScene", "Track editor"},
        {"TrackLibraryPlaylistEdScene", "Setlist editor"},
        {"ContWizardScene", "Welcome"},
        {"AppSettModScene", "Settings"},
    }};
    for (const auto& [scene, name] : contentScreens) {
        SceneDefinition screen;
        screen.displayName = QString::fromLatin1(name);
        m_screens.define(QString::fromLatin1(scene), std::move(screen));
    }
}

QVariantMap AppShell::overlayServices() const
{
    // Null until the core services exist; the overlay guards every use of them.
    return {{QStringLiteral("loadOverlay"), QVariant::fromValue<QObject*>(nullptr)},
            {QStringLiteral("navigation"), QVariant::fromValue<QObject*>(nullptr)},
            {QStringLiteral("notice"), QVariant::fromValue<QObject*>(nullptr)}};
}

bool AppShell::start()
{
    QQmlComponent main(&m_engine, shellQml("Main.qml"));
    m_window.reset(qobject_cast<QQuickWindow*>(main.create()));
    if (!m_window) {
        qCWarning(lcEngine).noquote() << "The window did not load:" << main.errorString();
        return false;
    }
    QQmlEngine::setObjectOwnership(m_window.get(), QQmlEngine::CppOwnership);
    const std::array<std::pair<SceneLayer, const char*>, 3> layers{
        {{SceneLayer::Content, "contentLayer"}, {SceneLayer::Overlay, "overlayLayer"}, {SceneLayer::Init, "initLayer"}}};
    for (const auto& [layer, name] : layers)
        m_sceneHost.setLayer(layer, m_window->findChild<QQuickItem*>(QLatin1String(name)));

    m_startUp = playIntroThenLoadOverlay();
    m_startUp.start(m_clock);
    m_clock.startRealTime(0);
    return true;
}

// Stands in for the start-up state machine until the core services exist.
Routine AppShell::playIntroThenLoadOverlay()
{
    const auto initLoad = m_sceneHost.LoadSceneAsync(QStringLiteral("InitScene"));
    co_await until([&] { return initLoad->isDone; });
    m_intro.prepare();
    co_await until([this] { return m_intro.isPrepared(); });
    m_intro.play();
    co_await until([this] { return m_intro.time() >= m_intro.length() - kIntroEndMargin; });
    co_await seconds(kIntroEndWait);
    const auto overlayLoad = m_sceneHost.LoadSceneAsync(QStringLiteral("PersistOvScene"));
    co_await until([&] { return overlayLoad->isDone; });
    m_sceneHost.SetActiveScene(QStringLiteral("PersistOvScene"));
}

} // namespace quavolin
