// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppShell.h"

#include "core/SceneChangeContTypes.h"
#include "editor/TrackPlayConfEdScene.h"
#include "engine/EngineLog.h"
#include "library/TrackLibraryScene.h"
#include "playlisteditor/TrackLibraryPlaylistEdScene.h"
#include "settings/AppSettModScene.h"
#include "trackplay/TrackPlayScene.h"
#include "wizard/ContWizardScene.h"

#include <QQmlComponent>
#include <QQmlFileSelector>
#include <QScreen>
#include <array>

namespace quavolin {

namespace {

// Builds the application's object graph, describes its screens and brings up the window. The
// constructor connects the services, fills the screen registry and then the tag registry. start()
// creates the window, gives its layer items to the scene host, starts the routine that loads the
// first scene, and sets the frame clock going. Services are handed on as references or bare
// pointers to members of the shell, and several lambdas capture it, so the shell has to outlive
// the screens that use them.
const QString kQmlRoot = QStringLiteral("qrc:/qt/qml/Quavolin/Shell/");
constexpr float kIntroLength = 2.f;
constexpr float kLoadingAnimationLength = 1.2f;
// Pixels per layout unit per point of scale factor on desktop: at the base factor a library
// row (25 units) is about 62 px and a lyric line (30 units) 75 px.
constexpr double kDesktopPixelsPerUnitPerFactor = 0.25;

// The path is relative and has no leading slash, as the root already ends in one: "Main.qml"
// becomes qrc:/qt/qml/Quavolin/Shell/Main.qml.
QUrl shellQml(const char* path)
{
    return QUrl(kQmlRoot + QLatin1String(path));
}

} // namespace

// Members are initialised in the order the header declares them, whatever the order written here.
// Services therefore take references only to members declared above them: m_audioPlay asks m_audio
// for its mixer, and m_navigation takes the scene host's pointer. Moving a field in the header can
// hand a service something that is not built yet.
AppShell::AppShell(const QString& dataDir)
    : m_platform(dataDir), m_intro(m_clock, kIntroLength, false),
      m_sceneHost(std::make_unique<SceneHost>(m_engine, m_clock, m_tags, m_screens)),
      m_audioClipLoader(m_decoder), m_audioPlay(m_audio.mixer()),
      m_loadingAnimation(m_clock, kLoadingAnimationLength, true), m_loadOverlay(m_clock, &m_loadingAnimation),
      m_libRunView({m_platform, &m_notice, &m_folderDialog}),
      // The ready-made dialog; the chooser's own list for a dialog that gives no local paths.
      m_fileChooser({&m_clock, &m_tags, &m_fileDialog}), m_quickTrackLib({&m_clock, &m_tags, m_libRunView}),
      m_initCanvas(kDesktopPixelsPerUnitPerFactor), m_overlayCanvas(kDesktopPixelsPerUnitPerFactor),
      m_contentCanvas(kDesktopPixelsPerUnitPerFactor),
      m_responsiveUI(m_clock, m_tags, m_platform, &m_overlayCanvas),
      m_navigation({&m_clock, m_sceneHost.get(), &m_tags, &m_platform, &m_loadOverlay, &m_responsiveUI,
                    [this] {
                        m_audioPlay.NullifyTrackPlayAudSrcClip();
                        m_audioPlay.NullifyTrackPlayConfEdAudSrcClip();
                    }}),
      m_launchSetter(m_tags, m_platform),
      m_initLoad({&m_clock, &m_platform, m_sceneHost.get(), &m_launchSetter, &m_intro, &m_initCanvas,
                  &m_overlayCanvas, &m_tags})
{
    // Qt 6.4 does not look for QML modules in the resources by itself.
    m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The ready-made file dialog comes in the controls' style only through file selectors,
    // which a plain engine lacks.
    new QQmlFileSelector(&m_engine, &m_engine);
    // The definitions are made before registerServices() runs, so the code that builds them can
    // keep a reference to m_tags but cannot yet look up the services added there.
    defineScenes();
    registerServices();
    // Desktop windows are resized, not rotated.
    m_responsiveUI.targRespUIContInformCondType =
        m_platform.isDevice() ? RespUIContInformCondType::OnlyScrOrientChange
                              : RespUIContInformCondType::OnlyTargMainUICanvasSizeChange;
    // The list holds tag strings rather than pointers, because no screen has been loaded yet. It
    // names the six content screens of defineScenes(), so a new one that should hear of size
    // changes needs an entry here too.
    m_responsiveUI.targTagNameStringsToInfOfChange = {
        SceneNames::controllerTag(SceneNames::trackLibrary()),
        SceneNames::controllerTag(SceneNames::trackPlayConfEd()),
        SceneNames::controllerTag(SceneNames::trackLibPlaylistEd()),
        SceneNames::controllerTag(SceneNames::trackPlay()),
        SceneNames::controllerTag(SceneNames::contWizard()),
        SceneNames::controllerTag(SceneNames::appSettMod())};
}

void AppShell::registerServices()
{
    // Both ends are members, and Qt drops the connection when either is destroyed. m_deviceNotice
    // is declared after m_audio and goes first, so a late signal cannot reach it.
    QObject::connect(&m_audio, &AudioEngine::outputDeviceChanged, &m_deviceNotice,
                     &OutputDeviceNotice::outputDeviceChanged);
    // The strings are lookup keys, so a change to one must be made wherever that tag is looked up.
    // The pointers lead to members; the shell keeps ownership.
    m_tags.add(QStringLiteral("CurrActAudioClipLoaderForGlobStat"), &m_audioClipLoader);
    m_tags.add(QStringLiteral("CurrActTextureLoaderForGlobStat"), &m_textureLoader);
    m_tags.add(QStringLiteral("CurrActGenLoadOvContForGlobStat"), &m_loadOverlay);
    m_tags.add(QStringLiteral("CurrActRespUIContForGlobStat"), &m_responsiveUI);
    m_tags.add(QStringLiteral("CurrActSceneChangeContForGlobStat"), &m_navigation);
    m_tags.add(QStringLiteral("CurrActAudPlaySysContForGlobStat"), &m_audioPlay);
    m_tags.add(QStringLiteral("CurrActNoticeContForGlobStat"), &m_notice);
    m_tags.add(PreRelTestPopupConstVar::tag(), &m_preRelTestMark);
    m_tags.add(ContexFileChoiController::tag(), &m_fileChooser);
    m_tags.add(QuickTrackLibController::tag(), &m_quickTrackLib);
    // Of the three canvases only this one gets a tag here; the other two are passed on through
    // constructors and overlayServices().
    m_tags.add(ResponsiveUIController::mainCanvasTag(), &m_contentCanvas);
}

AppShell::~AppShell()
{
    // Members are destroyed in reverse order of declaration, and the scene host is declared ahead
    // of the services. Without this line it would go after them.
    m_sceneHost.reset();
}

void AppShell::defineScenes()
{
    m_screens.setNotAvailablePage(shellQml("common/NotAvailablePage.qml"));
    // A screen that is not built yet must not be a dead end: its page leads to the library.
    m_screens.setNotAvailablePageProperties([this] {
        // The map is built when the lambda is called, not while the scenes are being defined.
        return QVariantMap{{QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&m_navigation)}};
    });
    SceneDefinition init;
    init.displayName = QStringLiteral("Start");
    init.qmlUrl = shellQml("init/InitScene.qml");
    init.layer = SceneLayer::Init;
    init.initialProperties = [this] {
        return QVariantMap{{QStringLiteral("intro"), QVariant::fromValue<QObject*>(&m_intro)},
                           {QStringLiteral("startUp"), QVariant::fromValue<QObject*>(&m_initLoad)}};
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
    // These entries carry just a display name, with no QML address or layer set. The calls after
    // the loop pass the definitions built by each screen's own library, so they must stay below
    // it.
    for (const auto& [scene, name] : contentScreens) {
        SceneDefinition screen;
        screen.displayName = QString::fromLatin1(name);
        m_screens.define(QString::fromLatin1(scene), std::move(screen));
    }
    m_screens.define(SceneNames::trackPlay(), TrackPlayScene::definition(m_clock, m_tags));
    m_screens.define(
        SceneNames::trackLibrary(),
        TrackLibraryScene::definition(m_clock, m_tags, m_sceneHost.get(), &m_fileChooser, m_libRunView));
    m_screens.define(SceneNames::appSettMod(),
                     AppSettModScene::definition(m_tags, kDesktopPixelsPerUnitPerFactor));
    m_screens.define(SceneNames::contWizard(), ContWizardScene::definition(m_clock, m_tags, m_libRunView));
    m_screens.define(SceneNames::trackLibPlaylistEd(),
                     TrackLibraryPlaylistEdScene::definition(m_clock, m_tags, m_libRunView));
    m_screens.define(SceneNames::trackPlayConfEd(), TrackPlayConfEdScene::definition(m_clock, m_tags));
}

QVariantMap AppShell::overlayServices()
{
    // The keys are the property names handed to the overlay's QML. The explicit QObject* makes
    // each variant hold a plain object pointer whatever the member's class; the last entry is a
    // number, the pixels per unit at the base scale factor.
    return {
        {QStringLiteral("loadOverlay"), QVariant::fromValue<QObject*>(&m_loadOverlay)},
        {QStringLiteral("navigation"), QVariant::fromValue<QObject*>(&m_navigation)},
        {QStringLiteral("notice"), QVariant::fromValue<QObject*>(&m_notice)},
        {QStringLiteral("fileChooser"), QVariant::fromValue<QObject*>(&m_fileChooser)},
        {QStringLiteral("quickTrackLib"), QVariant::fromValue<QObject*>(&m_quickTrackLib)},
        {QStringLiteral("folderDialog"), QVariant::fromValue<QObject*>(&m_folderDialog)},
        {QStringLiteral("preRelTestMark"), QVariant::fromValue<QObject*>(&m_preRelTestMark)},
        // The panels keep the size they are drawn at while the canvas is at the desktop's standard.
        {QStringLiteral("canvas"), QVariant::fromValue<QObject*>(&m_overlayCanvas)},
        {QStringLiteral("canvasStandardUnit"), UiCanvas::kBaseScaleFactor * kDesktopPixelsPerUnitPerFactor}};
}

void AppShell::followContentLayerSize()
{
    // This needs m_window, so start() calls it after the window has loaded. Without an item of
    // this name the canvas keeps the size it had.
    QQuickItem* content = m_window->findChild<QQuickItem*>(QStringLiteral("contentLayer"));
    if (!content)
        return;
    // Item sizes are in logical pixels and the canvas wants physical ones: a layer 800 wide at a
    // ratio of 1.5 sets 1200.
    const auto update = [this, content] {
        const qreal dpr = m_window->effectiveDevicePixelRatio();
        m_contentCanvas.setPixelWidth(content->width() * dpr);
        m_contentCanvas.setPixelHeight(content->height() * dpr);
    };
    // With the item as context object the connections end when it is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(content, &QQuickItem::widthChanged, content, update);
    QObject::connect(content, &QQuickItem::heightChanged, content, update);
    // The signals tell only of later changes, so the present size is set by hand.
    update();
}

bool AppShell::start()
{
    QQmlComponent main(&m_engine, shellQml("Main.qml"));
    // The cast also gives null when the root object is not a QQuickWindow, so that case ends in
    // the same false as a failed load.
    m_window.reset(qobject_cast<QQuickWindow*>(main.create()));
    if (!m_window) {
        qCWarning(lcEngine).noquote() << "The window did not load:" << main.errorString();
        return false;
    }
    // The unique_ptr deletes the window, so the QML engine's garbage collector must not.
    QQmlEngine::setObjectOwnership(m_window.get(), QQmlEngine::CppOwnership);
    const std::array<std::pair<SceneLayer, const char*>, 3> layers{{{SceneLayer::Content, "contentLayer"},
                                                                    {SceneLayer::Overlay, "overlayLayer"},
                                                                    {SceneLayer::Init, "initLayer"}}};
    // The layers are assigned before the start-up routine runs, because that routine loads a
    // scene.
    for (const auto& [layer, name] : layers)
        m_sceneHost->setLayer(layer, m_window->findChild<QQuickItem*>(QLatin1String(name)));

    followContentLayerSize();

    // The routine can still be waiting for its scene when start() returns, so it is kept in a
    // member rather than a local.
    m_startUp = StartInitSceneIntCo();
    m_startUp.start(m_clock);
    // "Unlimited" on desktop means as often as the display refreshes: faster frames would
    // never be seen and would only keep the CPU busy.
    int fps = InitLoadController::TargetFrameRate(m_platform.kind(), m_initLoad.shouldForceMaxFPS);
    // Zero or less stands for unlimited here. The refresh rate is rounded, so 59.94 gives 60;
    // without a screen 60 is assumed.
    if (fps <= 0)
        fps = m_window->screen() ? qRound(m_window->screen()->refreshRate()) : 60;
    // The source refers to the window and the clock gets a bare pointer to the source. Declared
    // after m_window, it is destroyed before it.
    m_frames = std::make_unique<WindowFrameSource>(*m_window);
    m_clock.followFrames(m_frames.get());
    // The second check covers a screen whose reported rate rounds to zero or less.
    m_clock.startRealTime(fps > 0 ? fps : 60);
    return true;
}

// The start-up scene is the first one; its state machine starts once it shows.
Routine AppShell::StartInitSceneIntCo()
{
    // The local initLoad is the pending scene load, while m_initLoad is the controller started at
    // the end. The wait between them keeps the controller from starting before its scene is
    // loaded.
    const auto initLoad = m_sceneHost->LoadSceneAsync(SceneNames::initScene());
    co_await untilDone(initLoad);
    m_sceneHost->SetActiveScene(SceneNames::initScene());
    m_initLoad.Start();
}

} // namespace quavolin
